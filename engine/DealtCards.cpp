#include "DealtCards.h"

#include "CardIdentity.h"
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
