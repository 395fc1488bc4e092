// The report frame of a procedure: what leaves it for each kind of error.

#include "ProcedureReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using engine::ProcedureError;
using engine::withProcedureReport;

// Each row gives a body that throws and the label, number and text expected on the ProcedureError
// that leaves withProcedureReport. The first test runs the rows in turn under the label "Shuffle";
// the second covers a thrown int and a normal return.
struct Leaving {
    const char* name;
    std::function<void()> body;
    std::string label;
    int number;
    std::string what;
};

TEST(ProcedureReport, NamesTheProcedureOnlyForErrorsNotYetReported)
{
    // overflow_error is itself a runtime_error, yet must give 6 and not the 5 of other standard
    // errors, so the narrower type has to be told apart first. A label already set by an inner
    // procedure survives; an empty one is filled in.
    const Leaving cases[] = {
        {"out of range", [] { throw std::out_of_range("Subscript out of range"); }, "Shuffle", 9,
         "Subscript out of range"},
        {"overflow", [] { throw std::overflow_error("Overflow"); }, "Shuffle", 6, "Overflow"},
        {"out of memory", [] { throw std::bad_alloc(); }, "Shuffle", 7, std::bad_alloc().what()},
        {"other standard error", [] { throw std::runtime_error("odd"); }, "Shuffle", 5, "odd"},
        {"reported without a label", [] { throw ProcedureError("", "inner", 11); }, "Shuffle", 11, "inner"},
        {"reported by an inner procedure", [] { throw ProcedureError("ZNEW_DealHand", "inner", 9); },
         "ZNEW_DealHand", 9, "inner"},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            withProcedureReport("Shuffle", c.body);
            // Without this a body that returned normally would pass unnoticed.
            ADD_FAILURE() << "nothing thrown";
        } catch (const ProcedureError& error) {
            EXPECT_EQ(error.label(), c.label);
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(std::string(error.what()), c.what);
        }
    }
}

TEST(ProcedureReport, PassesOnWhatIsNoStandardErrorAndReturnsTheValue)
{
    EXPECT_THROW(withProcedureReport("Shuffle", [] { throw 42; }), int);
    EXPECT_EQ(withProcedureReport("Shuffle", [] { return 7; }), 7);
}

} // namespace
