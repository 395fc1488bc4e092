/*
 * Tests the guard that lets one copy of the program run per socket name. The first object on a
 * path becomes the listener; a later one on the same path reports itself as second and makes the
 * first emit activateRequested, which the cases watch with a signal spy. Raw clients, a bare
 * socket and a separate probe program play wrong senders, crashes and simultaneous starts. The
 * last cases point environment variables at a temporary folder to check where the default socket
 * goes and which folders count as private. Both ends often live in this one process, so requests
 * are handled only while the event loop runs.
 */
#include "SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // Calls with the default name give the same path, which is how two objects in one test come to
    // contend; a test that wants them apart passes its own names.
    QString socketPath(const char* name = "orvale.sock") const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    // Sends bytes from a raw client, in the pieces given, and waits for the end.
    void sendRaw(const QList<QByteArray>& pieces, const QString& name)
    {
        // The client is local, so returning from here closes the connection, and that is the end
        // the listener sees.
        QLocalSocket client;
        client.connectToServer(name);
        // A failed ASSERT leaves only this helper; the calling test goes on with nothing sent.
        ASSERT_TRUE(client.waitForConnected(1000));
        for (const QByteArray& piece : pieces) {
            client.write(piece);
            client.waitForBytesWritten(1000);
            // qWait runs the event loop, giving the listener a turn to read this piece before the
            // next is written.
            QTest::qWait(20);
        }
        QTest::qWait(50);
    }

    // gtest builds a new fixture for each test, so sockets and locks left by one are never met by
    // another; the folder is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheSecondCopyAsksTheFirstToActivate)
{
    platform::SingleInstance first(socketPath());
    ASSERT_FALSE(first.isSecondInstance());
    ASSERT_TRUE(first.isListening());
    // A spy records from its construction on, so it has to exist before the second copy does.
    QSignalSpy activated(&first, &platform::SingleInstance::activateRequested);

    platform::SingleInstance second(socketPath());
    EXPECT_TRUE(second.isSecondInstance());
    EXPECT_FALSE(second.isListening());
    // The first copy can take the request only while events run, and this wait is what runs them.
    EXPECT_TRUE(activated.wait(2000));
    EXPECT_EQ(activated.count(), 1);

    // And again for a third start.
    platform::SingleInstance third(socketPath());
    EXPECT_TRUE(third.isSecondInstance());
    EXPECT_TRUE(activated.wait(2000));
    EXPECT_EQ(activated.count(), 2);
}

TEST_F(SingleInstanceTest, OnlyTheExactRequestActivates)
{
    platform::SingleInstance first(socketPath());
    ASSERT_FALSE(first.isSecondInstance());
    QSignalSpy activated(&first, &platform::SingleInstance::activateRequested);
    const QByteArray request = platform::SingleInstance::activationRequest();

    // Each entry is the pieces of one connection. The last one differs from the request only in
    // letter case, so the comparison must be case-sensitive; the flood is 1,048,576 bytes with no
    // valid request in it.
    const QList<QList<QByteArray>> refused = {
        {QByteArrayLiteral("hello\n")},
        {request.left(request.size() - 1)},                       // cut short
        {request + QByteArrayLiteral("rm -rf /\n")},               // more than the request
        {QByteArray(1 << 20, 'x')},                                 // a flood
        {QByteArray(request).replace("activate", "ACTIVATE")},
    };
    for (const QList<QByteArray>& pieces : refused)
        sendRaw(pieces, socketPath());
    // A count of zero means something only after the listener has had time to handle what was
    // sent.
    QTest::qWait(100);
    EXPECT_EQ(activated.count(), 0);

    // Split across writes, the exact request still counts.
    sendRaw({request.left(5), request.mid(5)}, socketPath());
    // sendRaw has already run events for some 90 ms, so the signal may have come and gone. wait()
    // notices only signals that arrive during it, hence the count is looked at first.
    EXPECT_TRUE(activated.count() == 1 || activated.wait(1000));
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedCopyIsTakenOver)
{
    // A bound socket file that nothing listens on: what a crash leaves.
    const QByteArray path = socketPath().toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed first, so copying at most one byte less than the array leaves sun_path terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    // bind creates the socket file, and closing the descriptor does not remove it. As listen is
    // never called, a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    // Without the file there would be nothing to take over and the rest would pass for the wrong
    // reason.
    ASSERT_TRUE(QFileInfo::exists(socketPath()));

    platform::SingleInstance first(socketPath());
    EXPECT_FALSE(first.isSecondInstance());
    EXPECT_TRUE(first.isListening());
    // A second copy finding the first shows that the socket taken over really answers.
    platform::SingleInstance second(socketPath());
    EXPECT_TRUE(second.isSecondInstance());
}

TEST_F(SingleInstanceTest, DistinctNamesDoNotMeetAndTheSocketIsTheUsersOwn)
{
    platform::SingleInstance a(socketPath("a.sock"));
    platform::SingleInstance b(socketPath("b.sock"));
    EXPECT_FALSE(a.isSecondInstance());
    EXPECT_FALSE(b.isSecondInstance());
    EXPECT_FALSE(a.isSecondInstance()) << "asking again changes nothing";

    const QFileInfo socket(socketPath("a.sock"));
    // Reading and writing by group or others is what is ruled out; the execute bits are not looked
    // at.
    EXPECT_FALSE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    const QString name = platform::SingleInstance::defaultServerName();
    // The user id in the name keeps the sockets of different users apart.
    EXPECT_TRUE(name.contains(QString::number(::getuid()))) << name.toStdString();
}

// Keeps every message Qt prints while it lives.
class MessageCapture {
public:
    // Installing a handler returns the one before it, which the destructor puts back.
    MessageCapture() { previous_ = qInstallMessageHandler(&MessageCapture::keep); }
    ~MessageCapture() { qInstallMessageHandler(previous_); }
    static QStringList& messages()
    {
        // A message handler is a plain function with no object to reach, so the list is static. It
        // outlives each capture, and a test must clear it before relying on it.
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) { messages() << text; }
    QtMessageHandler previous_;
};

TEST_F(SingleInstanceTest, TheRunningCopyPrintsNothingWhenAskedOrRefusing)
{
    platform::SingleInstance first(socketPath());
    ASSERT_FALSE(first.isSecondInstance());
    QSignalSpy activated(&first, &platform::SingleInstance::activateRequested);
    // Declared after the first copy and the spy, so it is destroyed before them and their teardown
    // is not captured.
    MessageCapture capture;
    MessageCapture::messages().clear();

    for (int i = 0; i < 3; ++i) {
        platform::SingleInstance later(socketPath());
        EXPECT_TRUE(later.isSecondInstance());
        EXPECT_TRUE(activated.wait(2000));
        QTest::qWait(50);  // the connection's end is handled too
    }
    sendRaw({QByteArrayLiteral("hello\n")}, socketPath());
    // Seven bytes of the request and then the end: an incomplete request must be dropped without a
    // message, and the count stays at the three from the loop.
    sendRaw({platform::SingleInstance::activationRequest().left(7)}, socketPath());
    QTest::qWait(100);
    EXPECT_EQ(activated.count(), 3);
    EXPECT_TRUE(MessageCapture::messages().isEmpty()) << MessageCapture::messages().join('\n').toStdString();
}

// Starts copies of the probe program together and reads what each printed.
QStringList startTogether(const QString& socket, int copies)
{
    // Computed once before any process starts, so all copies are given the same moment. Starting
    // them one after another uses up part of the 400 ms.
    const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 400;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < copies; ++i) {
        // A QProcess can be neither copied nor moved, so the vector holds pointers.
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(ORVALE_PLATFORM_PROBE),
                       {QStringLiteral("single-instance"), socket, QString::number(startAt), QString::number(copies - 1), QStringLiteral("5000")});
        processes.push_back(std::move(process));
    }
    QStringList printed;
    for (auto& process : processes) {
        // A copy that hangs is killed after ten seconds, yet still gets its entry below, so the
        // list has one entry per copy in starting order.
        if (!process->waitForFinished(10000))
            process->kill();
        printed << QString::fromLatin1(process->readAllStandardOutput()).trimmed();
    }
    return printed;
}

TEST_F(SingleInstanceTest, OfCopiesStartedAtTheSameMomentExactlyOneGoesOn)
{
    constexpr int kCopies = 12;
    // All rounds use the same path, so each later one also meets whatever the round before left
    // there.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const QStringList printed = startTogether(socketPath(), kCopies);
        // Matched as a substring because the first copy's line also carries its activation count;
        // the second copies must print exactly their one word.
        const QStringList firsts = printed.filter(QStringLiteral("first"));
        ASSERT_EQ(firsts.size(), 1) << printed.join(" | ").toStdString();
        EXPECT_EQ(printed.count(QStringLiteral("second")), kCopies - 1);
        // A crowd of connections at once is cut to a few (a flood guard), so
        // not every request need arrive; the running copy hears of them.
        const QString heard = firsts.front().section(QStringLiteral("activations "), 1).trimmed();
        // Text that is missing or not a number converts to 0, so a first copy that printed no
        // count fails here too.
        EXPECT_GE(heard.toInt(), 1) << firsts.front().toStdString();
    }
}

TEST_F(SingleInstanceTest, TheLockOfACopyThatDiedIsTakenOver)
{
    QProcess crashed;
    crashed.start(QStringLiteral(ORVALE_PLATFORM_PROBE),
                  {QStringLiteral("single-instance"), socketPath(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1")});
    // The process has to be gone before the next copy starts, or its lock would still have a
    // living owner.
    ASSERT_TRUE(crashed.waitForFinished(5000));
    ASSERT_EQ(QString::fromLatin1(crashed.readAllStandardOutput()).trimmed(), QStringLiteral("first"));
    ASSERT_TRUE(QFileInfo::exists(socketPath() + QStringLiteral(".lock"))) << "a crash leaves its lock";

    platform::SingleInstance next(socketPath());
    EXPECT_FALSE(next.isSecondInstance());
    EXPECT_TRUE(next.isListening());
}

// Sets an environment variable for one test; puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable. Whether it was set is kept apart from its old value, since
    // qgetenv gives an empty result both for an unset variable and for an empty one.
    ScopedEnv(const char* name, const QByteArray* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST_F(SingleInstanceTest, OnlyAFolderTheUserAloneOwnsAndEntersIsPrivate)
{
    struct Case {
        const char* what;
        QFile::Permissions permissions;
        bool link;
        bool private_;
    };
    const QFile::Permissions user = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const Case cases[] = {
        {"user only", user, false, true},
        {"group may enter", user | QFile::ExeGroup, false, false},
        {"others may read", user | QFile::ReadOther, false, false},
        {"others may write", user | QFile::WriteOther | QFile::ExeOther, false, false},
        {"a link to a private folder", user, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("f%1").arg(n++));
        ASSERT_TRUE(QDir().mkdir(folder));
        // mkdir's result depends on the umask, so the permissions are set outright.
        ASSERT_TRUE(QFile::setPermissions(folder, c.permissions));
        QString checked = folder;
        // The folder behind the link is as private as the one in the first row, so only the link
        // can be the cause of the refusal.
        if (c.link) {
            checked = folder + QStringLiteral(".link");
            ASSERT_TRUE(QFile::link(folder, checked));
        }
        EXPECT_EQ(platform::SingleInstance::isPrivateFolder(checked), c.private_);
    }
    EXPECT_FALSE(platform::SingleInstance::isPrivateFolder(QDir(dir.path()).filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(platform::SingleInstance::isPrivateFolder(QString()));
    QFile file(QDir(dir.path()).filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(platform::SingleInstance::isPrivateFolder(file.fileName()));

    if (::getuid() == 0) {  // only root can give a folder away
        const QString theirs = QDir(dir.path()).filePath(QStringLiteral("theirs"));
        ASSERT_TRUE(QDir().mkdir(theirs));
        // The mode alone would pass, which leaves the owner as the one thing wrong with this
        // folder.
        ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        EXPECT_FALSE(platform::SingleInstance::isPrivateFolder(theirs)) << "owned by someone else";
    }
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheSocketGoesInAUserOnlyFolderOfItsOwn)
{
    const QByteArray temp = QFile::encodeName(dir.path());
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    // With no runtime folder and TMPDIR inside the test's folder, the default socket lands here
    // and cannot meet a copy the user is running.
    ScopedEnv tmp("TMPDIR", &temp);

    const QString name = platform::SingleInstance::defaultServerName();
    ASSERT_FALSE(name.isEmpty());
    const QString folder = QFileInfo(name).absolutePath();
    EXPECT_NE(QDir(folder), QDir(dir.path())) << "not loose in the temporary folder";
    EXPECT_TRUE(folder.startsWith(dir.path()));
    EXPECT_TRUE(platform::SingleInstance::isPrivateFolder(folder));
    EXPECT_TRUE(name.contains(QString::number(::getuid())));

    // Built without a path, after the variables are set and destroyed before they are restored.
    platform::SingleInstance first;
    EXPECT_FALSE(first.isSecondInstance());
    EXPECT_TRUE(first.isListening());
    platform::SingleInstance second;
    EXPECT_TRUE(second.isSecondInstance());
}

TEST_F(SingleInstanceTest, ASocketSomeoneElseCouldHavePlacedIsNotBelieved)
{
    // The folder the program would use, made first and left open to all, with
    // a socket in it that answers anything: what another user could set up.
    const QByteArray temp = QFile::encodeName(dir.path());
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv tmp("TMPDIR", &temp);
    const QString planted = QDir(dir.path()).filePath(QStringLiteral("orvale-baccarat-%1").arg(::getuid()));
    ASSERT_TRUE(QDir().mkdir(planted));
    // The umask would trim the mode given by mkdir, so it is opened to all explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(planted).constData(), 0777), 0);
    QLocalServer impostor;
    ASSERT_TRUE(impostor.listen(QDir(planted).filePath(QStringLiteral("orvale-baccarat-%1").arg(::getuid()))));

    platform::SingleInstance copy;
    // Both answers are false: the copy neither yields to the impostor nor offers a socket itself,
    // and simply runs on its own.
    EXPECT_FALSE(copy.isSecondInstance()) << "this copy must start";
    EXPECT_FALSE(copy.isListening()) << "nor listen where others can reach";

    // A runtime folder open to others is passed over for one of our own.
    const QString loose = QDir(dir.path()).filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkdir(loose));
    ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0755), 0);
    const QByteArray looseName = QFile::encodeName(loose);
    // This changes the same variable as noRuntime. Destruction in reverse order first unsets it
    // again, then brings back the value from before the test.
    ScopedEnv runtime("XDG_RUNTIME_DIR", &looseName);
    EXPECT_FALSE(platform::SingleInstance::privateFolder().startsWith(loose));
}

TEST(ActivateWindow, RaisesTheWindowWithTheTitle)
{
    // A second window shows that the title, not mere presence, picks the one to raise.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.show();
    QWidget main;
    main.setWindowTitle(QStringLiteral("Orvale Baccarat"));
    main.showMinimized();
    EXPECT_TRUE(platform::activateWindowTitled(QStringLiteral("Orvale Baccarat")));
    EXPECT_FALSE(main.isMinimized());
    EXPECT_FALSE(platform::activateWindowTitled(QStringLiteral("No Such Window")));
}

} // namespace
