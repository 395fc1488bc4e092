// The Shuffle button and the new-shoe flow.

#include "HandFixture.h"

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

using NewShoe = HandTest;

TEST_F(NewShoe, FirstShuffleAsksNothingAndShowsTheBannerWhileItWaits)
{
    int bannerWaits = 0;
    hooks.onWait = [&](uint32_t ms) {
        // The hook is called with the length of each pause, so the checks are tied to the 2001 ms
        // one. The counter shows afterwards that they really ran, and ran once.
        if (ms != 2001)
            return;
        ++bannerWaits;
        EXPECT_TRUE(hand().gBusy);
        EXPECT_TRUE(shown(ui().lblShuffleInProgress[0]) && shown(ui().lblShuffleInProgress[1]));
        EXPECT_FALSE(shown(ui().maisyk) || shown(ui().duokkortos[0]) || shown(ui().mskHandsAtaTime));
        EXPECT_FALSE(shown(ui().txtBankerBet[0]) || shown(ui().chip(Bet::Banker, 1, 0)));
        EXPECT_TRUE(ui().txtUnitValue->isEnabled());
        EXPECT_FALSE(g.gShoeShuffled[0]);
        // The click came with a count of one deck. Raising it to two in mid-pause makes the two
        // readings below differ: the shuffle reads the count after the pause, the booking keeps
        // the one from the click.
        g.gDecksPerShoe[0] = 2;  // picked from the main window during the pause
    };

    hand().maisyk_Click();

    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(bannerWaits, 1);
    EXPECT_FALSE(hand().gBusy);
    EXPECT_TRUE(g.gShoeShuffled[0]);
    // Two decks hold 104 cards and positions count from 0, so the last is 2 * 52 - 1 = 103; one
    // deck would give 51.
    EXPECT_EQ(g.gShoeLastPos[0], 103) << "the shuffle takes the count as it stands";
    EXPECT_EQ(g.gShoeDecksDealt[0], 1) << "the shoe is booked under the count at the click";
    EXPECT_FALSE(shown(ui().lblShuffleInProgress[0]) || shown(ui().lblShuffleInProgress[1]));
    for (auto* button : ui().duokkortos)
        EXPECT_TRUE(shown(button));
    EXPECT_TRUE(shown(ui().maisyk));
    EXPECT_TRUE(ui().txtBankerBet[1]->isEnabled());
    EXPECT_TRUE(ui().txtUnitValue->isEnabled());
    EXPECT_EQ(ui().mskHandsAtaTime->digits(), "1");
    EXPECT_FALSE(shown(ui().FormLastHand) || shown(ui().FormEndofShoe));
}

TEST_F(NewShoe, MidShoeQuestionCancelledChangesNothing)
{
    newShoe();
    bet(0, Bet::Banker, 10);
    dealOne();
    ui().Timer1->stop();
    finishBlink();
    const auto next = g.gShoeNextPos[0];
    const auto lines = hooks.list.size();
    const QString banker = box(0, Bet::Banker);

    hand().maisyk_Click();  // no answer queued: the default button

    ASSERT_EQ(t.messages.shown().size(), 1u);
    const auto& question = t.messages.shown()[0];
    EXPECT_EQ(question.text, "Not at end of shoe");
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    EXPECT_EQ(question.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(question.defaultButton, MsgResult::Cancel);
    EXPECT_EQ(g.gShoeNextPos[0], next);
    EXPECT_EQ(g.gHandsDealt[0], 1);
    EXPECT_EQ(hooks.list.size(), lines);
    EXPECT_EQ(box(0, Bet::Banker), banker);
    // The cards are not stacked here, so the hand may have gone either way; whichever label it
    // left must survive the cancelled question.
    EXPECT_TRUE(shown(ui().WinP) || shown(ui().WinB) || shown(ui().TieResultP));
}

TEST_F(NewShoe, MidShoeQuestionConfirmedDropsTheShoeAndKeepsTheBets)
{
    newShoe();
    stack({3, 3, 4, 4});  // a tie: the Banker bet stands
    bet(0, Bet::Banker, 10);
    dealOne();
    ui().Timer1->stop();
    finishBlink();
    // Read after the stake has left the seat's total, so the equality below shows that the
    // standing bet is neither refunded nor charged again.
    const double money = g.money.gSeatTotal[0];
    t.messages.queue(MsgResult::Ok);

    hand().maisyk_Click();

    EXPECT_EQ(g.gHandsDealt[0], 0);
    EXPECT_FALSE(g.gShoeEnded[0]);
    EXPECT_EQ(box(0, Bet::Banker), "10");
    EXPECT_EQ(amount(0, Bet::Banker), 100);
    EXPECT_TRUE(shown(ui().txtBankerBetValue[0]));
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[0], money);
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 1"), "No") << "an abandoned shoe is not booked";
    // The "<-End" tail marks undealt cards listed when a shoe ends; finding none shows that
    // dropping a shoe does not take that path.
    for (const auto& line : hooks.list)
        EXPECT_EQ(line.find("<-End"), std::string::npos);
    for (int p = 0; p < 6; ++p)
        EXPECT_FALSE(shown(ui().pctCardFace[p]) || g.gCardRevealable[p]);
    EXPECT_FALSE(shown(ui().PTotal) || shown(ui().TieResultP) || shown(ui().lblNaturalP));
    // The totals are reset as well as hidden, so an old number cannot reappear with the labels.
    EXPECT_EQ(ui().PTotal->text(), "0");
    EXPECT_EQ(ui().BTotal->text(), "0");
}

TEST_F(NewShoe, AfterTheEndOfAShoeTheButtonShufflesWithoutAQuestion)
{
    newShoe();
    // A hand takes at least four cards, so 52 cards give 13 hands at most; asking for 90 is sure
    // to reach the end of the shoe.
    dealRun(90);
    ASSERT_TRUE(g.gShoeEnded[0]);
    t.messages.clear();

    hand().maisyk_Click();

    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_FALSE(g.gShoeEnded[0]);
    EXPECT_TRUE(shown(ui().duokkortos[0]));
    EXPECT_FALSE(shown(ui().FormEndofShoe));
}
