// A new shoe in one slot: rank table, order, burn, listing and tally.

#include "CardIdentity.h"
#include "DealtCards.h"
#include "Engine.h"
#include "ProcedureReport.h"
#include "ShuffleRandom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Seeded shoes draw from one generator that goes on from shuffle to shuffle;
// otherwise every shuffle starts a fresh one from entropy and the clock.
ShuffleRandom generatorFor(GameState& state)
{
    if (!state.shuffleSeed)
        return ShuffleRandom::fromEntropy();
    if (state.shuffleStreamSeed != state.shuffleSeed) {
        state.shuffleStream = ShuffleRandom(*state.shuffleSeed).state();
        state.shuffleStreamSeed = state.shuffleSeed;
    }
    return ShuffleRandom(state.shuffleStream);
}

void resetFollowingMarkCards(GameState& state, int16_t s)
{
    for (size_t i = 0; i < kShoeSlots; ++i) {
        if (state.gMarkCardShoe[i] != s)
            continue;
        state.hooks->clearMarkCard(static_cast<int16_t>(i));
        // After the clearing, which takes gShoeShuffled down.
        state.gShoeLastHand[i] = false;
        state.gShoeEnded[i] = false;
        state.gShoeShuffled[i] = true;
        state.gHandsDealt[i] = 0;
        state.gMarkCardTotal[i] = 0;
        state.gMarkCardRun[i] = 0;
        state.gMarkCardColumn[i] = 0;
        state.gMarkCardColumnTies[i] = 0;
        state.gMarkCardTotalShown[i] = false;
    }
}

// The ids and their ranks for shoes of up to eight decks, to copy from.
constexpr size_t kTableCards = 8 * 52;
constexpr std::array<int16_t, kTableCards> kIds = [] {
    std::array<int16_t, kTableCards> ids{};
    for (size_t id = 0; id < ids.size(); ++id)
        ids[id] = static_cast<int16_t>(id);
    return ids;
}();
constexpr std::array<int16_t, kTableCards> kRanks = [] {
    std::array<int16_t, kTableCards> ranks{};
    for (size_t id = 0; id < ranks.size(); ++id)
        ranks[id] = static_cast<int16_t>(id % 13 + 1);
    return ranks;
}();

// Each position takes an id chosen uniformly among those not yet taken: the
// untaken ids stand at the position and after it, so the order row itself is
// the table of what is left. afterPosition runs once each position is taken.
template <typename AfterPosition>
void chooseIds(std::vector<int16_t>& order, size_t cards, ShuffleRandom& random, AfterPosition afterPosition)
{
    size_t p = 0;
    int16_t* at = nullptr;  // position p; at[k + d] is d places on from p + k
    auto take = [&](size_t k, uint32_t draw) {
        std::swap(at[k], at[k + draw]);
        afterPosition();
        at = order.data() + p;  // afresh after whatever that ran
    };
    while (p < cards) {
        at = order.data() + p;
        const size_t left = cards - p;
        if (left >= 6 && left <= ShuffleRandom::kBatchBoundMax) {
            // Six positions from one output, three from each half.
            const uint64_t bits = random.next();
            const auto high = random.belowDescending3(static_cast<uint32_t>(left), static_cast<uint32_t>(bits >> 32));
            take(0, high.first);
            take(1, high.second);
            take(2, high.third);
            const auto low = random.belowDescending3(static_cast<uint32_t>(left - 3), static_cast<uint32_t>(bits));
            take(3, low.first);
            take(4, low.second);
            take(5, low.third);
            p += 6;
        } else {
            take(0, random.below(static_cast<uint32_t>(left)));
            ++p;
        }
    }
}

// The rank table, then the order. With an event loop, it runs after every id
// and every position.
template <bool RunEvents>
void orderCards(GameState& state, size_t slot, size_t cards, ShuffleRandom& random)
{
    auto& order = state.gShoeOrder[slot];
    if constexpr (RunEvents) {
        int16_t rank = 1;
        for (size_t id = 0; id < cards; ++id) {
            state.gShoeOrder[slot][id] = static_cast<int16_t>(id);
            state.gShoeRank[slot][id] = rank;
            rank = rank == 13 ? int16_t{1} : static_cast<int16_t>(rank + 1);
            state.hooks->pumpEvents();
        }
        chooseIds(order, cards, random, [&state] { state.hooks->pumpEvents(); });
    } else {
        auto& ranks = state.gShoeRank[slot];
        const size_t copied = std::min(cards, kTableCards);
        std::copy_n(kIds.begin(), copied, order.begin());
        std::copy_n(kRanks.begin(), copied, ranks.begin());
        for (size_t id = copied; id < cards; ++id) {
            order[id] = static_cast<int16_t>(id);
            ranks[id] = static_cast<int16_t>(id % 13 + 1);
        }
        chooseIds(order, cards, random, [] {});
    }
}

void shuffleSlot(GameState& state, int16_t s)
{
    if (s < 0 || s >= kShoeSlots)
        throwSubscriptOutOfRange();
    const auto slot = static_cast<size_t>(s);

    resetFollowingMarkCards(state, s);
    state.gShoePlayerBlue[slot] = state.gPlayerBlue;

    const int last = state.gDecksPerShoe[slot] * 52 - 1;
    if (last > INT16_MAX)
        throw std::overflow_error("Overflow");
    state.gShoeLastPos[slot] = static_cast<int16_t>(last);
    if (last < 0)
        throwSubscriptOutOfRange();  // no decks: no card to burn
    const auto cards = static_cast<size_t>(last + 1);

    // Every row takes the new size, keeping what it held as far as it fits.
    for (auto& row : state.gShoeOrder)
        row.resize(cards);
    for (auto& row : state.gShoeRank)
        row.resize(cards);

    if (s == state.gCurrentShoe)
        state.hooks->setProgressMax(last);
    if (s == 0)
        prcClearCardsDealtCount(state);

    ShuffleRandom random = generatorFor(state);
    if (state.hooks->hasEventLoop())
        orderCards<true>(state, slot, cards, random);
    else
        orderCards<false>(state, slot, cards, random);

    if (state.shuffleSeed)
        state.shuffleStream = random.state();

    const auto& order = state.gShoeOrder[slot];
    const auto& ranks = state.gShoeRank[slot];
    const int16_t burn = std::min<int16_t>(ranks[static_cast<size_t>(order[0])], 10);

    if (s == 0) {
        state.hooks->clearList();
        for (int p = 0; p <= burn; ++p) {
            const int16_t id = order[static_cast<size_t>(p)];
            detail::listAndTally(state, id, ranks[static_cast<size_t>(id)], "<-Burnt");
        }
        if (state.gShowCardsDealtCount)
            state.hooks->countChanged();
    }

    state.gShoeNextPos[slot] = static_cast<int16_t>(burn + 1);
    if (s == state.gCurrentShoe)
        state.hooks->setProgressValue(state.gShoeNextPos[slot]);
}

} // namespace

void Shuffle(GameState& state, int16_t shoe)
{
    withProcedureReport("Shuffle", [&] { shuffleSlot(state, shoe); });
}

} // namespace engine
