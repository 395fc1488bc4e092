// A new shoe in one slot: rank table, order, burn, listing and tally.

#include "DealtCards.h"
#include "Engine.h"
#include "ProcedureReport.h"
#include "ShuffleRandom.h"

#include <algorithm>
#include <cstdint>
#include <span>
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

// The shuffle's two loops stand out of line: inlined into one function, the
// generator's four words and the loops' own values do not all fit in
// registers, and every card pays for the spills.

// 8. Every id in the order, not yet taken, and the rank table.
[[gnu::noinline]] void buildRankTable(std::span<int16_t> order, std::span<int16_t> ranks, EngineHooks& hooks)
{
    int16_t rank = 1;  // 1 to 13, then 1 again
    for (size_t id = 0; id < order.size(); ++id) {
        order[id] = static_cast<int16_t>(id);
        ranks[id] = rank;
        rank = rank == 13 ? int16_t{1} : static_cast<int16_t>(rank + 1);
        hooks.pumpEvents();
    }
}

// 9. Each position takes one of the ids not yet taken, all equally likely;
// those stand at the position and after it. Gives back the generator as it
// then stands.
[[gnu::noinline]] ShuffleRandom orderCards(std::span<int16_t> order, ShuffleRandom random, EngineHooks& hooks)
{
    for (size_t p = 0; p < order.size(); ++p) {
        const size_t chosen = p + random.below(static_cast<uint32_t>(order.size() - p));
        std::swap(order[p], order[chosen]);
        hooks.pumpEvents();
    }
    return random;
}

void shuffleSlot(GameState& state, int16_t s)
{
    if (s < 0 || s >= kShoeSlots)
        throwSubscriptOutOfRange();
    const auto slot = static_cast<size_t>(s);

    // 1 and 2.
    resetFollowingMarkCards(state, s);
    state.gShoePlayerBlue[slot] = state.gPlayerBlue;

    // 3.
    const int last = state.gDecksPerShoe[slot] * 52 - 1;
    if (last > INT16_MAX)
        throw std::overflow_error("Overflow");
    state.gShoeLastPos[slot] = static_cast<int16_t>(last);
    if (last < 0)
        throwSubscriptOutOfRange();  // no decks: no card to burn
    const auto cards = static_cast<size_t>(last + 1);

    // 4. Every row takes the new size, keeping what it held as far as it fits.
    for (auto& row : state.gShoeOrder)
        row.resize(cards);
    for (auto& row : state.gShoeRank)
        row.resize(cards);

    // 5 and 6.
    if (s == state.gCurrentShoe)
        state.hooks->setProgressMax(last);
    if (s == 0)
        prcClearCardsDealtCount(state);

    // 7.
    ShuffleRandom random = generatorFor(state);

    // 8 and 9. The event loop runs between the cards; the table stays locked
    // meanwhile, so nothing resizes the rows.
    const std::span<int16_t> order = state.gShoeOrder[slot];
    const std::span<int16_t> ranks = state.gShoeRank[slot];
    buildRankTable(order, ranks, *state.hooks);
    random = orderCards(order, random, *state.hooks);
    if (state.shuffleSeed)
        state.shuffleStream = random.state();

    // 10. The first card and as many more as its rank, tens and faces 10.
    const int16_t burn = std::min<int16_t>(ranks[static_cast<size_t>(order[0])], 10);

    // 11.
    if (s == 0) {
        state.hooks->clearList();
        for (int p = 0; p <= burn; ++p) {
            const int16_t id = order[static_cast<size_t>(p)];
            detail::listAndTally(state, id, ranks[static_cast<size_t>(id)], "<-Burnt");
        }
        if (state.gShowCardsDealtCount)
            state.hooks->countChanged();
    }

    // 12 and 13.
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
