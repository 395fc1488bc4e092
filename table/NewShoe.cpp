// The Shuffle button: a new shoe, with a question first when the shoe in
// play has not ended.

#include "TableHand.h"

#include "BaccTable.h"
#include "Engine.h"

#include "Context.h"
#include "ErrorReport.h"
#include "MaskedEdit.h"
#include "MessageService.h"

#include <QLabel>
#include <QPushButton>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Replaces the current shoe with a freshly shuffled one. maisyk_Click asks first while the shoe
// has not ended, then hands over to prcNewShoe, which closes betting, clears the last hand from
// the table, waits with the banners up, shuffles and redraws the table status. gBusy stays set
// through the pause and the shuffle.
void TableHand::maisyk_Click()
{
    platform::withErrorReport(context_, "Baccarat table maisyk_Click", [&] {
        const auto& g = context_.g;
        if (!g.gShoeEnded[g.gCurrentShoe]) {
            const auto answer = context_.messages.show(QStringLiteral("Not at end of shoe"), MsgIcon::Exclamation,
                                                   MsgButtons::OkCancel, MsgResult::Cancel);
            if (answer == MsgResult::Cancel)
                return;
        }
        prcNewShoe();
    });
}

void TableHand::prcNewShoe()
{
    platform::withErrorReport(context_, "Baccarat table maisyk_Click", [&] {
        auto& g = context_.g;
        BaccTable& t = table_;
        // The index is copied once, so the booking, the shuffle and the status all concern the
        // same shoe even if the current one changes during the pause.
        const int16_t shoe = g.gCurrentShoe;

        t.prcBettingEnableDisable(false);
        gBusy = true;
        t.prcMarkCardTimersOn();
        t.lblNaturalP->hide();
        t.lblNaturalB->hide();
        // The table takes the focus before the controls are hidden, since Qt may otherwise pass it
        // on to another control when the focused one disappears.
        if (t.isVisible())
            t.setFocus();
        t.maisyk->hide();
        t.mskHandsAtaTime->hide();
        t.mskHandsAtaTime->setEnabled(false);
        t.txtUnitValue->setEnabled(true);
        for (auto* button : t.duokkortos)
            button->hide();
        for (auto* banner : t.lblShuffleInProgress)
            banner->show();

        t.CardsInvisible();
        t.ResultsInvisible();
        for (auto* label : {t.PTotal, t.BTotal, t.WinP, t.WinB, t.TieResultP, t.TieResultB})
            label->hide();
        t.PTotal->setText(QStringLiteral("0"));
        t.BTotal->setText(QStringLiteral("0"));
        t.FormLastHand->hide();
        t.FormEndofShoe->hide();
        t.mskHandsAtaTime->setDigits(QStringLiteral("1"));
        for (int seat = 0; seat < 2; ++seat)
            for (QLabel* label : t.seatResultLabels(seat))
                label->hide();

        // The shoe is booked under the deck count in force now, even if the
        // user picks another during the pause.
        g.gShoeDecksDealt[shoe] = g.gDecksPerShoe[shoe];
        // The deck count must be booked before this call, and gBusy must already be set.
        pause(2);
        engine::Shuffle(g, shoe);
        gBusy = false;

        for (auto* banner : t.lblShuffleInProgress)
            banner->hide();
        t.EH_prcTableStatus(shoe);
        // Visibility is tested again because the earlier test was made before the pause.
        if (t.isVisible())
            t.duokkortos[0]->setFocus();
    });
}
