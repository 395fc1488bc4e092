// After each hand: both seats settled and the play statistics booked; after
// the shoe's last hand: the bets returned and the undealt cards listed.

#include "TableHand.h"

#include "BaccTable.h"
#include "HandBooking.h"

#include "Context.h"
#include "MaskedEdit.h"

void TableHand::prcSettleSeats()
{
    engine::prcSettleSeats(context_.g);
    for (int seat = 0; seat < 2; ++seat) {
        table_.showSeatWinnings(seat);
        table_.showSeatMoney(seat);
    }
}

void TableHand::prcEndOfShoe()
{
    const int16_t shoe = context_.g.gCurrentShoe;
    table_.prcReturnBets();
    table_.EH_prcTableStatus(shoe);
    table_.txtUnitValue->setEnabled(true);
    engine::endOfShoe(context_.g, shoe);
}
