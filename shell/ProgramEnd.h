#pragma once
// Ending the program at once, as shut-down and the start screen's Exit do: no
// window event runs after it. Tests replace the ending to see that it happened.

#include <functional>

namespace shell {

// Ends the program (by default the process ends on the spot, code 0).
void endProgram();

// Replaces what endProgram does; an empty function restores the default.
void setProgramEnd(std::function<void()> handler);

} // namespace shell
