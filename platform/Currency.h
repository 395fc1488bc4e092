#pragma once
// Money shown in the system locale's currency form, whole units only.

#include <QString>

namespace platform {

QString formatCurrency(double amount);

} // namespace platform
