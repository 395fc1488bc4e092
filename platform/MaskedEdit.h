#pragma once
// A masked entry box: '9' and '#' places take one digit each, any other mask
// character is a literal. Empty places show the prompt character '_'.
// digits() is the text as handlers read it: the digits entered, nothing else.
// text() and setText() are the same as digits() and setDigits() when called
// on a MaskedEdit, so code written against the box's text reads the digits.

#include <QLineEdit>
#include <algorithm>

namespace platform {

class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(const QString& mask, QWidget* parent = nullptr);

    QString mask() const { return mask_; }
    int digitPlaces() const;
    QString digits() const;
    void setDigits(const QString& digits);

    QString text() const { return digits(); }
    void setText(const QString& text) { setDigits(text); }

private:
    // The place just after the last digit entered (the first digit place when
    // there is none).
    int entryEnd() const;
    void keepCursorInEntry();

    QString mask_;
};

} // namespace platform
