#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QString socketPath(const char* name = "orvale.sock") const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    // Sends bytes from a raw client, in the pieces given, and waits for the end.
    void sendRaw(const QList<QByteArray>& pieces, const QString& name)
    {
        QLocalSocket client;
        client.connectToServer(name);
        ASSERT_TRUE(client.waitForConnected(1000));
        for (const QByteArray& piece : pieces) {
            client.write(piece);
            client.waitForBytesWritten(1000);
            QTest::qWait(20);
        }
        QTest::qWait(50);
    }

    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheSecondCopyAsksTheFirstToActivate)
{
    platform::SingleInstance first(socketPath());
    ASSERT_FALSE(first.isSecondInstance());
    ASSERT_TRUE(first.isListening());
    QSignalSpy activated(&first, &platform::SingleInstance::activateRequested);

    platform::SingleInstance second(socketPath());
    EXPECT_TRUE(second.isSecondInstance());
    EXPECT_FALSE(second.isListening());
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

    const QList<QList<QByteArray>> refused = {
        {QByteArrayLiteral("hello\n")},
        {request.left(request.size() - 1)},                       // cut short
        {request + QByteArrayLiteral("rm -rf /\n")},               // more than the request
        {QByteArray(1 << 20, 'x')},                                 // a flood
        {QByteArray(request).replace("activate", "ACTIVATE")},
    };
    for (const QList<QByteArray>& pieces : refused)
        sendRaw(pieces, socketPath());
    QTest::qWait(100);
    EXPECT_EQ(activated.count(), 0);

    // Split across writes, the exact request still counts.
    sendRaw({request.left(5), request.mid(5)}, socketPath());
    EXPECT_TRUE(activated.count() == 1 || activated.wait(1000));
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedCopyIsTakenOver)
{
    // A bound socket file that nothing listens on: what a crash leaves.
    const QByteArray path = socketPath().toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(socketPath()));

    platform::SingleInstance first(socketPath());
    EXPECT_FALSE(first.isSecondInstance());
    EXPECT_TRUE(first.isListening());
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
    EXPECT_FALSE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    const QString name = platform::SingleInstance::defaultServerName();
    EXPECT_TRUE(name.contains(QString::number(::getuid()))) << name.toStdString();
}

TEST(ActivateWindow, RaisesTheWindowWithTheTitle)
{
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
