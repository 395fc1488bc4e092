#include "TableHand.h"

#include "BaccTable.h"
#include "Engine.h"

#include "App.h"
#include "Currency.h"
#include "MaskedEdit.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

TableHand::TableHand(App& app, BaccTable& table) : app_(app), table_(table)
{
    connectControls();
}

TableHand::~TableHand() = default;

void TableHand::connectControls()
{
    // The table builds its controls before it makes the hand.
    if (!table_.maisyk)
        return;
    for (int16_t i = 0; i < 4; ++i)
        connect(table_.duokkortos[i], &QPushButton::clicked, this, [this, i] { duokkortos_Click(i); });
    connect(table_.maisyk, &QPushButton::clicked, this, [this] { maisyk_Click(); });
    connect(table_.Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    for (int i = 0; i < 6; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(table_.pctCardBack[i]),
                           static_cast<QWidget*>(table_.lblCardBottom[i]),
                           static_cast<QWidget*>(table_.lblCardRight[i])}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    prcLoadArrows();
}

void TableHand::pause(double seconds) { engine::prcPause(app_.g, seconds); }

// --- Pointer events of the card backs and the squeeze strips ----------------

bool TableHand::eventFilter(QObject* watched, QEvent* event)
{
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        // A click is a press and a release on the same back.
        const auto* mouse = static_cast<QMouseEvent*>(event);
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

double TableHand::betUnits(int seat, int bet) const
{
    const auto* box = table_.betBox(static_cast<BaccTable::Bet>(bet), seat);
    return engine::readNumber(box->digits().toStdString());
}

bool TableHand::isLosingBet(int seat, int bet) const
{
    if (betUnits(seat, bet) == 0)
        return false;
    const QString result = QString::fromStdString(app_.g.gLastResult[app_.g.gCurrentShoe]).toUpper();
    if (result == QLatin1String("T"))
        return false;  // a tie wins the Tie bet and leaves Banker and Player standing
    switch (static_cast<BaccTable::Bet>(bet)) {
    case BaccTable::Bet::Tie: return true;
    case BaccTable::Bet::Banker: return result != QLatin1String("B");
    case BaccTable::Bet::Player: return result != QLatin1String("P");
    }
    return false;
}

void TableHand::clearBet(int seat, int bet)
{
    const auto kind = static_cast<BaccTable::Bet>(bet);
    table_.betAmount(kind, seat) = 0;
    table_.betBox(kind, seat)->setDigits(QStringLiteral("0"));
}

void TableHand::clearLosingBets()
{
    for (int seat = 0; seat < 2; ++seat)
        for (int bet = 0; bet < 3; ++bet)
            if (isLosingBet(seat, bet))
                clearBet(seat, bet);
}

void TableHand::replaceLosingBets()
{
    auto& g = app_.g;
    for (int seat = 0; seat < 2; ++seat) {
        for (int bet = 0; bet < 3; ++bet) {
            if (!isLosingBet(seat, bet))
                continue;
            const int32_t money = table_.betAmount(static_cast<BaccTable::Bet>(bet), seat);
            if (table_.prcSufficientFunds(money, static_cast<int16_t>(seat))) {
                g.money.gSeatTotal[seat] -= money;
                table_.lblPlayerTotal[seat]->setText(platform::formatCurrency(g.money.gSeatTotal[seat]));
            } else {
                clearBet(seat, bet);
            }
        }
    }
}

std::array<QLabel*, 12> TableHand::chips(int s) const
{
    const BaccTable& t = table_;
    return {t.lblTBetInc0[s], t.lblTBetInc1[s], t.lblTBetInc2[s], t.lblTBetInc5[s],
            t.lblBBetInc0[s], t.lblBBetInc1[s], t.lblBBetInc2[s], t.lblBBetInc5[s],
            t.lblPBetInc0[s], t.lblPBetInc1[s], t.lblPBetInc2[s], t.lblPBetInc5[s]};
}

// --- Play statistics -------------------------------------------------------------

void TableHand::addToCounter(const std::string& section, const std::string& key, int64_t amount)
{
    // The counters are 32-bit: one that reaches either end stays there.
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    const double stored = engine::readNumber(engine::fncGetPrivateProfileString(app_.g, section, key));
    const auto old = static_cast<int64_t>(std::nearbyint(std::clamp(stored, lo, hi)));
    const int64_t sum = std::clamp<int64_t>(old + amount, static_cast<int64_t>(lo), static_cast<int64_t>(hi));
    engine::prcWritePrivateProfileString(app_.g, section, key, engine::numberText(static_cast<double>(sum)));
}
