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

// Runs body; an unexpected error leaves it under label, while one that an
// inner procedure has already reported (or one that is no std::exception)
// passes on unchanged.
template <typename Body>
decltype(auto) withProcedureReport(const char* label, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (const ProcedureError& error) {
        if (!error.label().empty())
            throw;
        throw ProcedureError(label, error.what(), error.number());
    } catch (const std::exception& error) {
        throw ProcedureError(label, error.what(), errorNumberOf(error));
    }
}

// Thrown where a position or id falls outside its table.
[[noreturn]] inline void throwSubscriptOutOfRange()
{
    throw std::out_of_range("Subscript out of range");
}

} // namespace engine
