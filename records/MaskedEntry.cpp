/*
 * Emits visited() at once for keyboard focus, but holds it until the button is released when a
 * click brought the focus.
 */
#include "MaskedEntry.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include <utility>

namespace records {

void MaskedEntry::focusInEvent(QFocusEvent* event)
{
    platform::MaskedEdit::focusInEvent(event);
    // The base handling may have passed the focus on, and then there is no visit.
    if (!hasFocus())
        return;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        emit visited();
        break;
    case Qt::MouseFocusReason:
        clickPending_ = true;
        break;
    default:
        break;
    }
}

void MaskedEntry::focusOutEvent(QFocusEvent* event)
{
    clickPending_ = false;
    platform::MaskedEdit::focusOutEvent(event);
}

void MaskedEntry::mouseReleaseEvent(QMouseEvent* event)
{
    platform::MaskedEdit::mouseReleaseEvent(event);
    // The flag is cleared before emitting, so further clicks in the focused entry announce
    // nothing.
    if (std::exchange(clickPending_, false) && hasFocus())
        emit visited();
}

} // namespace records
