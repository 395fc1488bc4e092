#pragma once
// Money shown in the system locale's currency form, whole units only. A
// locale that has no currency sign shows it as "$1,000".

#include <QString>

namespace platform {

QString formatCurrency(double amount);

} // namespace platform
