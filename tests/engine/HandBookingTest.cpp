// What a hand and the end of a shoe book: the seats' settlement, the play
// statistics in the settings file (one write per hand, the counters' rounding
// and limits) and the cards left in the shoe.

#include "HandBooking.h"

#include "Engine.h"
#include "RecordingHooks.h"
#include "SettingsFixture.h"
#include "TableModel.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>

using engine::Bet;

namespace {

// Counts the replacements of the settings file in its folder while it lives.
// The creations of the temporary files in between keep the kernel from
// merging one replacement's event with the next.
class FileReplacements {
public:
    explicit FileReplacements(const std::filesystem::path& folder)
        : fd_(inotify_init1(IN_NONBLOCK)), watch_(inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO))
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

struct HandBooking : SettingsFixture {
    enginetest::RecordingHooks hooks{&state};

    void SetUp() override
    {
        SettingsFixture::SetUp();
        state.hooks = &hooks;  // a unit value of $10
        state.money.unitValue = 10;
    }

    // A bet placed as a chip places it, from a seat of $1000.
    void bet(int seat, Bet bet, int16_t units)
    {
        if (state.money.gSeatTotal[seat] == 0)
            state.money.gSeatTotal[seat] = 1000;
        ASSERT_EQ(engine::chipBet(state.money, bet, seat, units), engine::BetRefusal::None);
    }

    // A one-deck shoe shuffled and dealt down to its last card.
    void shuffleOneDeckToItsLastCard()
    {
        state.gDecksPerShoe.fill(1);
        state.gShoeDecksDealt[0] = 1;  // as the new shoe books it before the shuffle
        state.shuffleSeed = 20240611;
        engine::Shuffle(state, 0);
        state.gShoeNextPos[0] = state.gShoeLastPos[0];
    }

    void settle(const char* result)
    {
        state.gLastResult[0] = result;
        ++state.gHandsDealt[0];
        engine::prcSettleSeats(state);
    }
};

TEST_F(HandBooking, OneHandIsBookedInOneWriteOfTheFile)
{
    writeIni("[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 1000\n");
    bet(0, Bet::Banker, 3);
    bet(1, Bet::Tie, 1);

    FileReplacements replaced(folder);
    ASSERT_TRUE(replaced.watching());
    settle("B");
    EXPECT_EQ(replaced.of("BACCARAT.INI"), 1) << "a crash between two writes would book half a hand";

    // The same keys and values, in the order one write after another gave them.
    const std::string ini = readIni();
    size_t at = 0;
    for (const char* line : {"[Player1Stats]", "Stake= 1000", "Win= 28.5", "Turnover= 30", "[Player2Stats]",
                             "Stake= 1000", "Win=-10", "Turnover= 10", "[ShoesHandsPlayed]", "Hands= 1"}) {
        const size_t next = ini.find(line, at);
        EXPECT_NE(next, std::string::npos) << line << " in\n" << ini;
        if (next != std::string::npos)
            at = next;
    }
    EXPECT_DOUBLE_EQ(state.money.gSeatTotal[0], 1000 - 30 + 28.5) << "the winning bet stays on the table";
    EXPECT_DOUBLE_EQ(state.money.gSeatTotal[1], 1000 - 10);
    EXPECT_EQ(hooks.drawnMarkCards, (std::vector<int16_t>{0})) << "drawn once, by the first seat";
}

TEST_F(HandBooking, ASeatWithoutABetBooksItsWinningsAgainAndNoTurnover)
{
    bet(0, Bet::Player, 2);
    settle("P");
    EXPECT_EQ(get("Player2Stats", "Win"), "0");
    EXPECT_EQ(get("Player2Stats", "Turnover"), "0");
    EXPECT_EQ(get("Player1Stats", "Turnover"), "20");
    EXPECT_EQ(get("ShoesHandsPlayed", "Hands"), "1");
}

TEST_F(HandBooking, WinningsAreWrittenToTheCent)
{
    bet(0, Bet::Banker, 3);
    bet(0, Bet::Tie, 3);
    settle("B");
    settle("B");  // the losing Tie bet placed again does not matter to the winnings
    // 2 x 3 x 0.95 x $10 won less 2 x $30 lost: -3, which sums to -3.000000000000007.
    EXPECT_EQ(get("Player1Stats", "Win"), "-3");
    EXPECT_NEAR(state.money.gSeatWinnings[0], -3, 1e-9);
}

TEST_F(HandBooking, CountsAddOneThenRoundTurnoverRoundsThenAdds)
{
    writeIni("[ShoesHandsPlayed]\nHands=2.5\nDecks 1=2.5\n[Player1Stats]\nTurnover=2.5\n");
    bet(0, Bet::Tie, 1);
    settle("P");
    EXPECT_EQ(get("ShoesHandsPlayed", "Hands"), "4") << "3.5, halves to even";
    EXPECT_EQ(get("Player1Stats", "Turnover"), "12") << "2.5 rounds to 2, then the $10 bet";

    shuffleOneDeckToItsLastCard();
    engine::endOfShoe(state, 0);
    EXPECT_EQ(get("ShoesHandsPlayed", "Decks 1"), "4");
}

TEST_F(HandBooking, CountersStayAtTheirLargestValue)
{
    writeIni("[ShoesHandsPlayed]\nHands= 2147483647\nDecks 1= 2147483647\n[Player2Stats]\nTurnover= 2147483600\n");
    bet(1, Bet::Banker, 10);
    settle("B");
    shuffleOneDeckToItsLastCard();
    engine::endOfShoe(state, 0);
    EXPECT_EQ(get("ShoesHandsPlayed", "Hands"), "2147483647");
    EXPECT_EQ(get("ShoesHandsPlayed", "Decks 1"), "2147483647");
    EXPECT_EQ(get("Player2Stats", "Turnover"), "2147483647");
}

TEST_F(HandBooking, TheEndOfAShoeListsAndCountsTheCardsLeftAndBooksTheShuffledDeckCount)
{
    shuffleOneDeckToItsLastCard();
    state.gDecksPerShoe[0] = 8;  // chosen during the shoe: for the next one
    std::array<std::array<int16_t, 4>, 13> counted{};
    for (int r = 0; r < 13; ++r)
        counted[r] = state.gCardsDealtCount[r]->suits;

    for (bool countShown : {false, true}) {
        SCOPED_TRACE(countShown ? "count window on" : "count window off");
        state.gShowCardsDealtCount = countShown;
        state.gShoeNextPos[0] = 40;  // twelve cards left, positions 40 to 51
        hooks.list.clear();
        hooks.progressValues.clear();
        hooks.countRebuilds = 0;
        engine::endOfShoe(state, 0);

        ASSERT_EQ(hooks.list.size(), 12u);
        for (int p = 40; p <= 51; ++p) {
            EXPECT_EQ(hooks.list[p - 40], engine::DealtCardLine(state, state.gShoeOrder[0][p], "<-End")) << p;
            EXPECT_EQ(hooks.progressValues[p - 40], p) << "the progress bar follows the listing";
            const int16_t id = state.gShoeOrder[0][p];
            ++counted[state.gShoeRank[0][id] - 1][(id % 52) / 13];
        }
        EXPECT_EQ(hooks.countRebuilds, countShown ? 1 : 0) << "the count is rebuilt only while its option is on";
        EXPECT_EQ(state.gShoeNextPos[0], state.gShoeLastPos[0]);
    }
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(state.gCardsDealtCount[r]->suits, counted[r]) << "rank " << r + 1;
    EXPECT_EQ(get("ShoesHandsPlayed", "Decks 1"), "2") << "booked under the count it was shuffled with";
    EXPECT_EQ(get("ShoesHandsPlayed", "Decks 8"), "No");
}
