/*
 * Connects the engine's per-shoe state with the marking card windows. Recording a hand copies the
 * card's run state out, lets recordHand advance it and decide the drawing, stores the state back,
 * and then updates the widgets if the card has a window. Windows are found through the handle
 * stored for each card, so that handle must be in place before a card can be cleared or drawn.
 * Distances are reckoned in twips and converted to pixels where widgets are placed.
 */
#include "MarkCardView.h"

#include "Context.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MarkCard.h"
#include "MarkCardCell.h"
#include "MarkCardLayout.h"
#include "RecordWindows.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>

using platform::toTwips;
using platform::twips;

namespace {

const QString kCaption = QStringLiteral("Marking Card for Player 3");

QColor colourOf(const records::Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor windowTextColour()
{
    return QApplication::palette().color(QPalette::WindowText);
}

// The palette is replaced only when the colour differs, which spares the label a needless palette
// change.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void placeAt(QWidget* widget, int left, int top)
{
    widget->move(twips(left), twips(top));
}

// The run state is split between the game state and the card slot. This and keepRun mirror each
// other, so a field added to one must be added to the other or it is lost between hands.
records::MarkCardRun runOf(const engine::GameState& g, const records::MarkCardSlot& cards, int16_t card)
{
    records::MarkCardRun run;
    run.run = g.gMarkCardRun.at(card);
    run.column = g.gMarkCardColumn.at(card);
    run.columnTies = g.gMarkCardColumnTies.at(card);
    run.total = g.gMarkCardTotal.at(card);
    run.totalShown = g.gMarkCardTotalShown.at(card);
    run.started = cards.gMarkCardStarted.at(card);
    run.lastTotalColumn = cards.gSetCardViewStatics.lastTotalColumn.at(card);
    return run;
}

void keepRun(engine::GameState& g, records::MarkCardSlot& cards, int16_t card, const records::MarkCardRun& run)
{
    g.gMarkCardRun.at(card) = run.run;
    g.gMarkCardColumn.at(card) = run.column;
    g.gMarkCardColumnTies.at(card) = run.columnTies;
    g.gMarkCardTotal.at(card) = run.total;
    g.gMarkCardTotalShown.at(card) = run.totalShown;
    cards.gMarkCardStarted.at(card) = run.started;
    cards.gSetCardViewStatics.lastTotalColumn.at(card) = run.lastTotalColumn;
}

// The result, totals and naturals are read by shoe but the units by card, so the two indexes are
// not interchangeable.
records::MarkCardHand handOf(const engine::GameState& g, int16_t card, int16_t shoe)
{
    records::MarkCardHand hand;
    hand.result = g.gLastResult.at(shoe);
    hand.playerTotal = g.gPlayerHandTotal.at(shoe);
    hand.bankerTotal = g.gBankerHandTotal.at(shoe);
    hand.natural = g.gPlayerNatural.at(shoe) || g.gBankerNatural.at(shoe);
    hand.units = g.gHandUnits.at(card);
    hand.playerBlue = g.gShoePlayerBlue.at(card);
    hand.showScore = g.gShowScore;
    hand.showNaturals = g.gShowNaturals;
    return hand;
}

records::MarkCardGeometry geometryOf(MarkCard* window, const records::MarkCardSlot& cards)
{
    records::MarkCardGeometry geometry;
    // With no window the defaults of MarkCardGeometry stand in, which lets the run state advance
    // even though nothing will be drawn.
    if (window) {
        geometry.totalLeft = toTwips(window->lblTotal[0]->x());
        geometry.totalTop = toTwips(window->lblTotal[0]->y());
        geometry.headerLeft = toTwips(window->lblBP[0]->x());
        geometry.headerTop = toTwips(window->lblBP[0]->y());
        geometry.shapeLeft = toTwips(window->shpTBP[0]->x());
        geometry.textLeft = toTwips(window->lblTBP[0]->x());
        geometry.textTop = toTwips(window->lblTBP[0]->y());
        geometry.gridHeight = window->gridHeight();
    }
    // The first cell's top comes from the value SetCardView measured, not from the widget as it
    // stands now.
    if (cards.gSetCardViewStatics.cellTaken)
        geometry.cellTop = cards.gSetCardViewStatics.cellTop;
    geometry.loadedGridHeight = cards.gMarkCardGridHeight;
    return geometry;
}

// Draws what recordHand decided, creating only the new cell (and labels
// that are new); the cells already placed are left alone.
void draw(MarkCard* w, int16_t cell, const records::MarkCardDrawing& d, int cellHeight)
{
    QRegion changed;

    // Happens on the hand that brings the first winner. The headers are spaced from label 0, so
    // header 3 sits 3 * 345 = 1035 twips to its right.
    if (d.firstHeader) {
        const std::vector<std::string> headers = records::headerSequence(*d.firstHeader);
        const int left = toTwips(w->lblBP[0]->x());
        const int top = toTwips(w->lblBP[0]->y());
        for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
            QLabel* header = w->headerLabel(i);
            header->setText(QString::fromStdString(headers[i]));
            placeAt(header, left + records::kColumnPitch * i, top);
            header->show();
        }
        // The whole strip across the grid is marked for repainting, as every header in the row has
        // changed.
        changed += QRect(0, w->lblBP[0]->y(), w->Picture1->width(), w->lblBP[0]->height());
    }

    if (d.total) {
        QLabel* total = w->totalLabel(d.total->column);
        total->setText(QString::fromStdString(d.total->text));
        placeAt(total, d.total->left, d.total->top);
        setTextColour(total, d.total->negative ? colourOf(records::kDarkRed) : windowTextColour());
        total->show();
        changed += total->geometry();
    }

    QLabel* text = w->cellLabel(cell);
    MarkCardCell* shape = w->cellShape(cell);
    // Cell 0 supplied the kept height, so only later cells are sized to it.
    if (cell > 0)
        shape->resize(shape->width(), twips(cellHeight));
    // AsCreated means the first seat had no units on this hand, and the label then keeps the
    // colour it has.
    if (d.textColour != records::TextColour::AsCreated)
        setTextColour(text, d.textColour == records::TextColour::DarkRed ? colourOf(records::kDarkRed)
                                                                       : windowTextColour());
    text->setText(QString::fromStdString(d.text));

    if (d.gridHeight)
        w->setGridHeight(*d.gridHeight);

    shape->setBorderColor(colourOf(d.border));
    shape->setOval(d.oval);
    placeAt(shape, d.shapeLeft, d.shapeTop);
    placeAt(text, d.textLeft, d.textTop);
    shape->show();
    text->show();
    changed += shape->geometry();
    changed += text->geometry();

    // Bring the new cell into view, two cell widths inside the right edge.
    const int visible = w->innerWidth() - toTwips(w->VScroll1->width());
    // Adding the grid's left edge turns a grid position into a window position; that edge is zero
    // or negative once the grid is scrolled.
    const int right = d.shapeLeft + toTwips(shape->width()) + w->gridLeft();
    if (right > visible) {
        // With 5000 twips visible, a grid at 0 and a 300-twip cell ending at 5200, this gives
        // -(200 + 600) = -800. The cell then ends at 4400, which is 600 inside the edge, unless
        // the clamp stops the grid earlier.
        const int wanted = w->gridLeft() - ((right - visible) + 2 * toTwips(shape->width()));
        // The bar's range ends at the grid's right edge; the grid goes no further.
        w->setGridLeft(std::clamp(wanted, -w->HScroll1->maximum(), 0));
    }
    // The bar's value is the grid's left edge negated, and both must agree or the next scroll
    // would start from the wrong place.
    w->HScroll1->setValue(-w->gridLeft());

    // Paint now, so that a run of hands shows each one as it is recorded. The
    // painting takes in whatever else is pending (a scrolled or grown grid),
    // so only the new pieces need naming.
    if (w->isVisible())
        w->Picture1->repaint(changed);
}

} // namespace

// Goes from card number to handle to the handle's decimal text, which is the map key. Using find
// rather than the index operator keeps a missed lookup from adding a null entry.
MarkCard* markCardWindow(records::RecordWindows& windows, int16_t card)
{
    const records::MarkCardSlot& cards = windows.cards;
    const auto found = cards.gMarkCards.find(QString::number(cards.gMarkCardHwnd.at(card)));
    return found == cards.gMarkCards.end() ? nullptr : found->second;
}

// If a card with the given handle already stands, it is only shown and raised, keeping its
// contents. Otherwise a new one is made, registered, cleared and shown.
void NewCardViewForm(records::RecordWindows& windows, int32_t& hWnd, int16_t& index)
{
    platform::withErrorReport(windows.context, QStringLiteral("NewCardViewForm"), [&] {
        records::MarkCardSlot& cards = windows.cards;
        // Set before the card is constructed, because its loading reads which card it is to be.
        cards.gNewMarkCardIndex = index;
        for (const auto& [key, window] : cards.gMarkCards) {
            if (window && window->hWnd() == hWnd) {
                window->cardWindow()->show();
                window->cardWindow()->raise();
                window->show();
                return;
            }
        }
        auto* card = new MarkCard(windows);
        cards.gMarkCards[QString::number(card->hWnd())] = card;
        card->setWindowTitle(kCaption);
        card->cardWindow()->setWindowTitle(kCaption);
        QPalette white = card->Picture1->palette();
        white.setColor(QPalette::Window, Qt::white);
        card->Picture1->setPalette(white);

        // Must come before ClearCardView, which finds the window through this handle and would
        // otherwise leave its cells untouched.
        cards.gMarkCardHwnd.at(index) = card->hWnd();
        ClearCardView(windows, index);
        card->show();
        card->cardWindow()->show();
        cards.gMarkCardLoaded = true;
    });
}

// Records the shoe's latest hand on the card. Call it once per hand, after the hand has been
// counted and its result stored: a second call would draw on the same cell but advance the run
// again.
void SetCardView(records::RecordWindows& windows, int16_t card)
{
    platform::withErrorReport(windows.context, QStringLiteral("SetCardView"), [&] {
        engine::GameState& g = windows.context.g;
        records::MarkCardSlot& cards = windows.cards;
        auto& kept = cards.gSetCardViewStatics;
        MarkCard* window = markCardWindow(windows, card);
        const int16_t shoe = g.gMarkCardShoe.at(card);
        const int16_t handsDealt = g.gHandsDealt.at(shoe);
        if (handsDealt < 1)
            return;  // no hand of this shoe to record
        // Cells count from 0, so the shoe's fifth hand goes into cell 4.
        const int16_t cell = handsDealt - 1;
        // Measured once, from the first window available, and then shared by all cards; it has to
        // happen before draw can move or resize any cell here.
        if (window && !kept.cellTaken) {
            kept.cellHeight = static_cast<int16_t>(toTwips(window->shpTBP[0]->height()));
            kept.cellTop = static_cast<int16_t>(toTwips(window->shpTBP[0]->y()));
            kept.cellTaken = true;
        }

        // Works on a copy. If recordHand throws on overflow, keepRun is not reached and the stored
        // state remains as it was before the hand.
        records::MarkCardRun run = runOf(g, cards, card);
        const records::MarkCardDrawing drawing =
            records::recordHand(run, handOf(g, card, shoe), geometryOf(window, cards));
        keepRun(g, cards, card, run);
        if (window)
            draw(window, cell, drawing, kept.cellHeight);
    });
}

// Empties the window, if there is one, and scrolls it back to the left. The flags are reset even
// without a window, so the next winner lays out the header row again. The run, column and total
// are not reset here.
void ClearCardView(records::RecordWindows& windows, int16_t card)
{
    platform::withErrorReport(windows.context, QStringLiteral("ClearCardView"), [&] {
        if (MarkCard* window = markCardWindow(windows, card)) {
            window->clearCells();
            window->setGridLeft(0);
            window->HScroll1->setValue(0);
        }
        windows.cards.gMarkCardStarted.at(card) = false;
        windows.context.g.gShoeShuffled.at(card) = false;
    });
}

// Only takes the card out of the collection; it does not delete the window. The handle must still
// be the one the card was registered under, or the entry stays behind.
void RemoveCardViewForm(records::RecordWindows& windows, MarkCard* window)
{
    try {
        if (window)
            windows.cards.gMarkCards.erase(QString::number(window->hWnd()));
    } catch (...) {
        // The card goes away in any case.
    }
}

// Lays out the scroll bars around the visible part of the grid. For example, with an inner area of
// 6000 by 4000, bars 255 thick and a grid 5000 high and wider than the area, the horizontal bar's
// top is 3745 and the vertical bar's left is 5745. The vertical range is then 5000 - 3745 = 1255.
void prcMarkCardResize(records::RecordWindows& windows, int16_t card)
{
    platform::withErrorReport(windows.context, QStringLiteral("prcMarkCardResize"), [&] {
        MarkCard* w = markCardWindow(windows, card);
        if (!w)
            return;
        QScrollBar* h = w->HScroll1;
        QScrollBar* v = w->VScroll1;
        QWidget* corner = w->ScrollCorner;
        const int W = w->innerWidth();
        const int H = w->innerHeight();
        const int hHeight = toTwips(h->height());
        const int vWidth = toTwips(v->width());

        // A bar that is not needed is placed just past the edge, at H or W, instead of being
        // hidden.
        int hTop = w->gridWidth() > W ? H - hHeight : H;
        int hWidth = toTwips(h->width());
        int vLeft = 0;
        int vHeight = toTwips(v->height());
        // Captures by reference, so each call uses the width and height as they stand at that
        // moment.
        auto placeCorner = [&] {
            corner->move(twips(hWidth - 15), twips(vHeight - 15));
            corner->show();
        };
        // Compares with hTop rather than H, because a horizontal bar has already taken some of the
        // height.
        if (w->gridHeight() > hTop) {
            vLeft = W - vWidth;
        } else {
            vLeft = W;
            corner->hide();
        }
        if (vLeft < W) {
            hWidth = W - vWidth;
            placeCorner();
        } else {
            hWidth = W;
        }
        // When the window is too low to leave any room above the horizontal bar, the vertical bar
        // keeps its present height.
        if (hTop > 0)
            vHeight = hTop;
        // Placed again because vHeight may have changed since the first placement.
        if (vLeft < W)
            placeCorner();

        h->setGeometry(0, twips(hTop), twips(hWidth), twips(hHeight));
        v->setGeometry(twips(vLeft), 0, twips(vWidth), twips(vHeight));
        w->setScrollMaxima(w->gridWidth() - vLeft, w->gridHeight() - hTop);
        // Raised so that the grid does not cover the bars.
        h->raise();
        v->raise();
    });
}
