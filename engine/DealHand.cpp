// One punto banco hand from a shuffled shoe. The draw is worked out from the
// six cards that could take part, looking up and choosing rather than
// branching on the cards, so that long runs of hands do not stall on the
// branch predictor.

#include "CardIdentity.h"
#include "DealtCards.h"
#include "DrawingRules.h"
#include "Engine.h"
#include "ProcedureReport.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

namespace {

// One card as the deal reads it; picture 0 for one whose position or id lies
// outside the slot's tables (a present card's picture is 1 to 52).
struct DealtCard {
    int picture;
    int rank;
    int point;
};

constexpr DealtCard kMissing{0, 0, 0};

// The pictures of the ids of shoes of up to eight decks, to look up.
constexpr size_t kPictureTable = 8 * 52;
constexpr std::array<int16_t, kPictureTable> kPictures = [] {
    std::array<int16_t, kPictureTable> pictures{};
    for (size_t id = 0; id < pictures.size(); ++id)
        pictures[id] = static_cast<int16_t>(id % 52 + 1);
    return pictures;
}();

inline int pictureOf(unsigned id)
{
    if (id < kPictureTable) [[likely]]
        return kPictures[id];
    return static_cast<int>(id % 52 + 1);
}

// a where on is true, else b, by a mask: left to itself the compiler
// branches on these, and whether a card counts or a side draws is a coin toss.
inline int either(bool on, int a, int b)
{
    return b ^ ((a ^ b) & -static_cast<int>(on));
}

// 1 to 9 count as they are; 10, the faces and anything outside 1..13 nothing.
inline int pointOf(int rank)
{
    return either(static_cast<unsigned>(rank) <= 9, rank, 0);
}

// The six cards that could take part in a hand: Player, Banker, Player,
// Banker, then the two that may be drawn.
using SixCards = std::array<DealtCard, 6>;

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
        if (static_cast<size_t>(p) < positions) {
            const unsigned id = static_cast<uint16_t>(order[p]);
            if (id < ids) {
                const int rank = ranks[id];
                return {pictureOf(id), rank, pointOf(rank)};
            }
        }
        return kMissing;
    }

    // The usual hand: all six positions inside the order and all six ids
    // inside the rank and picture tables, tested once for the lot rather
    // than card by card. False (cards untouched) otherwise.
    bool readAllSix(int n, SixCards& cards) const
    {
        if (n < 0 || static_cast<size_t>(n) + cards.size() > positions) [[unlikely]]
            return false;
        std::array<unsigned, 6> id;
        unsigned highest = 0;
#pragma GCC unroll 6  // unrolled, the cards stay in registers
        for (size_t i = 0; i < id.size(); ++i) {
            id[i] = static_cast<uint16_t>(order[static_cast<size_t>(n) + i]);
            highest = std::max(highest, id[i]);
        }
        if (highest >= std::min(ids, kPictureTable)) [[unlikely]]
            return false;
#pragma GCC unroll 6
        for (size_t i = 0; i < id.size(); ++i) {
            const int rank = ranks[id[i]];
            cards[i] = {kPictures[id[i]], rank, pointOf(rank)};
        }
        return true;
    }

    // Any other hand, near the end of the order or with odd ids: card by
    // card, a card outside the tables read as missing.
    void readEach(int n, SixCards& cards) const
    {
#pragma GCC unroll 6
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i] = at(n + static_cast<int>(i));
    }
};

// Every hand's outcome, looked up by the two-card totals and the points of
// the next two cards (10,000 cases): one load instead of the rules' chain
// of decisions on every hand. Packed in 14 bits: the totals in bits 0-3 and
// 4-7, the Player's and the Banker's natural and draw in bits 8-11, and the
// result ('T', 'P', 'B' as 0, 1, 2) in bits 12-13.
struct PackedOutcome {
    uint16_t bits;

    int playerTotal() const { return bits & 15; }
    int bankerTotal() const { return bits >> 4 & 15; }
    bool playerNatural() const { return bits >> 8 & 1; }
    bool bankerNatural() const { return bits >> 9 & 1; }
    bool playerDrew() const { return bits >> 10 & 1; }
    bool bankerDrew() const { return bits >> 11 & 1; }
    char result() const { return "TPB"[bits >> 12]; }
};

constexpr std::array<PackedOutcome, 10000> kOutcomes = [] {
    std::array<PackedOutcome, 10000> outcomes{};
    for (int i = 0; i < 10000; ++i) {
        const rules::HandOutcome hand = rules::handOutcome(i / 1000, i / 100 % 10, i / 10 % 10, i % 10);
        const int result = hand.playerTotal > hand.bankerTotal ? 1 : hand.bankerTotal > hand.playerTotal ? 2 : 0;
        outcomes[static_cast<size_t>(i)].bits = static_cast<uint16_t>(
            hand.playerTotal | hand.bankerTotal << 4 | hand.playerNatural << 8 | hand.bankerNatural << 9 |
            hand.playerDrew << 10 | hand.bankerDrew << 11 | result << 12);
    }
    return outcomes;
}();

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
[[gnu::noinline]] void listHand(GameState& state, size_t slot, int n, int count)
{
    const auto& order = state.gShoeOrder[slot];
    const auto& ranks = state.gShoeRank[slot];
    for (int p = n; p < n + count; ++p) {
        const int16_t id = order[static_cast<size_t>(p)];
        detail::listAndTally(state, id, ranks[static_cast<uint16_t>(id)], {});
    }
}

// Deals the hand of the six cards read from position n on. AllPresent: all
// six are known to be inside the tables, so no card needs its own test.
template <bool AllPresent>
[[gnu::always_inline]] inline void dealCards(GameState& state, int16_t s, int n, const SixCards& cards)
{
    const auto slot = static_cast<size_t>(s);
    if (!AllPresent && !(cards[0].picture && cards[1].picture && cards[2].picture && cards[3].picture))
        throwSubscriptOutOfRange();
    const DealtCard& player1 = cards[0];
    const DealtCard& banker1 = cards[1];
    const DealtCard& player2 = cards[2];
    const DealtCard& banker2 = cards[3];
    const DealtCard& fifth = cards[4];
    const DealtCard& sixth = cards[5];

    const int playerTwoCards = rules::addPoints(player1.point, player2.point);
    const int bankerTwoCards = rules::addPoints(banker1.point, banker2.point);
    const PackedOutcome hand =
        kOutcomes[static_cast<size_t>(playerTwoCards * 1000 + bankerTwoCards * 100 + fifth.point * 10 + sixth.point)];
    const bool playerDrew = hand.playerDrew();
    const bool bankerDrew = hand.bankerDrew();
    // The Banker's third card is the fifth when the Player stood, else the sixth.
    const int bankerThirdPicture = either(playerDrew, sixth.picture, fifth.picture);
    const int bankerThirdRank = either(playerDrew, sixth.rank, fifth.rank);
    if (!AllPresent && ((playerDrew && fifth.picture == 0) || (bankerDrew && bankerThirdPicture == 0))) [[unlikely]]
        throwSubscriptOutOfRange();

    auto small = [](int value) { return static_cast<int16_t>(value); };
    state.gPlayerDrew3[slot] = playerDrew;
    state.gBankerDrew3[slot] = bankerDrew;
    state.gPlayerCard1Number[slot] = small(player1.picture);
    state.gPlayerCard1Rank[slot] = small(player1.rank);
    state.gPlayerCard2Number[slot] = small(player2.picture);
    state.gPlayerCard2Rank[slot] = small(player2.rank);
    state.gPlayerTwoCardTotal[slot] = small(playerTwoCards);
    state.gBankerCard1Number[slot] = small(banker1.picture);
    state.gBankerCard1Rank[slot] = small(banker1.rank);
    state.gBankerCard2Number[slot] = small(banker2.picture);
    state.gBankerCard2Rank[slot] = small(banker2.rank);
    state.gBankerTwoCardTotal[slot] = small(bankerTwoCards);
    // A side that stands keeps the third card of an earlier hand.
    state.gPlayerCard3Number[slot] = small(either(playerDrew, fifth.picture, state.gPlayerCard3Number[slot]));
    state.gPlayerCard3Rank[slot] = small(either(playerDrew, fifth.rank, state.gPlayerCard3Rank[slot]));
    state.gBankerCard3Number[slot] = small(either(bankerDrew, bankerThirdPicture, state.gBankerCard3Number[slot]));
    state.gBankerCard3Rank[slot] = small(either(bankerDrew, bankerThirdRank, state.gBankerCard3Rank[slot]));
    state.gPlayerNatural[slot] = hand.playerNatural();
    state.gBankerNatural[slot] = hand.bankerNatural();
    state.gPlayerHandTotal[slot] = small(hand.playerTotal());
    state.gBankerHandTotal[slot] = small(hand.bankerTotal());
    setResult(state.gLastResult[slot], hand.result());

    const int dealt = 4 + playerDrew + bankerDrew;
    if (s == 0)
        listHand(state, slot, n, dealt);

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

// The hand near the end of the order or with odd ids, card by card; apart,
// so that the usual hand keeps its cards in registers.
[[gnu::noinline]] void dealCheckedCards(GameState& state, int16_t s, const ShoeTables& shoe, int n)
{
    SixCards cards;
    shoe.readEach(n, cards);
    dealCards<false>(state, s, n, cards);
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
    SixCards cards;
    if (shoe.readAllSix(n, cards)) [[likely]]
        dealCards<true>(state, s, n, cards);
    else
        dealCheckedCards(state, s, shoe, n);
}

} // namespace

void ZNEW_DealHand(GameState& state, int16_t shoe)
{
    withProcedureReport("ZNEW_DealHand", [&] { dealHand(state, shoe); });
}

} // namespace engine
