// Dealing one hand: the drawing rules, the record, the listing and the cut card.

#include "ConstructedShoe.h"
#include "DrawingRules.h"
#include "Engine.h"
#include "ReportOf.h"
#include "RecordingHooks.h"
#include "RuleCard.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::bankerDrawsByTheCard;
using enginetest::cardId;
using enginetest::layShoe;
using enginetest::pointRank;
using enginetest::RecordingHooks;
using enginetest::reportOf;

namespace {

struct DealFixture : ::testing::Test {
    GameState state;
    RecordingHooks hooks{&state};

    void SetUp() override { state.hooks = &hooks; }
};

// Every cell, including those the deal never asks (6 and 7 against a Player
// who stood: both stand before the table is read).
TEST(DrawingRules, TheBankersTableIsTheRuleCard)
{
    for (int banker = 0; banker <= 7; ++banker) {
        EXPECT_EQ(rules::bankerDraws(banker, false, 0), bankerDrawsByTheCard(banker, false, 0)) << banker << " stood";
        for (int p3 = 0; p3 <= 9; ++p3)
            EXPECT_EQ(rules::bankerDraws(banker, true, p3), bankerDrawsByTheCard(banker, true, p3)) << banker << " " << p3;
    }
    EXPECT_FALSE(rules::bankerDraws(8, false, 0));
    EXPECT_FALSE(rules::bankerDraws(9, true, 5));
}

TEST_F(DealFixture, DrawingRulesOverEveryTwoCardTotalAndThirdCard)
{
    int checked = 0;
    for (int player = 0; player <= 9; ++player) {
        for (int banker = 0; banker <= 9; ++banker) {
            for (int p3 = 0; p3 <= 9; ++p3) {
                SCOPED_TRACE(testing::Message() << "Player " << player << ", Banker " << banker << ", p3 " << p3);
                // Two-card sums above 9 on purpose: 7 + x and 6 + y.
                const int pSecond = (player + 3) % 10;
                const int bSecond = (banker + 4) % 10;
                const int b3 = (player + 2 * banker + p3) % 10;
                const bool natural = player >= 8 || banker >= 8;
                const bool playerDraws = !natural && player <= 5;
                const bool bankerDraws = !natural && bankerDrawsByTheCard(banker, playerDraws, p3);

                const int16_t p3Card = cardId(pointRank(p3, banker), 3);
                const int16_t b3Card = cardId(pointRank(b3, player), 2, 1);
                layShoe(state, 2,
                        {cardId(7, 0), cardId(6, 1), cardId(pointRank(pSecond, p3), 2), cardId(pointRank(bSecond), 3),
                         playerDraws ? p3Card : b3Card, b3Card});
                ZNEW_DealHand(state, 2);

                int playerTotal = player, bankerTotal = banker;
                if (playerDraws)
                    playerTotal = (player + p3) % 10;
                if (bankerDraws)
                    bankerTotal = (banker + b3) % 10;
                const char* result = playerTotal > bankerTotal ? "P" : bankerTotal > playerTotal ? "B" : "T";

                EXPECT_EQ(state.gPlayerTwoCardTotal[2], player);
                EXPECT_EQ(state.gBankerTwoCardTotal[2], banker);
                EXPECT_EQ(state.gPlayerNatural[2], player >= 8 && natural);
                EXPECT_EQ(state.gBankerNatural[2], banker >= 8 && natural);
                ASSERT_EQ(state.gPlayerDrew3[2], playerDraws);
                ASSERT_EQ(state.gBankerDrew3[2], bankerDraws);
                EXPECT_EQ(state.gPlayerHandTotal[2], playerTotal);
                EXPECT_EQ(state.gBankerHandTotal[2], bankerTotal);
                EXPECT_EQ(state.gLastResult[2], result);
                EXPECT_EQ(state.gShoeNextPos[2], 4 + playerDraws + bankerDraws);
                if (playerDraws) {
                    EXPECT_EQ(state.gPlayerCard3Number[2], CardNumber1To52(p3Card));
                    EXPECT_EQ(state.gPlayerCard3Rank[2], pointRank(p3, banker));
                }
                if (bankerDraws) {
                    EXPECT_EQ(state.gBankerCard3Number[2], CardNumber1To52(b3Card));
                    EXPECT_EQ(state.gBankerCard3Rank[2], pointRank(b3, player));
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 1000);
}

TEST_F(DealFixture, NamedHands)
{
    struct Case {
        const char* name;
        std::vector<int16_t> ids;  // P1 B1 P2 B2 then the third cards
        bool playerDrew, bankerDrew;
        const char* result;
        bool playerNatural, bankerNatural;
    };
    const Case cases[] = {
        {"8 against 9: both natural", {cardId(8), cardId(9), cardId(10), cardId(13)}, false, false, "B", true, true},
        {"7 against 6: both stand", {cardId(7), cardId(6), cardId(12), cardId(11)}, false, false, "P", false, false},
        {"6 against 5: the Banker draws", {cardId(6), cardId(5), cardId(10), cardId(10), cardId(3)}, false, true, "B", false, false},
        {"a face to the Player, Banker 3 draws", {cardId(2), cardId(3), cardId(10), cardId(10), cardId(11), cardId(1)}, true, true, "B", false, false},
        {"a face to the Player, Banker 4 stands", {cardId(2), cardId(4), cardId(10), cardId(10), cardId(12)}, true, false, "B", false, false},
        {"an 8 to the Player, Banker 3 stands", {cardId(1), cardId(3), cardId(10), cardId(10), cardId(8)}, true, false, "P", false, false},
        {"a 9 to the Player, Banker 3 draws", {cardId(1), cardId(3), cardId(10), cardId(10), cardId(9), cardId(6)}, true, true, "B", false, false},
        {"5 and a 7 make 2", {cardId(5), cardId(1), cardId(10), cardId(10), cardId(7), cardId(1)}, true, true, "T", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layShoe(state, 1, c.ids);
        ZNEW_DealHand(state, 1);
        EXPECT_EQ(state.gPlayerDrew3[1], c.playerDrew);
        EXPECT_EQ(state.gBankerDrew3[1], c.bankerDrew);
        EXPECT_EQ(state.gLastResult[1], c.result);
        EXPECT_EQ(state.gPlayerNatural[1], c.playerNatural);
        EXPECT_EQ(state.gBankerNatural[1], c.bankerNatural);
    }
}

TEST_F(DealFixture, RecordsTheCardsByPictureAndRankInDealingOrder)
{
    // P1 = 4 of clubs, B1 = queen of hearts, P2 = ace of diamonds (deck 3), B2 = 2 of spades.
    layShoe(state, 1, {cardId(4, 1), cardId(12, 3), cardId(1, 2, 3), cardId(2, 0, 5), cardId(13, 1), cardId(9, 2)});
    state.gBankerCard3Number[1] = 99;
    ZNEW_DealHand(state, 1);
    EXPECT_EQ(state.gPlayerCard1Number[1], 17);
    EXPECT_EQ(state.gPlayerCard1Rank[1], 4);
    EXPECT_EQ(state.gBankerCard1Number[1], 51);
    EXPECT_EQ(state.gBankerCard1Rank[1], 12);
    EXPECT_EQ(state.gPlayerCard2Number[1], 27);
    EXPECT_EQ(state.gPlayerCard2Rank[1], 1);
    EXPECT_EQ(state.gBankerCard2Number[1], 2);
    EXPECT_EQ(state.gBankerCard2Rank[1], 2);
    // Player 5 draws the king of clubs (5), Banker 2 draws the 9 of diamonds (1).
    EXPECT_EQ(state.gPlayerCard3Number[1], 26);
    EXPECT_EQ(state.gBankerCard3Number[1], 35);
    EXPECT_EQ(state.gLastResult[1], "P");

    // A side that stands keeps the third card of the hand before.
    layShoe(state, 1, {cardId(9), cardId(1), cardId(10), cardId(10)});
    ZNEW_DealHand(state, 1);
    EXPECT_FALSE(state.gPlayerDrew3[1]);
    EXPECT_EQ(state.gPlayerCard3Number[1], 26);
    EXPECT_EQ(state.gBankerCard3Number[1], 35);
}

TEST_F(DealFixture, TheTablesShoeListsAndTalliesEachCardInShoeOrder)
{
    prcClearCardsDealtCount(state);
    state.gShowCardsDealtCount = true;
    const std::vector<int16_t> ids = {cardId(3, 0), cardId(2, 1), cardId(10, 2), cardId(10, 3), cardId(12, 3), cardId(6, 2)};
    layShoe(state, 0, ids);
    ZNEW_DealHand(state, 0);  // Player 3 and Banker 2 both draw

    ASSERT_EQ(hooks.list.size(), 6u);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(hooks.list[i], DealtCardLine(state, ids[i], ""));
        EXPECT_EQ(hooks.list[i].size(), 21u);
        EXPECT_EQ(hooks.shownLines[i], static_cast<int>(i));
    }
    EXPECT_EQ(state.gCardsDealtCount[2]->suits, (std::array<int16_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(state.gCardsDealtCount[9]->suits, (std::array<int16_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(state.gCardsDealtCount[11]->suits, (std::array<int16_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(state.gCardsDealtCount[5]->suits, (std::array<int16_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(hooks.countRebuilds, 1) << "once per hand";
    EXPECT_EQ(hooks.progressValues, std::vector<int>{6});

    state.gShowCardsDealtCount = false;
    ZNEW_DealHand(state, 0);
    EXPECT_EQ(hooks.countRebuilds, 1);
    EXPECT_GE(hooks.list.size(), 10u);

    // Any other slot deals without a word to the windows.
    const auto lines = hooks.list.size();
    layShoe(state, 4, ids);
    ZNEW_DealHand(state, 4);
    EXPECT_EQ(hooks.list.size(), lines);
    EXPECT_EQ(hooks.progressValues.size(), 2u);
}

TEST_F(DealFixture, TheCutIsFollowedByExactlyOneMoreHand)
{
    // One deck, the burn leaving position 11: hands of four cards (naturals)
    // reach the cut, above position 38, after the hand that starts at 35.
    std::vector<int16_t> ids(52, cardId(9));
    layShoe(state, 0, ids, 1);
    state.gShoeNextPos[0] = 11;
    int hands = 0;
    while (!state.gShoeLastHand[0]) {
        ZNEW_DealHand(state, 0);
        ++hands;
        EXPECT_FALSE(state.gShoeEnded[0]);
    }
    EXPECT_EQ(hands, 7);
    EXPECT_EQ(state.gShoeNextPos[0], 39);

    ZNEW_DealHand(state, 0);
    EXPECT_TRUE(state.gShoeEnded[0]) << "the hand after the cut is the last";
    EXPECT_EQ(state.gShoeNextPos[0], 43);

    // An ended shoe deals nothing and tells nobody.
    const GameState before = state;
    const auto lines = hooks.list.size();
    const auto progress = hooks.progressValues.size();
    ZNEW_DealHand(state, 0);
    EXPECT_EQ(state.gShoeNextPos[0], before.gShoeNextPos[0]);
    EXPECT_EQ(state.gPlayerCard1Number[0], before.gPlayerCard1Number[0]);
    EXPECT_EQ(state.gLastResult[0], before.gLastResult[0]);
    EXPECT_EQ(hooks.list.size(), lines);
    EXPECT_EQ(hooks.progressValues.size(), progress);
}

TEST_F(DealFixture, TheCutCountsFromTheLastPosition)
{
    struct Case {
        int16_t nextPos;  // before a four-card hand in an eight-deck shoe
        bool lastHand;
    };
    // 13 cards remain after the hand when it ends at 403: the cut.
    const Case cases[] = {{397, false}, {398, false}, {399, true}, {400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextPos);
        layShoe(state, 1, std::vector<int16_t>(416, cardId(8)));
        state.gShoeNextPos[1] = c.nextPos;
        ZNEW_DealHand(state, 1);
        EXPECT_EQ(state.gShoeLastHand[1], c.lastHand);
        EXPECT_FALSE(state.gShoeEnded[1]);
    }
}

TEST_F(DealFixture, DealingPastTheTablesIsReportedUnderTheDealsLabel)
{
    layShoe(state, 1, {}, 1);
    state.gShoeNextPos[1] = 49;  // four cards need positions 49 to 52
    EXPECT_EQ(reportOf([&] { ZNEW_DealHand(state, 1); }), "ZNEW_DealHand 9");
}

// Everything the deal records for a hand of a slot.
struct HandRecord {
    std::vector<int> fields;
    std::string result;
    bool operator==(const HandRecord&) const = default;
};

HandRecord recordOf(const GameState& state, size_t s)
{
    return {{state.gPlayerCard1Number[s], state.gPlayerCard1Rank[s], state.gPlayerCard2Number[s],
             state.gPlayerCard2Rank[s], state.gPlayerCard3Number[s], state.gPlayerCard3Rank[s],
             state.gBankerCard1Number[s], state.gBankerCard1Rank[s], state.gBankerCard2Number[s],
             state.gBankerCard2Rank[s], state.gBankerCard3Number[s], state.gBankerCard3Rank[s],
             state.gPlayerTwoCardTotal[s], state.gBankerTwoCardTotal[s], state.gPlayerHandTotal[s],
             state.gBankerHandTotal[s], state.gPlayerNatural[s], state.gBankerNatural[s], state.gPlayerDrew3[s],
             state.gBankerDrew3[s], state.gShoeNextPos[s], state.gShoeLastHand[s], state.gShoeEnded[s]},
            state.gLastResult[s]};
}

// Only the cards a hand takes need to be there; a hand that would read past
// the order, or an id outside the rank table, is reported before anything of
// it is written or listed.
TEST_F(DealFixture, OnlyTheCardsAHandTakesNeedToBeThere)
{
    const int16_t bad = 416;  // outside an eight-deck rank table
    struct Case {
        const char* name;
        std::vector<int16_t> ids;  // the whole order, dealt from position 0
        int16_t next;
        int dealt;  // cards the hand takes; 0 when it is reported
    };
    const std::vector<int16_t> naturals = {cardId(8), cardId(9), cardId(10), cardId(13)};
    const std::vector<int16_t> bankerAlone = {cardId(6), cardId(5), cardId(10), cardId(10), cardId(3)};
    const std::vector<int16_t> bothDraw = {cardId(5, 1), cardId(1, 2), cardId(10), cardId(10), cardId(7, 3), cardId(4, 1)};
    auto plus = [](std::vector<int16_t> ids, std::initializer_list<int16_t> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    auto first = [](const std::vector<int16_t>& ids, size_t n) { return std::vector<int16_t>(ids.begin(), ids.begin() + n); };
    const Case cases[] = {
        {"four cards, the order ending with them", naturals, 0, 4},
        {"four cards, odd ids after them", plus(naturals, {bad, -1}), 0, 4},
        {"the Banker's third as the fifth, the order ending there", bankerAlone, 0, 5},
        {"six cards, the order ending with them", bothDraw, 0, 6},
        {"the fourth past the end", first(naturals, 3), 0, 0},
        {"the fifth past the end", first(bothDraw, 4), 0, 0},
        {"the sixth past the end", first(bothDraw, 5), 0, 0},
        {"the sixth outside the rank table", plus(first(bothDraw, 5), {bad}), 0, 0},
        {"the fifth negative", plus(first(bothDraw, 4), {-1, bothDraw[5]}), 0, 0},
        {"the first outside the rank table", plus({bad}, {cardId(9), cardId(10), cardId(13)}), 0, 0},
        {"a next position before the first", bothDraw, -1, 0},
    };
    prcClearCardsDealtCount(state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layShoe(state, 0, {});
        state.gShoeOrder[0] = c.ids;
        state.gShoeNextPos[0] = c.next;
        hooks.list.clear();
        const HandRecord before = recordOf(state, 0);
        const std::string report = reportOf([&] { ZNEW_DealHand(state, 0); });
        if (c.dealt == 0) {
            EXPECT_EQ(report, "ZNEW_DealHand 9");
            EXPECT_EQ(recordOf(state, 0), before) << "nothing of the hand is written";
            EXPECT_TRUE(hooks.list.empty()) << "nor listed";
        } else {
            EXPECT_EQ(report, "no error");
            EXPECT_EQ(state.gShoeNextPos[0], c.dealt);
            EXPECT_EQ(hooks.list.size(), static_cast<size_t>(c.dealt));
        }
    }
}

// Ranks outside 1..13 in a rank table set by hand count as nothing and are
// recorded as they stand, wherever in the hand they are.
TEST_F(DealFixture, OddRanksCountAsNothing)
{
    // 5 v 1, then 7 and 4: both draw. Six ids, so each rank is one card's.
    const std::vector<int16_t> bothDraw = {cardId(5, 1), cardId(1, 2), cardId(10, 0),
                                           cardId(10, 3), cardId(7, 3), cardId(4, 1)};
    const size_t pictureField[] = {0, 6, 2, 8, 4, 10};  // of each place in dealing order
    for (size_t place = 0; place < bothDraw.size(); ++place) {
        for (const int16_t odd : {int16_t{0}, int16_t{16}, int16_t{-3}, int16_t{INT16_MIN}, int16_t{INT16_MAX}}) {
            SCOPED_TRACE(testing::Message() << "card " << place << " of rank " << odd);
            layShoe(state, 1, bothDraw);
            ZNEW_DealHand(state, 1);
            const HandRecord asDealt = recordOf(state, 1);

            // The same hand with the card's point taken out by a ten in its place.
            std::vector<int16_t> withTen = bothDraw;
            withTen[place] = cardId(10, 2);
            layShoe(state, 1, withTen);
            ZNEW_DealHand(state, 1);
            HandRecord want = recordOf(state, 1);
            want.fields[pictureField[place]] = asDealt.fields[pictureField[place]];
            want.fields[pictureField[place] + 1] = odd;

            layShoe(state, 1, bothDraw);
            state.gShoeRank[1][static_cast<size_t>(bothDraw[place])] = odd;
            ZNEW_DealHand(state, 1);
            EXPECT_EQ(recordOf(state, 1), want);
        }
    }
}

TEST_F(DealFixture, IdsBeyondEightDecksGiveTheirPictures)
{
    // Ten decks: ids from 416 on, as the 9th and 10th decks hold them.
    const std::vector<int16_t> hand = {cardId(5, 1, 8), cardId(1, 2, 9), cardId(10, 0, 8),
                                       cardId(10, 3, 9), cardId(7, 3, 9), cardId(4, 1, 8)};
    layShoe(state, 1, hand, 10);
    ZNEW_DealHand(state, 1);
    const HandRecord beyond = recordOf(state, 1);

    std::vector<int16_t> firstDeck;
    for (int16_t id : hand)
        firstDeck.push_back(static_cast<int16_t>(id % 52));
    layShoe(state, 1, firstDeck, 10);
    ZNEW_DealHand(state, 1);
    EXPECT_EQ(beyond, recordOf(state, 1));
    EXPECT_EQ(state.gPlayerCard1Number[1], 18);  // 5 of clubs
}

} // namespace
