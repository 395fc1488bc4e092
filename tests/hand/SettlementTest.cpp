// The settlement of both seats, the play statistics in the settings file
// and the end of a shoe.

#include "HandFixture.h"

#include <sys/inotify.h>
#include <unistd.h>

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

namespace {

// Counts the replacements of the settings file in its folder while it lives.
// The creations of the temporary files in between keep the kernel from
// merging one replacement's event with the next.
class FileReplacements {
public:
    explicit FileReplacements(const QString& folder)
        : fd_(inotify_init1(IN_NONBLOCK)), watch_(inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_CREATE | IN_MOVED_TO))
    {
    }
    ~FileReplacements() { close(fd_); }
    bool watching() const { return fd_ >= 0 && watch_ >= 0; }

    int of(const std::string& name) const
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count += (event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int fd_;
    int watch_;
};

} // namespace

TEST_F(Settlement, OneHandIsBookedInOneWriteOfTheFile)
{
    newShoe();
    stack({2, 3, 4, 4});  // the Banker wins
    bet(0, Bet::Banker, 3);
    bet(1, Bet::Tie, 1);
    engine::ZNEW_DealHand(g, 0);
    ++g.gHandsDealt[0];

    FileReplacements replaced(t.folder());
    ASSERT_TRUE(replaced.watching());
    hand().prcSettleSeats();
    EXPECT_EQ(replaced.of("BACCARAT.INI"), 1) << "a crash between two writes would book half a hand";

    // The same keys and values, in the order one write after another gave them.
    const QString ini = t.readIni();
    qsizetype at = 0;
    for (const char* line : {"[Player1Stats]", "Stake= 1000", "Win= 28.5", "Turnover= 30", "[Player2Stats]",
                             "Stake= 1000", "Win=-10", "Turnover= 10", "[ShoesHandsPlayed]", "Hands= 1"}) {
        const qsizetype next = ini.indexOf(QLatin1String(line), at);
        EXPECT_GE(next, at) << line << " in\n" << ini.toStdString();
        at = std::max(next, at);
    }
}

TEST_F(Settlement, WinningsAreWrittenToTheCent)
{
    newShoe();
    stack(hands({{2, 3, 4, 4}, {2, 3, 4, 4}}));  // the Banker wins twice
    bet(0, Bet::Banker, 3);
    bet(0, Bet::Tie, 3);
    dealRun(2);
    // 2 x 3 x 0.95 x $10 won less 2 x $30 lost: -3, which sums to -3.000000000000007.
    EXPECT_EQ(ini("Player1Stats", "Win"), "-3");
    EXPECT_NEAR(g.money.gSeatWinnings[0], -3, 1e-9);
}

class SettlementOfHalfCounts : public HandTest {
public:
    SettlementOfHalfCounts() : HandTest({{"ShoesHandsPlayed", "Hands", "2.5"}, {"ShoesHandsPlayed", "Decks 1", "2.5"},
                                         {"Player1Stats", "Turnover", "2.5"}}) {}
};

TEST_F(SettlementOfHalfCounts, CountsAddOneThenRoundTurnoverRoundsThenAdds)
{
    newShoe();
    bet(0, Bet::Tie, 1);
    engine::ZNEW_DealHand(g, 0);
    ++g.gHandsDealt[0];
    hand().prcSettleSeats();
    EXPECT_EQ(ini("ShoesHandsPlayed", "Hands"), "4") << "3.5, halves to even";
    EXPECT_EQ(ini("Player1Stats", "Turnover"), "12") << "2.5 rounds to 2, then the $10 bet";

    while (!g.gShoeEnded[0])
        engine::ZNEW_DealHand(g, 0);
    hand().prcEndOfShoe();
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 1"), "4");
}

class SettlementAtTheLimit : public HandTest {
public:
    SettlementAtTheLimit()
        : HandTest({{"ShoesHandsPlayed", "Hands", "2147483647"},
                    {"ShoesHandsPlayed", "Decks 1", "2147483647"},
                    {"Player2Stats", "Turnover", "2147483600"}})
    {
    }
};

TEST_F(SettlementAtTheLimit, CountersStayAtTheirLargestValue)
{
    newShoe();
    bet(1, Bet::Banker, 10);

    dealRun(90);

    ASSERT_TRUE(g.gShoeEnded[0]);
    EXPECT_EQ(ini("ShoesHandsPlayed", "Hands"), "2147483647");
    EXPECT_EQ(ini("ShoesHandsPlayed", "Decks 1"), "2147483647");
    EXPECT_EQ(ini("Player2Stats", "Turnover"), "2147483647");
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
