// The Deal buttons: refusals, runs of hands and the bets between them.

#include "HandFixture.h"

#include <QLineEdit>

using platform::MsgIcon;

namespace {

// Player 7 against Banker 6, both stand: the Player wins.
const Ranks kPlayerWins{3, 2, 4, 4};
// Player 6 against Banker 7, both stand.
const Ranks kBankerWins{2, 3, 4, 4};
// 7 against 7.
const Ranks kTie{3, 3, 4, 4};

// Matches only the start of the text, so a message counts whatever follows its opening words.
int countShown(const platform::ScriptedMessageService& messages, const QString& start)
{
    int n = 0;
    for (const auto& request : messages.shown())
        n += request.text.startsWith(start) ? 1 : 0;
    return n;
}

} // namespace

using DealFlow = HandTest;

// No newShoe() here: the table is as it was just after opening. The refusal must come before
// anything is locked, dealt or written to the card list.
TEST_F(DealFlow, RefusesAnUnshuffledShoeWithOnlyTheCriticalMessage)
{
    dealOne();

    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.lastText(), "Shoe is not yet shuffled");
    EXPECT_EQ(t.messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(hand().gBusy);
    EXPECT_EQ(g.gHandsDealt[0], 0);
    EXPECT_FALSE(shown(ui().duokkortos[0]));
    EXPECT_TRUE(shown(ui().maisyk));
    EXPECT_TRUE(ui().txtUnitValue->isEnabled());
    EXPECT_TRUE(hooks.list.empty());
}

TEST_F(DealFlow, RefusesTheFirstSeatThatBetsOnBothBankerAndPlayer)
{
    newShoe();
    bet(0, Bet::Banker, 2);
    bet(1, Bet::Banker, 3);
    // No bet leaves a seat on both sides; made by hand.
    g.money.playerUnits[1] = 1;
    g.money.gPlayerBetAmount[1] = 10;
    // The $10 is taken from the seat as a real bet would take it, so the seat's money still agrees
    // with its bets.
    g.money.gSeatTotal[1] -= 10;
    // Compared after the refusal to show that no card left the shoe.
    const auto next = g.gShoeNextPos[0];

    // Seat 0 has only a Banker bet and passes, so the message names seat 1, which the user sees as
    // Player 2.
    hand().duokkortos_Click(0);

    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.lastText(), "Player 2must bet only on Banker OR Player");
    EXPECT_EQ(t.messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(g.gShoeNextPos[0], next);
    EXPECT_FALSE(hand().gBusy);
    EXPECT_TRUE(shown(ui().duokkortos[0]));
    EXPECT_TRUE(ui().txtBankerBet[0]->isEnabled());
}

TEST_F(DealFlow, SingleHandLocksTheTableUntilTheBlinkerEndsIt)
{
    newShoe();
    stack(kPlayerWins);
    bet(0, Bet::Player, 5);
    // The locked state exists only while the deal is running, so it is checked from inside the
    // program's own waits.
    hooks.onWait = [&](uint32_t) {
        EXPECT_TRUE(hand().gBusy);
        EXPECT_FALSE(shown(ui().duokkortos[0]));
        EXPECT_FALSE(shown(ui().maisyk));
        EXPECT_FALSE(shown(ui().mskHandsAtaTime));
        EXPECT_FALSE(shown(ui().chip(Bet::Banker, 3, 0)));
        EXPECT_FALSE(ui().txtPlayerBet[0]->isEnabled());
        EXPECT_FALSE(ui().txtUnitValue->isEnabled());
    };
    ui().mskHandsAtaTime->setDigits(QStringLiteral("1"));
    pressDeal(0);
    // Removed before the blinking ends, since these checks would fail once the table is open
    // again.
    hooks.onWait = nullptr;

    EXPECT_TRUE(hand().gBusy);
    EXPECT_EQ(g.gHandsDealt[0], 1);
    EXPECT_TRUE(ui().Timer1->isActive());
    EXPECT_EQ(ui().Timer1->interval(), 500);
    EXPECT_EQ(ui().mskHandsAtaTime->digits(), "1");
    EXPECT_TRUE(shown(ui().Label1));
    EXPECT_TRUE(shown(ui().shpCardDealBG[1]));
    EXPECT_FALSE(shown(ui().duokkortos[0]));
    // Stopped so that finishBlink() supplies exactly the five ticks.
    ui().Timer1->stop();

    finishBlink();
    EXPECT_FALSE(hand().gBusy);
    EXPECT_TRUE(shown(ui().duokkortos[0]));
    EXPECT_TRUE(ui().txtPlayerBet[0]->isEnabled());
    EXPECT_FALSE(ui().txtUnitValue->isEnabled()) << "the unit value changes only between shoes";
}

TEST_F(DealFlow, DealWhileTheUnitValueBoxHoldsARefusedEntryPlaysAtTheValueInForce)
{
    newShoe();
    stack(kBankerWins);
    bet(0, Bet::Banker, 5);
    ui().txtUnitValue->setFocus();
    // The box has the focus, so the click on Deal moves the focus away and ends the entry. That is
    // when 15 is refused, with the deal already on its way.
    ui().txtUnitValue->setDigits(QStringLiteral("15"));
    // Only messages that come from pressing Deal are to be counted.
    t.messages.clear();
    pressDeal(0);

    EXPECT_GE(countShown(t.messages, "Must be in multiples of $10"), 1);
    EXPECT_EQ(g.gHandsDealt[0], 1);
    EXPECT_DOUBLE_EQ(g.money.gSeatWinnings[0], 47.5) << "5 units at $10, paid 0.95 to 1";
    EXPECT_EQ(ini("Player1Stats", "Turnover"), "50");
    EXPECT_FALSE(ui().txtUnitValue->isEnabled());
    EXPECT_EQ(ui().txtUnitValue->digits(), "10") << "the locked box shows the unit value the hand is played at";
    ui().Timer1->stop();
    finishBlink();
    // The winning bet stays at 5 units of $10, not $15.
    EXPECT_EQ(amount(0, Bet::Banker), 50);
}

TEST_F(DealFlow, HandsBoxLeftAtZeroDealsOneHand)
{
    newShoe();
    stack(kPlayerWins);
    bet(0, Bet::Player, 2);
    ui().mskHandsAtaTime->setDigits(QStringLiteral("0"));  // as a refused entry leaves it
    pressDeal(0);

    EXPECT_EQ(g.gHandsDealt[0], 1);
    EXPECT_EQ(hooks.drawnCards.size(), 1u);
    EXPECT_TRUE(ui().Timer1->isActive()) << "a single hand, which blinks";
    EXPECT_TRUE(shown(ui().WinP));
    // 2 units at $10, paid 1 to 1.
    EXPECT_DOUBLE_EQ(g.money.gSeatWinnings[0], 20);
    EXPECT_FALSE(t.messages.lastText().endsWith("hands have just been dealt"));
    ui().Timer1->stop();
}

TEST_F(DealFlow, RunReplacesLosingBetsUntilTheMoneyRunsOut)
{
    // Five of these hands need five 3s, five 2s and ten 4s, and one deck has only four of each
    // rank.
    useDecks(8);
    newShoe();
    stack(hands({kPlayerWins, kPlayerWins, kPlayerWins, kPlayerWins, kPlayerWins}));
    bet(0, Bet::Banker, 50);  // $500 of the seat's $1000
    bet(1, Bet::Tie, 2);
    // Taken after the first $20 has left the seat, so only the four later placings show in the
    // difference.
    const double seat1Before = g.money.gSeatTotal[1];

    dealRun(5);

    // The second loss finds $0 left: one funds message, and the bet is gone.
    EXPECT_EQ(countShown(t.messages, "Sorry, not enough money"), 1);
    ASSERT_FALSE(t.messages.shown().empty());
    EXPECT_EQ(t.messages.lastText(), "5 hands have just been dealt");
    EXPECT_EQ(t.messages.shown().back().icon, MsgIcon::Information);
    EXPECT_EQ(box(0, Bet::Banker), "0");
    EXPECT_EQ(amount(0, Bet::Banker), 0);
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[0], 0);
    // Two lost bets of $500: the first bet and the one placed again after hand 1. Hands 3 to 5 are
    // played without this seat, so the turnover also stops at $1000.
    EXPECT_DOUBLE_EQ(g.money.gSeatWinnings[0], -1000);
    EXPECT_EQ(ini("Player1Stats", "Turnover"), "1000");
    // The Tie bet was placed again before hands 2 to 5 and cleared after the last.
    EXPECT_EQ(box(1, Bet::Tie), "0");
    EXPECT_EQ(amount(1, Bet::Tie), 0);
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[1], seat1Before - 4 * 20);
    // Five hands at $20 each, the first bet included.
    EXPECT_EQ(ini("Player2Stats", "Turnover"), "100");

    EXPECT_FALSE(hand().gBusy);
    EXPECT_FALSE(ui().Timer1->isActive());
    EXPECT_TRUE(shown(ui().duokkortos[0]));
    EXPECT_TRUE(ui().mskHandsAtaTime->isEnabled());
    EXPECT_EQ(ui().mskHandsAtaTime->digits(), "1");
    EXPECT_FALSE(ui().txtUnitValue->isEnabled());
    EXPECT_FALSE(shown(ui().pctCardBack[0])) << "a run shows no cards";
    EXPECT_FALSE(shown(ui().WinP));
    // One mark on the card for each hand, even though a run shows no cards.
    EXPECT_EQ(hooks.drawnCards.size(), 5u);
}

TEST_F(DealFlow, RunLeavesNoMoneyShownBesideABetItTookOffTheTable)
{
    // Three of these hands need six 4s, more than one deck holds.
    useDecks(8);
    newShoe();
    stack(hands({kPlayerWins, kPlayerWins, kPlayerWins}));
    bet(0, Bet::Banker, 50);  // $500 of $1000: placed again once, then too dear
    bet(1, Bet::Tie, 2);      // lost, and cleared after the last hand
    bet(1, Bet::Player, 10);  // wins every hand and stands

    // After hand 1 the Banker bet takes the last $500. After hand 2 it cannot be covered, so its
    // box goes to 0 and its money label has to go with it.
    dealRun(3);

    ASSERT_EQ(countShown(t.messages, "Sorry, not enough money"), 1);
    EXPECT_EQ(box(0, Bet::Banker), "0");
    EXPECT_FALSE(shown(ui().betValueLabel(Bet::Banker, 0))) << "no $500 beside an empty box";
    EXPECT_EQ(box(1, Bet::Tie), "0");
    EXPECT_FALSE(shown(ui().betValueLabel(Bet::Tie, 1)));
    ASSERT_TRUE(shown(ui().betValueLabel(Bet::Player, 1)));
    EXPECT_EQ(ui().betValueLabel(Bet::Player, 1)->text(), "$100");
}

TEST_F(DealFlow, RunTestsTheTieBetBeforeTheBankerBet)
{
    newShoe();
    stack(hands({kPlayerWins, kPlayerWins}));
    // Set before betting so that the two bets leave exactly $500: enough for either bet again, but
    // not for both.
    g.money.gSeatTotal[1] = 1100;
    bet(1, Bet::Tie, 20);     // $200
    bet(1, Bet::Banker, 40);  // $400, leaving $500

    dealRun(2);

    // After the first hand the Tie bet takes $200 of the $500, which leaves
    // too little for the Banker bet.
    EXPECT_EQ(countShown(t.messages, "Sorry, not enough money"), 1);
    EXPECT_EQ(box(1, Bet::Banker), "0");
    // $500 less the $200 Tie bet. With the Banker bet first the seat would end with $100 instead.
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[1], 300);
    // $600 on the first hand and $200 on the second.
    EXPECT_EQ(ini("Player2Stats", "Turnover"), "800");
}

// The tie in hand 1 must neither take these bets nor place them again. In hand 2 the Banker bet
// wins $95 on $100 and the Player bet is lost.
TEST_F(DealFlow, TieInARunLeavesBankerAndPlayerBetsStanding)
{
    newShoe();
    stack(hands({kTie, kBankerWins}));
    bet(0, Bet::Banker, 10);
    bet(1, Bet::Player, 10);

    dealRun(2);

    EXPECT_EQ(box(0, Bet::Banker), "10");
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[0], 1000 - 100 + 95);
    EXPECT_EQ(box(1, Bet::Player), "0");
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[1], 900) << "pushed on the tie, lost the second hand, never placed again";
    EXPECT_EQ(countShown(t.messages, "Sorry"), 0);
}

TEST_F(DealFlow, FixedButtonsDealTheirOwnCounts)
{
    useDecks(8);
    // Button 0 deals the number in the hands box, so the fixed counts start at 1.
    for (int16_t button = 1; button <= 3; ++button) {
        // A fresh shoe for each button, so that gHandsDealt counts that button's hands alone and
        // the shoe does not run out under the larger counts.
        hand().prcNewShoe();
        t.messages.clear();
        pressDeal(button);
        EXPECT_EQ(g.gHandsDealt[0], TableHand::kFixedHands[button]);
        EXPECT_EQ(t.messages.lastText(), QString::number(TableHand::kFixedHands[button]) + " hands have just been dealt");
        EXPECT_GT(TableHand::kFixedHands[button], 1);
    }
}

TEST_F(DealFlow, RunThatReachesTheEndOfTheShoeStopsThereAndStaysLocked)
{
    newShoe();
    bet(0, Bet::Banker, 1);
    bet(1, Bet::Player, 1);

    // More than the shoe can give: a hand takes at least four cards, so one deck of 52 holds 13
    // hands at most.
    dealRun(90);

    ASSERT_TRUE(g.gShoeEnded[0]);
    const int dealt = g.gHandsDealt[0];
    EXPECT_LT(dealt, 90);
    EXPECT_EQ(t.messages.lastText(), QString::number(dealt) + " hands have just been dealt");
    EXPECT_FALSE(shown(ui().duokkortos[0]));
    EXPECT_FALSE(shown(ui().mskHandsAtaTime));
    EXPECT_TRUE(shown(ui().FormEndofShoe));
    EXPECT_FALSE(shown(ui().FormLastHand));
    EXPECT_TRUE(shown(ui().maisyk));
    // Between shoes the unit value may be changed again, unlike after a run that leaves the shoe
    // in play.
    EXPECT_TRUE(ui().txtUnitValue->isEnabled());
    EXPECT_EQ(ui().mskHandsAtaTime->digits(), "1");
    // Whatever the last hand left standing goes back to the seats with the end of the shoe.
    for (int seat = 0; seat < 2; ++seat)
        EXPECT_EQ(onTable(seat), 0) << "seat " << seat;
    EXPECT_FALSE(hand().gBusy);
}

TEST_F(DealFlow, RunStartedOnTheLastHandDealsOnlyThatHand)
{
    newShoe();
    // Plays single hands until the next one is the last. After each of them the Deal button must
    // be back, even when the last hand has just been announced.
    while (!g.gShoeLastHand[0]) {
        dealOne();
        ui().Timer1->stop();
        finishBlink();
        EXPECT_TRUE(shown(ui().duokkortos[0]));
    }
    EXPECT_TRUE(shown(ui().FormLastHand));
    t.messages.clear();

    dealRun(10);

    // The message gives the hands really dealt, not the 10 asked for.
    EXPECT_EQ(t.messages.lastText(), "1 hands have just been dealt");
    EXPECT_TRUE(g.gShoeEnded[0]);
    EXPECT_TRUE(shown(ui().FormEndofShoe));
    EXPECT_FALSE(shown(ui().duokkortos[0]));
}

TEST_F(DealFlow, LastSingleHandClearsLosingBetsBeforeReturningTheRest)
{
    newShoe();
    // Move through the shoe without the table until its last hand is due.
    while (!g.gShoeLastHand[0])
        engine::ZNEW_DealHand(g, 0);
    // Stacked only now, so that these cards fall on the last hand itself.
    stack(kPlayerWins);
    bet(0, Bet::Banker, 10);
    bet(1, Bet::Player, 10);
    // Taken after both bets have left the seats, so any change comes from the settlement and the
    // return of bets.
    const double before0 = g.money.gSeatTotal[0];
    const double before1 = g.money.gSeatTotal[1];

    dealOne();

    ASSERT_TRUE(g.gShoeEnded[0]);
    // Had the bets been returned before the losing ones were cleared, this seat would have $100
    // more.
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[0], before0) << "the lost Banker bet is not given back";
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[1], before1 + 100 + 100) << "winnings, then the bet returned";
    EXPECT_DOUBLE_EQ(g.money.gSeatWinnings[0], -100);
    EXPECT_DOUBLE_EQ(g.money.gSeatWinnings[1], 100);
    for (int seat = 0; seat < 2; ++seat)
        EXPECT_EQ(onTable(seat), 0);
    EXPECT_TRUE(shown(ui().FormEndofShoe));
    // The end of the shoe does not cut the blinking short; a last single hand blinks like the
    // others.
    EXPECT_TRUE(ui().Timer1->isActive());
    ui().Timer1->stop();

    // The end of the blinking normally opens betting. With the shoe ended it must free the table
    // but leave the Deal button and bet boxes locked.
    finishBlink();
    EXPECT_FALSE(hand().gBusy);
    EXPECT_FALSE(shown(ui().duokkortos[0])) << "the Shuffle button is the way on";
    EXPECT_FALSE(ui().txtBankerBet[0]->isEnabled());
    EXPECT_TRUE(shown(ui().maisyk));
}
