#include "SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace platform {

namespace {

constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 1000;
constexpr int kRequestMs = 2000;      // a connection must deliver the request within this
constexpr int kMaxOpenConnections = 4;

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name.isEmpty() ? defaultServerName() : name)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString file = QStringLiteral("orvale-baccarat-%1").arg(::getuid());
    return folder.isEmpty() ? file : QDir(folder).filePath(file);
}

QByteArray SingleInstance::activationRequest()
{
    return QByteArrayLiteral("orvale-baccarat activate 1\n");
}

bool SingleInstance::isListening() const { return server_ && server_->isListening(); }

bool SingleInstance::isSecondInstance()
{
    if (isListening())
        return false;

    QLocalSocket probe;
    probe.connectToServer(name_, QIODevice::WriteOnly);
    if (probe.waitForConnected(kConnectMs)) {
        probe.write(activationRequest());
        probe.waitForBytesWritten(kWriteMs);
        probe.disconnectFromServer();
        return true;
    }

    // Nothing answers: a socket left by a copy that crashed is removed.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(kMaxOpenConnections);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!server_->listen(name_)) {
        // Going on without the test is better than not starting.
        qWarning("single instance: cannot listen on %s: %s", qPrintable(name_),
                 qPrintable(server_->errorString()));
    }
    return false;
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
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readRequest(socket);  // what came just before the end
            socket->deleteLater();
        });
        QTimer::singleShot(kRequestMs, socket, [socket] { socket->abort(); });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket)
{
    static const char* const kReceived = "orvaleReceived";
    if (!socket->isOpen())
        return;
    const QByteArray expected = activationRequest();
    QByteArray got = socket->property(kReceived).toByteArray();
    // One byte more than the request can hold shows a longer message.
    got += socket->read(expected.size() - got.size() + 1);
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
