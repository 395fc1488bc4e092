#include "MaskedEdit.h"

namespace platform {

namespace {

bool isDigitPlace(QChar c) { return c == QLatin1Char('9') || c == QLatin1Char('#'); }

// Our masks in the line edit's own mask language: every digit place is an
// optional digit ('0'), every other character a literal (escaped).
QString lineEditMask(const QString& mask)
{
    QString out;
    for (QChar c : mask) {
        if (isDigitPlace(c)) {
            out += QLatin1Char('0');
        } else {
            out += QLatin1Char('\\');
            out += c;
        }
    }
    return out + QStringLiteral(";_");
}

} // namespace

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : QLineEdit(parent), mask_(mask)
{
    setInputMask(lineEditMask(mask));
    // Typing always continues the number: a cursor among the blank places past
    // the last digit (after a click, a reset text or End) would leave a gap.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { keepCursorInEntry(); });
}

int MaskedEdit::entryEnd() const
{
    const QString shown = displayText();
    int end = -1;
    for (qsizetype i = 0; i < shown.size() && i < mask_.size(); ++i) {
        if (isDigitPlace(mask_[i]) && shown[i].isDigit())
            end = int(i) + 1;
    }
    if (end >= 0)
        return end;
    // No digit yet: the first digit place.
    const qsizetype first = std::find_if(mask_.begin(), mask_.end(), isDigitPlace) - mask_.begin();
    return int(first);
}

void MaskedEdit::keepCursorInEntry()
{
    if (hasSelectedText())
        return;
    const int end = entryEnd();
    if (cursorPosition() > end)
        setCursorPosition(end);
}

int MaskedEdit::digitPlaces() const
{
    return int(std::count_if(mask_.begin(), mask_.end(), isDigitPlace));
}

QString MaskedEdit::digits() const
{
    QString out;
    const QString shown = displayText();
    for (qsizetype i = 0; i < shown.size() && i < mask_.size(); ++i) {
        if (isDigitPlace(mask_[i]) && shown[i].isDigit())
            out += shown[i];
    }
    return out;
}

void MaskedEdit::setDigits(const QString& digits)
{
    // Only digits take places; anything else in the text (a currency sign,
    // grouping separators) is dropped. Extra digits beyond the places are lost.
    QString text;
    for (QChar c : digits) {
        if (c.isDigit() && c.unicode() < 128)
            text += c;
    }
    text.truncate(digitPlaces());
    QString filled;
    qsizetype next = 0;
    for (QChar c : mask_) {
        if (!isDigitPlace(c))
            filled += c;
        else if (next < text.size())
            filled += text[next++];
        else
            filled += QLatin1Char(' ');
    }
    QLineEdit::setText(filled);
    keepCursorInEntry();
}

} // namespace platform
