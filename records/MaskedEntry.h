#pragma once
// A masked entry that tells when the user moves into it, once its own focus
// handling is done: a selection made then stays. The line edit places the
// cursor after taking the focus (at the first blank for Tab, under the
// pointer for a click), so the news comes after the key that moved the focus,
// or after the release of the click that gave it.

#include "MaskedEdit.h"

namespace records {

class MaskedEntry : public platform::MaskedEdit {
    Q_OBJECT
public:
    using platform::MaskedEdit::MaskedEdit;

signals:
    // Tab, Backtab, a shortcut or a click moved the focus here. Focus put back
    // by code, or returning with the window, is no visit.
    void visited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool clickPending_ = false;
};

} // namespace records
