#include "LearnAdvice.h"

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

namespace {

std::array<CardPlace, engine::kCardPlaces> cardPlaces(const BaccTable& table)
{
    std::array<CardPlace, engine::kCardPlaces> places{};
    for (int p = 0; p < engine::kCardPlaces; ++p) {
        if (table.pctCardBack[p]->isVisibleTo(&table))
            places[p] = CardPlace::FaceDown;
        else if (table.pctCardFace[p]->isVisibleTo(&table))
            places[p] = CardPlace::Uncovered;
        else
            places[p] = CardPlace::NotDealt;
    }
    return places;
}

} // namespace

void showLearnAdvice(platform::Context& context, BaccTable& table, int16_t position)
{
    platform::withErrorReport(context, QStringLiteral("Baccarat table CardNeed"), [&] {
        table.mAdviceShown = true;
        const std::optional<CardAdvice> advice =
            engine::learn::CardNeed(position, engine::learn::cardNeedInput(context.g, cardPlaces(table)));
        if (!advice)
            return;
        QLabel* label = advice->side == AdviceSide::Player ? table.lblCardNeedP : table.lblCardNeedB;
        label->setText(QString::fromStdString(advice->text));
        label->show();
    });
}

void clearLearnAdvice(BaccTable& table)
{
    if (!table.mAdviceShown)
        return;
    table.mAdviceShown = false;
    table.lblCardNeedP->hide();
    table.lblCardNeedB->hide();
}

QString learnAreaCaption()
{
    return QStringLiteral("This area will contain\r\nthe card values required\r\nfor wins, ties, and loses.");
}

void setLearnAreaShown(BaccTable& table, bool shown)
{
    const auto showSide = [&](Shape* panel, QLabel* label) {
        if (shown) {
            panel->show();
            label->setText(learnAreaCaption());
            label->show();
        } else {
            panel->hide();
            label->hide();
        }
    };
    showSide(table.shpCardNeedP, table.lblCardNeedP);
    showSide(table.shpCardNeedB, table.lblCardNeedB);
}
