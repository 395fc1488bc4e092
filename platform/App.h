#pragma once
// The program's context: the state, the platform services and the one
// instance of each window kind. main() builds it; every window gets it by
// reference.

#include <map>
#include <QString>

namespace engine { struct GameState; }

class MDIForm1;
class BaccTable;
class MarkCard;
class frmCardsDealt;
class frmCardsDealtCount;
class frmStatistics;
class Plauk;

namespace platform {
class MessageService;
class ErrorReporter;
class HelpService;
class UrlOpener;
}

struct App {
    engine::GameState& g;
    platform::MessageService& messages;
    platform::ErrorReporter& errors;
    platform::HelpService& help;
    platform::UrlOpener& urls;

    // One instance per window kind; null while the window does not exist.
    Plauk* plauk = nullptr;
    MDIForm1* mdiForm1 = nullptr;
    BaccTable* baccTable = nullptr;
    frmCardsDealt* cardsDealt = nullptr;
    frmCardsDealtCount* cardsDealtCount = nullptr;
    frmStatistics* statistics = nullptr;

    // gMarkCards: marking-card windows keyed by the decimal text of their handle.
    std::map<QString, MarkCard*> gMarkCards{};
};
