#pragma once
// Runs a handler's body under its error report. A report already raised by a
// procedure inside (tests unwind with ErrorReported) is not reported twice.

#include "ErrorReport.h"

#include <QString>
#include <source_location>

namespace table {

template <typename Body>
void withReport(App& app, const char* label, Body&& body,
                std::source_location where = std::source_location::current())
{
    try {
        body();
    } catch (const platform::ErrorReported&) {
        throw;
    } catch (...) {
        platform::ErrorReport(app, QString::fromLatin1(label), where);
    }
}

} // namespace table
