/*
 * Checks how a caught exception becomes an error report: its text, the number and line chosen for
 * it, and what happens once it is made. An ErrorReport is built inside a catch block and hands the
 * label and error to a reporter. The recording reporter of TestContext stores the report and
 * throws ErrorReported, so a test can go on, while QtErrorReporter shows a message box and then
 * ends the program. Two tests compare against __LINE__, so the spacing of their lines is part of
 * what they check.
 */
#include "ErrorReport.h"

#include "MessageService.h"
#include "ProcedureError.h"
#include "TestContext.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ErrorReport, TextHasTheExactForm)
{
    const platform::ErrorInfo info{120, 9, QStringLiteral("Subscript out of range")};
    EXPECT_EQ(platform::errorReportText(QStringLiteral("Shuffle"), info),
              QStringLiteral("Serious Error Occurred - Line 120 Error - 9-Subscript out of range\n"
                             "'Shuffle'\nPLEASE RECORD ERROR MESSAGE"));
}

TEST(ErrorReport, TakesTheLineWhereAProcedureErrorWasRaised)
{
    TestContext t;
    // The throw stands two lines below. A line inserted between them moves the throw but not this
    // number, and the test then fails.
    const int raisedOn = __LINE__ + 2;
    try {
        throw engine::ProcedureError("Shuffle", "Invalid procedure call", 5);
    } catch (...) {
        // The report is given no exception, so it has to be built while the catch block is still
        // handling one.
        EXPECT_THROW(platform::ErrorReport(t.context, QStringLiteral("Shuffle")), platform::ErrorReported);
    }
    ASSERT_EQ(t.errors.reports.size(), 1u);
    const auto& report = t.errors.reports.front();
    EXPECT_EQ(report.label, QStringLiteral("Shuffle"));
    EXPECT_EQ(report.error.line, raisedOn);
    EXPECT_EQ(report.error.number, 5);
    // Only the line is filled in by arg(); the 5 is the number passed to the ProcedureError.
    EXPECT_EQ(report.text, QStringLiteral("Serious Error Occurred - Line %1 Error - 5-Invalid procedure call\n"
                                          "'Shuffle'\nPLEASE RECORD ERROR MESSAGE").arg(raisedOn));
}

TEST(ErrorReport, OtherErrorsTakeTheLineOfTheReport)
{
    struct Case {
        std::exception_ptr error;
        int number;
        QString description;
    };
    // The type decides the number: out_of_range gives 9 and its own text "vector" is dropped,
    // while a plain runtime_error gives 5 and keeps its text. overflow_error derives from
    // runtime_error, so it must be recognised first to get 6. A thrown int has no text and gets
    // the general one.
    const Case cases[] = {
        {std::make_exception_ptr(std::out_of_range("vector")), 9, QStringLiteral("Subscript out of range")},
        {std::make_exception_ptr(std::bad_alloc()), 7, QStringLiteral("Out of memory")},
        {std::make_exception_ptr(std::overflow_error("x")), 6, QStringLiteral("Overflow")},
        {std::make_exception_ptr(std::runtime_error("disk on fire")), 5, QStringLiteral("disk on fire")},
        {std::make_exception_ptr(42), 5, QStringLiteral("Invalid procedure call or argument")},
    };
    for (const Case& c : cases) {
        // The call must stay on the next line, because a standard exception carries no line and
        // the call's own line is reported instead.
        const int here = __LINE__ + 1;
        const platform::ErrorInfo info = platform::errorInfoFrom(c.error);
        EXPECT_EQ(info.line, here);
        EXPECT_EQ(info.number, c.number);
        EXPECT_EQ(info.description, c.description);
    }
}

TEST(ErrorReport, RecordingReporterStopsTheHandlerWhereTheProgramWouldEnd)
{
    TestContext t;
    // Stays false only if the report leaves the handler by throwing; a report that returned would
    // let the code after the catch block run.
    bool ranOn = false;
    auto handler = [&] {
        try {
            throw std::runtime_error("boom");
        } catch (...) {
            platform::ErrorReport(t.context, QStringLiteral("Plauk_Form_Load"));
        }
        ranOn = true;
    };
    try {
        handler();
        FAIL() << "the report did not stop the handler";
    } catch (const platform::ErrorReported& reported) {
        EXPECT_EQ(reported.label, QStringLiteral("Plauk_Form_Load"));
        EXPECT_TRUE(reported.text.contains(QLatin1String("\n'Plauk_Form_Load'\n")));
    }
    EXPECT_FALSE(ranOn);
}

TEST(ErrorReport, RealReporterShowsACriticalBoxThenEndsTheProgram)
{
    platform::ScriptedMessageService messages;
    int ended = 0;
    bool boxShownBeforeEnd = false;
    // The second argument stands in for ending the process, so the test survives and can count the
    // calls.
    platform::QtErrorReporter reporter(messages, [&] {
        ++ended;
        // Read at the moment of ending: a box shown afterwards would leave this false even though
        // the final count is 1.
        boxShownBeforeEnd = messages.shown().size() == 1;
    });
    reporter.report(QStringLiteral("DisplayURL"), {7, 5, QStringLiteral("bad")});
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& box = messages.shown().front();
    EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(box.title, QStringLiteral("Orvale Baccarat"));
    EXPECT_EQ(box.text, QStringLiteral("Serious Error Occurred - Line 7 Error - 5-bad\n'DisplayURL'\nPLEASE RECORD ERROR MESSAGE"));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(boxShownBeforeEnd);
}

TEST(ErrorReportDeathTest, RealReporterEndsTheProcess)
{
    // The threadsafe style starts the test program afresh for the child instead of going on from a
    // bare fork, which matters when threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No ending callback is given here, so report() itself must exit with EXIT_FAILURE. If it
    // returned, the exit(0) after it would give the wrong code and fail the test.
    EXPECT_EXIT(
        {
            platform::ScriptedMessageService messages;
            platform::QtErrorReporter reporter(messages);
            reporter.report(QStringLiteral("Shuffle"), {1, 5, QStringLiteral("x")});
            std::fprintf(stderr, "still running\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

} // namespace
