// A copy of the program reduced to its single-instance test, for starting
// many at the same moment:
//   single_instance_probe <socket path> <start at, ms since the epoch> <later copies> <life ms>
// Prints "second", or "first" and then "activations <n>" once it has heard
// from every later copy or its life is over. A life of -1 ends the first copy
// at once without any clean-up, as a crash would.

#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    const qint64 startAt = args[2].toLongLong();
    const int laterCopies = args[3].toInt();
    const int lifeMs = args[4].toInt();

    while (QDateTime::currentMSecsSinceEpoch() < startAt)
        QThread::usleep(200);

    platform::SingleInstance instance(args[1]);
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
