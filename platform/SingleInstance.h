#pragma once
// One running copy per user. The first copy takes a lock file and, holding
// it for its whole life, listens on a local socket beside it; taking the lock
// is the one step that decides which copy is first, so copies started at the
// same moment cannot both go on. A later copy sends the first one fixed
// activation request and then ends. The first copy accepts nothing on the
// socket but that request: anything else is dropped unanswered.
//
// The lock and the socket live only in a folder that the user alone owns and
// can enter; where there is none, the test is skipped rather than trusted.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the socket's full path; empty means defaultServerName().
    explicit SingleInstance(const QString& name = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy is running (it has been asked to activate, when
    // it answered in time); false when this copy is the first (it now holds
    // the lock and listens) or when no private folder can be had.
    bool isSecondInstance();

    bool isListening() const;
    QString serverName() const { return name_; }

    // The per-user socket in privateFolder(), named with the user id; empty
    // when there is no private folder.
    static QString defaultServerName();
    // The user's runtime folder when it is private, else a folder of our own
    // in the temporary folder, created user-only; empty when neither is.
    static QString privateFolder();
    // A real folder (not a link), owned by this user, with no access for
    // anyone else.
    static bool isPrivateFolder(const QString& path);
    // The one request a later copy sends.
    static QByteArray activationRequest();

signals:
    void activateRequested();

private:
    void listen();
    void askRunningCopy();
    void acceptConnections();
    void readRequest(QLocalSocket* socket);

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// Brings the top-level window titled title to the front (restoring it when
// minimised); false when there is none.
bool activateWindowTitled(const QString& title);

} // namespace platform
