/*
 * Carries out the engine's requests on the windows, so the engine can run without knowing them.
 * Each call is passed straight on: list calls to the dealt-card window, progress calls to the
 * table's bar, card calls to the marking view, and waiting and timing to the platform's event
 * loop. Nothing is stored here; the windows and the money are looked up through App at each call.
 */
#include "WindowHooks.h"

#include "App.h"
#include "BaccTable.h"
#include "CardsDealt.h"
#include "EventLoop.h"
#include "GameState.h"
#include "MarkCardView.h"
#include "MaskedEdit.h"

#include <QListWidget>
#include <QProgressBar>

void WindowHooks::clearList()
{
    cardsDealtWindow(app_).lstCardsDealt->clear();
}

void WindowHooks::addListLine(const std::string& line)
{
    cardsDealtWindow(app_).lstCardsDealt->addItem(QString::fromStdString(line));
}

int WindowHooks::listCount() const
{
    return cardsDealtWindow(app_).lstCardsDealt->count();
}

void WindowHooks::showListLine(int index)
{
    QListWidget* list = cardsDealtWindow(app_).lstCardsDealt;
    // item() gives null for an index outside the list, so such a request scrolls nothing.
    if (QListWidgetItem* item = list->item(index))
        list->scrollToItem(item);
}

void WindowHooks::countChanged()
{
    LoadlstCardsDealtCount(app_);
}

void WindowHooks::setProgressMax(int max)
{
    // Progress is dropped while there is no table or its bar is not yet made; it is not replayed
    // later.
    if (app_.baccTable && app_.baccTable->prgShoe)
        app_.baccTable->prgShoe->setMaximum(max);
}

void WindowHooks::setProgressValue(int value)
{
    if (app_.baccTable && app_.baccTable->prgShoe)
        app_.baccTable->prgShoe->setValue(value);
}

void WindowHooks::clearMarkCard(int16_t card)
{
    ClearCardView(app_, card);
}

void WindowHooks::drawMarkCard(int16_t card)
{
    SetCardView(app_, card);
}

void WindowHooks::pumpEvents()
{
    platform::pumpEvents();
}

void WindowHooks::waitForEvents(uint32_t maxWaitMs)
{
    platform::waitForEvents(maxWaitMs);
}

uint32_t WindowHooks::tickCount() const
{
    return platform::tickCount();
}

// The unit value in force, never an entry the unit-value box is refusing.
double WindowHooks::unitValue() const
{
    return app_.g.money.unitValue;
}
