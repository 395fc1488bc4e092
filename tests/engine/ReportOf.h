#pragma once
// What an engine call reports: "label number" of the error it leaves with.

#include "ProcedureError.h"

#include <string>

namespace enginetest {

template <typename Call>
std::string reportOf(Call&& call)
{
    try {
        call();
    } catch (const engine::ProcedureError& error) {
        return error.label() + " " + std::to_string(error.number());
    }
    return "no error";
}

} // namespace enginetest
