#include "DealtCards.h"

#include "CardIdentity.h"
#include "Engine.h"
#include "ProcedureReport.h"

namespace engine::detail {

void listAndTally(GameState& state, int16_t id, int16_t rank, std::string_view marker)
{
    // Naming the card sets gLastSuit, from which the tally takes its column.
    const int suit = card::suitIndex(id);
    if (suit >= 0 && suit < 4)
        state.gLastSuit = static_cast<int16_t>(suit + 1);

    EngineHooks& hooks = *state.hooks;
    hooks.addListLine(card::dealtCardLine(rank, suit, marker));
    hooks.showListLine(hooks.listCount() - 1);

    if (rank < 1 || rank > 13 || state.gLastSuit < 1 || state.gLastSuit > 4)
        throwSubscriptOutOfRange();
    auto& row = state.gCardsDealtCount[static_cast<size_t>(rank - 1)];
    if (!row)
        row.emplace();  // never shuffled: the cell counts from empty
    ++row->suits[static_cast<size_t>(state.gLastSuit - 1)];
}

} // namespace engine::detail

namespace engine {

void listUndealtCards(GameState& state)
{
    constexpr int16_t listed = 0;  // the shoe the list and the tally follow
    for (int p = state.gShoeNextPos[listed]; p <= state.gShoeLastPos[listed]; ++p) {
        const int16_t id = state.gShoeOrder[listed].at(static_cast<size_t>(p));
        detail::listAndTally(state, id, state.gShoeRank[listed].at(static_cast<size_t>(id)), "<-End");
        state.hooks->setProgressValue(p);
    }
    if (state.gShowCardsDealtCount)
        state.hooks->countChanged();
}

} // namespace engine
