// The platform's keyboard conventions in the shell's windows: the menu bar
// opens over any table box holding a refused entry (and Enter there presses
// nothing), Enter clicks the start screen's focused buttons, the About box
// keeps to its OK button, and the fixed windows cannot be minimised or
// maximised.

#include "BaccTable.h"
#include "GameState.h"
#include "KasSitas.h"
#include "MaskedEdit.h"
#include "ShellFixture.h"
#include "TableAccess.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Each test drives real windows with synthetic key presses and then reads the focus, the recorded
// messages and help calls, and the count of program ends. The fixture adds one helper, which
// brings up the start screen and waits until it is active, because key presses and focus checks
// mean little in an inactive window. The table box test builds the main window instead, and two
// tests run the About box. State made by one pass of a loop is cleared or put right before the
// next pass begins.
class KeyboardConventions : public ShellTest {
protected:
    Plauk* shownStartScreen()
    {
        Plauk* plauk = startScreen();
        QApplication::setActiveWindow(plauk);
        EXPECT_TRUE(QTest::qWaitForWindowActive(plauk));
        return plauk;
    }
};

TEST_F(KeyboardConventions, TheMenuBarOpensOverEveryTableBoxHoldingARefusedEntry)
{
    // No count window, which would take the activation from the main window.
    MDIForm1& form = mainWindow(QStringLiteral("[Card Options]\nShow Cards Dealt Count=False\n"
                                               "[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 1000\n"));
    BaccTable* table = app.baccTable;
    ASSERT_NE(table, nullptr);
    TableControls& ui = TableAccess::controls(*table);
    // A shuffled shoe that has not ended is set up before the status call, so that the table is
    // brought up to date for a hand in play. The loop below insists that each box is visible and
    // enabled.
    g.gShoeShuffled[0] = true;
    g.gShoeEnded[0] = false;
    TableAccess(*table).EH_prcTableStatus(0);
    ui.txtUnitValue->setDigits(QStringLiteral("10"));  // no stored value: the box would refuse its 0
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    using Bet = BaccTable::Bet;
    struct Box {
        const char* name;
        platform::MaskedEdit* box;
        const char* refused;
        const char* accepted;
    };
    // The accepted value is the way out of the box at the end of a pass. It is 0 for the bets, but
    // the unit value box needs 10 because it refuses 0.
    const Box boxes[] = {
        {"Banker 0", ui.betBox(Bet::Banker, 0), "101", "0"},
        {"Player 0", ui.betBox(Bet::Player, 0), "101", "0"},
        {"Tie 0", ui.betBox(Bet::Tie, 0), "51", "0"},
        {"Banker 1", ui.betBox(Bet::Banker, 1), "999", "0"},
        {"Player 1", ui.betBox(Bet::Player, 1), "150", "0"},
        {"Tie 1", ui.betBox(Bet::Tie, 1), "99", "0"},
        {"unit value", ui.txtUnitValue, "15", "10"},
        {"hands at a time", ui.mskHandsAtaTime, "91", "1"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(b.box->isVisible() && b.box->isEnabled());
        b.box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b.box->hasFocus());
        b.box->setDigits(QString::fromLatin1(b.refused));
        // The previous pass ended with a refusal, which would otherwise be counted against this
        // box.
        t.messages.clear();
        const double money = g.money.gSeatTotal[0] + g.money.gSeatTotal[1];

        QTest::keyClick(b.box, Qt::Key_F, Qt::AltModifier);
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activePopupWidget(), form.mnuFile) << "the File menu opens";
        EXPECT_TRUE(t.messages.shown().empty()) << "no refusal: opening a menu is no focus move";

        // The popup is missing if the check above failed, hence the guard. The first Escape closes
        // the menu and the second takes the menu bar out of its keyboard mode, so that Enter
        // reaches the box.
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(form.menuBar(), Qt::Key_Escape);
        QTest::qWait(20);
        // Enter in the box: the main window has no default button to press.
        QTest::keyClick(b.box, Qt::Key_Return);
        EXPECT_TRUE(b.box->hasFocus());
        EXPECT_EQ(b.box->digits(), QString::fromLatin1(b.refused));
        EXPECT_EQ(g.money.gSeatTotal[0] + g.money.gSeatTotal[1], money);
        EXPECT_TRUE(t.messages.shown().empty());

        // Leaving it for the table is still refused.
        QTest::keyClick(b.box, Qt::Key_Tab);
        EXPECT_FALSE(t.messages.shown().empty());
        EXPECT_TRUE(b.box->hasFocus());
        // A refused entry holds the focus, so an accepted one goes in before the last Tab and the
        // next box can take its turn.
        b.box->setDigits(QString::fromLatin1(b.accepted));
        QTest::keyClick(b.box, Qt::Key_Tab);
    }
}

TEST_F(KeyboardConventions, EnterClicksTheStartScreensFocusedButtons)
{
    Plauk* plauk = shownStartScreen();
    plauk->cmdHelp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(plauk->cmdHelp, Qt::Key_Return);
    ASSERT_EQ(t.help.calls.size(), 1u);
    EXPECT_EQ(t.help.calls[0].context, 1);
    EXPECT_EQ(programEnds, 0);

    plauk->cmdQuit->setFocus(Qt::TabFocusReason);
    // The keypad's Enter is a different key code from Return, so both are covered between the two
    // buttons.
    QTest::keyClick(plauk->cmdQuit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(app.mdiForm1, nullptr);
    flushDeletes();
}

TEST_F(KeyboardConventions, TheStartScreensAccessKeysMoveTheFocusAndClick)
{
    Plauk* plauk = shownStartScreen();
    QTest::keyClick(plauk->cmdStart, Qt::Key_H, Qt::AltModifier);
    // A button's access key plays an animated click, which fires only after a short delay, so the
    // result cannot be checked at once.
    QTest::qWait(250);
    EXPECT_EQ(t.help.calls.size(), 1u);
    EXPECT_TRUE(plauk->cmdHelp->hasFocus());
    QTest::keyClick(plauk->cmdHelp, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_EQ(programEnds, 1);
    flushDeletes();
}

TEST_F(KeyboardConventions, TheAboutBoxClosesByItsOkButtonNotByEscape)
{
    for (bool escapeFirst : {false, true}) {
        SCOPED_TRACE(escapeFirst ? "Escape, then Enter" : "Enter");
        KasSitas about(app);
        bool stayedOpen = true;
        // Queued before exec(), which blocks. The lambda runs once the dialog's own event loop has
        // started.
        QTimer::singleShot(0, [&] {
            QApplication::setActiveWindow(&about);
            if (escapeFirst) {
                QTest::keyClick(&about, Qt::Key_Escape);
                // Read before Enter is pressed, which closes the box in either pass.
                stayedOpen = about.isVisible();
            }
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about, Qt::Key_Return);
            // If Enter did not close the box, this ends exec() with Rejected, so the test fails
            // instead of hanging.
            if (about.isVisible())
                about.reject();
        });
        EXPECT_EQ(about.exec(), QDialog::Accepted) << "Enter presses the default OK";
        EXPECT_TRUE(stayedOpen);
    }
}

TEST_F(KeyboardConventions, TheFixedWindowsCannotBeMinimisedOrMaximised)
{
    Plauk* plauk = shownStartScreen();
    KasSitas about(app);
    about.show();
    for (QWidget* window : {static_cast<QWidget*>(plauk), static_cast<QWidget*>(&about)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Taken before any state change, so a window that ends in the normal state but with
        // another size is still caught.
        const QSize size = window->size();
        for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
            window->setWindowState(state);
            QTest::qWait(20);
            EXPECT_EQ(window->windowState(), Qt::WindowNoState) << int(state);
            EXPECT_EQ(window->size(), size);
        }
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
}

} // namespace
