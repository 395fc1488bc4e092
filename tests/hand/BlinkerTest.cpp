// The result blinker after a single hand.

#include "HandFixture.h"

using BlinkerTest = HandTest;

namespace {

// Reads each label's own hidden flag, which does not depend on whether the window around it is on
// screen.
std::vector<bool> visibility(const std::vector<QLabel*>& labels)
{
    std::vector<bool> v;
    for (const auto* label : labels)
        v.push_back(!label->isHidden());
    return v;
}

} // namespace

// Player 3 + 4 = 7 beats Banker 2 + 4 = 6, so seat 0 wins its bet and seat 1 loses both of its
// bets.
TEST_F(BlinkerTest, FourTogglesThenTheLosingBetsLeaveAndBettingOpens)
{
    newShoe();
    stack({3, 2, 4, 4});  // the Player wins
    bet(0, Bet::Player, 5);
    bet(1, Bet::Banker, 3);
    bet(1, Bet::Tie, 2);
    dealOne();
    // The real timer is stopped so that the only ticks are the direct calls below; a stray one
    // would shift the on and off pattern.
    ui().Timer1->stop();
    const std::vector<QLabel*> blinking{ui().WinP, ui().resultLabel(Bet::Player, true, 0), ui().resultLabel(Bet::Banker, false, 1), ui().resultLabel(Bet::Tie, false, 1)};
    // Labels of outcomes that did not happen. A toggle that flipped every result label would light
    // these.
    const std::vector<QLabel*> dark{ui().WinB, ui().TieResultP, ui().resultLabel(Bet::Banker, true, 1), ui().resultLabel(Bet::Tie, true, 1),
                                    ui().resultLabel(Bet::Player, false, 0), ui().resultLabel(Bet::Banker, true, 0)};
    ASSERT_EQ(visibility(blinking), std::vector<bool>(4, true));
    screenshot(QStringLiteral("hand-result"));

    const std::vector<bool> on(4, true), off(4, false);
    // The labels start lit, so ticks 1 and 3 put them out and ticks 2 and 4 light them again. The
    // fifth tick ends the blinking.
    const std::vector<std::vector<bool>> expected{off, on, off, on};
    for (int tick = 0; tick < 4; ++tick) {
        hand().Timer1_Timer();
        EXPECT_EQ(visibility(blinking), expected[tick]) << "tick " << tick + 1;
        EXPECT_EQ(visibility(dark), std::vector<bool>(dark.size(), false)) << "tick " << tick + 1;
        EXPECT_TRUE(hand().gBusy);
        EXPECT_EQ(box(1, Bet::Banker), "3") << "bets stay while blinking";
    }
    ui().resultLabel(Bet::Banker, false, 1)->hide();  // whatever a toggle left, the end shows it
    // Running again, so that the check below shows the fifth tick itself stops the timer.
    ui().Timer1->start();
    hand().Timer1_Timer();

    EXPECT_EQ(visibility(blinking), on);
    EXPECT_FALSE(ui().Timer1->isActive());
    EXPECT_FALSE(hand().gBusy);
    EXPECT_EQ(box(0, Bet::Player), "5");
    // The winning bet stands: 5 units at $10.
    EXPECT_EQ(amount(0, Bet::Player), 50);
    for (auto kind : {Bet::Banker, Bet::Tie}) {
        EXPECT_EQ(box(1, kind), "0");
        EXPECT_EQ(amount(1, kind), 0);
    }
    EXPECT_TRUE(shown(ui().txtBankerBetValue[1])) << "a lost bet's money stays on show beside LOSE";
    EXPECT_TRUE(shown(ui().duokkortos[3]));
    EXPECT_TRUE(shown(ui().maisyk) && ui().maisyk->isEnabled());
    EXPECT_TRUE(shown(ui().mskHandsAtaTime) && ui().mskHandsAtaTime->isEnabled());
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_TRUE(ui().txtTieBet[seat]->isEnabled());
        EXPECT_TRUE(shown(ui().chip(Bet::Player, 3, seat)) && ui().chip(Bet::Player, 3, seat)->isEnabled());
    }
    // Betting is open again, but the unit value stays locked while the shoe is in play.
    EXPECT_FALSE(ui().txtUnitValue->isEnabled());
}

// 3 + 4 = 7 on both sides. The Tie bet wins and the Banker and Player bets are neither won nor
// lost, so the end of the blinking has no bet to clear.
TEST_F(BlinkerTest, TieBlinksBothTieLabelsAndEveryBetStays)
{
    newShoe();
    stack({3, 3, 4, 4});
    bet(0, Bet::Banker, 4);
    bet(1, Bet::Player, 2);
    bet(1, Bet::Tie, 1);
    dealOne();
    ui().Timer1->stop();

    // The first tick puts the labels out. The four after it complete the five, and the last one
    // must leave them lit.
    hand().Timer1_Timer();
    EXPECT_FALSE(shown(ui().TieResultP) || shown(ui().TieResultB));
    EXPECT_FALSE(shown(ui().resultLabel(Bet::Tie, true, 1)));
    for (int i = 0; i < 4; ++i)
        hand().Timer1_Timer();

    EXPECT_TRUE(shown(ui().TieResultP) && shown(ui().TieResultB) && shown(ui().resultLabel(Bet::Tie, true, 1)));
    EXPECT_EQ(box(0, Bet::Banker), "4");
    EXPECT_EQ(box(1, Bet::Player), "2");
    EXPECT_EQ(box(1, Bet::Tie), "1");
    // On a tie neither side's bet gets a win or a lose label, at either seat.
    for (int seat = 0; seat < 2; ++seat)
        for (auto* label : {ui().resultLabel(Bet::Banker, true, seat), ui().resultLabel(Bet::Player, true, seat), ui().resultLabel(Bet::Banker, false, seat), ui().resultLabel(Bet::Player, false, seat)})
            EXPECT_FALSE(shown(label));
}
