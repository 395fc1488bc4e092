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
    return QLocale::system().toCurrencyString(whole, QString(), 0);
}

} // namespace platform
