// One punto banco hand from a shuffled shoe. The draw is worked out from the
// six cards that could take part, without branching on the cards, so that
// long runs of hands do not stall on the branch predictor.

#include "CardIdentity.h"
#include "DealtCards.h"
#include "DrawingRules.h"
#include "Engine.h"
#include "ProcedureReport.h"

namespace engine {

namespace {

struct DealtCard {
    int16_t id = 0;
    int16_t rank = 0;
    int16_t point = 0;
    bool present = false;  // the position and the id lie within the slot's tables
};

constexpr int16_t kPoints[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0};

inline DealtCard peek(const std::vector<int16_t>& order, const std::vector<int16_t>& ranks, int p)
{
    DealtCard card;
    if (p < 0 || static_cast<size_t>(p) >= order.size())
        return card;
    card.id = order[static_cast<size_t>(p)];
    // Unsigned, so that a negative id fails the same test.
    if (static_cast<uint16_t>(card.id) >= ranks.size())
        return card;
    card.rank = ranks[static_cast<size_t>(card.id)];
    card.point = static_cast<uint16_t>(card.rank) < 14 ? kPoints[card.rank] : int16_t{0};
    card.present = true;
    return card;
}

// The picture number of an id known to be valid (not negative).
inline int16_t picture(int16_t id)
{
    return static_cast<int16_t>(static_cast<uint16_t>(id) % 52 + 1);
}

inline DealtCard taken(const DealtCard& card)
{
    if (!card.present)
        throwSubscriptOutOfRange();
    return card;
}

void setResult(std::string& result, char winner)
{
    if (result.size() == 1)
        result[0] = winner;  // keeps the hand free of allocations
    else
        result.assign(1, winner);
}

void dealHand(GameState& state, int16_t s)
{
    if (s < 0 || s >= kShoeSlots)
        throwSubscriptOutOfRange();
    const auto slot = static_cast<size_t>(s);
    if (state.gShoeEnded[slot])
        return;

    const auto& order = state.gShoeOrder[slot];
    const auto& ranks = state.gShoeRank[slot];
    int n = state.gShoeNextPos[slot];
    // Player, Banker, Player, Banker, then the third cards in turn.
    const DealtCard player1 = taken(peek(order, ranks, n));
    const DealtCard banker1 = taken(peek(order, ranks, n + 1));
    const DealtCard player2 = taken(peek(order, ranks, n + 2));
    const DealtCard banker2 = taken(peek(order, ranks, n + 3));
    const DealtCard fifth = peek(order, ranks, n + 4);
    const DealtCard sixth = peek(order, ranks, n + 5);

    const int16_t playerTwoCards = rules::addPoints(player1.point, player2.point);
    const int16_t bankerTwoCards = rules::addPoints(banker1.point, banker2.point);

    const bool natural = rules::isNatural(playerTwoCards) || rules::isNatural(bankerTwoCards);
    const bool bothStand = playerTwoCards >= 6 && bankerTwoCards >= 6;  // 6 or 7, no natural
    const bool drawing = !natural && !bothStand;
    const bool playerDrew = drawing && rules::playerDraws(playerTwoCards);
    const int16_t p3 = playerDrew ? fifth.point : int16_t{0};
    const bool bankerDrew = drawing && rules::bankerDraws(bankerTwoCards, playerDrew, p3);
    const DealtCard& bankerThird = playerDrew ? sixth : fifth;
    if ((playerDrew && !fifth.present) || (bankerDrew && !bankerThird.present))
        throwSubscriptOutOfRange();

    const int16_t playerTotal = rules::addPoints(playerTwoCards, p3);
    const int16_t bankerTotal = rules::addPoints(bankerTwoCards, bankerDrew ? bankerThird.point : int16_t{0});

    state.gPlayerDrew3[slot] = playerDrew;
    state.gBankerDrew3[slot] = bankerDrew;
    state.gPlayerCard1Number[slot] = picture(player1.id);
    state.gPlayerCard1Rank[slot] = player1.rank;
    state.gPlayerCard2Number[slot] = picture(player2.id);
    state.gPlayerCard2Rank[slot] = player2.rank;
    state.gPlayerTwoCardTotal[slot] = playerTwoCards;
    state.gBankerCard1Number[slot] = picture(banker1.id);
    state.gBankerCard1Rank[slot] = banker1.rank;
    state.gBankerCard2Number[slot] = picture(banker2.id);
    state.gBankerCard2Rank[slot] = banker2.rank;
    state.gBankerTwoCardTotal[slot] = bankerTwoCards;
    // A side that stands keeps the third card of an earlier hand.
    state.gPlayerCard3Number[slot] = playerDrew ? picture(fifth.id) : state.gPlayerCard3Number[slot];
    state.gPlayerCard3Rank[slot] = playerDrew ? fifth.rank : state.gPlayerCard3Rank[slot];
    state.gBankerCard3Number[slot] = bankerDrew ? picture(bankerThird.id) : state.gBankerCard3Number[slot];
    state.gBankerCard3Rank[slot] = bankerDrew ? bankerThird.rank : state.gBankerCard3Rank[slot];
    state.gPlayerNatural[slot] = natural && rules::isNatural(playerTwoCards);
    state.gBankerNatural[slot] = natural && rules::isNatural(bankerTwoCards);
    state.gPlayerHandTotal[slot] = playerTotal;
    state.gBankerHandTotal[slot] = bankerTotal;
    setResult(state.gLastResult[slot], playerTotal > bankerTotal ? 'P' : bankerTotal > playerTotal ? 'B' : 'T');

    const bool listed = s == 0;
    if (listed) {
        // In the order the cards left the shoe.
        for (const DealtCard* c : {&player1, &banker1, &player2, &banker2})
            detail::listAndTally(state, c->id, c->rank, {});
        if (playerDrew)
            detail::listAndTally(state, fifth.id, fifth.rank, {});
        if (bankerDrew)
            detail::listAndTally(state, bankerThird.id, bankerThird.rank, {});
    }

    n += 4 + playerDrew + bankerDrew;
    state.gShoeNextPos[slot] = static_cast<int16_t>(n);
    // The cut: the hand that reaches it is followed by exactly one more.
    state.gShoeEnded[slot] = state.gShoeLastHand[slot];
    state.gShoeLastHand[slot] = state.gShoeLastHand[slot] || n > state.gShoeLastPos[slot] - 13;

    if (listed && state.gShowCardsDealtCount)
        state.hooks->countChanged();
    if (s == state.gCurrentShoe)
        state.hooks->setProgressValue(n);
}

} // namespace

void ZNEW_DealHand(GameState& state, int16_t shoe)
{
    withProcedureReport("ZNEW_DealHand", [&] { dealHand(state, shoe); });
}

} // namespace engine
