// Uncovering a face-down card: a click on its back, or a squeeze that drags
// the back's bottom or right edge across the card.

#include "TableHand.h"

#include "BaccTable.h"

#include "Context.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "Twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The default covers position 5, so callers must keep the position within 0 to 5.
int16_t rankAt(const engine::GameState& g, int16_t position)
{
    const int16_t s = g.gCurrentShoe;
    switch (position) {
    case 0: return g.gPlayerCard1Rank[s];
    case 1: return g.gPlayerCard2Rank[s];
    case 2: return g.gPlayerCard3Rank[s];
    case 3: return g.gBankerCard1Rank[s];
    case 4: return g.gBankerCard2Rank[s];
    default: return g.gBankerCard3Rank[s];
    }
}

} // namespace

// The bottom edge moves only up and down, so y alone drives this squeeze, as x alone does for the
// right strip.
void TableHand::lblCardBottom_MouseMove(int16_t index, float x, float y)
{
    (void)x;
    platform::withErrorReport(context_, "Baccarat table lblCardBottom_MouseMove",
                              [&] { squeeze(Strip::Bottom, index, y); });
}

void TableHand::lblCardRight_MouseMove(int16_t index, float x, float y)
{
    (void)y;
    platform::withErrorReport(context_, "Baccarat table lblCardRight_MouseMove",
                              [&] { squeeze(Strip::Right, index, x); });
}

void TableHand::lblCardBottom_MouseUp(int16_t index) { restoreBackSize(Strip::Bottom, index); }

void TableHand::lblCardRight_MouseUp(int16_t index) { restoreBackSize(Strip::Right, index); }

// along: the pointer's distance in twips from the strip's inner edge, the
// card's bottom or right edge; negative once it is over the card.
void TableHand::squeeze(Strip strip, int16_t index, float along)
{
    // Tells pctCardBack_MouseMove to clear the override cursors again the next time the pointer is
    // over a back.
    table_.mPointerReset = false;
    askForAdvice(index);
    // On the strip itself the back keeps its size; only the advice is asked for.
    if (along >= 0)
        return;
    const bool bottom = strip == Strip::Bottom;
    // What is left of the back along the squeezed axis: a card height of 1400 twips with the
    // pointer 400 above the edge (along = -400) leaves 1000.
    const double left = (bottom ? table_.mCardHeight : table_.mCardWidth) + double(along);
    if (left > 0) {
        QLabel* back = table_.pctCardBack[index];
        // A remainder above zero may round to no pixels, so at least one is kept until the card is
        // fully crossed.
        const int pixels = std::max(1, platform::twips(static_cast<int>(std::lround(left))));
        if (bottom)
            back->resize(back->width(), pixels);
        else
            back->resize(pixels, back->height());
        // repaint() draws at once instead of waiting for the event loop, so the card follows the
        // drag.
        table_.pctCardFace[index]->repaint();
        back->repaint();
    } else {
        // Dragging across the whole card counts as a click and is subject to the same
        // gCardRevealable check.
        pctCardBack_Click(index);
    }
}

// Lets an unfinished squeeze spring back on release. Only the strip's own axis is reset; after a
// full squeeze the back is already hidden and just regains its size.
void TableHand::restoreBackSize(Strip strip, int16_t index)
{
    QLabel* back = table_.pctCardBack[index];
    if (strip == Strip::Bottom)
        back->resize(back->width(), platform::twips(table_.mCardHeight));
    else
        back->resize(platform::twips(table_.mCardWidth), back->height());
}

// Uncovers one card, whether by a click or a completed squeeze, and updates the totals that may
// now be seen.
void TableHand::pctCardBack_Click(int16_t index)
{
    platform::withErrorReport(context_, "Baccarat table pctCardBack_Click", [&] {
        const auto& g = context_.g;
        BaccTable& t = table_;
        if (!g.gCardRevealable[index])
            return;
        const int16_t s = g.gCurrentShoe;
        const bool wide = rankAt(g, index) < 11;

        t.lblCardBottom[index]->hide();
        t.lblCardRight[index]->hide();
        (wide ? t.pctCardTopRightWide : t.pctCardTopRight)[index]->show();
        (wide ? t.pctCardBottomLeftWide : t.pctCardBottomLeft)[index]->show();
        (wide ? t.pctCardTopLeftWide : t.pctCardTopLeft)[index]->hide();
        (wide ? t.pctCardBottomRightWide : t.pctCardBottomRight)[index]->hide();
        t.pctCardBack[index]->hide();
        t.pctCardFace[index]->repaint();

        // This card's back is hidden by now, so the second card of a pair finds both hidden:
        // uncovering 0 alone shows no total, uncovering 1 after it does. revealHand reads BTotal's
        // text once its wait ends, so the total has to be written in the same call that hides the
        // back.
        const auto hidden = [&](int p) { return t.pctCardBack[p]->isHidden(); };
        if ((index == 0 || index == 1) && hidden(0) && hidden(1)) {
            showTotal(t.PTotal, g.gPlayerTwoCardTotal[s]);
            if (g.gPlayerNatural[s])
                t.lblNaturalP->show();
        }
        if ((index == 3 || index == 4) && hidden(3) && hidden(4)) {
            showTotal(t.BTotal, g.gBankerTwoCardTotal[s]);
            if (g.gBankerNatural[s])
                t.lblNaturalB->show();
        }
        // A third card is dealt only after the first four are uncovered, so the total label is
        // already showing and needs just its new text.
        if (index == 2)
            t.PTotal->setText(QString::number(g.gPlayerHandTotal[s]));
        if (index == 5)
            t.BTotal->setText(QString::number(g.gBankerHandTotal[s]));
    });
}

void TableHand::pctCardBack_MouseMove(int16_t index)
{
    platform::withErrorReport(context_, "Baccarat table pctCardBack_MouseMove", [&] {
        if (!table_.mPointerReset) {
            // Override cursors form a stack and each restore removes one, hence the loop. The flag
            // then spares later moves this work until a strip is touched again.
            while (QGuiApplication::overrideCursor())
                QGuiApplication::restoreOverrideCursor();
            table_.mPointerReset = true;
        }
        askForAdvice(index);
    });
}

// Pointer moves arrive in streams; once mAdviceShown is set they bring up no further advice.
void TableHand::askForAdvice(int16_t index)
{
    if (context_.g.gLearn && table_.mCardsOnTable && !table_.mAdviceShown)
        table_.showLearnAdvice(index);
}

void TableHand::prcLoadHands()
{
    platform::withErrorReport(context_, "ZNEW prcLoadHands", [&] {
        for (int i = 0; i < 6; ++i) {
            // The bottom edge is pushed upwards, so its strip gets the hands with fingers up; the
            // right strip gets those pointing left.
            table_.lblCardBottom[i]->setCursor(table_.Image1[1]);
            table_.lblCardRight[i]->setCursor(table_.Image1[0]);
        }
    });
}

void TableHand::prcLoadArrows()
{
    platform::withErrorReport(context_, "ZNEW prcLoadArrows", [&] {
        for (int i = 0; i < 6; ++i) {
            table_.lblCardBottom[i]->setCursor(Qt::SizeVerCursor);
            table_.lblCardRight[i]->setCursor(Qt::SizeHorCursor);
        }
    });
}
