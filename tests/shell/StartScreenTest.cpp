// Start-up and the start screen: the skip setting, the keys and commands, the
// version line, the web link and the "Do not show" box.

#include "AppInfo.h"
#include "DisplayUrl.h"
#include "Engine.h"
#include "Screenshot.h"
#include "ShellFixture.h"
#include "Startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using StartScreen = ShellTest;

// The fixture has already put these same two paths into the state, so they are emptied first: only
// the start screen's construction can then fill them. startScreen() gets no text here, because
// writing a settings file would need the path just emptied.
TEST_F(StartScreen, SetsTheSettingsAndHelpPathsInTheProgramFolder)
{
    g.gIniFile.clear();
    g.gHelpFile.clear();
    Plauk* plauk = startScreen();
    EXPECT_EQ(QString::fromStdString(g.gIniFile), t.folder() + "/BACCARAT.INI");
    EXPECT_EQ(QString::fromStdString(g.gHelpFile), t.folder() + "/BACCARAT.HLP");
    EXPECT_EQ(plauk->lblVersion->text(),
              QStringLiteral("Version %1.%2").arg(platform::versionMajor()).arg(platform::versionMinor()));
    EXPECT_EQ(Plauk::versionText(2, 4), "Version 2.4") << "the revision is not shown";
    saveScreenshot(plauk, QStringLiteral("start-screen"));
}

// The start screen's deletion is deferred, so plauk can still be asked for its visibility after
// the main window has opened. Once flushDeletes() has run, the pointer must not be used, and only
// app.plauk is checked.
TEST_F(StartScreen, NerodikOneOpensTheMainWindowAndTheStartScreenIsNeverSeen)
{
    Plauk* plauk = startScreen(QStringLiteral("[Misc]\nNerodik=1\n"));
    ASSERT_NE(app.mdiForm1, nullptr);
    EXPECT_TRUE(app.mdiForm1->isVisible());
    EXPECT_FALSE(plauk->isVisible());
    EXPECT_EQ(app.plauk, nullptr) << "the main window's load unloads the start screen";
    flushDeletes();
    EXPECT_EQ(app.plauk, nullptr);
}

TEST_F(StartScreen, AnyOtherNerodikShowsTheStartScreenWithTheBoxClear)
{
    // The null text stands for no settings file at all. The value 11 shows that a text merely
    // beginning with 1 does not count as 1.
    const QString cases[] = {QString(), QStringLiteral("[Misc]\nNerodik=0\n"),
                             QStringLiteral("[Misc]\nNerodik=11\n"), QStringLiteral("[Misc]\nNerodik=yes\n")};
    for (const QString& ini : cases) {
        SCOPED_TRACE(ini.toStdString());
        // startScreen() leaves the disk alone for a null text, so the file is removed here to make
        // that case truly start without one.
        QFile::remove(t.iniPath());
        Plauk* plauk = startScreen(ini);
        EXPECT_EQ(app.mdiForm1, nullptr);
        EXPECT_TRUE(plauk->isVisible());
        EXPECT_TRUE(plauk->Nerodik->isVisible());
        EXPECT_FALSE(plauk->Nerodik->isChecked());
        EXPECT_FALSE(plauk->Command1->isVisible());
        EXPECT_EQ(plauk->focusWidget(), plauk->cmdStart);
        // The screen stays up in each of these cases, so the loop deletes it before the next round
        // builds another.
        delete plauk;
    }
}

// A key typed on the start screen, whichever control has the focus.
struct KeyCase {
    char key;
    // At most one of the three flags is set in a case. With none set, the key must leave the
    // screen up and do nothing.
    bool opensMain;
    bool endsProgram;
    bool opensHelp;
};

TEST_F(StartScreen, TypedKeysStartEndOrOpenHelp)
{
    const KeyCase cases[] = {
        {'S', true, false, false}, {'s', true, false, false}, {'E', false, true, false},
        {'e', false, true, false}, {'H', false, false, true}, {'h', false, false, true},
        {'x', false, false, false}, {'1', false, false, false},
    };
    for (const KeyCase& c : cases) {
        for (bool onTheCheckBox : {false, true}) {
            SCOPED_TRACE(std::string(1, c.key) + (onTheCheckBox ? " on the check box" : " on the picture button"));
            // One fixture serves all 16 rounds, 8 keys on 2 controls, so the count of program ends
            // and the recorded help calls start afresh each time.
            programEnds = 0;
            t.help.calls.clear();
            Plauk* plauk = startScreen();
            // The cast gives both branches of the conditional the common type QWidget*.
            QWidget* target = onTheCheckBox ? static_cast<QWidget*>(plauk->Nerodik) : plauk->cmdStart;
            QTest::keyClick(target, c.key);
            EXPECT_EQ(app.mdiForm1 != nullptr, c.opensMain);
            EXPECT_EQ(programEnds, c.endsProgram ? 1 : 0);
            // This has to be an ASSERT, since the lines below index calls[0].
            ASSERT_EQ(t.help.calls.size(), c.opensHelp ? 1u : 0u);
            if (c.opensHelp) {
                EXPECT_EQ(t.help.calls[0].context, 1);
                EXPECT_EQ(t.help.calls[0].helpFile, t.folder() + "/BACCARAT.HLP");
            }
            // Help does not close the screen: for H both flags are false, so staysUp is true,
            // while S and E each make it false.
            const bool staysUp = !c.opensMain && !c.endsProgram;
            EXPECT_EQ(app.plauk != nullptr, staysUp);
            EXPECT_EQ(plauk->isVisible(), staysUp);
            EXPECT_FALSE(plauk->Nerodik->isChecked()) << "a typed key never ticks the box";
            // Deleting null does nothing, so this also suits the rounds that opened no main
            // window. Later rounds count on app.mdiForm1 being null again once the window is gone.
            delete app.mdiForm1;
            if (staysUp)
                delete plauk;
            flushDeletes();
        }
    }
}

TEST_F(StartScreen, StartButtonAndEnterOnItOpenTheMainWindow)
{
    // Way 0 clicks the button, way 1 presses Return on it, and way 2 calls the handler of Command1
    // directly, as that control is not visible on the screen.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        Plauk* plauk = startScreen();
        if (way == 0)
            QTest::mouseClick(plauk->cmdStart, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(plauk->cmdStart, Qt::Key_Return);
        else
            plauk->Command1_Click();
        ASSERT_NE(app.mdiForm1, nullptr);
        EXPECT_EQ(app.plauk, nullptr);
        EXPECT_FALSE(plauk->isVisible());
        delete app.mdiForm1;
        flushDeletes();
    }
    // Checked after all three rounds: the start screen going away because the main window opened
    // must not count as an end of the program, though closing it by hand does.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(StartScreen, ExitEndsTheProgramAndWritesNothing)
{
    // With no settings file, none is made; with one, it is left as it was.
    for (const QString& ini : {QString(), QStringLiteral("[Misc]\nNerodik=0\n[Options]\nLarge Buttons=False\n")}) {
        SCOPED_TRACE(ini.toStdString());
        QFile::remove(t.iniPath());
        programEnds = 0;
        Plauk* plauk = startScreen(ini);
        QTest::mouseClick(plauk->cmdQuit, Qt::LeftButton);
        EXPECT_EQ(programEnds, 1);
        EXPECT_EQ(app.mdiForm1, nullptr) << "the main window is never created";
        EXPECT_EQ(app.plauk, nullptr);
        // readIni() gives an empty text both for a missing and for an empty file, so existence is
        // checked separately.
        EXPECT_EQ(QFile::exists(t.iniPath()), !ini.isNull());
        EXPECT_EQ(t.readIni(), ini.isNull() ? QString() : ini);
        flushDeletes();
    }
}

TEST_F(StartScreen, TheCloseBoxEndsLikeExit)
{
    Plauk* plauk = startScreen();
    plauk->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(app.plauk, nullptr);
    EXPECT_FALSE(QFile::exists(t.iniPath()));
}

TEST_F(StartScreen, TheCheckBoxStandsOnTheLightYellowOfTheWindow)
{
    Plauk* plauk = startScreen();
    // Lets pending events run before the picture is taken.
    QApplication::processEvents();
    const QImage box = plauk->Nerodik->grab().toImage();
    const QColor lightYellow(255, 255, 192);
    // Beyond the end of the caption the box shows nothing but its ground.
    const int x = box.width() - 3;
    // The rows keep one pixel off the top and bottom edges: a box 20 high is sampled at 1, 10 and
    // 18.
    for (int y : {1, box.height() / 2, box.height() - 2})
        EXPECT_EQ(box.pixelColor(x, y), lightYellow) << "at " << x << "," << y;
    // Adding the box's position turns its own coordinates into the picture's: with the box at x
    // 40, its column 117 is column 157 of Picture1.
    EXPECT_EQ(box.pixelColor(x, 1), plauk->Picture1->grab().toImage().pixelColor(plauk->Nerodik->x() + x,
                                                                                  plauk->Nerodik->y() + 1));
    saveScreenshot(plauk, QStringLiteral("start-screen-check-box"));
    delete plauk;
}

// The first click ticks the box and stores 1, the value that skips this screen at a start; the
// second clears it and stores 0, which shows it.
TEST_F(StartScreen, TheCheckBoxWritesItsStateAtEveryClick)
{
    Plauk* plauk = startScreen();
    QTest::mouseClick(plauk->Nerodik, Qt::LeftButton);
    EXPECT_EQ(engine::fncGetPrivateProfileString(g, "Misc", "Nerodik"), "1");
    QTest::mouseClick(plauk->Nerodik, Qt::LeftButton);
    EXPECT_EQ(engine::fncGetPrivateProfileString(g, "Misc", "Nerodik"), "0");
    EXPECT_TRUE(plauk->isVisible()) << "the choice counts from the next start";
}

TEST_F(StartScreen, TheWebLinkOpensTheHomePageAndReportsAFailure)
{
    Plauk* plauk = startScreen();
    EXPECT_EQ(plauk->Label6->text(), plauk->Label6->text().toUpper());
    EXPECT_FALSE(plauk->Label6->text().isEmpty());

    plauk->Label6_MouseMove();
    EXPECT_EQ(plauk->Label6->cursor().shape(), plauk->Image1.shape()) << "the link shows the hand";
    QTest::mouseClick(plauk->Label6, Qt::LeftButton);
    ASSERT_EQ(t.urls.opened.size(), 1u);
    EXPECT_EQ(t.urls.opened[0], platform::homePage());
    EXPECT_TRUE(t.messages.shown().empty());

    // From here the recording opener answers 5, which the window must treat as a failure. The
    // message has to be the one for that same number, and it is the first shown, as the successful
    // click gave none.
    t.urls.result = 5;
    QTest::mouseClick(plauk->Label6, Qt::LeftButton);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.lastText(), platform::displayUrlMessage(5));
    EXPECT_TRUE(plauk->isVisible()) << "the program goes on";
}

TEST_F(StartScreen, ASecondCopyActivatesTheWindowTitledAsTheProgram)
{
    Plauk* plauk = startScreen();
    // A precondition: if the start screen carried the program's title, finding no window to
    // activate would prove nothing.
    ASSERT_NE(plauk->windowTitle(), "Orvale Baccarat");
    EXPECT_EQ(windowToActivate(app), nullptr) << "only a window titled exactly as the program is activated";
    activateRunningWindow(app);  // nothing to activate: nothing happens
    EXPECT_TRUE(plauk->isVisible());
    QTest::keyClick(plauk->cmdStart, 's');
    ASSERT_NE(app.mdiForm1, nullptr);
    EXPECT_EQ(app.mdiForm1->windowTitle(), "Orvale Baccarat");
    EXPECT_EQ(windowToActivate(app), app.mdiForm1);
    // Minimized first, so that the check below can only pass if the activation restores the
    // window.
    app.mdiForm1->showMinimized();
    activateRunningWindow(app);
    EXPECT_FALSE(app.mdiForm1->isMinimized());
}

} // namespace
