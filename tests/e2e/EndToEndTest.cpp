// The real program under a virtual X server, in an empty program folder of its
// own: start screen, main window, a second copy that only brings the first to
// the front, a shut-down that writes the settings file, and a start after it;
// and, under a window manager, the tool windows as a player clicks about.

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

// Polls until ready() holds or the time is up; sleeps between tries.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit)
{
    QDeadlineTimer deadline(limit);
    while (!deadline.hasExpired()) {
        if (ready())
            return true;
        QThread::msleep(50);
    }
    return ready();
}

class VirtualDisplay {
public:
    ~VirtualDisplay()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(3000))
                server_.kill();
            server_.waitForFinished(1000);
        }
    }

    // Starts Xvfb on the first free display number.
    bool start(const QString& program)
    {
        for (int number = 91; number < 160; ++number) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            server_.start(program, {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server_.waitForStarted(3000))
                return false;
            if (waitUntil([&] { return QFileInfo::exists(socket) || server_.state() == QProcess::NotRunning; }, 5s)
                && server_.state() == QProcess::Running) {
                name_ = QStringLiteral(":%1").arg(number);
                return true;
            }
            server_.waitForFinished(1000);  // lost a race for that number: try the next
        }
        return false;
    }

    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        ASSERT_FALSE(xdotool_.isEmpty()) << "xdotool is missing (scripts/setup.sh installs it)";
        ASSERT_TRUE(folder_.isValid() && runtime_.isValid());
        ASSERT_TRUE(display_.start(xvfb)) << "no virtual display could be started";

        program_ = QDir(folder_.path()).filePath(QStringLiteral("orvale-baccarat"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVALE_PROGRAM), program_));

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), display_.name());
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment_.insert(QStringLiteral("ORVALE_TRACE_STARTUP"), QStringLiteral("1"));
        environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment_.remove(QStringLiteral("XAUTHORITY"));
    }

    void TearDown() override
    {
        for (QProcess* copy : {&first_, &second_, &windowManager_}) {
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(3000);
            }
        }
    }

    void startCopy(QProcess& copy)
    {
        copy.setProcessEnvironment(environment_);
        copy.setWorkingDirectory(folder_.path());
        copy.setProcessChannelMode(QProcess::SeparateChannels);
        copy.start(program_, {});
        ASSERT_TRUE(copy.waitForStarted(5000));
    }

    QString run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(program, arguments);
        tool.waitForFinished(5000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QString xdotool(const QStringList& arguments) { return run(xdotool_, arguments); }

    // Starts a window manager on the display and waits until it manages it.
    void startWindowManager()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        ASSERT_FALSE(openbox.isEmpty()) << "openbox is missing (scripts/setup.sh installs it)";
        ASSERT_FALSE(xprop.isEmpty()) << "xprop is missing (scripts/setup.sh installs it)";
        xprop_ = xprop;
        windowManager_.setProcessEnvironment(environment_);
        windowManager_.start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(windowManager_.waitForStarted(5000));
        ASSERT_TRUE(waitUntil(
            [&] {
                return run(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QLatin1String("window id"));
            },
            30s))
            << "the window manager did not come up";
    }

    // The managed windows from bottom to top, as X window ids.
    QList<qulonglong> stackingOrder()
    {
        const QString line = run(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        QList<qulonglong> ids;
        const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
        for (auto match = hex.globalMatch(line); match.hasNext();)
            ids << match.next().captured().toULongLong(nullptr, 16);
        return ids;
    }

    void clickAt(int x, int y)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                 QStringLiteral("1")});
        QThread::msleep(400);
    }

    // Where a window's client area stands on the screen.
    QRect windowRect(const QString& window)
    {
        const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        auto value = [&](const char* key) {
            const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                          QRegularExpression::MultilineOption);
            return line.match(shell).captured(1).toInt();
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }

    // The first window whose name matches the pattern, or empty.
    QString findWindow(const QString& pattern)
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
            .section(QLatin1Char('\n'), 0, 0);
    }

    QString waitForWindow(const QString& pattern)
    {
        QString id;
        waitUntil([&] { return !(id = findWindow(pattern)).isEmpty(); }, 30s);
        return id;
    }

    // Keys typed into a window, through the X server's test extension.
    void typeInto(const QString& window, const QStringList& keys)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        for (const QString& key : keys) {
            xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
            QThread::msleep(300);
        }
    }

    static bool traced(QProcess& copy, QString& output, const char* milestone)
    {
        copy.waitForReadyRead(50);
        output += QString::fromUtf8(copy.readAllStandardOutput());
        return output.contains(QLatin1String(milestone));
    }

    QString settingsText() const
    {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("BACCARAT.INI")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The "key=value" lines of a section of the settings file, in file order.
    QStringList keysOf(const QString& section) const
    {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("BACCARAT.INI")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList keys;
        bool inside = false;
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('[')))
                inside = line.compare(QLatin1Char('[') + section + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
            else if (inside && line.contains(QLatin1Char('=')))
                keys << line;
        }
        return keys;
    }

    QTemporaryDir folder_;
    QTemporaryDir runtime_;
    VirtualDisplay display_;
    QString xdotool_;
    QString xprop_;
    QString program_;
    QProcessEnvironment environment_;
    QProcess first_;
    QProcess second_;
    QProcess windowManager_;
};

TEST_F(EndToEnd, StartsASingleCopyAndShutsDownWritingTheSettings)
{
    // An empty program folder: no settings file, so the start screen shows.
    startCopy(first_);
    const QString startScreen = waitForWindow(QStringLiteral("^Orvale Baccarat - Welcome$"));
    ASSERT_FALSE(startScreen.isEmpty()) << "the start screen did not appear";
    typeInto(startScreen, {QStringLiteral("s")});

    const QString mainWindow = waitForWindow(QStringLiteral("^Orvale Baccarat$"));
    ASSERT_FALSE(mainWindow.isEmpty()) << "no window titled \"Orvale Baccarat\"";
    QString firstOutput;
    ASSERT_TRUE(waitUntil([&] { return traced(first_, firstOutput, "main window painted"); }, 30s));

    // A second copy asks the first to come to the front and ends without a window.
    QElapsedTimer secondRun;
    secondRun.start();
    startCopy(second_);
    ASSERT_TRUE(second_.waitForFinished(10000)) << "the second copy did not end";
    EXPECT_LT(secondRun.elapsed(), 3000) << "the second copy should end at once";
    EXPECT_EQ(second_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second_.exitCode(), 0);
    const QString secondOutput = QString::fromUtf8(second_.readAllStandardOutput());
    EXPECT_FALSE(secondOutput.contains(QLatin1String("painted"))) << secondOutput.toStdString();
    // The first copy found its window by the program's title and brought it up.
    EXPECT_TRUE(waitUntil([&] { return traced(first_, firstOutput, "window activated"); }, 5s))
        << firstOutput.toStdString();
    EXPECT_EQ(first_.state(), QProcess::Running);
    EXPECT_EQ(findWindow(QStringLiteral("^Orvale Baccarat$")), mainWindow) << "still the one main window";

    // File > Exit by its access letters.
    typeInto(mainWindow, {QStringLiteral("alt+f"), QStringLiteral("x")});
    ASSERT_TRUE(first_.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(first_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first_.exitCode(), 0);

    const QRegularExpression number(QStringLiteral("^(Top|Left|Height|Width)= ?-?\\d+$"));
    const QStringList mainKeys = keysOf(QStringLiteral("MDIForm1"));
    ASSERT_EQ(mainKeys.size(), 4) << mainKeys.join(QLatin1Char(' ')).toStdString();
    const char* const order[] = {"Top=", "Left=", "Height=", "Width="};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(mainKeys[i].startsWith(QLatin1String(order[i]))) << mainKeys[i].toStdString();
        EXPECT_TRUE(number.match(mainKeys[i]).hasMatch()) << mainKeys[i].toStdString();
    }
    EXPECT_GE(mainKeys[3].section(QLatin1Char('='), 1).trimmed().toInt(), 1280 * 15)
        << "the main window covers the screen";

    const QStringList tableKeys = keysOf(QStringLiteral("frmBaccTable"));
    ASSERT_EQ(tableKeys.size(), 4) << tableKeys.join(QLatin1Char(' ')).toStdString();
    for (const QString& key : tableKeys)
        EXPECT_TRUE(number.match(key).hasMatch()) << key.toStdString();

    // With no settings file every option started on, so the count window was
    // open; shut-down closed it, which records its place and the option as off.
    EXPECT_TRUE(keysOf(QStringLiteral("Card Options")).contains(QStringLiteral("Show Cards Dealt Count=False")))
        << keysOf(QStringLiteral("Card Options")).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(keysOf(QStringLiteral("frmCardsDealtCount")).size(), 2);
    // Start-up applied the full shoe and wrote it back.
    EXPECT_EQ(keysOf(QStringLiteral("Shoe Size")), QStringList{QStringLiteral("Decks= 8")});
    // Starting by the S key leaves the start screen's setting unwritten.
    EXPECT_TRUE(keysOf(QStringLiteral("Misc")).filter(QStringLiteral("Nerodik")).isEmpty());

    // The ended copy left no claim behind: the next start comes up, and E on
    // its start screen ends it without writing anything.
    const QString written = settingsText();
    QProcess again;
    startCopy(again);
    const QString nextStartScreen = waitForWindow(QStringLiteral("^Orvale Baccarat - Welcome$"));
    EXPECT_FALSE(nextStartScreen.isEmpty()) << "the program did not start again";
    if (!nextStartScreen.isEmpty())
        typeInto(nextStartScreen, {QStringLiteral("e")});
    if (!again.waitForFinished(10000)) {
        again.kill();
        again.waitForFinished(3000);
        FAIL() << "E did not end the program";
    }
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(settingsText(), written);
}

TEST_F(EndToEnd, ToolWindowsStandBesideTheTableAndStayAboveTheMainWindow)
{
    // The delivered settings, with the start screen skipped: every option is
    // on, so the count window opens with the main window.
    QFile delivered(QStringLiteral(ORVALE_DELIVERED_INI));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    QString ini = QString::fromUtf8(delivered.readAll());
    ASSERT_TRUE(ini.contains(QLatin1String("[Misc]\n")));
    ini.replace(QLatin1String("[Misc]\n"), QLatin1String("[Misc]\nNerodik=1\n"));
    QFile settings(QDir(folder_.path()).filePath(QStringLiteral("BACCARAT.INI")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(ini.toUtf8());
    settings.close();

    startWindowManager();
    startCopy(first_);
    const QString mainWindow = waitForWindow(QStringLiteral("^Orvale Baccarat$"));
    ASSERT_FALSE(mainWindow.isEmpty()) << "no main window";
    const QString count = waitForWindow(QStringLiteral("^Cards Dealt Count$"));
    ASSERT_FALSE(count.isEmpty()) << "the count window did not open";
    QString output;
    ASSERT_TRUE(waitUntil([&] { return traced(first_, output, "main window painted"); }, 30s));
    QThread::msleep(500);

    // Beside the table, which stands centred at the top of the main window's
    // area, clear of the menu bar and the toolbar.
    const QRect main = windowRect(mainWindow);
    const QRect countAt = windowRect(count);
    const int tableLeft = main.x() + (main.width() - 721) / 2;
    EXPECT_LE(countAt.right(), tableLeft) << "over the table";
    EXPECT_GE(countAt.top(), main.top() + 50) << "over the menu bar or the toolbar";

    // A player clicks the count window, then the main window's area below the
    // marking card, then the table: the count window stays above throughout.
    const qulonglong mainId = mainWindow.toULongLong();
    const qulonglong countId = count.toULongLong();
    const QPoint clicks[] = {{countAt.center()}, {main.center().x(), main.bottom() - 20},
                             {main.center().x(), main.top() + 200}};
    for (const QPoint& click : clicks) {
        clickAt(click.x(), click.y());
        const QList<qulonglong> order = stackingOrder();
        ASSERT_TRUE(order.contains(mainId) && order.contains(countId));
        EXPECT_GT(order.indexOf(countId), order.indexOf(mainId))
            << "the count window fell behind the main window after a click at " << click.x() << ","
            << click.y();
    }

    // Shown from the menu, the list window too stands beside the table.
    typeInto(mainWindow, {QStringLiteral("alt+c"), QStringLiteral("d"), QStringLiteral("alt+c"), QStringLiteral("d")});
    const QString list = waitForWindow(QStringLiteral("^Cards Dealt$"));
    ASSERT_FALSE(list.isEmpty()) << "the list window did not open";
    const QRect listAt = windowRect(list);
    EXPECT_LE(listAt.right(), tableLeft) << "over the table";
    EXPECT_FALSE(listAt.intersects(countAt)) << "over the count window";
    clickAt(main.center().x(), main.bottom() - 20);
    const QList<qulonglong> order = stackingOrder();
    EXPECT_GT(order.indexOf(list.toULongLong()), order.indexOf(mainId));
}

} // namespace
