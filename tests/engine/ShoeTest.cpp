// The shoe: card identity, the dealt-card line, the shuffle, the burn and the tally.

#include "Engine.h"
#include "ReportOf.h"
#include "RecordingHooks.h"
#include "ShuffleRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace engine;
using enginetest::RecordingHooks;
using enginetest::reportOf;
using engine::ShuffleRandom;

namespace {

TEST(CardIdentity, NamesSuitsAndPicturesFollowFromTheId)
{
    struct Case {
        int16_t id;
        const char* suit;
        int16_t lastSuit;
        int16_t picture;
    };
    // Only the place within a deck counts: id 103 is 103 % 52 = 51, then 51 / 13 = 3, the fourth
    // suit, and picture 52. 364 is 7 x 52 and starts the eighth deck with the first card again;
    // 415 is the last id of eight decks.
    const Case cases[] = {
        {0, "Spade", 1, 1},     {12, "Spade", 1, 13},   {13, "Club", 2, 14},   {25, "Club", 2, 26},
        {26, "Diamond", 3, 27}, {39, "Heart", 4, 40},   {51, "Heart", 4, 52},  {52, "Spade", 1, 1},
        {103, "Heart", 4, 52},  {207, "Heart", 4, 52},  {364, "Spade", 1, 1},  {415, "Heart", 4, 52},
    };
    GameState state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CardSuite(state, c.id), c.suit);
        EXPECT_EQ(state.gLastSuit, c.lastSuit);
        EXPECT_EQ(CardNumber1To52(c.id), c.picture);
    }

    // Ranks run from 1 to 13; the empty names at both ends, and the one for -1 below, are what a
    // rank outside that range gives.
    const char* names[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King", ""};
    for (int16_t rank = 0; rank <= 14; ++rank)
        EXPECT_EQ(fncCardName(rank), names[rank]) << rank;
    EXPECT_EQ(fncCardName(-1), "");
}

TEST(CardIdentity, DealtCardLinesAreAlways21Characters)
{
    GameState state;
    struct Case {
        int16_t id;
        std::string marker;
        std::string line;
    };
    // Name and suit are padded to 14 columns and the marker to 7, which makes 21. "Queen Diamond"
    // takes 13 and leaves one blank before the marker, and "<-End" gives the same line with or
    // without its own padding.
    const Case cases[] = {
        {0, "<-Burnt", "1 Spade       <-Burnt"},
        {37, "", "Queen Diamond        "},  // the longest name and suit fill 13
        {48, "<-End  ", "10 Heart      <-End  "},
        {48, "<-End", "10 Heart      <-End  "},
        {25 + 52, "", "King Club            "},
    };
    for (const Case& c : cases) {
        const std::string line = DealtCardLine(state, c.id, c.marker);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 21u);
    }
    // Id 40 is 40 / 13 = 3, the fourth suit. Building the line sets gLastSuit as a side effect
    // that callers may count on.
    DealtCardLine(state, 40, "");
    EXPECT_EQ(state.gLastSuit, 4) << "the line names the card, so the tally can take its suit";
}

TEST(DealtCardTally, IsEmptyUntilTheFirstShuffleAndThenNamesEveryRank)
{
    GameState state;
    for (const auto& row : state.gCardsDealtCount)
        EXPECT_FALSE(row.has_value());

    // Clearing does more than set zeros: it fills the rows, which are empty until then. Code that
    // reads a row has to come after it.
    prcClearCardsDealtCount(state);
    for (int r = 0; r < 13; ++r) {
        ASSERT_TRUE(state.gCardsDealtCount[r].has_value());
        EXPECT_EQ(state.gCardsDealtCount[r]->name, fncCardName(static_cast<int16_t>(r + 1)));
        EXPECT_EQ(state.gCardsDealtCount[r]->suits, (std::array<int16_t, 4>{}));
    }
}

TEST(ShuffleRandom, DrawsBelowABoundWithoutBias)
{
    // Below 3 x 2^30, 32 bits times the bound give every third draw two
    // inputs and the others one: without the rejection half the draws would
    // be multiples of 3, not a third.
    ShuffleRandom random(5);
    // This is 3 x 2^30, three quarters of the 32-bit range, where simple scaling is at its most
    // uneven.
    constexpr uint32_t kBound = 0xC0000000u;
    constexpr int kDraws = 30000;
    int multiplesOfThree = 0;
    for (int i = 0; i < kDraws; ++i) {
        const uint32_t draw = random.below(kBound);
        ASSERT_LT(draw, kBound);
        multiplesOfThree += draw % 3 == 0;
    }
    // 30000 draws should give 10000 multiples of 3, with a standard error of about 82. Half the
    // draws would be 15000, far outside the 400 allowed.
    EXPECT_NEAR(multiplesOfThree, kDraws / 3, 400);  // about five standard errors

    // Small bounds as well: a bound of 1 leaves 0 as the sole answer, and 416 is the size of an
    // eight-deck shoe.
    for (uint32_t bound : {1u, 2u, 52u, 416u})
        for (int i = 0; i < 1000; ++i)
            ASSERT_LT(random.below(bound), bound);
}

struct ShuffleFixture : ::testing::Test {
    GameState state;
    RecordingHooks hooks{&state};

    void SetUp() override
    {
        state.hooks = &hooks;
        state.gDecksPerShoe.fill(8);
        // The fixed seed makes every shuffle in these tests repeatable; a test that needs a
        // certain first card replaces it.
        state.shuffleSeed = 7;
    }

    // Seeds the next shuffle so that the card at position 0 has the rank.
    void seedForFirstRank(int16_t slot, int rank)
    {
        // About one seed in thirteen gives the wanted rank, so the search ends long before 10000.
        for (uint64_t seed = 1; seed <= 10000; ++seed) {
            // A new state for each seed, because a generator goes on from shuffle to shuffle. It
            // has no hooks, so the search leaves no trace in the fixture's records.
            GameState probe;
            probe.gDecksPerShoe = state.gDecksPerShoe;
            probe.shuffleSeed = seed;
            Shuffle(probe, slot);
            const auto s = static_cast<size_t>(slot);
            // The order table gives the id at a position, and the rank table is looked up by that
            // id, not by the position.
            if (probe.gShoeRank[s][static_cast<size_t>(probe.gShoeOrder[s][0])] == rank) {
                state.shuffleSeed = seed;
                return;
            }
        }
        FAIL() << "no shuffle starts with rank " << rank;
    }

    // Every row must be filled before this is called, as it reads them without asking; a shuffle
    // of slot 0 or prcClearCardsDealtCount does that.
    int tallyTotal() const
    {
        int total = 0;
        for (const auto& row : state.gCardsDealtCount)
            total += std::accumulate(row->suits.begin(), row->suits.end(), 0);
        return total;
    }
};

TEST_F(ShuffleFixture, EveryShoeSizeHoldsEveryIdOnceWithItsRank)
{
    for (int16_t decks : {1, 2, 4, 6, 8}) {
        SCOPED_TRACE(decks);
        state.gDecksPerShoe[0] = decks;
        hooks.pumps = 0;
        hooks.progressMaxima.clear();
        Shuffle(state, 0);

        const int last = decks * 52 - 1;
        EXPECT_EQ(state.gShoeLastPos[0], last);
        // A copy, so that sorting leaves the shoe's real order alone. Sorted, it must read 0, 1, 2
        // and so on, which rules out both a missing and a doubled id.
        std::vector<int16_t> order = state.gShoeOrder[0];
        ASSERT_EQ(order.size(), static_cast<size_t>(last + 1));
        std::sort(order.begin(), order.end());
        for (int id = 0; id <= last; ++id)
            ASSERT_EQ(order[static_cast<size_t>(id)], id);
        for (int id = 0; id <= last; ++id)
            ASSERT_EQ(state.gShoeRank[0][static_cast<size_t>(id)], id % 13 + 1);

        // For one deck that is 2 x 52 = 104 calls.
        EXPECT_EQ(hooks.pumps, 2 * (last + 1)) << "the event loop runs once per id and once per position";
        EXPECT_EQ(hooks.progressMaxima, std::vector<int>{last});
        EXPECT_EQ(hooks.progressValues.back(), state.gShoeNextPos[0]);
    }
}

TEST_F(ShuffleFixture, BurnsTheFirstCardAndAsManyMoreAsItsRankWithTensAndFacesTen)
{
    struct Case {
        int rank;
        int16_t nextPos;
    };
    // The next position is one more than the number of extra cards: rank 5 burns 1 + 5 and goes on
    // at 6, while Jack, Queen and King count ten and go on at 11 like the 10.
    const Case cases[] = {{1, 2}, {5, 6}, {9, 10}, {10, 11}, {11, 11}, {12, 11}, {13, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // From the second case on the state has shuffled before, so this works only because a new
        // shuffleSeed starts the generator over.
        seedForFirstRank(0, c.rank);
        Shuffle(state, 0);

        EXPECT_EQ(state.gShoeNextPos[0], c.nextPos);
        ASSERT_EQ(hooks.list.size(), static_cast<size_t>(c.nextPos)) << "only the burnt cards are listed";
        for (int p = 0; p < c.nextPos; ++p) {
            EXPECT_EQ(hooks.list[p], DealtCardLine(state, state.gShoeOrder[0][p], "<-Burnt"));
            // shownLines grows from case to case while the list is emptied by each shuffle, so the
            // lines of this shuffle are counted from the end.
            EXPECT_EQ(hooks.shownLines[hooks.shownLines.size() - c.nextPos + p], p);
        }
        // Counted again from the ids, apart from the engine's tally: id 37 goes to row 37 % 13 =
        // 11 and suit 37 / 13 = 2.
        std::array<std::array<int16_t, 4>, 13> expected{};
        for (int p = 0; p < c.nextPos; ++p) {
            const int16_t id = state.gShoeOrder[0][p];
            ++expected[id % 13][id % 52 / 13];
        }
        for (size_t r = 0; r < 13; ++r)
            EXPECT_EQ(state.gCardsDealtCount[r]->suits, expected[r]) << "rank " << r + 1;
        EXPECT_EQ(hooks.progressValues.back(), c.nextPos);
    }
}

TEST_F(ShuffleFixture, ANewShoeResetsItsSlotAfterClearingItsMarkingCard)
{
    // Every field gets a value that a new shoe must not have, so one the shuffle forgets keeps it
    // and fails below.
    state.gShoeEnded[0] = true;
    state.gShoeLastHand[0] = true;
    state.gHandsDealt[0] = 40;
    state.gMarkCardTotal[0] = 12;
    state.gMarkCardRun[0] = 3;
    state.gMarkCardColumn[0] = 9;
    state.gMarkCardColumnTies[0] = 2;
    state.gMarkCardTotalShown[0] = true;
    state.gPlayerBlue = false;
    state.gShoePlayerBlue[0] = true;
    state.gShowCardsDealtCount = true;
    state.gHandsDealt[1] = 5;
    // The rows have to exist before the next line can put an old count into one of them.
    prcClearCardsDealtCount(state);
    state.gCardsDealtCount[3]->suits[2] = 8;  // from the shoe before

    Shuffle(state, 0);

    EXPECT_EQ(hooks.clearedMarkCards, std::vector<int16_t>{0}) << "card 0 follows shoe 0, the others their own";
    EXPECT_TRUE(state.gShoeShuffled[0]) << "set after the clearing, which takes it down";
    EXPECT_FALSE(state.gShoeEnded[0]);
    EXPECT_FALSE(state.gShoeLastHand[0]);
    EXPECT_EQ(state.gHandsDealt[0], 0);
    EXPECT_EQ(state.gMarkCardTotal[0], 0);
    EXPECT_EQ(state.gMarkCardRun[0], 0);
    EXPECT_EQ(state.gMarkCardColumn[0], 0);
    EXPECT_EQ(state.gMarkCardColumnTies[0], 0);
    EXPECT_FALSE(state.gMarkCardTotalShown[0]);
    EXPECT_FALSE(state.gShoePlayerBlue[0]);
    EXPECT_EQ(state.gHandsDealt[1], 5) << "another shoe keeps its state";
    EXPECT_EQ(hooks.listClears, 1);
    EXPECT_EQ(tallyTotal(), state.gShoeNextPos[0]) << "the old tally is cleared first";
    EXPECT_EQ(hooks.countRebuilds, 1);

    state.gShowCardsDealtCount = false;
    // A second shuffle with the option off: the count of rebuilds has to stay at the 1 from
    // before.
    Shuffle(state, 0);
    EXPECT_EQ(hooks.countRebuilds, 1) << "the count window is rebuilt only while its option is on";
}

TEST_F(ShuffleFixture, AnotherSlotLeavesTheTablesWindowsAlone)
{
    Shuffle(state, 3);
    EXPECT_TRUE(hooks.list.empty());
    EXPECT_EQ(hooks.listClears, 0);
    EXPECT_TRUE(hooks.progressMaxima.empty());
    EXPECT_TRUE(hooks.progressValues.empty());
    EXPECT_EQ(hooks.countRebuilds, 0);
    EXPECT_EQ(hooks.clearedMarkCards, std::vector<int16_t>{3});
    for (const auto& row : state.gCardsDealtCount)
        EXPECT_FALSE(row.has_value()) << "only shoe 0 is tallied";
    EXPECT_TRUE(state.gShoeShuffled[3]);
    // The first card and at least one more are always burnt, as the lowest rank is 1.
    EXPECT_GE(state.gShoeNextPos[3], 2);
}

TEST_F(ShuffleFixture, SeededShufflesRepeatAndGoOnFromOneShoeToTheNext)
{
    Shuffle(state, 1);
    const auto first = state.gShoeOrder[1];
    Shuffle(state, 1);
    const auto second = state.gShoeOrder[1];
    EXPECT_NE(first, second) << "one generator, continuing across shuffles";

    // The same seed in a new state must give both shoes again, in the same order, which proves the
    // second one is repeatable too.
    GameState again;
    again.gDecksPerShoe.fill(8);
    again.shuffleSeed = 7;
    Shuffle(again, 1);
    EXPECT_EQ(again.gShoeOrder[1], first);
    Shuffle(again, 1);
    EXPECT_EQ(again.gShoeOrder[1], second);

    // No seed is set here. Two shoes of 416 cards could agree by chance, but the odds are too
    // small to matter.
    GameState unseeded;
    unseeded.gDecksPerShoe.fill(8);
    Shuffle(unseeded, 1);
    const auto a = unseeded.gShoeOrder[1];
    Shuffle(unseeded, 1);
    EXPECT_NE(unseeded.gShoeOrder[1], a) << "without a seed every shuffle starts afresh";
}

TEST_F(ShuffleFixture, EveryIdIsEquallyLikelyAtEveryPosition)
{
    // A biased order step (ends half as likely, probing to the next free id)
    // shows at once in the first and last positions; a fair one passes with
    // room to spare.
    state.gDecksPerShoe[1] = 1;
    // 26000 shoes of 52 cards put each id 500 times at each position on average.
    constexpr int kShoes = 26000;
    // The two ends with their neighbours, and one position in the middle for comparison.
    constexpr size_t kPositions[] = {0, 1, 25, 50, 51};
    std::vector<std::array<int, 52>> counts(std::size(kPositions));
    for (int i = 0; i < kShoes; ++i) {
        // The same state shuffles on under the fixture's seed, so the shoes differ while the whole
        // run gives the same counts each time.
        Shuffle(state, 1);
        for (size_t k = 0; k < std::size(kPositions); ++k)
            ++counts[k][static_cast<size_t>(state.gShoeOrder[1][kPositions[k]])];
    }
    const double expected = kShoes / 52.0;
    for (size_t k = 0; k < std::size(kPositions); ++k) {
        // Sums the squared distance from 500, divided by 500: an id counted 550 times adds 50 x 50
        // / 500 = 5.
        double chiSquare = 0;
        for (int count : counts[k])
            chiSquare += (count - expected) * (count - expected) / expected;
        // 51 degrees of freedom: 100 is beyond the 0.99999 quantile.
        EXPECT_LT(chiSquare, 100.0) << "position " << kPositions[k];
    }
}

TEST_F(ShuffleFixture, EveryRowTakesTheNewSizeKeepingWhatFits)
{
    Shuffle(state, 1);
    const auto eightDecks = state.gShoeOrder[1];
    // Slot 0 alone is set to one deck, yet its shuffle resizes the rows of all slots, so the 416
    // cards of slot 1 are cut to 52.
    state.gDecksPerShoe[0] = 1;
    Shuffle(state, 0);
    ASSERT_EQ(state.gShoeOrder[1].size(), 52u);
    // Compares as many cards as the shortened row holds: the first 52 of the old order must stand
    // unchanged.
    EXPECT_TRUE(std::equal(state.gShoeOrder[1].begin(), state.gShoeOrder[1].end(), eightDecks.begin()));

    // The shoe of slot 1 no longer fits its tables: dealing it is an error
    // under the deal's label, not a read past the end.
    state.gShoeNextPos[1] = 50;
    // Positions 50 and 51 are all that the row has left, and a hand takes at least four cards.
    EXPECT_EQ(reportOf([&] { ZNEW_DealHand(state, 1); }), "ZNEW_DealHand 9");
}

TEST_F(ShuffleFixture, AShoeOfNoDecksIsReportedUnderTheShufflesLabel)
{
    state.gDecksPerShoe[0] = 0;  // what a missing setting gives
    // With no decks there is no first card to burn, and the failure carries the same number 9 as
    // any subscript out of range.
    EXPECT_EQ(reportOf([&] { Shuffle(state, 0); }), "Shuffle 9");
}

} // namespace
