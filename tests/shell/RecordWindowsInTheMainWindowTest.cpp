// The record windows in and above the main window: the marking card in its
// area, the tool windows floating above it and releasing its menu items and
// buttons, and the statistics window reaching the table.

#include "BaccTable.h"
#include "ButtonBar.h"
#include "CardsDealt.h"
#include "Engine.h"
#include "MDIForm1.h"
#include "MarkCard.h"
#include "MarkCardView.h"
#include "MaskedEdit.h"
#include "Screenshot.h"
#include "Statistics.h"
#include "TableAccess.h"
#include "TableHooks.h"
#include "TestApp.h"
#include "Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::toTwips;
using platform::twips;

namespace {

// These tests open the record windows through the same functions the program uses and check where
// they stand, which window they belong to and what they hand back to the main window and the
// table. The base fixture joins the engine to the windows through its hooks, and a derived one
// also opens the main window. One test stays on the base fixture because its list has to exist
// before the main window does. Positions are compared in twips, the unit of the settings file.
int bottomOf(QWidget* w) { return toTwips(w->y() + w->height()); }

} // namespace

class RecordWindowsTest : public ::testing::Test {
protected:
    TestApp t;
    engine::GameState& g = t.g;
    App& app = t.app;
    // Declared after the context because it is built from the records inside it, and so destroyed
    // before it.
    TableHooks hooks{app.records};

    RecordWindowsTest()
    {
        g.hooks = &hooks;
        g.gShoeEnded.fill(true);
        g.gDecksPerShoe.fill(8);
        // A fixed seed makes each shuffle repeatable.
        g.shuffleSeed = 20240611;
    }
    // The hooks member is destroyed before the context, so the engine is pointed back at the
    // do-nothing hooks first. Otherwise it would hold a dangling pointer while the context is
    // taken down.
    ~RecordWindowsTest() override { g.hooks = &engine::nullHooks(); }

    std::string ini(const std::string& section, const std::string& key) const
    {
        return engine::fncGetPrivateProfileString(g, section, key);
    }
};

class WithMainWindowTest : public RecordWindowsTest {
protected:
    MDIForm1* main = nullptr;

    void SetUp() override
    {
        // Written before the window is built, which is when the settings are read.
        t.writeIni("[Misc]\nNerodik=1\n");
        main = new MDIForm1(app);
        main->show();
    }
};

TEST_F(WithMainWindowTest, TheCardStandsInTheMainWindowsAreaBelowTheTable)
{
    MarkCard* card = markCardWindow(app.records, 0);
    ASSERT_NE(card, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(card->cardWindow());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), main->mdiArea);
    EXPECT_GE(toTwips(sub->y()), bottomOf(app.baccTable));
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_GE(sub->height(), 0);
    EXPECT_TRUE(card->isVisible());
    // The scroll bars sit inside the card's inner area.
    EXPECT_LE(card->HScroll1->y() + card->HScroll1->height(), card->height());
    saveScreenshot(main, QStringLiteral("main-window-marking-card"));
}

TEST_F(WithMainWindowTest, ClosingAToolWindowReleasesItsMenuItemAndButton)
{
    struct Case {
        QAction* MDIForm1::*item;
        const char* key;
        std::function<void()> openAndClose;
    };
    // The first two windows are closed directly and the statistics window by its own button, so
    // both routes must release the item and the toolbar button.
    const std::vector<Case> cases = {
        {&MDIForm1::mnuShowCardsDealt, "CardsDealt", [&] {
             cardsDealtWindow(app.records).show();
             app.records.cardsDealt->close();
         }},
        {&MDIForm1::mnuShowCardsDealtCount, "CardsDealtCount", [&] {
             LoadlstCardsDealtCount(app.records);
             app.records.cardsDealtCount->close();
         }},
        {&MDIForm1::mnuStatistics, "Statistics", [&] {
             prcStatisticsRefresh(app.records);
             app.records.statistics->show();
             app.records.statistics->Command1->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QAction* item = main->*c.item;
        // An action that is not checkable never reports itself as checked, so this has to come
        // before the mark is set.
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
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), main);
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    // The native window exists only once the widget has been shown, so callers show it first.
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), main->windowHandle());
}

} // namespace

TEST_F(WithMainWindowTest, TheDealtCardWindowsFloatAboveTheMainWindowAndKeepTheirWays)
{
    // The list reads its place when it is made, so writing it now, after the main window but
    // before the list, is early enough. 1500 and 750 twips are 100 and 50 pixels.
    t.writeIni("[Misc]\nNerodik=1\n[frmCardsDealt]\nTop= 1500\nLeft= 750\n");
    main->showMaximized();
    frmCardsDealt& list = cardsDealtWindow(app.records);
    list.show();
    LoadlstCardsDealtCount(app.records);
    frmCardsDealtCount& count = *app.records.cardsDealtCount;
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
    EXPECT_EQ(app.records.cardsDealt, &list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(ini("frmCardsDealt", "Top"), "1500");
    // Taken before closing, because the reference to the count window is no longer valid once it
    // is destroyed.
    QPointer<frmCardsDealtCount> closed = &count;
    count.move(twips(450), twips(600));
    count.close();
    // The destruction is deferred, so it is carried out here before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(ini("frmCardsDealtCount", "Left"), "450");
}

TEST_F(RecordWindowsTest, AListMadeBeforeTheMainWindowIsTiedToItWhenShown)
{
    t.writeIni("[Misc]\nNerodik=1\n");
    g.gDecksPerShoe[0] = 1;
    engine::Shuffle(g, 0);  // the engine makes the list, unseen
    ASSERT_NE(app.records.cardsDealt, nullptr);
    EXPECT_EQ(app.records.cardsDealt->parentWidget(), nullptr);
    // The lines are copied before the main window exists, to show later that tying the list to it
    // kept the contents.
    const QStringList before = [&] {
        QStringList lines;
        for (int i = 0; i < app.records.cardsDealt->lstCardsDealt->count(); ++i)
            lines << app.records.cardsDealt->lstCardsDealt->item(i)->text();
        return lines;
    }();
    auto main = std::make_unique<MDIForm1>(app);
    main->show();
    frmCardsDealt& list = cardsDealtWindow(app.records);
    list.show();
    expectFloatsAbove(&list, main.get());
    EXPECT_EQ(list.lstCardsDealt->count(), before.size());
    EXPECT_EQ(list.lstCardsDealt->item(0)->text(), before.front());
}

TEST_F(WithMainWindowTest, StakeAndResetReachTheTable)
{
    t.writeIni("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 2000\n");
    BaccTable* table = app.baccTable;
    ASSERT_NE(table, nullptr);
    TableControls& ui = TableAccess::controls(*table);
    // The first seat's 700 and its bet of 300 make up the stake of 1000, which is why the
    // statistics window shows $1,000 and not $700.
    g.money.gSeatTotal = {700, 2000};
    g.money.gBankerBetAmount[0] = 300;
    g.money.bankerUnits[0] = 3;
    ui.txtBankerBet[0]->setDigits(QStringLiteral("3"));
    ui.txtBankerBetValue[0]->setText(QStringLiteral("$300"));
    ui.txtBankerBetValue[0]->show();
    prcStatisticsRefresh(app.records);
    frmStatistics& w = *app.records.statistics;
    EXPECT_EQ(w.lblCurrentMoney[0]->text(), "$1,000");

    w.mskSteak_GotFocus(0);
    w.mskSteak[0]->setDigits(QStringLiteral("1500"));
    bool cancel = false;
    w.mskSteak_Validate(0, cancel);
    EXPECT_FALSE(cancel);
    // The stake rises by 500, from 1000 to 1500, and the seat rises by the same amount, from 700
    // to 1200. With the 300 still on the table the current money is $1,500.
    EXPECT_EQ(g.money.gSeatTotal[0], 1200);
    EXPECT_EQ(ui.lblPlayerTotal[0]->text(), "$1,200");
    EXPECT_EQ(w.lblCurrentMoney[0]->text(), "$1,500");

    // The reset asks for confirmation, so the answer has to be waiting before it is called.
    t.messages.queue(platform::MsgResult::Ok);
    w.cmdResetStats_Click();
    EXPECT_EQ(ui.txtBankerBet[0]->digits(), "0");
    EXPECT_EQ(ui.txtBankerBetValue[0]->text(), "0");
    EXPECT_FALSE(ui.txtBankerBetValue[0]->isVisibleTo(table));
    EXPECT_EQ(g.money.gBankerBetAmount[0], 0);
    // The reset gives the bet back to the seat: 1200 and 300 make 1500, the new stake.
    EXPECT_EQ(g.money.gSeatTotal[0], 1500);
    EXPECT_EQ(ui.lblPlayerTotal[0]->text(), "$1,500");
    EXPECT_EQ(ui.lblPlayerWinnings[1]->text(), "$0");
}
