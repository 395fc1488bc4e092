#pragma once
// The record windows of the program (the dealt-card list and count, the
// statistics window and the marking cards), what they work with, and what
// they need of the windows above them.

#include "GameState.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>

class MarkCard;
class QMdiSubWindow;
class QWidget;
class frmCardsDealt;
class frmCardsDealtCount;
class frmStatistics;

namespace platform { struct Context; }

namespace records {

enum class ToolWindowKind { CardsDealt, CardsDealtCount, Statistics };

// What the record windows need of the main window and the table, which stand
// above them: the shell implements it. Without them, nothing happens.
class Host {
public:
    virtual ~Host() = default;

    // The main window, which the tool windows float above; null when there is none.
    virtual QWidget* mainWindow() const { return nullptr; }
    // Puts a window into the main window's area; null without a main window.
    virtual QMdiSubWindow* addToMainArea(QWidget* window);

    // A tool window has closed: its menu item loses its check mark and its
    // toolbar button is released.
    virtual void toolWindowClosed(ToolWindowKind window) { (void)window; }
    // The statistics window moved a seat's money by a new stake, or reset the
    // seat (its bets gone, its money its stake): the table shows it again.
    virtual void stakeChanged(int seat) { (void)seat; }
    virtual void statisticsReset(int seat) { (void)seat; }
};

// MarkCardSlot as only the card windows use it; the run state that the
// shuffle resets is the engine's.
struct MarkCardSlot {
    engine::PerShoe<int32_t> gMarkCardHwnd{};  // card i's window handle; 0: no card
    engine::PerShoe<bool> gMarkCardStarted{};  // the shoe's header row is drawn
    engine::PerShoe<int16_t> gMarkCardRunLimit{};  // 0: no limit
    bool gMarkCardLoaded = false;
    int16_t gNewMarkCardIndex = 0;    // the card being created, for its load
    int16_t gMarkCardGridHeight = 0;  // twips, when the card was loaded

    // What SetCardView keeps from one call to the next.
    struct SetCardViewStatics {
        int16_t cellHeight = 0;  // twips, taken from the card's first cell
        int16_t cellTop = 0;
        bool cellTaken = false;  // one set for all cards
        engine::PerShoe<int16_t> lastTotalColumn{};  // column whose total label was loaded last
    } gSetCardViewStatics;

    // gMarkCards: the card windows keyed by the decimal text of their handle.
    std::map<QString, MarkCard*> gMarkCards;
};

// One of each record window, created when first needed, and the marking
// cards. Those that still stand when this object goes go with it; one in or
// above the main window may already have gone with that window.
class RecordWindows {
public:
    RecordWindows(platform::Context& context, Host& host);
    ~RecordWindows();
    RecordWindows(const RecordWindows&) = delete;
    RecordWindows& operator=(const RecordWindows&) = delete;

    platform::Context& context;
    Host& host;

    // The table window, which the table names here as it is built: the
    // marking card stands below it. Not one of these windows.
    QPointer<QWidget> table;

    QPointer<frmCardsDealt> cardsDealt;
    QPointer<frmCardsDealtCount> cardsDealtCount;
    QPointer<frmStatistics> statistics;
    MarkCardSlot cards;
};

} // namespace records
