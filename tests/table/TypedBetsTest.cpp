// Bets typed in units, the unit value and the hands at a time.

#include "TableFixture.h"

#include "MessageService.h"

class TypedBets : public TableTest {
protected:
    void SetUp() override { loadOpenForBetting(); }

    const platform::MessageRequest& onlyMessage()
    {
        static const platform::MessageRequest none{};
        EXPECT_EQ(t.messages.shown().size(), 1u) << shownTexts().join(" | ").toStdString();
        return t.messages.shown().empty() ? none : t.messages.shown().back();
    }
};

TEST_F(TypedBets, TypingMovesMoneyAtOnce)
{
    g.money.gSeatTotal[0] = 100;
    typeBet(Bet::Player, 0, "2");  // a Player bet, which the Banker 0 below leaves alone
    typeBet(Bet::Banker, 0, "0");
    ASSERT_EQ(g.money.gSeatTotal[0], 80);

    typeBet(Bet::Tie, 0, "5");
    EXPECT_EQ(value(Bet::Tie, 0)->text(), "$50");
    EXPECT_TRUE(value(Bet::Tie, 0)->isVisible());
    EXPECT_EQ(g.money.gSeatTotal[0], 30);
    EXPECT_EQ(ui().lblPlayerTotal[0]->text(), "$30");

    typeBet(Bet::Tie, 0, "8");  // $30 more
    EXPECT_EQ(amount(Bet::Tie, 0), 80);
    EXPECT_EQ(g.money.gSeatTotal[0], 0);

    typeBet(Bet::Tie, 0, "0");  // all of it back
    EXPECT_EQ(amount(Bet::Tie, 0), 0);
    EXPECT_FALSE(value(Bet::Tie, 0)->isVisible());
    EXPECT_EQ(g.money.gSeatTotal[0], 80);
    EXPECT_EQ(units(Bet::Player, 0), "2");
    EXPECT_EQ(amount(Bet::Player, 0), 20);
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(TypedBets, ZeroOnOneSideLeavesTheOtherAlone)
{
    typeBet(Bet::Player, 1, "3");
    typeBet(Bet::Banker, 1, "0");
    EXPECT_EQ(units(Bet::Player, 1), "3");
    EXPECT_EQ(amount(Bet::Player, 1), 30);
    EXPECT_EQ(g.money.gSeatTotal[1], 970);
}

TEST_F(TypedBets, OutOfRangeKeepsTheTextAndTheFocus)
{
    typeBet(Bet::Banker, 0, "4");
    t.messages.clear();
    typeBet(Bet::Banker, 0, "101");
    const auto& message = onlyMessage();
    EXPECT_EQ(message.text, "Banker bet must be 0 to 100");
    EXPECT_EQ(message.icon, platform::MsgIcon::None);
    EXPECT_EQ(message.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(units(Bet::Banker, 0), "101");
    EXPECT_TRUE(box(Bet::Banker, 0)->hasFocus());
    EXPECT_EQ(amount(Bet::Banker, 0), 40);
    EXPECT_EQ(g.money.gSeatTotal[0], 960);

    t.messages.clear();
    box(Bet::Banker, 0)->setDigits("100");
    ui().txtsetfocus->setFocus();
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(amount(Bet::Banker, 0), 1000);
    EXPECT_EQ(g.money.gSeatTotal[0], 0);
    EXPECT_TRUE(ui().txtsetfocus->hasFocus());
}

TEST_F(TypedBets, EachBoxHasItsOwnRangeMessage)
{
    struct Case { Bet bet; const char* typed; const char* message; };
    const Case cases[] = {
        {Bet::Banker, "999", "Banker bet must be 0 to 100"},
        {Bet::Player, "101", "Player bet must be 0 to 100"},
        {Bet::Tie, "51", "Tie bet must be 0 to 50"},
    };
    for (const Case& c : cases) {
        t.messages.clear();
        bool cancel = false;
        box(c.bet, 1)->setDigits(QString::fromLatin1(c.typed));
        switch (c.bet) {
        case Bet::Banker: access().txtBet_Validate(Bet::Banker, 1, cancel); break;
        case Bet::Player: access().txtBet_Validate(Bet::Player, 1, cancel); break;
        case Bet::Tie: access().txtBet_Validate(Bet::Tie, 1, cancel); break;
        }
        EXPECT_TRUE(cancel);
        EXPECT_EQ(onlyMessage().text, c.message);
        EXPECT_EQ(units(c.bet, 1), c.typed);
        EXPECT_EQ(g.money.gSeatTotal[1], 1000);
        box(c.bet, 1)->setDigits("0");
    }
    // Within range: no cancel.
    bool cancel = false;
    box(Bet::Tie, 1)->setDigits("50");
    access().txtBet_Validate(Bet::Tie, 1, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(amount(Bet::Tie, 1), 500);
}

TEST_F(TypedBets, EmptiedBoxBecomesZeroThenSettlesOnTheNextLeave)
{
    typeBet(Bet::Tie, 0, "3");
    ASSERT_EQ(g.money.gSeatTotal[0], 970);
    t.messages.clear();
    typeBet(Bet::Tie, 0, "");
    EXPECT_EQ(onlyMessage().text, "Tie bet must be 0 to 50");
    EXPECT_EQ(onlyMessage().icon, platform::MsgIcon::None);
    EXPECT_EQ(units(Bet::Tie, 0), "0");
    EXPECT_TRUE(box(Bet::Tie, 0)->hasFocus());
    EXPECT_EQ(amount(Bet::Tie, 0), 30) << "the money stays until the box is settled";
    EXPECT_EQ(g.money.gSeatTotal[0], 970);

    ui().txtsetfocus->setFocus();
    EXPECT_EQ(amount(Bet::Tie, 0), 0);
    EXPECT_EQ(g.money.gSeatTotal[0], 1000);
    EXPECT_TRUE(ui().txtsetfocus->hasFocus());
}

TEST_F(TypedBets, TypedPlayerBetGivesTheBankerBetBack)
{
    typeBet(Bet::Banker, 0, "4");
    ui().WinB->show();
    typeBet(Bet::Player, 0, "3");
    EXPECT_EQ(units(Bet::Banker, 0), "0");
    EXPECT_EQ(amount(Bet::Banker, 0), 0);
    EXPECT_FALSE(value(Bet::Banker, 0)->isVisible());
    EXPECT_EQ(value(Bet::Banker, 0)->text(), "$0");
    EXPECT_EQ(amount(Bet::Player, 0), 30);
    EXPECT_EQ(g.money.gSeatTotal[0], 970);
    EXPECT_FALSE(ui().WinB->isVisible()) << "a placed bet clears the last hand's result";
}

TEST_F(TypedBets, UnaffordableBetPutsTheOldUnitsBack)
{
    typeBet(Bet::Banker, 1, "20");  // $200, seat $800
    g.money.gSeatTotal[1] = 100;
    t.messages.clear();
    typeBet(Bet::Banker, 1, "31");  // needs $110 more
    EXPECT_EQ(onlyMessage().text,
              "Sorry, not enough money for the bet placed.\r\nYou must add more stake money using the Statistics screen.");
    EXPECT_EQ(onlyMessage().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(units(Bet::Banker, 1), "20");
    EXPECT_TRUE(box(Bet::Banker, 1)->hasFocus());
    EXPECT_EQ(amount(Bet::Banker, 1), 200);
    EXPECT_EQ(g.money.gSeatTotal[1], 100);

    // Range comes before funds on this path.
    t.messages.clear();
    box(Bet::Banker, 1)->setDigits("500");
    ui().txtsetfocus->setFocus();
    EXPECT_EQ(onlyMessage().text, "Banker bet must be 0 to 100");

    // Exactly affordable: $100 more.
    t.messages.clear();
    box(Bet::Banker, 1)->setDigits("30");
    ui().txtsetfocus->setFocus();
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(g.money.gSeatTotal[1], 0);
}

TEST_F(TypedBets, ZeroUnitValueNeverDivides)
{
    load(QStringLiteral("[Player1Stats]\nStake= 100\n"));
    g.gShoeShuffled[0] = true;
    g.gShoeEnded[0] = false;
    access().EH_prcTableStatus(0);
    showActive();
    typeBet(Bet::Player, 0, "7");
    typeBet(Bet::Banker, 0, "4");
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(units(Bet::Banker, 0), "4");
    EXPECT_EQ(units(Bet::Player, 0), "0") << "Banker and Player exclude each other at $0 too";
    EXPECT_EQ(amount(Bet::Banker, 0), 0);
    EXPECT_EQ(g.money.gSeatTotal[0], 100);
}

TEST_F(TypedBets, BetBoxesSelectTheirEntryOnFocus)
{
    struct Case { Bet bet; int chars; };
    for (const Case& c : {Case{Bet::Banker, 3}, Case{Bet::Player, 3}, Case{Bet::Tie, 2}}) {
        box(c.bet, 0)->setDigits("7");
        MarkCard* card = records->cards.gMarkCards.begin()->second;
        card->Timer1->stop();
        box(c.bet, 0)->setFocus();
        EXPECT_EQ(box(c.bet, 0)->selectionStart(), 0);
        EXPECT_EQ(box(c.bet, 0)->selectedText().size(), c.chars);
        EXPECT_TRUE(card->Timer1->isActive()) << "a bet box arms the marking card's timer";
        box(c.bet, 0)->setDigits("0");
        ui().txtsetfocus->setFocus();
    }
    // Also when the focus comes with a click into the box.
    box(Bet::Banker, 1)->setDigits("42");
    QTest::mouseClick(box(Bet::Banker, 1), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box(Bet::Banker, 1)->hasFocus());
    EXPECT_EQ(box(Bet::Banker, 1)->selectedText().size(), 3);
    // And when Tab brings it, so that typing replaces the units.
    box(Bet::Tie, 1)->setDigits("5");
    box(Bet::Tie, 1)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(Bet::Tie, 1)->selectedText().size(), 2);
    QTest::keyClicks(box(Bet::Tie, 1), "3");
    EXPECT_EQ(box(Bet::Tie, 1)->digits(), "3");
    EXPECT_EQ(box(Bet::Tie, 0)->toolTip(), "Enter between 0 and 50 units");
    EXPECT_EQ(box(Bet::Banker, 1)->toolTip(), "Enter between 0 and 100 units");
}

TEST_F(TypedBets, UnitValueChecksInOrderAndStoresWithALeadingBlank)
{
    struct Case { const char* typed; const char* message; };
    const Case cases[] = {
        {"5", "Must be between $10 and $9990"},
        {"9999", "Must be between $10 and $9990"},
        {"", "Must be between $10 and $9990"},
        {"15", "Must be in multiples of $10"},
        {"10", nullptr},
        {"9990", nullptr},
        {"0050", nullptr},
    };
    ui().txtUnitValue->setFocus();
    EXPECT_EQ(ui().txtUnitValue->selectionStart(), 0);
    EXPECT_EQ(ui().txtUnitValue->selectedText().size(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = engine::fncGetPrivateProfileString(g, "Misc", "UnitValue");
        t.messages.clear();
        ui().txtUnitValue->setFocus();
        ui().txtUnitValue->setDigits(QString::fromLatin1(c.typed));
        ui().txtsetfocus->setFocus();
        if (c.message) {
            EXPECT_EQ(onlyMessage().text, c.message);
            EXPECT_EQ(onlyMessage().icon, platform::MsgIcon::Exclamation);
            EXPECT_TRUE(ui().txtUnitValue->hasFocus());
            EXPECT_EQ(ui().txtUnitValue->digits(), c.typed);
            EXPECT_EQ(engine::fncGetPrivateProfileString(g, "Misc", "UnitValue"), before);
        } else {
            EXPECT_TRUE(t.messages.shown().empty());
            EXPECT_FALSE(ui().txtUnitValue->hasFocus());
            const QString stored = "UnitValue= " + QString::number(QString::fromLatin1(c.typed).toInt()) + "\n";
            EXPECT_TRUE(t.readIni().contains(stored)) << t.readIni().toStdString();
        }
    }
    // A refused value leaves standing bets as they were.
    EXPECT_EQ(ui().txtUnitValue->toolTip(), "Enter between $10 and $9990");
    EXPECT_EQ(ui().lblUnitValue->text(), "Chip Value");
}

TEST_F(TypedBets, ANewChipValueReturnsBetsPlacedAtTheOldOne)
{
    typeBet(Bet::Banker, 0, "5");  // $50 taken at $10 a unit
    typeBet(Bet::Tie, 1, "2");     // $20
    ASSERT_EQ(g.money.gSeatTotal[0], 950);
    ASSERT_EQ(g.money.gSeatTotal[1], 980);

    // The same chip value again changes nothing.
    ui().txtUnitValue->setFocus();
    ui().txtUnitValue->setDigits("10");
    ui().txtsetfocus->setFocus();
    EXPECT_EQ(amount(Bet::Banker, 0), 50);
    EXPECT_EQ(units(Bet::Banker, 0), "5");

    // At $20 a unit they would settle and come back at twice what they took.
    ui().txtUnitValue->setFocus();
    ui().txtUnitValue->setDigits("20");
    ui().txtsetfocus->setFocus();
    EXPECT_TRUE(t.messages.shown().empty());
    for (int seat = 0; seat < 2; ++seat) {
        for (Bet bet : {Bet::Banker, Bet::Player, Bet::Tie}) {
            EXPECT_EQ(amount(bet, seat), 0);
            EXPECT_EQ(units(bet, seat), "0");
            EXPECT_FALSE(value(bet, seat)->isVisible());
        }
        EXPECT_EQ(g.money.gSeatTotal[seat], 1000);
        EXPECT_EQ(ui().lblPlayerTotal[seat]->text(), "$1,000");
    }

    // Bets placed now are priced at the new value and stay.
    typeBet(Bet::Player, 1, "3");
    EXPECT_EQ(amount(Bet::Player, 1), 60);
    ui().txtUnitValue->setFocus();
    ui().txtUnitValue->setDigits("20");
    ui().txtsetfocus->setFocus();
    EXPECT_EQ(amount(Bet::Player, 1), 60);
    EXPECT_EQ(g.money.gSeatTotal[1], 940);
}

TEST_F(TypedBets, HandsAtATime)
{
    struct Case { const char* typed; const char* after; bool refused; };
    const Case cases[] = {
        {"0", "0", true}, {"91", "91", true}, {"00", "00", true},
        {"1", "1", false}, {"9", "9", false}, {"05", "05", false}, {"90", "90", false},
        {"", "1", false},
    };
    ui().mskHandsAtaTime->setFocus();
    EXPECT_EQ(ui().mskHandsAtaTime->selectedText().size(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.messages.clear();
        ui().mskHandsAtaTime->setFocus();
        ui().mskHandsAtaTime->setDigits(QString::fromLatin1(c.typed));
        ui().txtsetfocus->setFocus();
        EXPECT_EQ(ui().mskHandsAtaTime->digits(), c.after);
        if (c.refused) {
            EXPECT_EQ(onlyMessage().text, "Hands At a Time must be 1 to 90");
            EXPECT_EQ(onlyMessage().icon, platform::MsgIcon::None);
            EXPECT_TRUE(ui().mskHandsAtaTime->hasFocus());
        } else {
            EXPECT_TRUE(t.messages.shown().empty());
            EXPECT_FALSE(ui().mskHandsAtaTime->hasFocus());
        }
    }
    EXPECT_EQ(ui().mskHandsAtaTime->toolTip(), "Enter Between 1 and 90");
}

TEST_F(TypedBets, ChipSettlesAPendingTypedBetFirst)
{
    box(Bet::Player, 0)->setFocus();
    box(Bet::Player, 0)->setDigits("6");
    access().prcAddSub(1);
    access().lblBetInc_Click(Bet::Banker, 2, 0);  // the Player bet is placed, then taken off by the Banker chip
    EXPECT_EQ(units(Bet::Player, 0), "0");
    EXPECT_EQ(units(Bet::Banker, 0), "2");
    EXPECT_EQ(g.money.gSeatTotal[0], 980);
    EXPECT_TRUE(t.messages.shown().empty());
}
