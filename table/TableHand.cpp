/*
 * Ties the table's controls to the procedures of a hand and carries the bets over from one hand to
 * the next. Pointer events on the backs and strips pass through eventFilter, which finds the
 * card's position and hands them to handleBackEvent or handleStripEvent; these call the click and
 * squeeze procedures. The bet methods let the engine change g.money first and then refresh the
 * display. They and the label methods read the current shoe's last result, so it must be recorded
 * before they are called.
 */
#include "TableHand.h"

#include "BaccTable.h"
#include "Engine.h"
#include "TableModel.h"

#include "Context.h"
#include "Currency.h"
#include "MaskedEdit.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <optional>

// Both references are kept for the object's whole life, so the context and the table must outlive
// it.
TableHand::TableHand(platform::Context& context, BaccTable& table) : context_(context), table_(table)
{
    connectControls();
}

TableHand::~TableHand() = default;

void TableHand::connectControls()
{
    // The table builds its controls before it makes the hand.
    if (!table_.maisyk)
        return;
    // With this object as the receiver, Qt drops the connections when it is destroyed, so the
    // lambdas cannot run on a dead hand.
    for (int16_t i = 0; i < 4; ++i)
        connect(table_.duokkortos[i], &QPushButton::clicked, this, [this, i] { duokkortos_Click(i); });
    connect(table_.maisyk, &QPushButton::clicked, this, [this] { maisyk_Click(); });
    connect(table_.Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    for (int i = 0; i < 6; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(table_.pctCardBack[i]),
                           static_cast<QWidget*>(table_.lblCardBottom[i]),
                           static_cast<QWidget*>(table_.lblCardRight[i])}) {
            // Without tracking, Qt reports moves only while a button is held, and the advice and
            // the pointer reset must also work on plain hovering.
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    prcLoadArrows();
}

void TableHand::pause(double seconds) { engine::prcPause(context_.g, seconds); }

// --- Pointer events of the card backs and the squeeze strips ----------------

bool TableHand::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true from a handler ends the event here; false lets the label process it as usual.
    for (int16_t i = 0; i < 6; ++i) {
        if (watched == table_.pctCardBack[i])
            return handleBackEvent(i, event);
        if (watched == table_.lblCardBottom[i])
            return handleStripEvent(Strip::Bottom, i, event);
        if (watched == table_.lblCardRight[i])
            return handleStripEvent(Strip::Right, i, event);
    }
    return QObject::eventFilter(watched, event);
}

bool TableHand::handleBackEvent(int16_t index, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        pctCardBack_MouseMove(index);
        return true;
    // Taken without action, so that the press does not travel on to the parent widget; the release
    // decides.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        // A click is a press and a release on the same back.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release goes to the label that took the press even if the pointer has left it, so
        // the position must be checked.
        if (table_.pctCardBack[index]->rect().contains(mouse->position().toPoint()))
            pctCardBack_Click(index);
        return true;
    }
    default:
        return false;
    }
}

bool TableHand::handleStripEvent(Strip strip, int16_t index, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        // During a drag that began on the strip the window system keeps
        // sending the moves here, with positions beyond the strip's edges.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        // Qt gives pixels while the card sizes are in twips. Above the bottom strip or left of the
        // right one the value is negative, which squeeze takes as being over the card.
        const float x = static_cast<float>(at.x() * platform::kTwipsPerPixel);
        const float y = static_cast<float>(at.y() * platform::kTwipsPerPixel);
        if (strip == Strip::Bottom)
            lblCardBottom_MouseMove(index, x, y);
        else
            lblCardRight_MouseMove(index, x, y);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        if (strip == Strip::Bottom)
            lblCardBottom_MouseUp(index);
        else
            lblCardRight_MouseUp(index);
        return true;
    default:
        return false;
    }
}

// --- Bets after a hand ---------------------------------------------------------

void TableHand::clearLosingBets()
{
    auto& g = context_.g;
    // The engine decides which bets lost; afterwards only the unit boxes are refreshed, and the
    // money labels stay as they are.
    engine::clearLosingBets(g.money, g.gLastResult[g.gCurrentShoe]);
    for (int seat = 0; seat < 2; ++seat)
        for (engine::Bet bet : engine::kBets)
            table_.showBetUnits(bet, seat);
}

void TableHand::clearLosingBetsAfterRun()
{
    clearLosingBets();
    // A run shows no LOSE label, so a lost bet's money must not stay beside
    // its empty box as if it still stood.
    for (int seat = 0; seat < 2; ++seat)
        for (engine::Bet bet : engine::kBets)
            table_.showBetMoney(bet, seat);
}

void TableHand::replaceLosingBets()
{
    auto& g = context_.g;
    // The engine returns the bets it could not place again. Each of them brings its own message
    // and has its units and money shown anew; with an empty list only the seats' money is
    // refreshed.
    const std::vector<engine::SeatBet> uncovered = engine::replaceLosingBets(g.money, g.gLastResult[g.gCurrentShoe]);
    for (int seat = 0; seat < 2; ++seat)
        table_.showSeatMoney(seat);
    for (const engine::SeatBet& bet : uncovered) {
        table_.showNotEnoughMoney();
        table_.showBetUnits(bet.bet, bet.seat);
        table_.showBetMoney(bet.bet, bet.seat);
    }
}

// Collects one label for each bet that won or lost. On a tie, for example, a Banker bet pushes, so
// a seat with Banker and Tie bets gets just the Tie's WIN label. Call it before clearLosingBets,
// since a bet taken off the table no longer yields a LOSE label.
std::vector<QLabel*> TableHand::seatOutcomeLabels(int seat) const
{
    const auto& g = context_.g;
    std::vector<QLabel*> labels;
    for (engine::Bet bet : {engine::Bet::Banker, engine::Bet::Player, engine::Bet::Tie}) {
        const std::optional<engine::BetOutcome> outcome =
            engine::seatBetOutcome(g.money, bet, seat, g.gLastResult[g.gCurrentShoe]);
        if (!outcome || *outcome == engine::BetOutcome::Stands)
            continue;  // no bet, or one that pushes: neither label
        labels.push_back(table_.resultLabel(bet, *outcome == engine::BetOutcome::Wins, seat));
    }
    return labels;
}

// Finds the winner by asking whether a Player bet, then a Banker bet, would win on this result. If
// neither would, the hand counts as a tie, which has a label on both sides.
std::vector<QLabel*> TableHand::handResultLabels() const
{
    const std::string& result = context_.g.gLastResult[context_.g.gCurrentShoe];
    if (engine::betOutcome(engine::Bet::Player, result) == engine::BetOutcome::Wins)
        return {table_.WinP};
    if (engine::betOutcome(engine::Bet::Banker, result) == engine::BetOutcome::Wins)
        return {table_.WinB};
    return {table_.TieResultP, table_.TieResultB};
}
