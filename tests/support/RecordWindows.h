#pragma once
// Outside the main window the marking card and the tool windows stand on
// their own, so a test that drops its table must drop them too.

#include "App.h"
#include "CardsDealt.h"
#include "MarkCard.h"
#include "Statistics.h"

#include <vector>

inline void destroyMarkCards(App& app)
{
    std::vector<MarkCard*> cards;
    for (const auto& [handle, card] : app.gMarkCards)
        cards.push_back(card);
    for (MarkCard* card : cards)
        delete card;
    app.gMarkCards.clear();
}

inline void destroyRecordWindows(App& app)
{
    destroyMarkCards(app);
    delete app.cardsDealt;
    delete app.cardsDealtCount;
    delete app.statistics;
}
