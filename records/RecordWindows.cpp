/*
 * Holds the record windows together and deletes those still standing when it is destroyed, while
 * the default host places no window anywhere.
 */
#include "RecordWindows.h"

#include "CardsDealt.h"
#include "MarkCard.h"
#include "Statistics.h"

#include <vector>

namespace records {

QMdiSubWindow* Host::addToMainArea(QWidget* window)
{
    (void)window;
    return nullptr;
}

RecordWindows::RecordWindows(platform::Context& context, Host& host) : context(context), host(host) {}

RecordWindows::~RecordWindows()
{
    // Copied first: a card leaves the collection as it goes.
    std::vector<QPointer<QWidget>> windows;
    for (const auto& [handle, card] : cards.gMarkCards)
        windows.emplace_back(card->cardWindow());
    windows.emplace_back(cardsDealt.data());
    windows.emplace_back(cardsDealtCount.data());
    windows.emplace_back(statistics.data());
    // A window that has already gone, even through an earlier deletion in this loop, has a null
    // QPointer, and deleting null does nothing.
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

} // namespace records
