#pragma once
// What every window works with: the program-wide state and the platform
// services. main() builds them; windows get this by reference. The windows
// themselves are named only by the shell's context above it.

namespace engine { struct GameState; }

namespace platform {

class MessageService;
class ErrorReporter;
class HelpService;
class UrlOpener;

struct Context {
    engine::GameState& g;
    MessageService& messages;
    ErrorReporter& errors;
    HelpService& help;
    UrlOpener& urls;
};

} // namespace platform
