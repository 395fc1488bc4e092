#include "SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kConnectMs = 2000;      // a copy that has just taken the lock may not listen yet
constexpr int kRetryMs = 20;
constexpr int kWriteMs = 1000;
constexpr int kRequestMs = 2000;      // a connection must deliver the request within this
constexpr int kMaxOpenConnections = 4;

QString socketFileName() { return QStringLiteral("orvale-baccarat-%1").arg(::getuid()); }

// Our own folder in the temporary folder, made user-only when we create it.
// One that is already there is used only when it passes isPrivateFolder.
QString ownTemporaryFolder()
{
    const QString path = QDir(QDir::tempPath()).filePath(socketFileName());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    return path;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name.isEmpty() ? defaultServerName() : name)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isPrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    // lstat: a link is refused, whoever owns what it points to.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString SingleInstance::privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return QDir(runtime).absolutePath();
    const QString own = ownTemporaryFolder();
    return isPrivateFolder(own) ? own : QString();
}

QString SingleInstance::defaultServerName()
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(socketFileName());
}

QByteArray SingleInstance::activationRequest()
{
    return QByteArrayLiteral("orvale-baccarat activate 1\n");
}

bool SingleInstance::isListening() const { return server_ && server_->isListening(); }

bool SingleInstance::isSecondInstance()
{
    if (lock_ && lock_->isLocked())
        return false;
    // Going on without the test is better than not starting, or than
    // believing a socket someone else could have put there.
    if (name_.isEmpty() || !isPrivateFolder(QFileInfo(name_).absolutePath())) {
        qWarning("single instance: no private folder for the socket; not checking for a running copy");
        return false;
    }
    lock_ = std::make_unique<QLockFile>(name_ + QStringLiteral(".lock"));
    // Held for the whole run: only a lock whose process has gone is stale.
    lock_->setStaleLockTime(std::chrono::milliseconds::zero());
    if (lock_->tryLock(0)) {
        listen();
        return false;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        qWarning("single instance: cannot take the lock %s; not checking for a running copy",
                 qPrintable(name_ + QStringLiteral(".lock")));
        return false;
    }
    askRunningCopy();
    return true;
}

void SingleInstance::listen()
{
    // Holding the lock, any socket here was left by a copy that has gone.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(kMaxOpenConnections);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!server_->listen(name_)) {
        qWarning("single instance: cannot listen on %s: %s", qPrintable(name_),
                 qPrintable(server_->errorString()));
    }
}

void SingleInstance::askRunningCopy()
{
    QElapsedTimer waited;
    waited.start();
    while (true) {
        QLocalSocket probe;
        probe.connectToServer(name_, QIODevice::WriteOnly);
        if (probe.waitForConnected(kConnectMs)) {
            probe.write(activationRequest());
            probe.waitForBytesWritten(kWriteMs);
            probe.disconnectFromServer();
            return;
        }
        if (waited.elapsed() >= kConnectMs)
            return;  // it holds the lock but does not answer: it is still the running copy
        QThread::msleep(kRetryMs);
    }
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        const int open = int(server_->findChildren<QLocalSocket*>().size());
        if (open > kMaxOpenConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(activationRequest().size() + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // Everything that came before the end has been read by then.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kRequestMs, socket, [socket] { socket->abort(); });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
    static const char* const kReceived = "orvaleReceived";
    // Only what has come: reading past it on a socket the peer has closed
    // reaches the closed device underneath.
    const qint64 available = socket->isOpen() ? socket->bytesAvailable() : 0;
    if (available <= 0)
        return;
    const QByteArray expected = activationRequest();
    QByteArray got = socket->property(kReceived).toByteArray();
    // One byte more than the request can hold shows a longer message.
    got += socket->read(qMin(available, expected.size() - got.size() + 1));
    if (!expected.startsWith(got)) {
        socket->abort();
        return;
    }
    if (got.size() < expected.size()) {
        socket->setProperty(kReceived, got);
        return;
    }
    socket->abort();
    emit activateRequested();
}

bool activateWindowTitled(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() != title || !window->isVisible())
            continue;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return true;
    }
    return false;
}

} // namespace platform
