// The simulation tool's play of whole shoes, the code baccarat-simulate runs:
// its frequencies against the exact figures for a full eight-deck shoe, its
// money against its counts, and its shuffle against the table's.

#include "RecordingHooks.h"
#include "RuleCard.h"
#include "ShoePlay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

struct Odds {
    double banker = 0, player = 0, tie = 0;
    int64_t ways = 0;  // the ways counted
};

// The winner of a hand by the rule card, from the points of the six cards a
// hand may take in dealing order: P, B, P, B, then the third cards.
char winnerByTheCard(const std::array<int, 6>& points)
{
    int player = (points[0] + points[2]) % 10;
    int banker = (points[1] + points[3]) % 10;
    if (player < 8 && banker < 8) {
        const bool playerDraws = player <= 5;
        const int p3 = playerDraws ? points[4] : 0;
        if (playerDraws)
            player = (player + p3) % 10;
        if (enginetest::bankerDrawsByTheCard(banker, playerDraws, p3))
            banker = (banker + points[playerDraws ? 5 : 4]) % 10;
    }
    return player > banker ? 'P' : banker > player ? 'B' : 'T';
}

// The chances of each result for the first hand of a full shoe, counted over
// every way its six cards can fall (whole numbers: 416 x 415 x ... x 411 ways
// for eight decks); the cards a hand does not take count alike whatever they
// are.
Odds exactOdds(int decks)
{
    std::array<int64_t, 10> left{};  // cards by point; 0 takes the tens and faces
    left.fill(4 * decks);
    left[0] = 16 * decks;

    int64_t banker = 0, player = 0, tie = 0;
    std::array<int, 6> points{};
    auto deal = [&](auto& self, size_t k, int64_t ways) -> void {
        if (k == points.size()) {
            const char winner = winnerByTheCard(points);
            (winner == 'B' ? banker : winner == 'P' ? player : tie) += ways;
            return;
        }
        for (int point = 0; point <= 9; ++point) {
            if (left[point] == 0)
                continue;
            points[k] = point;
            const int64_t these = ways * left[point];
            --left[point];
            self(self, k + 1, these);
            ++left[point];
        }
    };
    deal(deal, 0, 1);

    const int64_t ways = banker + player + tie;
    const auto all = static_cast<double>(ways);
    return {static_cast<double>(banker) / all, static_cast<double>(player) / all, static_cast<double>(tie) / all, ways};
}

TEST(Simulation, EightDeckShoesLandOnTheExactOddsAndPayByTheirCounts)
{
    const Odds exact = exactOdds(8);
    ASSERT_EQ(exact.ways, int64_t{416} * 415 * 414 * 413 * 412 * 411);

    const bench::ShoeTotals totals = bench::playShoes(8, 20000, 20241219);
    ASSERT_GT(totals.hands, 1500000);
    ASSERT_EQ(totals.bankerWins + totals.playerWins + totals.ties, totals.hands);

    // Within four standard errors; the burn and the cut move the figures by
    // far less than one.
    const auto hands = static_cast<double>(totals.hands);
    auto expectNear = [hands](const char* what, int64_t count, double chance) {
        const double standardError = std::sqrt(chance * (1 - chance) / hands);
        EXPECT_NEAR(static_cast<double>(count) / hands, chance, 4 * standardError) << what;
    };
    expectNear("Banker", totals.bankerWins, exact.banker);
    expectNear("Player", totals.playerWins, exact.player);
    expectNear("Tie", totals.ties, exact.tie);

    // One unit a hand on each side: the Banker bet +0.95 a Banker win, -1 a
    // Player win, 0 a tie; the Player bet +1, -1, 0. Every amount is a whole
    // number of half dollars, so the sums are exact.
    const double unit = bench::kUnitValue;
    const double bankerWinPays = 0.95 * unit;
    const auto bankerWins = static_cast<double>(totals.bankerWins);
    const auto playerWins = static_cast<double>(totals.playerWins);
    EXPECT_EQ(totals.bankerBetNet, bankerWinPays * bankerWins - unit * playerWins);
    EXPECT_EQ(totals.playerBetNet, unit * playerWins - unit * bankerWins);
}

TEST(Simulation, TheToolsShuffleIsTheTablesWithoutTheEventLoop)
{
    for (const int16_t decks : {1, 8}) {
        SCOPED_TRACE(decks);
        engine::GameState tool, table;
        bench::QuietTable quiet;
        enginetest::RecordingHooks windows{&table};
        tool.hooks = &quiet;
        table.hooks = &windows;
        for (engine::GameState* state : {&tool, &table}) {
            state->gDecksPerShoe.fill(decks);
            state->shuffleSeed = 77;
        }
        for (int shoe = 0; shoe < 2; ++shoe) {
            windows.pumps = 0;
            engine::Shuffle(tool, 0);
            engine::Shuffle(table, 0);
            EXPECT_EQ(tool.gShoeOrder[0], table.gShoeOrder[0]);
            EXPECT_EQ(tool.gShoeRank[0], table.gShoeRank[0]);
            EXPECT_EQ(tool.gShoeNextPos[0], table.gShoeNextPos[0]);
            EXPECT_EQ(windows.pumps, 2 * 52 * decks) << "once per id and once per position";
        }
    }
}

} // namespace
