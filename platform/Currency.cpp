#include "Currency.h"

#include <QLocale>
#include <cmath>

namespace platform {

QString formatCurrency(double amount)
{
    // Whole units, halves away from zero; a rounded zero never shows a sign.
    double whole = std::round(amount);
    if (whole == 0.0)
        whole = 0.0;
    const QLocale system = QLocale::system();
    // A locale with no currency sign (C, POSIX) would show bare numbers beside
    // messages that all say "$": there money reads as the program's texts do.
    if (system.currencySymbol().isEmpty())
        return QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(whole, QStringLiteral("$"), 0);
    return system.toCurrencyString(whole, QString(), 0);
}

} // namespace platform
