// The statistics window under the platform's keyboard conventions: Reset by
// its access key checks the stake being left first, Enter clicks the focused
// button, Escape keeps the window and what was typed; its frame stays fixed.
// The marking card's move timer runs precise.

#include "RecordsFixture.h"

#include "MaskedEdit.h"
#include "MessageService.h"
#include "Statistics.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::MsgResult;

namespace {

const char* const kResetQuestion = "Are you sure you want ALL the statistics set to ZERO";
const char* const kRange = "Stake Money must be 0 to $10,000,000";
const char* const kBelowTotal = "Cannot reduce stake money below player's total";

class StatisticsKeys : public RecordsTest {
protected:
    // Seat 0: stake 1000 with 800 free and 200 on Banker; seat 1: stake 2000
    // with 1500 free and 500 on Player.
    frmStatistics& shown()
    {
        t.writeIni("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 2000\n");
        g.money.gSeatTotal = {800, 1500};
        g.money.gBankerBetAmount[0] = 200;
        g.money.gPlayerBetAmount[1] = 500;
        prcStatisticsRefresh(windows);
        frmStatistics& w = *windows.statistics;
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // Moves into seat's entry and types over its amount.
    void type(frmStatistics& w, int seat, const QString& digits)
    {
        w.mskSteak[seat]->setFocus(Qt::TabFocusReason);
        w.mskSteak[seat]->setDigits(digits);
    }

    // An access key's click comes a moment after the key.
    static void altKey(QWidget* to, Qt::Key key)
    {
        QTest::keyClick(to, key, Qt::AltModifier);
        QTest::qWait(250);
    }

    std::string texts() const
    {
        QStringList shown;
        for (const auto& request : t.messages.shown())
            shown << request.text;
        return shown.join(" | ").toStdString();
    }

    platform::WindowConventions conventions;
};

TEST_F(StatisticsKeys, ResetByItsAccessKeyChecksTheStakeBeingLeftFirst)
{
    struct Case {
        int seat;
        const char* typed;
        const char* refusal;   // null: the stake is taken, then Reset asks
        double money;          // the seat's free money after the key
        const char* stored;    // the stored stake after the key
    };
    const Case cases[] = {
        {0, "50000000", kRange, 800, "1000"},
        {1, "50000000", kRange, 1500, "2000"},
        {0, "", kRange, 800, "1000"},
        {0, "100", kBelowTotal, 800, "1000"},
        {1, "5", kBelowTotal, 1500, "2000"},
        {0, "800", nullptr, 600, "800"},
        {1, "10000000", nullptr, 1500 + 10'000'000 - 2000, "10000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + ": " + c.typed);
        t.messages.clear();
        if (c.refusal)
            t.messages.queue(MsgResult::Ok);
        t.messages.queue(MsgResult::Cancel);  // the question, should it come
        frmStatistics& w = shown();
        type(w, c.seat, c.typed);

        altKey(w.mskSteak[c.seat], Qt::Key_R);

        EXPECT_EQ(g.money.gSeatTotal[c.seat], c.money);
        EXPECT_EQ(ini(c.seat == 0 ? "Player1Stats" : "Player2Stats", "Stake"), c.stored);
        if (c.refusal) {
            EXPECT_EQ(texts(), c.refusal) << "the refusal stops the click";
            EXPECT_TRUE(w.mskSteak[c.seat]->hasFocus());
        } else {
            EXPECT_EQ(texts(), kResetQuestion);
            EXPECT_TRUE(w.cmdResetStats->hasFocus());
        }
        delete windows.statistics;
    }
}

TEST_F(StatisticsKeys, AResetAfterTheStakeIsTakenStartsFromTheStoredStake)
{
    frmStatistics& w = shown();
    type(w, 0, QStringLiteral("800"));
    t.messages.queue(MsgResult::Ok);
    altKey(w.mskSteak[0], Qt::Key_R);
    EXPECT_EQ(texts(), kResetQuestion);
    EXPECT_EQ(ini("Player1Stats", "Stake"), "800");
    EXPECT_EQ(g.money.gSeatTotal[0], 800) << "money and stored stake agree: nothing lost";
    EXPECT_EQ(g.money.gBankerBetAmount[0], 0);
}

TEST_F(StatisticsKeys, EnterClicksTheFocusedButton)
{
    frmStatistics& w = shown();
    t.messages.queue(MsgResult::Cancel);
    w.cmdResetStats->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.cmdResetStats, Qt::Key_Return);
    EXPECT_EQ(texts(), kResetQuestion);
    EXPECT_TRUE(w.isVisible());

    w.Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Command1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w.isVisible()) << "OK closes the window";
}

TEST_F(StatisticsKeys, EscapeKeepsTheWindowAndTheTypedStake)
{
    frmStatistics& w = shown();
    type(w, 1, QStringLiteral("2500"));
    QTest::keyClick(w.mskSteak[1], Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.mskSteak[1]->digits(), "2500");
    EXPECT_TRUE(w.mskSteak[1]->hasFocus());
    EXPECT_TRUE(t.messages.shown().empty());

    // Leaving the entry then takes it as usual.
    QTest::keyClick(w.mskSteak[1], Qt::Key_Tab);
    EXPECT_EQ(ini("Player2Stats", "Stake"), "2500");
    EXPECT_EQ(g.money.gSeatTotal[1], 1500 + 2500 - 2000);
}

TEST_F(StatisticsKeys, TheFixedFrameCannotBeMinimisedOrMaximised)
{
    frmStatistics& w = shown();
    const QSize size = w.size();
    for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        w.setWindowState(state);
        QTest::qWait(20);
        EXPECT_EQ(w.windowState(), Qt::WindowNoState) << int(state);
        EXPECT_EQ(w.size(), size);
    }
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

using MarkCardTimer = RecordsTest;

TEST_F(MarkCardTimer, TheMoveBelowTheTableIsTimedPrecisely)
{
    MarkCard* card = newCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(card->Timer1->interval(), 500);
    EXPECT_TRUE(card->Timer1->isSingleShot());
}

} // namespace
