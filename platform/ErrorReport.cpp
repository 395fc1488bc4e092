/*
 * Turns an exception caught in a handler into a numbered report and hands it to the context's
 * reporter. ErrorReport picks up the exception in flight, errorInfoFrom classifies it, and
 * errorReportText words it for both reporters. The Qt reporter shows the text and ends the
 * program; the recording one stores it and throws.
 */
#include "ErrorReport.h"

#include "Context.h"
#include "AppInfo.h"
#include "MessageService.h"
#include "ProcedureError.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace platform {

QString errorReportText(const QString& label, const ErrorInfo& error)
{
    // The last two texts go in together, so a "%4" inside the description stays as it is and is
    // not replaced by the label.
    return QStringLiteral("Serious Error Occurred - Line %1 Error - %2-%3\n'%4'\nPLEASE RECORD ERROR MESSAGE")
        .arg(error.line)
        .arg(error.number)
        .arg(error.description, label);
}

QtErrorReporter::QtErrorReporter(MessageService& messages, std::function<void()> endProgram)
    : messages_(messages), endProgram_(std::move(endProgram))
{
}

void QtErrorReporter::report(const QString& label, const ErrorInfo& error)
{
    messages_.show(errorReportText(label, error), MsgIcon::Critical, MsgButtons::Ok, MsgResult::Ok,
                   programTitle());
    // With a replacement ending set, report returns to its caller if that function does.
    if (endProgram_) {
        endProgram_();
        return;
    }
    // The program stops here, as if at its last statement: settings are
    // written as they change, so there is nothing left to save.
    std::fflush(nullptr);
    // _Exit runs no destructors or exit handlers, which is why the streams are flushed first.
    std::_Exit(EXIT_FAILURE);
}

void RecordingErrorReporter::report(const QString& label, const ErrorInfo& error)
{
    const QString text = errorReportText(label, error);
    reports.push_back({label, error, text});
    throw ErrorReported(label, text);
}

ErrorInfo errorInfoFrom(std::exception_ptr error, std::source_location where)
{
    // The line is the caller's unless a ProcedureError brings its own; a null pointer leaves
    // number 0 and no description.
    ErrorInfo info;
    info.line = static_cast<int>(where.line());
    if (!error)
        return info;
    // Error numbers follow the usual run-time numbering for the few kinds that
    // can reach a handler; anything else is an invalid procedure call.
    try {
        // Rethrowing lets the catch clauses sort by type. The specific standard types must stay
        // ahead of std::exception, their base, or they would all be reported as 5.
        std::rethrow_exception(error);
    } catch (const engine::ProcedureError& e) {
        info.line = e.line();
        info.number = e.number();
        info.description = QString::fromStdString(e.what());
    } catch (const std::bad_alloc&) {
        info.number = 7;
        info.description = QStringLiteral("Out of memory");
    } catch (const std::out_of_range& e) {
        info.number = 9;
        info.description = QStringLiteral("Subscript out of range");
        Q_UNUSED(e);
    } catch (const std::overflow_error&) {
        info.number = 6;
        info.description = QStringLiteral("Overflow");
    } catch (const std::exception& e) {
        info.number = 5;
        info.description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        info.number = 5;
        info.description = QStringLiteral("Invalid procedure call or argument");
    }
    return info;
}

void ErrorReport(Context& context, const QString& label, std::source_location where)
{
    // current_exception() is null outside a catch block, and the report would then carry number 0.
    context.errors.report(label, errorInfoFrom(std::current_exception(), where));
}

} // namespace platform
