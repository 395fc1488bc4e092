// The settlement of both seats, the play statistics in the settings file
// and the end of a shoe, played on the table; the booking's own rules are
// checked on the engine.

#include "HandFixture.h"

#include <array>
#include <map>

using Settlement = HandTest;

TEST_F(Settlement, EachHandBooksWinningsTurnoverAndTheHandCount)
{
    newShoe();
    stack(hands({{2, 3, 4, 4}, {3, 3, 4, 4}}));  // the Banker wins, then a tie
    bet(0, Bet::Banker, 3);

    dealRun(2);

    EXPECT_DOUBLE_EQ(g.money.gSeatWinnings[0], 28.5);
    EXPECT_EQ(ini("Player1Stats", "Win"), "28.5");
    EXPECT_EQ(ini("Player1Stats", "Turnover"), "60") << "the pushed Banker bet counts again";
    EXPECT_EQ(ini("Player2Stats", "Win"), "0");
    EXPECT_EQ(ini("Player2Stats", "Turnover"), "0");
    EXPECT_EQ(ini("ShoesHandsPlayed", "Hands"), "2");
    EXPECT_DOUBLE_EQ(g.money.gSeatTotal[0], 1000 - 30 + 28.5);
    EXPECT_EQ(ui().lblPlayerWinnings[1]->text(), "$0");
    EXPECT_EQ(hooks.drawnCards, (std::vector<int16_t>{0, 0})) << "each hand drawn once, by the first seat";
}

TEST_F(Settlement, EndOfShoeListsAndCountsEveryCardLeftInTheShoe)
{
    g.gShowCardsDealtCount = false;
    newShoe();
    dealRun(90);
    ASSERT_TRUE(g.gShoeEnded[0]);

    // Every card of the one-deck shoe is now listed once and counted once.
    ASSERT_EQ(hooks.list.size(), 52u);
    std::map<std::string, int> seen;
    bool inTail = false;
    for (const auto& line : hooks.list) {
        EXPECT_EQ(line.size(), 21u);
        const bool end = line.substr(14) == "<-End  ";
        EXPECT_TRUE(end || !inTail) << "undealt cards come last";
        inTail = inTail || end;
        ++seen[line.substr(0, 13)];
    }
    EXPECT_TRUE(inTail);
    EXPECT_EQ(seen.size(), 52u);
    for (const auto& row : g.gCardsDealtCount) {
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->suits, (std::array<int16_t, 4>{1, 1, 1, 1})) << row->name;
    }
    EXPECT_EQ(hooks.countChanges, 0) << "the count window is rebuilt only while its option is on";
    EXPECT_EQ(g.gShoeNextPos[0], g.gShoeLastPos[0]);
    EXPECT_EQ(ui().prgShoe->value(), ui().prgShoe->maximum());
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 1"), "1");
}

TEST_F(Settlement, AShoeIsBookedUnderTheDeckCountItWasShuffledWith)
{
    newShoe();  // one deck
    useDecks(8);  // chosen during the shoe: for the next one
    dealRun(90);
    ASSERT_TRUE(g.gShoeEnded[0]);
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 1"), "1");
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 8"), "No");
}

TEST_F(Settlement, MoneyIsConservedOverAWholeShoe)
{
    useDecks(6);
    newShoe();
    const std::array<double, 2> moneyBefore{g.money.gSeatTotal[0], g.money.gSeatTotal[1]};
    const std::array<double, 2> winningsBefore{g.money.gSeatWinnings[0], g.money.gSeatWinnings[1]};
    int click = 0;
    while (!g.gShoeEnded[0]) {
        // Keep a bet on every kind at both seats, in turn Banker and Player.
        for (int seat = 0; seat < 2; ++seat) {
            const bool banker = (click + seat) % 2 == 0;
            if (box(seat, Bet::Tie) == "0")
                bet(seat, Bet::Tie, 1);
            if (box(seat, banker ? Bet::Banker : Bet::Player) == "0")
                bet(seat, banker ? Bet::Banker : Bet::Player, int16_t(2 + click % 3));
        }
        if (click % 3 == 0) {
            dealOne();
            ui().Timer1->stop();
            finishBlink();
        } else {
            pressDeal(int16_t(click % 3));
        }
        ++click;
    }

    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(onTable(seat), 0);
        EXPECT_NEAR(g.money.gSeatTotal[seat] - moneyBefore[seat], g.money.gSeatWinnings[seat] - winningsBefore[seat], 1e-6)
            << "seat " << seat;
        EXPECT_NEAR(engine::readNumber(ini("Player" + std::to_string(seat + 1) + "Stats", "Win")),
                    g.money.gSeatWinnings[seat], 1e-6);
    }
    EXPECT_EQ(engine::readNumber(ini("ShoesHandsPlayed", "Hands")), g.gHandsDealt[0]);
    EXPECT_EQ(hooks.drawnCards.size(), size_t(g.gHandsDealt[0]));
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 6"), "1");
}
