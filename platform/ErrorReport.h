#pragma once
// The standard report of an unexpected error: one critical box, then the
// program ends. Tests install a reporter that records and unwinds instead.

#include <QString>
#include <exception>
#include <functional>
#include <source_location>
#include <vector>

namespace platform {

struct Context;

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

class MessageService;

// The real reporter: a critical box titled "Orvale Baccarat", then the program
// ends at once (nothing after the failing handler runs). endProgram replaces
// the ending for tests of the reporter itself.
class QtErrorReporter : public ErrorReporter {
public:
    explicit QtErrorReporter(MessageService& messages, std::function<void()> endProgram = {});
    void report(const QString& label, const ErrorInfo& error) override;

private:
    MessageService& messages_;
    std::function<void()> endProgram_;
};

// Thrown by RecordingErrorReporter so that a test sees the handler stop
// where the program would have ended.
struct ErrorReported : std::exception {
    ErrorReported(QString label, QString text) : label(std::move(label)), text(std::move(text)) {}
    const char* what() const noexcept override { return "error reported"; }
    QString label;
    QString text;
};

// For tests: keeps each report, then throws ErrorReported.
class RecordingErrorReporter : public ErrorReporter {
public:
    struct Report {
        QString label;
        ErrorInfo error;
        QString text;
    };
    void report(const QString& label, const ErrorInfo& error) override;
    std::vector<Report> reports;
};

// Turns the exception in flight (engine::ProcedureError, std::exception or
// anything else) into an ErrorInfo.
ErrorInfo errorInfoFrom(std::exception_ptr error,
                        std::source_location where = std::source_location::current());

// Call from a catch (...) block of a handler that carries a report.
void ErrorReport(Context& context, const QString& label,
                 std::source_location where = std::source_location::current());

// Runs a handler's body under its report. A report already raised inside (a
// test's reporter unwinds with ErrorReported) is not reported twice.
template <typename Body>
void withErrorReport(Context& context, const QString& label, Body&& body,
                     std::source_location where = std::source_location::current())
{
    try {
        body();
    } catch (const ErrorReported&) {
        throw;
    } catch (...) {
        ErrorReport(context, label, where);
    }
}

} // namespace platform
