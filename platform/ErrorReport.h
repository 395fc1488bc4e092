#pragma once
// The standard report of an unexpected error: one critical box, then the
// program ends. Tests install a reporter that records and unwinds instead.

#include <QString>
#include <exception>
#include <source_location>

struct App;

namespace platform {

struct ErrorInfo {
    int line = 0;          // where the error was raised
    int number = 0;        // error number
    QString description;
};

// Builds the text: "Serious Error Occurred - Line <line> Error - <number>-<description>\n
// '<label>'\nPLEASE RECORD ERROR MESSAGE". label is given without its quotes.
QString errorReportText(const QString& label, const ErrorInfo& error);

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows the report; the real one then ends the program.
    virtual void report(const QString& label, const ErrorInfo& error) = 0;
};

// Turns the exception in flight (engine::ProcedureError, std::exception or
// anything else) into an ErrorInfo.
ErrorInfo errorInfoFrom(std::exception_ptr error,
                        std::source_location where = std::source_location::current());

// Call from a catch (...) block of a handler that carries a report.
void ErrorReport(App& app, const QString& label,
                 std::source_location where = std::source_location::current());

} // namespace platform
