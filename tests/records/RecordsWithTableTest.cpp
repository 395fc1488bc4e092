// The record windows next to the real table and main window.

#include "RecordsFixture.h"

#include "BaccTable.h"
#include "ButtonBar.h"
#include "CardsDealt.h"
#include "MDIForm1.h"
#include "MaskedEdit.h"
#include "Statistics.h"
#include "TableHand.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QWindow>

using platform::toTwips;
using platform::twips;

namespace {

// Adds in pixels and converts once, so the result compares exactly with the converted y of a card
// placed at that edge.
int bottomOf(QWidget* w) { return toTwips(w->y() + w->height()); }

} // namespace

// Puts the card next to a real table, which the card's position, its timer and its keys depend on.
// The table is held by pointer so that a test can destroy it halfway.
class WithTableTest : public RecordsTest {
protected:
    std::unique_ptr<BaccTable> table;

    ~WithTableTest() override
    {
        // The tool windows go before the table. This runs before the fixture's own members are
        // destroyed, so the record windows and hooks still exist; deleting one that was never
        // opened is a delete of null and does nothing.
        delete app.statistics;
        delete app.cardsDealt;
        delete app.cardsDealtCount;
        table.reset();
    }

    MarkCard* openTable()
    {
        // Opening the table also brings up the card for shoe 0, so the card is only looked up here
        // and not created.
        table = std::make_unique<BaccTable>(app);
        table->show();
        return markCardWindow(app, 0);
    }
};

TEST_F(WithTableTest, TheCardLoadsBelowTheTableUnlessStoredLower)
{
    // The stored top of 300 lies behind the table, so the table's bottom edge wins. The card takes
    // whichever is lower on the screen.
    t.writeIni("[frmBaccTable]\nTop= 0\n[frmMarkCard0]\nTop= 300\n");
    MarkCard* card = openTable();
    ASSERT_NE(card, nullptr);
    const int tableBottom = bottomOf(table.get());
    EXPECT_EQ(toTwips(card->y()), tableBottom);
    // Without the old card gone there would be nothing to load, and the second stored top would
    // not be read.
    delete card;

    // The second top is set from the measured edge, 600 below it, so it is lower than the table
    // whatever height the table has.
    t.writeIni(QStringLiteral("[frmBaccTable]\nTop= 0\n[frmMarkCard0]\nTop= %1\n").arg(tableBottom + 600));
    int32_t handle = 0;
    int16_t index = 0;
    NewCardViewForm(app, handle, index);
    EXPECT_EQ(toTwips(markCardWindow(app, 0)->y()), tableBottom + 600);
}

TEST_F(WithTableTest, CtrlAltShiftF11HidesAndShowsTheTable)
{
    MarkCard* card = openTable();
    ASSERT_TRUE(table->isVisible());
    // Three near misses come first: Shift left out, Alt left out, and the right modifiers with the
    // wrong key. None may touch the table. The keys go to the card, although it is the table that
    // hides.
    QTest::keyClick(card, Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(card, Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(card, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(table->isVisible());
    QTest::keyClick(card, Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(table->isVisible());
    QTest::keyClick(card, Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(table->isVisible());
}

TEST_F(WithTableTest, TheTimerMovesTheCardBackBelowTheTableOnce)
{
    MarkCard* card = openTable();
    const int tableBottom = bottomOf(table.get());
    // Forty pixels are 600 twips, so the card starts that far above the table's lower edge.
    card->move(card->x(), twips(tableBottom) - 40);
    // The table has the user's attention; activating the card would cancel the move.
    QApplication::setActiveWindow(table.get());
    QCoreApplication::processEvents();
    table->prcMarkCardTimersOn();
    EXPECT_TRUE(card->Timer1->isActive());
    // The timer runs for 500 ms, so after 100 ms the card must not have moved yet.
    QTest::qWait(100);
    EXPECT_EQ(toTwips(card->y()), tableBottom - 600);  // not yet
    // Waits for the single shot to pass, up to two seconds, instead of a fixed time that a slow
    // machine could miss.
    QTRY_VERIFY_WITH_TIMEOUT(!card->Timer1->isActive(), 2000);
    EXPECT_EQ(toTwips(card->y()), tableBottom);

    // A card already lower stays where it is.
    card->move(card->x(), twips(tableBottom) + 50);
    // The handler is called directly. It only moves a card that overlaps the table; one 50 pixels
    // below the edge is left there.
    card->Timer1_Timer();
    EXPECT_EQ(card->y(), twips(tableBottom) + 50);
}

TEST_F(WithTableTest, TheTimerGoesOffQuietlyOnceTheTableIsGone)
{
    MarkCard* card = openTable();
    card->Timer1->start();
    // The position is taken from cardWindow(), the widget that actually moves: inside the main
    // window that is the sub-window around the card and not the card itself.
    const QPoint at = card->cardWindow()->pos();
    table.reset();
    // The timer's handler can only tell that the table is gone from this pointer, so it has to be
    // cleared before the handler runs.
    ASSERT_EQ(app.baccTable, nullptr);
    card->Timer1_Timer();
    EXPECT_FALSE(card->Timer1->isActive());
    EXPECT_EQ(card->cardWindow()->pos(), at);
}

TEST_F(WithTableTest, TheEndOfAShoeListsTheUndealtCards)
{
    g.gShowCardsDealtCount = true;
    MarkCard* card = openTable();
    g.gShoeDecksDealt[0] = 1;
    shuffle(1);
    // The bar counts positions from 0, so a deck of 52 cards ends at 51.
    EXPECT_EQ(table->prgShoe->maximum(), 51);
    const std::vector<PlayedHand> hands = playShoe();
    ASSERT_TRUE(g.gShoeEnded[0]);
    // The next position to deal equals the number of cards already taken, burnt ones included, so
    // every position from here on is an undealt card.
    const int dealt = g.gShoeNextPos[0];
    EXPECT_EQ(table->prgShoe->value(), dealt);
    table->hand().prcEndOfShoe();

    QListWidget* list = cardsDealtWindow(app).lstCardsDealt;
    ASSERT_EQ(list->count(), 52);
    for (int p = 0; p < 52; ++p) {
        const QString line = list->item(p)->text();
        // The expected line is built by the engine's own formatter. The burnt mark is read from
        // the line itself, so this compares the card and the layout but does not check which cards
        // were burnt.
        EXPECT_EQ(line.toStdString(),
                  engine::DealtCardLine(g, g.gShoeOrder[0][p], p >= dealt ? "<-End" : (line.endsWith("<-Burnt") ? "<-Burnt" : "")))
            << p;
        // In the finished line the end mark is followed by two spaces, which the comparison has to
        // include.
        EXPECT_EQ(line.endsWith("<-End  "), p >= dealt) << p;
    }
    // A one-deck shoe counted to the end: one of every card.
    ASSERT_NE(app.cardsDealtCount, nullptr);
    QListWidget* counts = app.cardsDealtCount->lstCardsDealtCount;
    // Skips the five characters that label the row. Thirteen rows of four ones make 52, which
    // comes out only if the undealt cards are counted along with the dealt ones.
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(counts->item(r)->text().mid(5), "1  1  1  1      ") << r;
    EXPECT_EQ(card->shpTBP.size(), hands.size());
}

TEST_F(WithTableTest, TheHooksGiveTheUnitValueInForce)
{
    t.writeIni("[Misc]\nUnitValue= 50\n");
    openTable();
    EXPECT_EQ(hooks.unitValue(), 50);
    // An entry typed into the box is not in force until the box accepts it.
    table->txtUnitValue->setDigits(QStringLiteral("255"));
    // Typing alone changes nothing. Leaving the box with 255 is refused and 50 stays in force; 250
    // is accepted and replaces it.
    EXPECT_EQ(hooks.unitValue(), 50);
    table->txtUnitValue_LostFocus();
    EXPECT_EQ(hooks.unitValue(), 50);
    table->txtUnitValue->setDigits(QStringLiteral("250"));
    table->txtUnitValue_LostFocus();
    EXPECT_EQ(hooks.unitValue(), 250);
}

TEST_F(WithTableTest, StakeAndResetReachTheTable)
{
    t.writeIni("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 2000\n");
    openTable();
    // Seat 1 has 700 in hand and 300 on the banker, so its current money is 1000, the same as its
    // stake. Seat 2 has no bet and stands at its stake of 2000.
    g.money.gSeatTotal = {700, 2000};
    g.money.gBankerBetAmount[0] = 300;
    g.money.bankerUnits[0] = 3;
    // The bet is put into the table's boxes as well as the money state, so that the reset has
    // something to clear in both.
    table->txtBankerBet[0]->setDigits(QStringLiteral("3"));
    table->txtBankerBetValue[0]->setText(QStringLiteral("$300"));
    table->txtBankerBetValue[0]->show();
    prcStatisticsRefresh(app);
    frmStatistics& w = *app.statistics;
    EXPECT_EQ(w.lblCurrentMoney[0]->text(), "$1,000");

    // Focus, typing and validation are called in the order a user would cause them.
    w.mskSteak_GotFocus(0);
    w.mskSteak[0]->setDigits(QStringLiteral("1500"));
    bool cancel = false;
    w.mskSteak_Validate(0, cancel);
    EXPECT_FALSE(cancel);
    // Raising the stake from 1000 to 1500 adds the difference of 500 to the money in hand: 700 +
    // 500 = 1200. With the 300 still on the table the current money is 1500.
    EXPECT_EQ(g.money.gSeatTotal[0], 1200);
    EXPECT_EQ(table->lblPlayerTotal[0]->text(), "$1,200");
    EXPECT_EQ(w.lblCurrentMoney[0]->text(), "$1,500");

    // The reset asks for confirmation, so the answer has to be queued before the click.
    t.messages.queue(platform::MsgResult::Ok);
    w.cmdResetStats_Click();
    EXPECT_EQ(table->txtBankerBet[0]->digits(), "0");
    EXPECT_EQ(table->txtBankerBetValue[0]->text(), "0");
    EXPECT_FALSE(table->txtBankerBetValue[0]->isVisibleTo(table.get()));
    EXPECT_EQ(g.money.gBankerBetAmount[0], 0);
    // The open bet is given back, 1200 + 300 = 1500, and the bet is cleared. Doing only one of the
    // two would create or lose 300.
    EXPECT_EQ(g.money.gSeatTotal[0], 1500);
    EXPECT_EQ(table->lblPlayerTotal[0]->text(), "$1,500");
    EXPECT_EQ(table->lblPlayerWinnings[1]->text(), "$0");
}

class WithMainWindowTest : public RecordsTest {
protected:
    MDIForm1* main = nullptr;

    void SetUp() override
    {
        // Written before the main window is made, so the settings are in place when its
        // constructor runs.
        t.writeIni("[Misc]\nNerodik=1\n");
        main = new MDIForm1(app);
        main->show();
    }

    void TearDown() override
    {
        // The tool windows can be children of the main window. Deleting a child first takes it off
        // its parent's list, so the main window does not delete it a second time.
        delete app.statistics;
        delete app.cardsDealt;
        delete app.cardsDealtCount;
        delete main;
        // Windows closed with a deferred delete would otherwise wait for an event loop. Sending
        // those events now destroys them while the fixture's state still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(WithMainWindowTest, TheCardStandsInTheMainWindowsAreaBelowTheTable)
{
    MarkCard* card = markCardWindow(app, 0);
    ASSERT_NE(card, nullptr);
    // In the main window the card sits inside an MDI sub-window, so position and window flags are
    // read from that, while the scroll bars are measured against the card.
    auto* sub = qobject_cast<QMdiSubWindow*>(card->cardWindow());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), main->mdiArea);
    EXPECT_GE(toTwips(sub->y()), bottomOf(app.baccTable));
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_GE(sub->height(), 0);
    EXPECT_TRUE(card->isVisible());
    // The scroll bars sit inside the card's inner area.
    EXPECT_LE(card->HScroll1->y() + card->HScroll1->height(), card->height());
    screenshot(main, QStringLiteral("main-window"));
}

TEST_F(WithMainWindowTest, ClosingAToolWindowReleasesItsMenuItemAndButton)
{
    struct Case {
        // A pointer to member names the menu item without needing a particular main window; it is
        // applied to main in the loop.
        QAction* MDIForm1::*item;
        const char* key;
        std::function<void()> openAndClose;
    };
    const std::vector<Case> cases = {
        {&MDIForm1::mnuShowCardsDealt, "CardsDealt", [&] {
             cardsDealtWindow(app).show();
             app.cardsDealt->close();
         }},
        {&MDIForm1::mnuShowCardsDealtCount, "CardsDealtCount", [&] {
             LoadlstCardsDealtCount(app);
             app.cardsDealtCount->close();
         }},
        {&MDIForm1::mnuStatistics, "Statistics", [&] {
             prcStatisticsRefresh(app);
             app.statistics->show();
             // The statistics window is closed by its own button, the other two by close(), so
             // both ways must release the menu item and toolbar button.
             app.statistics->Command1->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QAction* item = main->*c.item;
        // Qt ignores setChecked on an action that isn't checkable. Item and button are set by
        // hand, so the test shows the release even if opening the window would not have set them.
        item->setCheckable(true);
        item->setChecked(true);
        main->gActiveToolbar->setPressed(c.key, true);
        c.openAndClose();
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(main->gActiveToolbar->isPressed(c.key));
    }
}

namespace {

// A tool window of the main window floats above it: its own window, tied to it.
void expectFloatsAbove(QWidget* window, MDIForm1* main)
{
    // A widget with a parent is normally drawn inside it; the window flags make it a window of its
    // own. The window must have been shown before this call, since windowHandle() is null until
    // the native window exists.
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), main);
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    ASSERT_NE(window->windowHandle(), nullptr);
    // The transient parent is what the window system uses to keep one window above another; the
    // widget parent checked above concerns ownership.
    EXPECT_EQ(window->windowHandle()->transientParent(), main->windowHandle());
}

} // namespace

TEST_F(WithMainWindowTest, TheDealtCardWindowsFloatAboveTheMainWindowAndKeepTheirWays)
{
    t.writeIni("[Misc]\nNerodik=1\n[frmCardsDealt]\nTop= 1500\nLeft= 750\n");
    main->showMaximized();
    frmCardsDealt& list = cardsDealtWindow(app);
    list.show();
    LoadlstCardsDealtCount(app);
    frmCardsDealtCount& count = *app.cardsDealtCount;
    expectFloatsAbove(&list, main);
    expectFloatsAbove(&count, main);
    EXPECT_EQ(toTwips(list.y()), 1500);
    EXPECT_EQ(toTwips(list.x()), 750);

    // Keep on top still switches, and the window stays where and what it was.
    list.chkOnTop->click();
    EXPECT_TRUE(list.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(list.isVisible());
    expectFloatsAbove(&list, main);
    EXPECT_EQ(toTwips(list.y()), 1500);

    // Closing: the list is hidden, the count destroyed; both store their place.
    list.close();
    // The same list object is kept and only hidden, so the reference stays valid. The count is
    // different: after its deferred delete its reference must not be used, and a QPointer tells
    // that it is gone.
    EXPECT_EQ(app.cardsDealt, &list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(ini("frmCardsDealt", "Top"), "1500");
    QPointer<frmCardsDealtCount> closed = &count;
    count.move(twips(450), twips(600));
    count.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(ini("frmCardsDealtCount", "Left"), "450");
}

TEST_F(RecordsTest, AListMadeBeforeTheMainWindowIsTiedToItWhenShown)
{
    t.writeIni("[Misc]\nNerodik=1\n");
    // No main window exists yet, so the list the hooks make here has no parent.
    shuffle(1);  // the engine makes the list, unseen
    ASSERT_NE(app.cardsDealt, nullptr);
    EXPECT_EQ(app.cardsDealt->parentWidget(), nullptr);
    // Keeps a copy of the lines, because tying the list to the main window later must not empty or
    // refill it with something else.
    const QStringList before = [&] {
        QStringList lines;
        for (int i = 0; i < app.cardsDealt->lstCardsDealt->count(); ++i)
            lines << app.cardsDealt->lstCardsDealt->item(i)->text();
        return lines;
    }();
    auto main = std::make_unique<MDIForm1>(app);
    main->show();
    // Asking for the list again, now that a main window exists, ties the existing one to it.
    frmCardsDealt& list = cardsDealtWindow(app);
    list.show();
    expectFloatsAbove(&list, main.get());
    EXPECT_EQ(list.lstCardsDealt->count(), before.size());
    EXPECT_EQ(list.lstCardsDealt->item(0)->text(), before.front());
    // Both windows are deleted before main goes out of scope, since the list is now its child and
    // would be deleted along with it.
    delete app.cardsDealt;
    delete app.cardsDealtCount;
}
