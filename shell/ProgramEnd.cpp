#include "ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace shell {
namespace {

std::function<void()>& handler()
{
    static std::function<void()> current;
    return current;
}

} // namespace

void endProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // Everything to keep has been written by now; a nested event loop (a pause
    // in the middle of a hand) must not carry on with the half-closed windows.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void setProgramEnd(std::function<void()> replacement) { handler() = std::move(replacement); }

} // namespace shell
