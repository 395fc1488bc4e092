// One punto banco hand from a shuffled shoe. The draw is worked out from the
// six cards that could take part, choosing rather than branching on the
// cards, so that long runs of hands do not stall on the branch predictor.

#include "CardIdentity.h"
#include "DealtCards.h"
#include "DrawingRules.h"
#include "Engine.h"
#include "ProcedureReport.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

// One card as the deal reads it; id -1 for one whose position or id lies
// outside the slot's tables.
struct DealtCard {
    int id;
    int rank;
    int point;
};

constexpr DealtCard kMissing{-1, 0, 0};

// The pictures of the ids of shoes of up to eight decks, to look up.
constexpr size_t kPictureTable = 8 * 52;
constexpr std::array<int16_t, kPictureTable> kPictures = [] {
    std::array<int16_t, kPictureTable> pictures{};
    for (size_t id = 0; id < pictures.size(); ++id)
        pictures[id] = static_cast<int16_t>(id % 52 + 1);
    return pictures;
}();

// The picture number of a present card.
inline int16_t picture(int id)
{
    if (static_cast<size_t>(id) < kPictureTable)
        return kPictures[static_cast<size_t>(id)];
    return static_cast<int16_t>(id % 52 + 1);
}

// The slot's two tables, read without going past either.
struct ShoeTables {
    const int16_t* order;
    size_t positions;
    const int16_t* ranks;
    size_t ids;

    ShoeTables(const std::vector<int16_t>& orderRow, const std::vector<int16_t>& rankRow)
        : order(orderRow.data()), positions(orderRow.size()), ranks(rankRow.data()), ids(rankRow.size())
    {
    }

    DealtCard at(int p) const
    {
        // Unsigned, so that a negative position or id fails the same test.
        if (static_cast<size_t>(p) < positions) [[likely]] {
            const int id = static_cast<uint16_t>(order[p]);
            if (static_cast<size_t>(id) < ids) [[likely]] {
                const int rank = ranks[id];
                // 1 to 9 count as they are; 10, the faces and anything outside 1..13 nothing.
                const int point = static_cast<unsigned>(rank) <= 9 ? rank : 0;
                return {id, rank, point};
            }
        }
        return kMissing;
    }
};

// value where on is true, else 0: a mask rather than a branch on the cards.
inline int onlyIf(bool on, int value)
{
    return value & -static_cast<int>(on);
}

void setResult(std::string& result, char winner)
{
    if (result.size() == 1)
        result[0] = winner;  // keeps the hand free of allocations
    else
        result.assign(1, winner);
}

// Lists and tallies the count cards of a hand of the table's shoe from
// position n on, the order in which they left the shoe; kept apart so that
// the deal of another slot makes no calls.
[[gnu::noinline]] void listHand(GameState& state, const ShoeTables& shoe, int n, int count)
{
    for (int p = n; p < n + count; ++p) {
        const DealtCard card = shoe.at(p);
        detail::listAndTally(state, static_cast<int16_t>(card.id), static_cast<int16_t>(card.rank), {});
    }
}

void dealHand(GameState& state, int16_t s)
{
    if (s < 0 || s >= kShoeSlots)
        throwSubscriptOutOfRange();
    const auto slot = static_cast<size_t>(s);
    if (state.gShoeEnded[slot])
        return;

    const ShoeTables shoe(state.gShoeOrder[slot], state.gShoeRank[slot]);
    const int n = state.gShoeNextPos[slot];
    // Player, Banker, Player, Banker, then the third cards in turn.
    const DealtCard player1 = shoe.at(n);
    const DealtCard banker1 = shoe.at(n + 1);
    const DealtCard player2 = shoe.at(n + 2);
    const DealtCard banker2 = shoe.at(n + 3);
    const DealtCard fifth = shoe.at(n + 4);
    const DealtCard sixth = shoe.at(n + 5);
    if ((player1.id | banker1.id | player2.id | banker2.id) < 0) [[unlikely]]
        throwSubscriptOutOfRange();

    // Bitwise rather than logical operators below: every part is cheap, and
    // a short cut would be a branch on the cards.
    const int playerTwoCards = rules::addPoints(player1.point, player2.point);
    const int bankerTwoCards = rules::addPoints(banker1.point, banker2.point);
    const bool playerNatural = rules::isNatural(playerTwoCards);
    const bool bankerNatural = rules::isNatural(bankerTwoCards);
    const bool bothStand = (playerTwoCards >= 6) & (bankerTwoCards >= 6);  // 6 or 7, no natural
    const bool drawing = !(playerNatural | bankerNatural | bothStand);
    const bool playerDrew = drawing & rules::playerDraws(playerTwoCards);
    const int p3 = onlyIf(playerDrew, fifth.point);
    const bool bankerDrew = drawing & rules::bankerDraws(bankerTwoCards, playerDrew, p3);
    const DealtCard bankerThird{playerDrew ? sixth.id : fifth.id, playerDrew ? sixth.rank : fifth.rank,
                                playerDrew ? sixth.point : fifth.point};
    if ((playerDrew & (fifth.id < 0)) | (bankerDrew & (bankerThird.id < 0))) [[unlikely]]
        throwSubscriptOutOfRange();

    const int playerTotal = rules::addPoints(playerTwoCards, p3);
    const int bankerTotal = rules::addPoints(bankerTwoCards, onlyIf(bankerDrew, bankerThird.point));

    auto small = [](int value) { return static_cast<int16_t>(value); };
    state.gPlayerDrew3[slot] = playerDrew;
    state.gBankerDrew3[slot] = bankerDrew;
    state.gPlayerCard1Number[slot] = picture(player1.id);
    state.gPlayerCard1Rank[slot] = small(player1.rank);
    state.gPlayerCard2Number[slot] = picture(player2.id);
    state.gPlayerCard2Rank[slot] = small(player2.rank);
    state.gPlayerTwoCardTotal[slot] = small(playerTwoCards);
    state.gBankerCard1Number[slot] = picture(banker1.id);
    state.gBankerCard1Rank[slot] = small(banker1.rank);
    state.gBankerCard2Number[slot] = picture(banker2.id);
    state.gBankerCard2Rank[slot] = small(banker2.rank);
    state.gBankerTwoCardTotal[slot] = small(bankerTwoCards);
    // A side that stands keeps the third card of an earlier hand. A missing
    // card is never drawn, so its picture is never taken.
    const int16_t playerThirdPicture = picture(fifth.id < 0 ? 0 : fifth.id);
    const int16_t bankerThirdPicture = picture(bankerThird.id < 0 ? 0 : bankerThird.id);
    state.gPlayerCard3Number[slot] = playerDrew ? playerThirdPicture : state.gPlayerCard3Number[slot];
    state.gPlayerCard3Rank[slot] = playerDrew ? small(fifth.rank) : state.gPlayerCard3Rank[slot];
    state.gBankerCard3Number[slot] = bankerDrew ? bankerThirdPicture : state.gBankerCard3Number[slot];
    state.gBankerCard3Rank[slot] = bankerDrew ? small(bankerThird.rank) : state.gBankerCard3Rank[slot];
    state.gPlayerNatural[slot] = playerNatural;
    state.gBankerNatural[slot] = bankerNatural;
    state.gPlayerHandTotal[slot] = small(playerTotal);
    state.gBankerHandTotal[slot] = small(bankerTotal);
    setResult(state.gLastResult[slot], playerTotal > bankerTotal ? 'P' : bankerTotal > playerTotal ? 'B' : 'T');

    const int dealt = 4 + playerDrew + bankerDrew;
    if (s == 0)
        listHand(state, shoe, n, dealt);

    const int next = n + dealt;
    state.gShoeNextPos[slot] = small(next);
    // The cut: the hand that reaches it is followed by exactly one more.
    const bool lastHand = state.gShoeLastHand[slot];
    state.gShoeEnded[slot] = lastHand;
    state.gShoeLastHand[slot] = lastHand | (next > state.gShoeLastPos[slot] - 13);

    if (s == 0 && state.gShowCardsDealtCount)
        state.hooks->countChanged();
    if (s == state.gCurrentShoe)
        state.hooks->setProgressValue(next);
}

} // namespace

void ZNEW_DealHand(GameState& state, int16_t shoe)
{
    withProcedureReport("ZNEW_DealHand", [&] { dealHand(state, shoe); });
}

} // namespace engine
