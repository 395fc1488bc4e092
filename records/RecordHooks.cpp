/*
 * Forwards the engine's requests to the record windows and the platform's event loop, keeping no
 * state beyond the reference to those windows. That reference must outlive this object. List calls
 * reach the dealt-card window anew each time instead of holding on to its list widget.
 */
#include "RecordHooks.h"

#include "CardsDealt.h"
#include "Context.h"
#include "EventLoop.h"
#include "GameState.h"
#include "MarkCardView.h"
#include "RecordWindows.h"

#include <QListWidget>

namespace records {

void RecordHooks::clearList()
{
    cardsDealtWindow(windows_).lstCardsDealt->clear();
}

void RecordHooks::addListLine(const std::string& line)
{
    cardsDealtWindow(windows_).lstCardsDealt->addItem(QString::fromStdString(line));
}

int RecordHooks::listCount() const
{
    return cardsDealtWindow(windows_).lstCardsDealt->count();
}

void RecordHooks::showListLine(int index)
{
    QListWidget* list = cardsDealtWindow(windows_).lstCardsDealt;
    // QListWidget returns null for an index outside the list, so such a request scrolls nothing.
    if (QListWidgetItem* item = list->item(index))
        list->scrollToItem(item);
}

void RecordHooks::countChanged()
{
    LoadlstCardsDealtCount(windows_);
}

void RecordHooks::clearMarkCard(int16_t card)
{
    ClearCardView(windows_, card);
}

void RecordHooks::drawMarkCard(int16_t card)
{
    // Advances the card's run state as well as drawing, so it is to be called once for each hand.
    SetCardView(windows_, card);
}

void RecordHooks::pumpEvents()
{
    platform::pumpEvents();
}

void RecordHooks::waitForEvents(uint32_t maxWaitMs)
{
    platform::waitForEvents(maxWaitMs);
}

uint32_t RecordHooks::tickCount() const
{
    return platform::tickCount();
}

// The unit value in force, never an entry the unit-value box is refusing.
double RecordHooks::unitValue() const
{
    return windows_.context.g.money.unitValue;
}

} // namespace records
