// After a single hand the result and the seats' WIN and LOSE labels flash
// four times; the fifth tick shows them steadily and ends the hand.

#include "TableHand.h"

#include "BaccTable.h"

#include "Context.h"
#include "ErrorReport.h"
#include "GameState.h"

#include <QLabel>
#include <QTimer>

#include <vector>

void TableHand::Timer1_Timer()
{
    platform::withErrorReport(context_, "Baccarat table Timer1_Timer", [&] {
        auto& g = context_.g;
        BaccTable& t = table_;
        const std::vector<QLabel*> resultLabels = handResultLabels();

        if (t.mBlinkCount <= 3) {
            for (QLabel* label : resultLabels)
                label->setVisible(label->isHidden());
            for (int seat = 0; seat < 2; ++seat)
                for (QLabel* label : seatOutcomeLabels(seat))
                    label->setVisible(label->isHidden());
            ++t.mBlinkCount;
            return;
        }

        // The end of the hand: the labels steady, the losing bets off the table.
        for (QLabel* label : resultLabels)
            label->show();
        for (int seat = 0; seat < 2; ++seat)
            for (QLabel* label : seatOutcomeLabels(seat))
                label->show();
        clearLosingBets();
        if (!g.gShoeEnded[g.gCurrentShoe]) {
            for (int seat = 0; seat < 2; ++seat)
                setSeatBetting(seat, true);
            showDealControls();
        }
        t.Timer1->stop();
        gBusy = false;
    });
}
