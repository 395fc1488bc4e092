// Card identity: names, suits, picture numbers, the dealt-card line and the tally.

#include "CardIdentity.h"
#include "Engine.h"
#include "ProcedureReport.h"

namespace engine {

std::string CardSuite(GameState& state, int16_t id)
{
    return withProcedureReport("CardSuite", [&] {
        const int suit = card::suitIndex(id);
        // Id -13 gives suit -1: the text is empty and gLastSuit keeps its value.
        if (suit < 0 || suit > 3)
            return std::string();
        state.gLastSuit = static_cast<int16_t>(suit + 1);
        return std::string(card::kSuits[static_cast<size_t>(suit)]);
    });
}

std::string fncCardName(int16_t rank)
{
    return std::string(card::name(rank));
}

// Ids run on from deck to deck, starting at 0, so 0 and 52 both give 1 and 51 gives 52.
int16_t CardNumber1To52(int16_t id)
{
    return withProcedureReport("CardNumber1To52", [&] { return card::pictureNumber(id); });
}

void prcClearCardsDealtCount(GameState& state)
{
    for (int r = 0; r < 13; ++r) {
        auto& row = state.gCardsDealtCount[static_cast<size_t>(r)];
        // Only an absent row is created; an existing one is reset in place.
        if (!row)
            row.emplace();
        row->name = fncCardName(static_cast<int16_t>(r + 1));
        row->suits = {};
    }
}

std::string DealtCardLine(GameState& state, int16_t id, const std::string& marker)
{
    // Rank repeats every 13 ids: id 60 gives 60 % 13 + 1 = 9, and its suit is (60 - 52) / 13 = 0,
    // so the line reads "9 Spade".
    const auto rank = static_cast<int16_t>(id % 13 + 1);
    const std::string suit = CardSuite(state, id);  // sets gLastSuit, as every tallying caller needs
    return card::dealtCardLine(rank, suit.empty() ? -1 : card::suitIndex(id), marker);
}

} // namespace engine
