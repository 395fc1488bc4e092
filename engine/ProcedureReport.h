#pragma once
// The report of an engine procedure that carries its own: an unexpected error
// inside it leaves as a ProcedureError under the procedure's label, while one
// already reported by an inner procedure passes through unchanged.

#include "ProcedureError.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// The error numbers the window layer shows for the usual kinds of failure.
inline int errorNumberOf(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return 7;  // out of memory
    if (dynamic_cast<const std::out_of_range*>(&error))
        return 9;  // subscript out of range
    if (dynamic_cast<const std::overflow_error*>(&error))
        return 6;  // overflow
    return 5;      // invalid procedure call
}

// Inside a handler: passes on the error in flight under label, or unchanged
// when an inner procedure has already reported it (or it is no std::exception).
[[noreturn, gnu::cold, gnu::noinline]] inline void rethrowUnderLabel(const char* label)
{
    try {
        throw;
    } catch (const ProcedureError& error) {
        if (!error.label().empty())
            throw;
        throw ProcedureError(label, error.what(), error.number());
    } catch (const std::exception& error) {
        throw ProcedureError(label, error.what(), errorNumberOf(error));
    }
}

// The handler is one call, so that the procedure's usual path keeps a small
// frame (a full handler here costs every call its saved registers).
template <typename Body>
decltype(auto) withProcedureReport(const char* label, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        rethrowUnderLabel(label);
    }
}

// Thrown where a position or id falls outside its table.
[[noreturn]] inline void throwSubscriptOutOfRange()
{
    throw std::out_of_range("Subscript out of range");
}

} // namespace engine
