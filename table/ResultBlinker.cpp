// After a single hand the result and the seats' WIN and LOSE labels flash
// four times; the fifth tick shows them steadily and ends the hand.

#include "TableHand.h"

#include "BaccTable.h"

#include "App.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MaskedEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <vector>

void TableHand::Timer1_Timer()
{
    platform::withErrorReport(app_, "Baccarat table Timer1_Timer", [&] {
        auto& g = app_.g;
        BaccTable& t = table_;
        const QString result = QString::fromStdString(g.gLastResult[g.gCurrentShoe]).toUpper();
        const bool player = result == QLatin1String("P");
        const bool banker = !player && result == QLatin1String("B");
        const bool tie = !player && !banker;

        std::vector<QLabel*> resultLabels;
        if (player)
            resultLabels = {t.WinP};
        else if (banker)
            resultLabels = {t.WinB};
        else
            resultLabels = {t.TieResultP, t.TieResultB};

        const auto stands = [&](int seat, BaccTable::Bet bet) { return betUnits(seat, int(bet)) != 0; };

        if (t.mBlinkCount <= 3) {
            for (QLabel* label : resultLabels)
                label->setVisible(label->isHidden());
            for (int seat = 0; seat < 2; ++seat) {
                const bool bankerBet = stands(seat, BaccTable::Bet::Banker);
                const bool playerBet = stands(seat, BaccTable::Bet::Player);
                const bool tieBet = stands(seat, BaccTable::Bet::Tie);
                const std::pair<QLabel*, bool> seatLabels[] = {
                    {t.lblBWin[seat], bankerBet && banker}, {t.lblPWin[seat], playerBet && player},
                    {t.lblBLose[seat], bankerBet && player}, {t.lblPLose[seat], playerBet && banker},
                    {t.lblTLose[seat], tieBet && !tie},      {t.lblTWin[seat], tieBet && tie},
                };
                for (const auto& [label, holds] : seatLabels)
                    if (holds)
                        label->setVisible(label->isHidden());
            }
            ++t.mBlinkCount;
            return;
        }

        // The end of the hand.
        for (QLabel* label : resultLabels)
            label->show();
        const bool shoeEnded = g.gShoeEnded[g.gCurrentShoe];
        for (int seat = 0; seat < 2; ++seat) {
            if (stands(seat, BaccTable::Bet::Banker) && banker)
                t.lblBWin[seat]->show();
            if (stands(seat, BaccTable::Bet::Player) && player)
                t.lblPWin[seat]->show();
            if (stands(seat, BaccTable::Bet::Banker) && player) {
                t.lblBLose[seat]->show();
                clearBet(seat, int(BaccTable::Bet::Banker));
            }
            if (stands(seat, BaccTable::Bet::Player) && banker) {
                t.lblPLose[seat]->show();
                clearBet(seat, int(BaccTable::Bet::Player));
            }
            if (stands(seat, BaccTable::Bet::Tie) && !tie) {
                t.lblTLose[seat]->show();
                clearBet(seat, int(BaccTable::Bet::Tie));
            }
            if (stands(seat, BaccTable::Bet::Tie) && tie)
                t.lblTWin[seat]->show();
            if (!shoeEnded)
                setSeatBetting(seat, true);
        }
        if (!shoeEnded)
            showDealControls();
        t.Timer1->stop();
        g.gBusy = false;
    });
}
