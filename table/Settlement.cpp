// After each hand: both seats settled and the play statistics booked; after
// the shoe's last hand: the bets returned and the undealt cards listed.

#include "TableHand.h"

#include "BaccTable.h"
#include "Engine.h"

#include "App.h"
#include "Currency.h"
#include "MaskedEdit.h"

#include <QLabel>
#include <QProgressBar>

#include <string>

namespace {

std::string seatSection(int seat) { return "Player" + std::to_string(seat + 1) + "Stats"; }

} // namespace

void TableHand::prcSettleSeats()
{
    auto& g = app_.g;
    BaccTable& t = table_;
    for (int seat = 0; seat < 2; ++seat) {
        const std::string section = seatSection(seat);
        engine::ManualShoe(g, betUnits(seat, int(BaccTable::Bet::Player)), betUnits(seat, int(BaccTable::Bet::Banker)),
                           betUnits(seat, int(BaccTable::Bet::Tie)), static_cast<int16_t>(seat + 1));
        g.money.gSeatWinnings[seat] = g.money.gSeatWinnings[seat] + g.gHandWin - g.gHandLoss;
        t.lblPlayerWinnings[seat]->setText(platform::formatCurrency(g.money.gSeatWinnings[seat]));
        g.money.gSeatTotal[seat] = g.money.gSeatTotal[seat] + g.gHandWin;
        t.lblPlayerTotal[seat]->setText(platform::formatCurrency(g.money.gSeatTotal[seat]));
        engine::prcWritePrivateProfileString(g, section, "Win", engine::numberText(g.money.gSeatWinnings[seat]));
        const int64_t onTable = int64_t(g.money.gTieBetAmount[seat]) + g.money.gBankerBetAmount[seat] + g.money.gPlayerBetAmount[seat];
        addToCounter(section, "Turnover", onTable);
    }
    addToCounter("ShoesHandsPlayed", "Hands", 1);

    // Marking cards that follow this shoe from another slot; the shoe's own
    // card drew the hand during the first seat's settlement.
    for (int16_t card = 0; card < engine::kShoeSlots; ++card)
        if (card != g.gCurrentShoe && g.gMarkCardShoe[card] == g.gCurrentShoe)
            g.hooks->drawMarkCard(card);
}

void TableHand::prcEndOfShoe()
{
    auto& g = app_.g;
    BaccTable& t = table_;
    const int16_t shoe = g.gCurrentShoe;

    t.prcReturnBets();
    t.EH_prcTableStatus(shoe);
    t.txtUnitValue->setEnabled(true);

    // The cards left in shoe 0 join the dealt-card list and the tally.
    constexpr int16_t listed = 0;
    for (int p = g.gShoeNextPos[listed]; p <= g.gShoeLastPos[listed]; ++p) {
        const int16_t id = g.gShoeOrder[listed].at(p);
        const int16_t rank = g.gShoeRank[listed].at(id);
        g.hooks->addListLine(engine::DealtCardLine(g, id, "<-End"));
        g.hooks->showListLine(g.hooks->listCount() - 1);
        auto& row = g.gCardsDealtCount.at(rank - 1);
        if (!row)
            row = engine::DealtCountRow{engine::fncCardName(rank), {}};
        ++row->suits.at(g.gLastSuit - 1);
        t.gShoeProgressBar->setValue(p);
    }
    if (g.gShowCardsDealtCount)
        g.hooks->countChanged();

    g.gShoeNextPos[shoe] = g.gShoeLastPos[shoe];
    addToCounter("ShoesHandsPlayed", "Decks" + engine::numberText(g.gShoeDecksDealt[shoe]), 1);
}
