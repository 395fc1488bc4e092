// One punto banco hand from a shuffled shoe. The draw is worked out from the
// six cards that could take part, choosing rather than branching on the
// cards, so that long runs of hands do not stall on the branch predictor.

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

// 1 to 9 count as they are; 10, the faces and anything outside 1..13 nothing.
inline int16_t pointOf(int16_t rank)
{
    return static_cast<uint16_t>(rank) <= 9 ? rank : int16_t{0};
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
        DealtCard card;
        // Unsigned, so that a negative position or id fails the same test.
        if (static_cast<size_t>(p) >= positions)
            return card;
        card.id = order[p];
        if (static_cast<uint16_t>(card.id) >= ids)
            return card;
        card.rank = ranks[static_cast<uint16_t>(card.id)];
        card.point = pointOf(card.rank);
        card.present = true;
        return card;
    }
};

// The picture number of an id known to be valid (not negative).
inline int16_t picture(int16_t id)
{
    return static_cast<int16_t>(static_cast<uint16_t>(id) % 52 + 1);
}

void setResult(std::string& result, char winner)
{
    if (result.size() == 1)
        result[0] = winner;  // keeps the hand free of allocations
    else
        result.assign(1, winner);
}

// Lists and tallies the cards of a hand of the table's shoe; kept apart so
// the deal of another slot makes no calls.
[[gnu::noinline]] void listHand(GameState& state, const DealtCard (&dealt)[6], int count)
{
    for (int i = 0; i < count; ++i)
        detail::listAndTally(state, dealt[i].id, dealt[i].rank, {});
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
    if (!(player1.present && banker1.present && player2.present && banker2.present))
        throwSubscriptOutOfRange();

    const int16_t playerTwoCards = rules::addPoints(player1.point, player2.point);
    const int16_t bankerTwoCards = rules::addPoints(banker1.point, banker2.point);

    const bool playerNatural = rules::isNatural(playerTwoCards);
    const bool bankerNatural = rules::isNatural(bankerTwoCards);
    const bool bothStand = playerTwoCards >= 6 && bankerTwoCards >= 6;  // 6 or 7, no natural
    const bool drawing = !(playerNatural | bankerNatural | bothStand);
    const bool playerDrew = drawing & rules::playerDraws(playerTwoCards);
    const int16_t p3 = playerDrew ? fifth.point : int16_t{0};
    const bool bankerDrew = drawing & rules::bankerDraws(bankerTwoCards, playerDrew, p3);
    const DealtCard bankerThird = playerDrew ? sixth : fifth;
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
    state.gPlayerNatural[slot] = playerNatural;
    state.gBankerNatural[slot] = bankerNatural;
    state.gPlayerHandTotal[slot] = playerTotal;
    state.gBankerHandTotal[slot] = bankerTotal;
    setResult(state.gLastResult[slot], playerTotal > bankerTotal ? 'P' : bankerTotal > playerTotal ? 'B' : 'T');

    const int dealt = 4 + playerDrew + bankerDrew;
    if (s == 0) {
        // In the order the cards left the shoe.
        const DealtCard inOrder[6] = {player1, banker1, player2, banker2, playerDrew ? fifth : bankerThird, bankerThird};
        listHand(state, inOrder, dealt);
    }

    const int next = n + dealt;
    state.gShoeNextPos[slot] = static_cast<int16_t>(next);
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
