// The Deal buttons: one hand revealed on the table, or a run of hands
// settled one after another with no cards shown.

#include "TableHand.h"

#include "BaccTable.h"
#include "Engine.h"
#include "Shape.h"
#include "TableModel.h"

#include "Context.h"
#include "ErrorReport.h"
#include "MaskedEdit.h"
#include "MessageService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

void TableHand::duokkortos_Click(int16_t index)
{
    platform::withErrorReport(context_, "Baccarat table duokkortos_Click", [&] {
        auto& g = context_.g;
        const int16_t shoe = g.gCurrentShoe;
        BaccTable& t = table_;

        if (!g.gShoeShuffled[shoe]) {
            context_.messages.show(QStringLiteral("Shoe is not yet shuffled"), MsgIcon::Critical);
            return;
        }
        for (int seat = 0; seat < 2; ++seat) {
            if (engine::betsOnBankerAndPlayer(g.money, seat)) {
                context_.messages.show(QStringLiteral("Player %1must bet only on Banker OR Player").arg(seat + 1),
                                   MsgIcon::Exclamation);
                return;
            }
        }

        t.mCardsOnTable = false;
        gBusy = true;
        t.prcMarkCardTimersOn();
        t.CardsInvisible();
        t.ResultsInvisible();

        if (index == 0) {
            const double typed = engine::readNumber(t.mskHandsAtaTime->digits().toStdString());
            gHandsToDeal = static_cast<int16_t>(std::clamp(std::nearbyint(typed), 0.0, 99.0));
        } else {
            gHandsToDeal = kFixedHands[index];
        }
        // A box left at 0 by a refused entry still deals one hand: with none
        // dealt, the reveal would show and settle the previous hand again.
        gHandsToDeal = std::max<int16_t>(gHandsToDeal, 1);
        const bool run = gHandsToDeal > 1;

        lockTable();

        int16_t n = 1;
        int16_t dealt = 0;
        while (!g.gShoeEnded[shoe] && n <= gHandsToDeal) {
            engine::ZNEW_DealHand(g, shoe);
            ++g.gHandsDealt[shoe];  // before the settlement: the marking card numbers the hand
            if (run)
                prcSettleSeats();
            ++n;
            ++dealt;
            if (run) {
                if (!g.gShoeEnded[shoe] && n <= gHandsToDeal)
                    replaceLosingBets();
                else
                    clearLosingBetsAfterRun();
            }
        }

        if (run) {
            context_.messages.show(QStringLiteral("%1 hands have just been dealt").arg(dealt), MsgIcon::Information);
            gBusy = false;
        } else {
            revealHand();
            prcSettleSeats();
            if (g.gShoeEnded[shoe])
                clearLosingBets();  // so that the end of the shoe returns only the bets that stand
            t.mBlinkCount = 0;
            t.Timer1->start();
        }

        if (!g.gShoeEnded[shoe] && run)
            unlockAfterRun();
        t.mskHandsAtaTime->setDigits(QStringLiteral("1"));
        if (g.gShoeLastHand[shoe])
            t.FormLastHand->show();
        if (g.gShoeEnded[shoe])
            prcEndOfShoe();
        emit t.dealEnded();  // last: the statistics window is refreshed when its item is checked
    });
}

void TableHand::lockTable()
{
    auto& g = context_.g;
    BaccTable& t = table_;
    if (gHandsToDeal == 1) {
        t.Label1->show();
        t.Label2->show();
        t.shpCardDealBG[1]->show();
        t.shpCardDealBG[0]->show();
    }
    t.txtsetfocus->setFocus();
    for (auto* button : t.duokkortos)
        button->hide();
    t.mskHandsAtaTime->hide();
    t.mskHandsAtaTime->setEnabled(false);
    t.maisyk->hide();
    t.maisyk->setEnabled(false);
    t.txtUnitValue->setEnabled(false);
    t.showUnitValue();  // an entry it refused is not the unit value the hands are played at

    for (int seat = 0; seat < 2; ++seat) {
        for (QLabel* label : t.seatResultLabels(seat))
            label->hide();
        for (auto bet : {BaccTable::Bet::Tie, BaccTable::Bet::Player, BaccTable::Bet::Banker})
            if (engine::units(g.money, bet, seat) == 0)
                t.betValueLabel(bet, seat)->hide();
        setSeatBetting(seat, false);
    }

    // A single hand in squeeze mode leaves the advice area to the reveal.
    if (gHandsToDeal > 1 || g.gCardFaceUp) {
        t.shpCardNeedP->hide();
        t.shpCardNeedB->hide();
        t.lblCardNeedP->hide();
        t.lblCardNeedB->hide();
    }
}

void TableHand::unlockAfterRun()
{
    table_.prcBettingEnableDisable(true);
    showDealControls();
    table_.duokkortos[0]->setFocus();
}

void TableHand::setSeatBetting(int seat, bool open)
{
    for (auto bet : {BaccTable::Bet::Tie, BaccTable::Bet::Banker, BaccTable::Bet::Player})
        table_.betBox(bet, seat)->setEnabled(open);
    const std::vector<QLabel*> chips = table_.seatChips(seat);
    for (QLabel* chip : chips)
        chip->setVisible(open);
    for (QLabel* chip : chips)
        chip->setEnabled(open);
}

void TableHand::showDealControls()
{
    BaccTable& t = table_;
    t.maisyk->show();
    t.maisyk->setEnabled(true);
    for (auto* button : t.duokkortos)
        button->show();
    t.mskHandsAtaTime->show();
    t.mskHandsAtaTime->setEnabled(true);
}
