#pragma once
// One running copy per user. The first copy listens on a per-user local
// socket (user-only access); a later copy sends it one fixed activation
// request and then ends. The first copy accepts nothing on the socket but that
// request: anything else is dropped unanswered.

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the socket's name or full path; empty means defaultServerName().
    explicit SingleInstance(const QString& name = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy is running and has been asked to activate;
    // false when this copy is the first (it now listens, when it can).
    bool isSecondInstance();

    bool isListening() const;
    QString serverName() const { return name_; }

    // The per-user socket: in the user's runtime folder, named with the user id.
    static QString defaultServerName();
    // The one request a later copy sends.
    static QByteArray activationRequest();

signals:
    void activateRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QString name_;
    QLocalServer* server_ = nullptr;
};

// Brings the top-level window titled title to the front (restoring it when
// minimised); false when there is none.
bool activateWindowTitled(const QString& title);

} // namespace platform
