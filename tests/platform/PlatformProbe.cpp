// Parts of the platform layer run in a process of their own, for tests that
// need several processes or an environment read once at start:
//   platform_probe single-instance <socket path> <start at, ms since the epoch> <later copies> <life ms>
//     Prints "second", or "first" and then "activations <n>" once it has heard
//     from every later copy or its life is over. A life of -1 ends the first
//     copy at once without any clean-up, as a crash would.
//   platform_probe currency <amount>...
//     Prints each amount as money, one a line, in the locale of the environment.

#include "Currency.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

int singleInstance(QCoreApplication& application, const QStringList& args)
{
    if (args.size() != 4)
        return 2;
    const qint64 startAt = args[1].toLongLong();
    const int laterCopies = args[2].toInt();
    const int lifeMs = args[3].toInt();

    while (QDateTime::currentMSecsSinceEpoch() < startAt)
        QThread::usleep(200);

    platform::SingleInstance instance(args[0]);
    if (instance.isSecondInstance()) {
        std::puts("second");
        return 0;
    }
    std::puts("first");
    std::fflush(stdout);
    if (lifeMs < 0)
        std::_Exit(0);

    int activations = 0;
    QObject::connect(&instance, &platform::SingleInstance::activateRequested, [&] {
        if (++activations == laterCopies)
            QCoreApplication::quit();
    });
    QTimer::singleShot(lifeMs, &application, &QCoreApplication::quit);
    application.exec();
    std::printf("activations %d\n", activations);
    return 0;
}

int currency(const QStringList& amounts)
{
    for (const QString& amount : amounts)
        std::puts(platform::formatCurrency(amount.toDouble()).toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString mode = args.takeFirst();
    if (mode == QLatin1String("single-instance"))
        return singleInstance(application, args);
    if (mode == QLatin1String("currency"))
        return currency(args);
    return 2;
}
