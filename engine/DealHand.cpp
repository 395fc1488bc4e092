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

// The picture (1 to 52) of an id read from the order as unsigned.
constexpr int pictureOf(unsigned id)
{
    return static_cast<int>(id % 52 + 1);
}

// The pictures of the ids of shoes of up to eight decks, to look up.
constexpr size_t kPictureTable = 8 * 52;
constexpr std::array<int16_t, kPictureTable> kPictures = [] {
    std::array<int16_t, kPictureTable> pictures{};
    for (size_t id = 0; id < pictures.size(); ++id)
        pictures[id] = static_cast<int16_t>(pictureOf(static_cast<unsigned>(id)));
    return pictures;
}();

// a where on is true, else b, without a branch: left to itself the compiler
// branches on these, and whether a side draws is a coin toss.
inline int either(bool on, int a, int b)
{
#if defined(__GNUC__) && defined(__x86_64__)
    asm("test %[on], %[on]\n\tcmovnz %[a], %[b]" : [b] "+r"(b) : [a] "r"(a), [on] "q"(on) : "cc");
    return b;
#else
    return b ^ ((a ^ b) & -static_cast<int>(on));
#endif
}

// 1 to 9 count as they are; 10, the faces and anything outside 1..13 nothing.
constexpr int pointOf(int rank)
{
    return rank & -static_cast<int>(static_cast<unsigned>(rank) <= 9);
}

// Points of ranks 0..15, and two-card totals by the pair of ranks (the
// first in the high four bits): looked up, for the usual hand.
constexpr size_t kRankRange = 16;
constexpr std::array<uint8_t, kRankRange> kPoints = [] {
    std::array<uint8_t, kRankRange> points{};
    for (size_t rank = 0; rank < points.size(); ++rank)
        points[rank] = static_cast<uint8_t>(pointOf(static_cast<int>(rank)));
    return points;
}();
constexpr std::array<uint8_t, kRankRange * kRankRange> kTwoCardTotals = [] {
    std::array<uint8_t, kRankRange * kRankRange> totals{};
    for (size_t pair = 0; pair < totals.size(); ++pair)
        totals[pair] = static_cast<uint8_t>(rules::addPoints(kPoints[pair / kRankRange], kPoints[pair % kRankRange]));
    return totals;
}();

// The cards of the usual hand: the six ids from the position on, all known to
// lie inside the rank and picture tables and their ranks inside 0..15, so no
// card needs its own test.
struct PresentCards {
    static constexpr bool kChecked = false;
    std::array<unsigned, 6> id;
    std::array<unsigned, 6> ranks;

    int picture(size_t i) const { return kPictures[id[i]]; }
    int rank(size_t i) const { return static_cast<int>(ranks[i]); }
    int point(size_t i) const { return kPoints[ranks[i]]; }
    int twoCardTotal(size_t i, size_t j) const { return kTwoCardTotals[ranks[i] * kRankRange + ranks[j]]; }
};

// Any other hand, near the end of the order or with odd ids: card by card,
// a card outside the tables read as missing (picture 0, rank 0).
struct CheckedCards {
    static constexpr bool kChecked = true;
    std::array<int, 6> pictures{};
    std::array<int, 6> ranks{};

    CheckedCards(const std::vector<int16_t>& order, const std::vector<int16_t>& rankRow, int n)
    {
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Unsigned, so that a negative position or id fails the same test.
            const auto p = static_cast<size_t>(n + static_cast<int>(i));
            if (p >= order.size())
                continue;
            const unsigned id = static_cast<uint16_t>(order[p]);
            if (id >= rankRow.size())
                continue;
            pictures[i] = pictureOf(id);
            ranks[i] = rankRow[id];
        }
    }

    int picture(size_t i) const { return pictures[i]; }
    int rank(size_t i) const { return ranks[i]; }
    int point(size_t i) const { return pointOf(ranks[i]); }
    int twoCardTotal(size_t i, size_t j) const { return rules::addPoints(point(i), point(j)); }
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

// Deals the hand of the six cards from position n on: Player, Banker,
// Player, Banker, then the two that may be drawn.
template <typename Cards>
[[gnu::always_inline]] inline void dealCards(GameState& state, int16_t s, int n, const Cards& cards)
{
    const auto slot = static_cast<size_t>(s);
    const int playerTwoCards = cards.twoCardTotal(0, 2);
    const int bankerTwoCards = cards.twoCardTotal(1, 3);
    const PackedOutcome hand =
        kOutcomes[static_cast<size_t>(playerTwoCards * 1000 + bankerTwoCards * 100 + cards.point(4) * 10 + cards.point(5))];
    if constexpr (Cards::kChecked) {
        // Nothing is written for a hand with a card missing.
        const bool missingThird = hand.playerDrew() ? cards.picture(4) == 0 || (hand.bankerDrew() && cards.picture(5) == 0)
                                                    : hand.bankerDrew() && cards.picture(4) == 0;
        if (!(cards.picture(0) && cards.picture(1) && cards.picture(2) && cards.picture(3)) || missingThird)
            throwSubscriptOutOfRange();
    }

    // The four cards every hand has first, which frees their registers.
    auto small = [](int value) { return static_cast<int16_t>(value); };
    state.gPlayerCard1Number[slot] = small(cards.picture(0));
    state.gPlayerCard1Rank[slot] = small(cards.rank(0));
    state.gBankerCard1Number[slot] = small(cards.picture(1));
    state.gBankerCard1Rank[slot] = small(cards.rank(1));
    state.gPlayerCard2Number[slot] = small(cards.picture(2));
    state.gPlayerCard2Rank[slot] = small(cards.rank(2));
    state.gBankerCard2Number[slot] = small(cards.picture(3));
    state.gBankerCard2Rank[slot] = small(cards.rank(3));
    state.gPlayerTwoCardTotal[slot] = small(playerTwoCards);
    state.gBankerTwoCardTotal[slot] = small(bankerTwoCards);

    const bool playerDrew = hand.playerDrew();
    const bool bankerDrew = hand.bankerDrew();
    // The Banker's third card is the fifth when the Player stood, else the sixth.
    const int bankerThirdPicture = either(playerDrew, cards.picture(5), cards.picture(4));
    const int bankerThirdRank = either(playerDrew, cards.rank(5), cards.rank(4));
    state.gPlayerDrew3[slot] = playerDrew;
    state.gBankerDrew3[slot] = bankerDrew;
    // A side that stands keeps the third card of an earlier hand.
    state.gPlayerCard3Number[slot] = small(either(playerDrew, cards.picture(4), state.gPlayerCard3Number[slot]));
    state.gPlayerCard3Rank[slot] = small(either(playerDrew, cards.rank(4), state.gPlayerCard3Rank[slot]));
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

// The hand near the end of the order or with odd ids; apart, so that the
// usual hand keeps its cards in registers.
[[gnu::noinline]] void dealCheckedCards(GameState& state, int16_t s, int n)
{
    const auto slot = static_cast<size_t>(s);
    dealCards(state, s, n, CheckedCards(state.gShoeOrder[slot], state.gShoeRank[slot], n));
}

void dealHand(GameState& state, int16_t s)
{
    if (s < 0 || s >= kShoeSlots)
        throwSubscriptOutOfRange();
    const auto slot = static_cast<size_t>(s);
    if (state.gShoeEnded[slot])
        return;

    // The usual hand: all six positions inside the order, all six ids inside
    // the rank and picture tables and all six ranks inside 0..15, tested once
    // for the lot.
    const auto& order = state.gShoeOrder[slot];
    const auto& ranks = state.gShoeRank[slot];
    const int n = state.gShoeNextPos[slot];
    if (n >= 0 && static_cast<size_t>(n) + 6 <= order.size()) [[likely]] {
        PresentCards cards;
        unsigned highest = 0;
#pragma GCC unroll 6
        for (size_t i = 0; i < cards.id.size(); ++i) {
            cards.id[i] = static_cast<uint16_t>(order[static_cast<size_t>(n) + i]);
            highest = std::max(highest, cards.id[i]);
        }
        if (highest < std::min(ranks.size(), kPictureTable)) [[likely]] {
            unsigned rankBits = 0;
#pragma GCC unroll 6
            for (size_t i = 0; i < cards.ranks.size(); ++i) {
                cards.ranks[i] = static_cast<uint16_t>(ranks[cards.id[i]]);
                rankBits |= cards.ranks[i];
            }
            if (rankBits < kRankRange) [[likely]] {
                dealCards(state, s, n, cards);
                return;
            }
        }
    }
    dealCheckedCards(state, s, n);
}

} // namespace

void ZNEW_DealHand(GameState& state, int16_t shoe)
{
    withProcedureReport("ZNEW_DealHand", [&] { dealHand(state, shoe); });
}

} // namespace engine
