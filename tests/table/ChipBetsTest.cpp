// Bets placed with the chips.

#include "TableFixture.h"

#include "MessageService.h"

namespace {

// The tests compare this text whole, line break included, so any change to the table's wording has
// to be made here too.
const QString kFunds = QStringLiteral(
    "Sorry, not enough money for the bet placed.\r\nYou must add more stake money using the Statistics screen.");

} // namespace

// Each test drives the real table by mouse and then compares four views of the same bet: the units
// in the box, the value label, the stored amount and the seat's money. They have to agree after
// accepted and refused chips alike, so most tests read more than one of them.
class ChipBets : public TableTest {
protected:
    // Every test starts with two seats of $1000 at $10 a unit. Tests that need other money
    // overwrite it afterwards with setSeatMoney or load the table again.
    void SetUp() override { loadOpenForBetting(); }

    // A real press and release on a chip.
    void click(QLabel* chip, Qt::MouseButton button = Qt::LeftButton)
    {
        // A fatal assertion leaves only this helper, not the calling test. A hidden chip is
        // therefore reported and not clicked, and the test then runs on to its own checks.
        ASSERT_TRUE(chip->isVisible());
        QTest::mouseClick(chip, button);
    }

    void setSeatMoney(int seat, double money)
    {
        // This writes the number alone. The seat's label is not touched here, so a test reads the
        // label only after a click has made the table write it.
        g.money.gSeatTotal[seat] = money;
    }
};

TEST_F(ChipBets, LeftClickAddsRightClickSubtracts)
{
    setSeatMoney(0, 100);
    // The arguments of chip are the bet, the chip's place from 0 to 3, and the seat. Place 0
    // clears, and places 1, 2 and 3 stand for 1, 2 and 5 units. This click bets 5 units at $10, so
    // $100 becomes $50.
    click(ui().chip(Bet::Banker, 3, 0));
    EXPECT_EQ(units(Bet::Banker, 0), "5");
    EXPECT_EQ(value(Bet::Banker, 0)->text(), "$50");
    EXPECT_TRUE(value(Bet::Banker, 0)->isVisible());
    EXPECT_EQ(g.money.gSeatTotal[0], 50);
    EXPECT_EQ(ui().lblPlayerTotal[0]->text(), "$50");

    // The 2-unit chip taken off gives 5 - 2 = 3 units and puts $20 back, so the seat goes from $50
    // to $70.
    click(ui().chip(Bet::Banker, 2, 0), Qt::RightButton);
    EXPECT_EQ(units(Bet::Banker, 0), "3");
    EXPECT_EQ(value(Bet::Banker, 0)->text(), "$30");
    EXPECT_EQ(g.money.gSeatTotal[0], 70);
    EXPECT_EQ(ui().lblPlayerTotal[0]->text(), "$70");

    // The middle button adds, like the left.
    click(ui().chip(Bet::Banker, 1, 0), Qt::MiddleButton);
    EXPECT_EQ(units(Bet::Banker, 0), "4");
    EXPECT_EQ(access().mChipMultiplier(), 1);
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(ChipBets, ChipButtonRule)
{
    // This has to be read before any press, because afterwards the sign of the last press stays in
    // the field.
    EXPECT_EQ(access().mChipMultiplier(), 0) << "0 until the first press on a chip";
    struct Case { int16_t button; int16_t after; };
    // Buttons 2 and 8 subtract, and the others tried here add. The sign carries over between
    // cases, so the order mixes both kinds: button 1 after 8 and button 4 after 2 have to turn -1
    // back into 1.
    const Case cases[] = {{2, -1}, {8, -1}, {1, 1}, {0, 1}, {2, -1}, {4, 1}};
    for (const Case& c : cases) {
        access().prcAddSub(c.button);
        EXPECT_EQ(access().mChipMultiplier(), c.after) << "button " << c.button;
    }
}

TEST_F(ChipBets, OutOfRangeShowsTheMessageAndChangesNothing)
{
    // Each case goes just past one end of the range: 0 - 1 = -1, 99 + 2 = 101 and 96 + 5 = 101
    // against 0 to 100, then 49 + 2 = 51 and 1 - 2 = -1 against the Tie's 0 to 50.
    struct Case { Bet bet; const char* before; QLabel* chip; Qt::MouseButton button; const char* message; };
    const Case cases[] = {
        {Bet::Banker, "0", ui().chip(Bet::Banker, 1, 1), Qt::RightButton, "Bet must be 0 to 100"},
        {Bet::Banker, "99", ui().chip(Bet::Banker, 2, 1), Qt::LeftButton, "Bet must be 0 to 100"},
        {Bet::Player, "96", ui().chip(Bet::Player, 3, 1), Qt::LeftButton, "Bet must be 0 to 100"},
        {Bet::Tie, "49", ui().chip(Bet::Tie, 2, 1), Qt::LeftButton, "Tie bet must be 0 to 50"},
        {Bet::Tie, "1", ui().chip(Bet::Tie, 2, 1), Qt::RightButton, "Tie bet must be 0 to 50"},
    };
    // The largest standing bet is 99 units, or $990, so $5000 leaves plenty for the chip. The
    // range is then the one reason left for a refusal.
    setSeatMoney(1, 5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The standing bet, placed through its box.
        typeBet(c.bet, 1, QString::fromLatin1(c.before));
        // Both values are taken after the standing bet has been paid for, so the later comparison
        // shows what the chip alone did.
        const double seat = g.money.gSeatTotal[1];
        const int32_t before = amount(c.bet, 1);
        // Messages from placing the standing bet would otherwise be counted with the one the chip
        // has to show.
        t.messages.clear();

        click(c.chip, c.button);

        ASSERT_EQ(t.messages.shown().size(), 1u);
        EXPECT_EQ(t.messages.shown()[0].text, c.message);
        EXPECT_EQ(t.messages.shown()[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(t.messages.shown()[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(units(c.bet, 1), c.before);
        EXPECT_EQ(amount(c.bet, 1), before);
        EXPECT_EQ(g.money.gSeatTotal[1], seat);
        // The bet comes off before the next case, so a Banker bet does not stand while a Player
        // chip is tried.
        typeBet(c.bet, 1, "0");
    }
}

TEST_F(ChipBets, ExactlyEnoughMoneyPassesOneDollarLessDoesNot)
{
    setSeatMoney(0, 50);
    click(ui().chip(Bet::Player, 3, 0));
    EXPECT_EQ(units(Bet::Player, 0), "5");
    EXPECT_EQ(g.money.gSeatTotal[0], 0);
    EXPECT_EQ(ui().lblPlayerTotal[0]->text(), "$0");

    // The 5-unit chip costs $50 and the seat holds $49, one dollar short.
    setSeatMoney(1, 49);
    ui().WinP->show();  // the last hand's result leaves the table in any case
    click(ui().chip(Bet::Player, 3, 1));
    // The list was not cleared after the first click, so a count of one also proves that the exact
    // $50 passed without a message.
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, kFunds);
    EXPECT_EQ(t.messages.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(units(Bet::Player, 1), "0");
    EXPECT_EQ(amount(Bet::Player, 1), 0);
    EXPECT_EQ(g.money.gSeatTotal[1], 49);
    EXPECT_FALSE(ui().WinP->isVisible());
    // A refused chip still moves the focus to its bet box.
    EXPECT_TRUE(box(Bet::Player, 1)->hasFocus());
}

TEST_F(ChipBets, FundsComeBeforeRange)
{
    // With $0 in the seat, any chip that adds units fails on funds before its range is looked at.
    setSeatMoney(0, 0);
    typeBet(Bet::Banker, 0, "0");
    click(ui().chip(Bet::Banker, 3, 0), Qt::LeftButton);  // costs $50 and would be in range
    click(ui().chip(Bet::Tie, 3, 0), Qt::LeftButton);
    ASSERT_EQ(t.messages.shown().size(), 2u);
    EXPECT_EQ(t.messages.shown()[0].text, kFunds);
    EXPECT_EQ(t.messages.shown()[1].text, kFunds);
    // A chip that frees money passes the funds test and then fails on range.
    t.messages.clear();
    // Taking 5 units from 0 asks for no money, so the funds test lets it through, and the result
    // of -5 units is what gets refused.
    click(ui().chip(Bet::Banker, 3, 0), Qt::RightButton);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, "Bet must be 0 to 100");
}

TEST_F(ChipBets, BankerChipTakesThePlayerBetOffFirst)
{
    // The amounts are chosen so that the order shows. After the Player bet the seat has $20, too
    // little for a $50 Banker chip. With the Player's $50 back it has $70, and $20 is left once
    // the Banker bet is paid.
    setSeatMoney(0, 70);
    click(ui().chip(Bet::Player, 3, 0));  // Player 5 = $50, seat $20
    ASSERT_EQ(g.money.gSeatTotal[0], 20);
    click(ui().chip(Bet::Banker, 3, 0));  // needs nothing: the Player bet pays for it
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(units(Bet::Banker, 0), "5");
    EXPECT_EQ(value(Bet::Banker, 0)->text(), "$50");
    EXPECT_EQ(units(Bet::Player, 0), "0");
    EXPECT_EQ(amount(Bet::Player, 0), 0);
    EXPECT_FALSE(value(Bet::Player, 0)->isVisible());
    EXPECT_EQ(value(Bet::Player, 0)->text(), "$0");
    EXPECT_EQ(g.money.gSeatTotal[0], 20);
}

TEST_F(ChipBets, ClearChipGivesTheBetBackAndClearsTheOtherSide)
{
    // Two presses of the 2-unit chip make 4 units, so the seat pays $40 and holds $960.
    click(ui().chip(Bet::Banker, 2, 0));
    click(ui().chip(Bet::Banker, 2, 0));
    ASSERT_EQ(units(Bet::Banker, 0), "4");
    ASSERT_EQ(g.money.gSeatTotal[0], 960);
    click(ui().chip(Bet::Banker, 0, 0), Qt::RightButton);  // any button clears
    EXPECT_EQ(units(Bet::Banker, 0), "0");
    EXPECT_EQ(amount(Bet::Banker, 0), 0);
    EXPECT_FALSE(value(Bet::Banker, 0)->isVisible());
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);

    // No Banker bet but a Player bet: "Clear Banker Bet" clears the Player bet.
    click(ui().chip(Bet::Player, 3, 0));
    ASSERT_EQ(g.money.gSeatTotal[0], 950);
    click(ui().chip(Bet::Banker, 0, 0));
    EXPECT_EQ(units(Bet::Player, 0), "0");
    EXPECT_EQ(amount(Bet::Player, 0), 0);
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(ChipBets, TieIsIndependentOfBankerAndPlayer)
{
    // The Tie bet of 2 units has to outlast the Banker and Player chips and the Banker's clear
    // chip that follow. Further down the Tie is cleared while a Banker bet stands, which tests the
    // opposite direction.
    click(ui().chip(Bet::Tie, 2, 1));
    click(ui().chip(Bet::Banker, 3, 1));
    click(ui().chip(Bet::Player, 1, 1));
    click(ui().chip(Bet::Banker, 0, 1));
    EXPECT_EQ(units(Bet::Tie, 1), "2");
    EXPECT_EQ(amount(Bet::Tie, 1), 20);
    EXPECT_TRUE(value(Bet::Tie, 1)->isVisible());
    click(ui().chip(Bet::Banker, 3, 1));
    click(ui().chip(Bet::Tie, 0, 1));
    EXPECT_EQ(units(Bet::Banker, 1), "5");
    EXPECT_EQ(amount(Bet::Banker, 1), 50);
    EXPECT_EQ(units(Bet::Tie, 1), "0");
    // The Tie's $20 is back and the Banker's 5 units cost $50, so $950 of the $1000 remains.
    EXPECT_EQ(g.money.gSeatTotal[1], 950);
    // The other seat is untouched throughout.
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
}

TEST_F(ChipBets, ChangedUnitValueReturnsTheStandingBetBeforeTheChip)
{
    click(ui().chip(Bet::Banker, 2, 0));
    click(ui().chip(Bet::Banker, 1, 0));  // 3 units at $10, seat $970
    ui().txtUnitValue->setFocus();
    // The new value is typed but not yet accepted. It is checked when the click on the chip takes
    // the focus out of this box.
    ui().txtUnitValue->setDigits("20");
    click(ui().chip(Bet::Banker, 1, 0));  // the unit value is checked and stored on the way
    EXPECT_TRUE(t.readIni().contains("UnitValue= 20"));
    // The $30 bet went back whole; the chip then bets one unit at $20, so
    // money plus bets still make the stake.
    EXPECT_EQ(units(Bet::Banker, 0), "1");
    // The sums are $970 + $30 = $1000 and then $1000 - $20 = $980. The old 3 units are not carried
    // over at the new price.
    EXPECT_EQ(amount(Bet::Banker, 0), 20);
    EXPECT_EQ(g.money.gSeatTotal[0], 980);
}

TEST_F(ChipBets, RefusedUnitValueNeverPricesAChip)
{
    // The last three fields are the bet after the chip. From 5 units, adding one gives 6 units,
    // $60 and $940 left, and subtracting one gives 4 units, $40 and $960 left. The entry 15 is in
    // range but no multiple of 10, while 9999 is above the upper limit.
    struct Case { Qt::MouseButton button; const char* refused; const char* message; const char* units; int32_t amount; double money; };
    // 5 Banker units at $10, then an entry the unit-value box refuses, then one chip.
    const Case cases[] = {
        {Qt::LeftButton, "15", "Must be in multiples of $10", "6", 60, 940},
        {Qt::RightButton, "9999", "Must be between $10 and $9990", "4", 40, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        click(ui().chip(Bet::Banker, 3, 0));
        ASSERT_EQ(g.money.gSeatTotal[0], 950);
        t.messages.clear();
        ui().txtUnitValue->setFocus();
        ui().txtUnitValue->setDigits(QString::fromLatin1(c.refused));
        click(ui().chip(Bet::Banker, 1, 0), c.button);
        ASSERT_EQ(t.messages.shown().size(), 1u);
        EXPECT_EQ(t.messages.shown()[0].text, c.message);
        // An accepted chip moves the focus to its bet box, but after a refused entry the focus has
        // to stay here.
        EXPECT_TRUE(ui().txtUnitValue->hasFocus());
        EXPECT_EQ(ui().txtUnitValue->digits(), c.refused) << "the entry stays for the user to mend";
        // Priced at the unit value in force, which is the one stored.
        EXPECT_EQ(units(Bet::Banker, 0), c.units);
        EXPECT_EQ(amount(Bet::Banker, 0), c.amount);
        EXPECT_EQ(g.money.gSeatTotal[0], c.money);
        EXPECT_TRUE(t.readIni().contains("UnitValue= 10"));

        // Given back, the bet returns exactly what it took.
        ui().txtUnitValue->setDigits("10");
        // The refund comes from the stored amount. In the first case $940 + $60 gives $1000 again,
        // which the next case needs as its start.
        access().prcReturnBets();
        EXPECT_EQ(g.money.gSeatTotal[0], 1000);
        // The box is left with a valid 10 in it, so leaving it raises no refusal and the next case
        // starts with the focus elsewhere.
        ui().txtsetfocus->setFocus();
    }
}

TEST_F(ChipBets, ClearChipOnAnEmptiedBoxClearsWithoutLosingMoney)
{
    click(ui().chip(Bet::Banker, 2, 0));
    click(ui().chip(Bet::Banker, 2, 0));  // 4 units, $40
    box(Bet::Banker, 0)->setFocus();
    box(Bet::Banker, 0)->setDigits("");  // emptied, not left
    // The box no longer tells how many units were bet, so the refund has to come from the $40
    // still held in the amount.
    click(ui().chip(Bet::Banker, 0, 0));
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(units(Bet::Banker, 0), "0");
    EXPECT_EQ(amount(Bet::Banker, 0), 0);
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
}

TEST_F(ChipBets, NumberTypedIntoTheChipsOwnBoxIsPaidForFirst)
{
    box(Bet::Banker, 0)->setFocus();
    box(Bet::Banker, 0)->setDigits("50");  // typed, the box not left
    // The typed 50 units are taken first for $500, then the chip adds one more for $10. That makes
    // 51 units, $510 and $490 left.
    click(ui().chip(Bet::Banker, 1, 0));
    EXPECT_EQ(units(Bet::Banker, 0), "51");
    EXPECT_EQ(amount(Bet::Banker, 0), 510);
    EXPECT_EQ(g.money.gSeatTotal[0], 490);

    // A typed entry the box refuses stops the chip.
    t.messages.clear();
    box(Bet::Banker, 0)->setDigits("101");
    // Taking 5 from 101 would give 96, which is in range, yet the entry is judged before the chip.
    // The message naming the Banker bet is the box's own, not the chip's "Bet must be 0 to 100".
    click(ui().chip(Bet::Banker, 3, 0), Qt::RightButton);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, "Banker bet must be 0 to 100");
    // The refused digits stay in the box while the amount and the money keep the last accepted bet
    // of 51 units.
    EXPECT_EQ(units(Bet::Banker, 0), "101");
    EXPECT_EQ(amount(Bet::Banker, 0), 510);
    EXPECT_EQ(g.money.gSeatTotal[0], 490);
}

TEST_F(ChipBets, ChipWithNoUnitValueChangesNoBet)
{
    click(ui().chip(Bet::Player, 2, 1));
    ui().txtUnitValue->setFocus();
    ui().txtUnitValue->setDigits("");
    // An empty unit value stops the chip altogether, unlike a refused number such as 15, where the
    // chip goes on at the value in force. The bet stays at 2 units and $20.
    click(ui().chip(Bet::Player, 3, 1));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, "Must be between $10 and $9990");
    EXPECT_EQ(units(Bet::Player, 1), "2");
    EXPECT_EQ(amount(Bet::Player, 1), 20);
    EXPECT_EQ(g.money.gSeatTotal[1], 980);
    EXPECT_TRUE(ui().txtUnitValue->hasFocus());
}

TEST_F(ChipBets, ZeroUnitValueNeverDivides)
{
    load(QStringLiteral("[Player1Stats]\nStake= 100\n"));  // no unit value stored
    // A freshly loaded table has its shoes marked as ended, so the steps that open it for betting
    // are repeated here for the new table.
    g.gShoeShuffled[0] = true;
    g.gShoeEnded[0] = false;
    access().EH_prcTableStatus(0);
    showActive();
    ASSERT_EQ(ui().txtUnitValue->digits(), "0");
    click(ui().chip(Bet::Player, 3, 0));
    click(ui().chip(Bet::Banker, 2, 0));
    // At $0 a unit the chips still count units, and the Banker chip still takes the Player's 5
    // off. The amount stays 0, so the value label stays hidden and the $100 is untouched.
    EXPECT_EQ(units(Bet::Banker, 0), "2");
    EXPECT_EQ(units(Bet::Player, 0), "0");
    EXPECT_EQ(amount(Bet::Banker, 0), 0);
    EXPECT_FALSE(value(Bet::Banker, 0)->isVisible());
    EXPECT_EQ(g.money.gSeatTotal[0], 100);
}

TEST_F(ChipBets, ChipArmsTheMarkingCardTimerAndTakesTheFocus)
{
    ASSERT_NE(records->cards.gMarkCardHwnd[0], 0);
    MarkCard* card = records->cards.gMarkCards.begin()->second;
    // The timer is stopped first, so if it runs afterwards the click must have started it.
    card->Timer1->stop();
    click(ui().chip(Bet::Tie, 1, 0));
    EXPECT_TRUE(card->Timer1->isActive());
    EXPECT_TRUE(box(Bet::Tie, 0)->hasFocus());
}

TEST_F(ChipBets, ToolTipsAndCaptions)
{
    // The place of a chip is not its value: place 3 is captioned 5, and place 0 is the clear chip
    // with its own tip for each bet.
    struct Case { QLabel* chip; const char* caption; const char* tip; };
    const Case cases[] = {
        {ui().chip(Bet::Tie, 0, 0), "0", "Clear Tie Bet"},
        {ui().chip(Bet::Banker, 0, 1), "0", "Clear Banker Bet"},
        {ui().chip(Bet::Player, 0, 0), "0", "Clear Player Bet"},
        {ui().chip(Bet::Tie, 1, 1), "1", "Left click add 1 chip / Right click subtract 1 chip"},
        {ui().chip(Bet::Banker, 2, 0), "2", "Left click add 2 chips / Right click subtract 2 chips"},
        {ui().chip(Bet::Player, 3, 1), "5", "Left click add 5 chips / Right click subtract 5 chips"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.chip->text(), c.caption);
        EXPECT_EQ(c.chip->toolTip(), c.tip);
    }
    EXPECT_EQ(ui().lblPlayerTotal[0]->toolTip(), "Stake and winnings");
}
