// The table's use of the learn-mode advice (engine::learn::CardNeed): reads the
// card places from the table's controls and writes the advice labels.

#include "BaccTable.h"

#include "CardNeed.h"
#include "Context.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "Shape.h"

#include <QLabel>

#include <array>
#include <optional>

using engine::learn::AdviceSide;
using engine::learn::CardAdvice;
using engine::learn::CardPlace;

// Shows the advice for one card place in the label of the side it concerns. The input is what the
// table displays: the visibility of each card's back and face becomes a CardPlace, and CardNeed
// combines these with the game state. mAdviceShown ties this to clearLearnAdvice, which hides the
// labels again, while setLearnAreaShown switches panels and labels without touching the flag.
void BaccTable::showLearnAdvice(int16_t position)
{
    platform::withErrorReport(context_, QStringLiteral("Baccarat table CardNeed"), [&] {
        mAdviceShown = true;
        std::array<CardPlace, engine::kCardPlaces> places{};
        for (int p = 0; p < engine::kCardPlaces; ++p) {
            // The back is tested first, so a place with both controls visible counts as face down.
            // isVisibleTo ignores whether the table window itself is hidden.
            if (pctCardBack[p]->isVisibleTo(this))
                places[p] = CardPlace::FaceDown;
            else if (pctCardFace[p]->isVisibleTo(this))
                places[p] = CardPlace::Uncovered;
            else
                places[p] = CardPlace::NotDealt;
        }
        const std::optional<CardAdvice> advice =
            engine::learn::CardNeed(position, engine::learn::cardNeedInput(context_.g, places));
        if (!advice)
            return;
        QLabel* label = advice->side == AdviceSide::Player ? lblCardNeedP : lblCardNeedB;
        label->setText(QString::fromStdString(advice->text));
        label->show();
    });
}

void BaccTable::clearLearnAdvice()
{
    // Without this test, the placeholder caption from setLearnAreaShown would be hidden too,
    // although no advice had been requested.
    if (!mAdviceShown)
        return;
    mAdviceShown = false;
    lblCardNeedP->hide();
    lblCardNeedB->hide();
}

void BaccTable::setLearnAreaShown(bool shown)
{
    const QString caption =
        QStringLiteral("This area will contain\r\nthe card values required\r\nfor wins, ties, and loses.");
    const auto showSide = [&](Shape* panel, QLabel* label) {
        if (shown) {
            panel->show();
            label->setText(caption);
            label->show();
        } else {
            panel->hide();
            label->hide();
        }
    };
    showSide(shpCardNeedP, lblCardNeedP);
    showSide(shpCardNeedB, lblCardNeedB);
}
