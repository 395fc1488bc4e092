// The result blinker after a single hand.

#include "HandFixture.h"

using BlinkerTest = HandTest;

namespace {

std::vector<bool> visibility(const std::vector<QLabel*>& labels)
{
    std::vector<bool> v;
    for (const auto* label : labels)
        v.push_back(!label->isHidden());
    return v;
}

} // namespace

TEST_F(BlinkerTest, FourTogglesThenTheLosingBetsLeaveAndBettingOpens)
{
    newShoe();
    stack({3, 2, 4, 4});  // the Player wins
    bet(0, Bet::Player, 5);
    bet(1, Bet::Banker, 3);
    bet(1, Bet::Tie, 2);
    dealOne();
    table->Timer1->stop();
    const std::vector<QLabel*> blinking{table->WinP, table->lblPWin[0], table->lblBLose[1], table->lblTLose[1]};
    const std::vector<QLabel*> dark{table->WinB, table->TieResultP, table->lblBWin[1], table->lblTWin[1],
                                    table->lblPLose[0], table->lblBWin[0]};
    ASSERT_EQ(visibility(blinking), std::vector<bool>(4, true));
    screenshot(QStringLiteral("hand-result"));

    const std::vector<bool> on(4, true), off(4, false);
    const std::vector<std::vector<bool>> expected{off, on, off, on};
    for (int tick = 0; tick < 4; ++tick) {
        hand().Timer1_Timer();
        EXPECT_EQ(visibility(blinking), expected[tick]) << "tick " << tick + 1;
        EXPECT_EQ(visibility(dark), std::vector<bool>(dark.size(), false)) << "tick " << tick + 1;
        EXPECT_TRUE(hand().gBusy);
        EXPECT_EQ(box(1, Bet::Banker), "3") << "bets stay while blinking";
    }
    table->lblBLose[1]->hide();  // whatever a toggle left, the end shows it
    table->Timer1->start();
    hand().Timer1_Timer();

    EXPECT_EQ(visibility(blinking), on);
    EXPECT_FALSE(table->Timer1->isActive());
    EXPECT_FALSE(hand().gBusy);
    EXPECT_EQ(box(0, Bet::Player), "5");
    EXPECT_EQ(amount(0, Bet::Player), 50);
    for (auto kind : {Bet::Banker, Bet::Tie}) {
        EXPECT_EQ(box(1, kind), "0");
        EXPECT_EQ(amount(1, kind), 0);
    }
    EXPECT_TRUE(shown(table->txtBankerBetValue[1])) << "a lost bet's money stays on show beside LOSE";
    EXPECT_TRUE(shown(table->duokkortos[3]));
    EXPECT_TRUE(shown(table->maisyk) && table->maisyk->isEnabled());
    EXPECT_TRUE(shown(table->mskHandsAtaTime) && table->mskHandsAtaTime->isEnabled());
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_TRUE(table->txtTieBet[seat]->isEnabled());
        EXPECT_TRUE(shown(table->lblPBetInc5[seat]) && table->lblPBetInc5[seat]->isEnabled());
    }
    EXPECT_FALSE(table->txtUnitValue->isEnabled());
}

TEST_F(BlinkerTest, TieBlinksBothTieLabelsAndEveryBetStays)
{
    newShoe();
    stack({3, 3, 4, 4});
    bet(0, Bet::Banker, 4);
    bet(1, Bet::Player, 2);
    bet(1, Bet::Tie, 1);
    dealOne();
    table->Timer1->stop();

    hand().Timer1_Timer();
    EXPECT_FALSE(shown(table->TieResultP) || shown(table->TieResultB));
    EXPECT_FALSE(shown(table->lblTWin[1]));
    for (int i = 0; i < 4; ++i)
        hand().Timer1_Timer();

    EXPECT_TRUE(shown(table->TieResultP) && shown(table->TieResultB) && shown(table->lblTWin[1]));
    EXPECT_EQ(box(0, Bet::Banker), "4");
    EXPECT_EQ(box(1, Bet::Player), "2");
    EXPECT_EQ(box(1, Bet::Tie), "1");
    for (int seat = 0; seat < 2; ++seat)
        for (auto* label : {table->lblBWin[seat], table->lblPWin[seat], table->lblBLose[seat], table->lblPLose[seat]})
            EXPECT_FALSE(shown(label));
}
