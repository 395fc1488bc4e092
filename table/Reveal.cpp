// A single hand put on the table card by card: the backs in dealing order,
// then the faces turned up with pauses, or left face down for the user.

#include "TableHand.h"

#include "BaccTable.h"
#include "CardMove.h"
#include "Engine.h"
#include "Shape.h"

#include "Context.h"
#include "ErrorReport.h"
#include "MaskedEdit.h"
#include "Twips.h"

#include <QLabel>

using platform::toTwips;
using platform::twips;

// Runs the reveal from first back to last label in a single call, so the order of the cards is
// simply the order of the statements. Positions 0 to 2 are the Player's cards and 3 to 5 the
// Banker's, with 2 and 5 the third cards. Nothing is worked out here: cards, totals and draw flags
// are read for the current shoe and must be set before the call.
void TableHand::revealHand()
{
    auto& g = context_.g;
    BaccTable& t = table_;
    const int16_t s = g.gCurrentShoe;

    if (g.gLearn && !g.gCardFaceUp) {
        t.shpCardNeedP->show();
        t.shpCardNeedB->show();
    }

    // Backs in dealing order, Player and Banker in turn.
    for (int16_t position : {0, 3, 1, 4}) {
        // The slide finishes before the back is shown at its place, so the moving back seems to
        // land there.
        if (g.gDealAnimation)
            prcMoveCard(t, position);
        placeBack(position);
        if (position != 4)
            pause(0.5);
    }
    // From here on askForAdvice may react to the pointer; while the backs are still being dealt it
    // stays quiet.
    t.mCardsOnTable = true;
    // With the delay on and the cards face up, RevealCards pauses by itself before the first card,
    // so the pause is made here only with the delay off.
    if (!g.gDealDelay)
        pause(0.5);

    turnUpFirstCard(0, g.gPlayerCard1Number[s], g.gPlayerCard1Rank[s]);
    turnUpFirstCard(1, g.gPlayerCard2Number[s], g.gPlayerCard2Rank[s]);
    // Face down, the total and the natural label are left to pctCardBack_Click, which shows them
    // once both backs of the pair are gone; showing them here would give the cards away.
    if (g.gCardFaceUp) {
        showTotal(t.PTotal, g.gPlayerTwoCardTotal[s]);
        if (g.gPlayerNatural[s])
            t.lblNaturalP->show();
    }
    turnUpFirstCard(3, g.gBankerCard1Number[s], g.gBankerCard1Rank[s]);
    turnUpFirstCard(4, g.gBankerCard2Number[s], g.gBankerCard2Rank[s]);
    if (g.gCardFaceUp) {
        showTotal(t.BTotal, g.gBankerTwoCardTotal[s]);
        if (g.gBankerNatural[s])
            t.lblNaturalB->show();
    }
    // pctCardBack_Click ignores a card whose flag is false, so the flags are raised only when all
    // four cards lie ready.
    for (int16_t position : {0, 1, 3, 4})
        g.gCardRevealable[position] = true;
    if (!g.gCardFaceUp)
        waitWhileBacksShown({0, 1, 3, 4});

    if (g.gPlayerDrew3[s]) {
        dealThirdCard(2, g.gPlayerCard3Number[s], g.gPlayerCard3Rank[s]);
        if (g.gCardFaceUp)
            t.PTotal->setText(QString::number(g.gPlayerHandTotal[s]));
    }
    // Face down, a Banker who may draw on the Player's third card waits
    // until the user has seen it.
    if (t.BTotal->text().toInt() > 2 && g.gPlayerDrew3[s] && !g.gCardFaceUp)
        waitWhileBacksShown({2});
    // With a Banker total of 2 or less the wait above is skipped, and both third cards can lie
    // face down together.
    if (g.gBankerDrew3[s]) {
        dealThirdCard(5, g.gBankerCard3Number[s], g.gBankerCard3Rank[s]);
        if (g.gCardFaceUp)
            t.BTotal->setText(QString::number(g.gBankerHandTotal[s]));
    }
    // If only one side drew, the other side's back must already be hidden, because a back left
    // showing at an undealt place would keep this wait going.
    if ((g.gPlayerDrew3[s] || g.gBankerDrew3[s]) && !g.gCardFaceUp)
        waitWhileBacksShown({2, 5});

    t.shpCardNeedP->hide();
    t.shpCardNeedB->hide();
    t.lblCardNeedP->hide();
    t.lblCardNeedB->hide();
    showWinnerAndSeatLabels();
}

void TableHand::placeBack(int16_t position)
{
    BaccTable& t = table_;
    // A squeeze that uncovered the card may have ended without a release on
    // its strip; every back is dealt at full size.
    t.pctCardBack[position]->resize(twips(t.mCardWidth), twips(t.mCardHeight));
    t.pctCardBack[position]->show();
    t.shpCardShadow[position]->show();
}

// Puts the face under its back and leaves it to RevealCards to uncover it or prepare it for the
// user. The picture number must be a valid index of ImageList1, as at() throws otherwise.
void TableHand::turnUpFirstCard(int16_t position, int16_t pictureNumber, int16_t rank)
{
    BaccTable& t = table_;
    t.pctCardFace[position]->setPixmap(t.ImageList1.at(pictureNumber));
    t.pctCardFace[position]->show();
    RevealCards(rank, position, t);
}

// The picture is loaded first, but the face is shown only after the back is in place, so the card
// is not seen uncovered while it is being dealt.
void TableHand::dealThirdCard(int16_t position, int16_t pictureNumber, int16_t rank)
{
    auto& g = context_.g;
    BaccTable& t = table_;
    t.pctCardFace[position]->setPixmap(t.ImageList1.at(pictureNumber));
    if (g.gDealAnimation)
        prcMoveCard(t, position);
    placeBack(position);
    t.pctCardFace[position]->show();
    pause(g.gDealDelay ? 0.7 : 0.5);
    // Raised before RevealCards, so a face-down third card answers a click as soon as it is set
    // up.
    g.gCardRevealable[position] = true;
    RevealCards(rank, position, t);
}

void TableHand::showTotal(QLabel* total, int16_t value)
{
    total->setText(QString::number(value));
    total->show();
}

// Polls until every listed back is hidden. The user's clicks come in through the pumped events,
// and pctCardBack_Click hides the backs. isHidden() looks at the label's own state, so a hidden
// parent window does not count as uncovering the cards.
void TableHand::waitWhileBacksShown(std::initializer_list<int16_t> positions)
{
    const auto anyShown = [&] {
        for (int16_t p : positions)
            if (!table_.pctCardBack[p]->isHidden())
                return true;
        return false;
    };
    while (anyShown()) {
        pause(1);
        context_.g.hooks->pumpEvents();
    }
}

// The labels follow from the last result and the bets, so both must still stand as they were for
// this hand.
void TableHand::showWinnerAndSeatLabels()
{
    for (QLabel* label : handResultLabels())
        label->show();
    for (int seat = 0; seat < 2; ++seat)
        for (QLabel* label : seatOutcomeLabels(seat))
            label->show();
}

void TableHand::RevealCards(int16_t rank, int16_t position, BaccTable& table)
{
    platform::withErrorReport(context_, "RevealCards", [&] {
        const auto& g = context_.g;
        // Ranks 1 to 10 use the Wide corner labels and ranks from 11 the others. pctCardBack_Click
        // applies the same limit, and the two must agree or it would switch the wrong set.
        const bool wide = rank < 11;
        if (g.gCardFaceUp) {
            if (g.gDealDelay)
                pause(position == 0 || position == 3 ? 0.5 : 0.7);
            (wide ? table.pctCardTopRightWide : table.pctCardTopRight)[position]->show();
            (wide ? table.pctCardBottomLeftWide : table.pctCardBottomLeft)[position]->show();
            table.pctCardBack[position]->hide();
            if (g.gDealDelay)
                pause(0.7);
            return;
        }
        // The strips take the squeeze, so they appear only for a card left face down;
        // pctCardBack_Click hides them again.
        table.lblCardBottom[position]->show();
        table.lblCardRight[position]->show();
        // The corners that a squeeze uncovers first stay covered; with the
        // card values off, the other two as well.
        (wide ? table.pctCardTopLeftWide : table.pctCardTopLeft)[position]->show();
        (wide ? table.pctCardBottomRightWide : table.pctCardBottomRight)[position]->show();
        if (!g.gShowCardValues) {
            (wide ? table.pctCardTopRightWide : table.pctCardTopRight)[position]->show();
            (wide ? table.pctCardBottomLeftWide : table.pctCardBottomLeft)[position]->show();
        }
    });
}

// Slides the one shared back from its resting place to the card's place, computing the path in
// twips and moving the label in pixels.
void TableHand::prcMoveCard(BaccTable& table, int16_t position)
{
    platform::withErrorReport(context_, "prcMoveCard", [&] {
        QLabel* moving = table.pctCardBackMove;
        const QPoint rest = moving->pos();
        moving->show();
        const QLabel* place = table.pctCardBack[position];
        const auto path = CardMovePath::between(
            static_cast<int16_t>(toTwips(rest.x())), static_cast<int16_t>(toTwips(rest.y())),
            static_cast<int16_t>(toTwips(place->x())), static_cast<int16_t>(toTwips(place->y())));
        // Step 0 would be the resting place itself, so the count starts at 1. At 0.005 seconds a
        // step, 100 steps spend about half a second in pauses.
        for (int16_t k = 1; k <= path.steps; ++k) {
            moving->move(twips(path.leftAt(k)), twips(path.topAt(k)));
            pause(0.005);
        }
        // Hidden first, so the jump back is not seen. Without the return to rest the next card
        // would start from this card's place.
        moving->hide();
        moving->move(rest);
    });
}
