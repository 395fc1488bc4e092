// One punto banco hand from a shuffled shoe. The cards the hand takes are
// read and its draws decided first, so that a hand that would read past the
// shoe writes nothing; then the hand is recorded, listed and cut.

#include "CardIdentity.h"
#include "DealtCards.h"
#include "DrawingRules.h"
#include "Engine.h"
#include "ProcedureReport.h"

#include <span>

namespace engine {

namespace {

struct Card {
    int16_t id = 0;
    int16_t rank = 0;
    int point = 0;
};

// The card at position p of an order. A position outside the order, or an
// id outside the rank table, is a subscript out of range.
inline Card cardAt(std::span<const int16_t> order, std::span<const int16_t> ranks, int p)
{
    if (p < 0 || static_cast<size_t>(p) >= order.size())
        throwSubscriptOutOfRange();
    const int16_t id = order[static_cast<size_t>(p)];
    if (id < 0 || static_cast<size_t>(id) >= ranks.size())
        throwSubscriptOutOfRange();
    const int16_t rank = ranks[static_cast<size_t>(id)];
    return {id, rank, rules::point(rank)};
}

void listCard(GameState& state, const Card& card)
{
    detail::listAndTally(state, card.id, card.rank, {});
}

void dealHand(GameState& state, int16_t s)
{
    if (s < 0 || s >= kShoeSlots)
        throwSubscriptOutOfRange();
    const auto slot = static_cast<size_t>(s);

    // 1. An ended shoe deals nothing.
    if (state.gShoeEnded[slot])
        return;
    int n = state.gShoeNextPos[slot];
    const std::span<const int16_t> order = state.gShoeOrder[slot];
    const std::span<const int16_t> ranks = state.gShoeRank[slot];

    // 3. Player, Banker, Player, Banker, and the two-card totals.
    const Card player1 = cardAt(order, ranks, n);
    const Card banker1 = cardAt(order, ranks, n + 1);
    const Card player2 = cardAt(order, ranks, n + 2);
    const Card banker2 = cardAt(order, ranks, n + 3);
    const int playerTwoCards = rules::addPoints(player1.point, player2.point);
    const int bankerTwoCards = rules::addPoints(banker1.point, banker2.point);

    // 8 and 9. A natural, or both sides on 6 or 7: no more cards.
    const bool playerNatural = rules::isNatural(playerTwoCards);
    const bool bankerNatural = rules::isNatural(bankerTwoCards);
    const bool twoCardsOnly = playerNatural || bankerNatural || rules::bothStand(playerTwoCards, bankerTwoCards);

    // 10. The Player's third card; its point counts 0 when the Player stands.
    const bool playerDrew = !twoCardsOnly && rules::playerDraws(playerTwoCards);
    Card player3;
    if (playerDrew)
        player3 = cardAt(order, ranks, n + 4);

    // 11. The Banker's third card, by the Banker's drawing table.
    const bool bankerDrew = !twoCardsOnly && rules::bankerDraws(bankerTwoCards, playerDrew, player3.point);
    Card banker3;
    if (bankerDrew)
        banker3 = cardAt(order, ranks, n + (playerDrew ? 5 : 4));

    // Every card of the hand is there: record it.
    // 2.
    state.gPlayerDrew3[slot] = false;
    state.gBankerDrew3[slot] = false;

    // 4.
    state.gPlayerCard1Number[slot] = card::pictureNumber(player1.id);
    state.gPlayerCard1Rank[slot] = player1.rank;
    state.gPlayerCard2Number[slot] = card::pictureNumber(player2.id);
    state.gPlayerCard2Rank[slot] = player2.rank;
    state.gPlayerTwoCardTotal[slot] = static_cast<int16_t>(playerTwoCards);
    state.gBankerCard1Number[slot] = card::pictureNumber(banker1.id);
    state.gBankerCard1Rank[slot] = banker1.rank;
    state.gBankerCard2Number[slot] = card::pictureNumber(banker2.id);
    state.gBankerCard2Rank[slot] = banker2.rank;
    state.gBankerTwoCardTotal[slot] = static_cast<int16_t>(bankerTwoCards);

    // 6 and 7.
    n += 4;
    state.gPlayerNatural[slot] = playerNatural;
    state.gBankerNatural[slot] = bankerNatural;

    // 10. A side that stands keeps the third card of an earlier hand.
    int playerTotal = playerTwoCards;
    if (playerDrew) {
        playerTotal = rules::addPoints(playerTwoCards, player3.point);
        state.gPlayerCard3Number[slot] = card::pictureNumber(player3.id);
        state.gPlayerCard3Rank[slot] = player3.rank;
        ++n;
        state.gPlayerDrew3[slot] = true;
    }

    // 11.
    int bankerTotal = bankerTwoCards;
    if (bankerDrew) {
        bankerTotal = rules::addPoints(bankerTwoCards, banker3.point);
        state.gBankerCard3Number[slot] = card::pictureNumber(banker3.id);
        state.gBankerCard3Rank[slot] = banker3.rank;
        ++n;
        state.gBankerDrew3[slot] = true;
    }
    state.gPlayerHandTotal[slot] = static_cast<int16_t>(playerTotal);
    state.gBankerHandTotal[slot] = static_cast<int16_t>(bankerTotal);
    state.gShoeNextPos[slot] = static_cast<int16_t>(n);

    // 5, with the third cards of 10 and 11: the table's shoe lists and
    // tallies the hand's cards in shoe order.
    if (s == 0) {
        listCard(state, player1);
        listCard(state, banker1);
        listCard(state, player2);
        listCard(state, banker2);
        if (playerDrew)
            listCard(state, player3);
        if (bankerDrew)
            listCard(state, banker3);
    }

    // 12. The winner.
    state.gLastResult[slot] = playerTotal > bankerTotal ? 'P' : bankerTotal > playerTotal ? 'B' : 'T';

    // 13. The cut: the hand that reaches it is followed by exactly one more.
    if (state.gShoeLastHand[slot])
        state.gShoeEnded[slot] = true;
    if (n > state.gShoeLastPos[slot] - 13)
        state.gShoeLastHand[slot] = true;

    // 14 and 15.
    if (s == 0 && state.gShowCardsDealtCount)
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
