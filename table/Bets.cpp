// Bets placed with the chips.

#include "Bets.h"

#include "TableMoney.h"

#include "Context.h"
#include "Currency.h"
#include "ErrorReport.h"
#include "MaskedEdit.h"
#include "MessageService.h"
#include "Rounding.h"
#include "TableModel.h"

#include <QLabel>

namespace table {

// Turns a chip click into a changed bet. The mouse press stores a sign in mChipMultiplier, the
// click multiplies the chip's units by it, and betInc settles a number still being typed, lets
// engine::chipBet accept or refuse the change, then redraws the seat from the model. The press has
// to come before the click, because the sign is kept in a member between the two. betRule supplies
// the texts for each bet from function statics, so its references stay valid.
const BetRule& betRule(BaccTable::Bet bet)
{
    using Bet = BaccTable::Bet;
    static const BetRule tie{Bet::Tie, "Tie bet must be 0 to 50", "Tie bet must be 0 to 50", 2,
                             "Baccarat table TBetInc", "Baccarat table txtTieBet_Validate",
                             "Baccarat table txtTieBet_GotFocus"};
    static const BetRule banker{Bet::Banker, "Bet must be 0 to 100", "Banker bet must be 0 to 100", 3,
                                "Baccarat table BBetInc", "Baccarat table txtBankerBet_Validate",
                                "Baccarat table txtBankerBet_GotFocus"};
    static const BetRule player{Bet::Player, "Bet must be 0 to 100", "Player bet must be 0 to 100", 3,
                                "Baccarat table PBetInc", "Baccarat table txtPlayerBet_Validate",
                                "Baccarat table txtPlayerBet_GotFocus"};
    switch (bet) {
    case Bet::Tie: return tie;
    case Bet::Banker: return banker;
    // Player leaves the switch for the final return, which also gives a value outside the
    // enumeration a usable rule.
    case Bet::Player: break;
    }
    return player;
}

} // namespace table

void BaccTable::lblBetInc_MouseDown(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: prcAddSub(1); break;
    case Qt::RightButton: prcAddSub(2); break;
    case Qt::MiddleButton: prcAddSub(4); break;
    default: prcAddSub(0); break;
    }
}

// A value other than 1, 2 or 4, such as the 0 sent for extra buttons, keeps the sign of the
// previous press.
void BaccTable::prcAddSub(int16_t Button)
{
    if (Button == 1 || Button == 4)
        mChipMultiplier = 1;
    else if (Button == 2)
        mChipMultiplier = -1;
}

void BaccTable::showNotEnoughMoney()
{
    platform::withErrorReport(context_, "Baccarat table prcSufficientFunds", [&] {
        context_.messages.show(QString::fromLatin1(table::kFundsMessage), platform::MsgIcon::Exclamation);
    });
}

// A 5-unit chip gives 5 * 1 = 5 after a left press and 5 * -1 = -5 after a right one. Chip 0
// ignores the sign: a box showing 12 gives -12 with either button.
void BaccTable::lblBetInc_Click(Bet bet, int16_t units, int16_t Index)
{
    // Chip 0 clears the bet, down to 0 units; a box holding no number holds 0.
    const auto change = units == 0 ? static_cast<int16_t>(-engine::roundToInt16(unitsShown(bet, Index).value_or(0)))
                                   : static_cast<int16_t>(units * mChipMultiplier);
    betInc(bet, Index, change);
}

void BaccTable::betInc(Bet bet, int16_t Index, int16_t intMultiple)
{
    const table::BetRule& rule = table::betRule(bet);
    platform::withErrorReport(context_, rule.incLabel, [&] {
        platform::MaskedEdit* box = betBox(bet, Index);
        prcMarkCardTimersOn();
        if (typedInto(box)) {
            // No focus change will settle a number typed into this very box,
            // and the chip must not build on units nobody has paid for.
            if (table::boxNumber(box->digits())) {
                bool cancel = false;
                txtBet_Validate(bet, Index, cancel);
                if (cancel)
                    return;
            }
        } else {
            box->setFocus();
        }
        // Reached only once a typed entry has been accepted; the cards then stay hidden even if
        // the chip itself is refused below.
        CardsInvisible();
        ResultsInvisible();

        // A unit-value box the player has emptied prices nothing: no change.
        if (!table::boxNumber(txtUnitValue->digits()))
            return;
        // Both refusal branches return before the redraw, so the box and money labels keep what
        // they showed.
        switch (engine::chipBet(money(), bet, Index, intMultiple)) {
        case engine::BetRefusal::None: break;
        case engine::BetRefusal::NotEnoughMoney: showNotEnoughMoney(); return;
        default:
            context_.messages.show(QString::fromLatin1(rule.chipRangeMessage), platform::MsgIcon::Exclamation);
            return;
        }
        showBetUnits(bet, Index);
        showBetMoney(bet, Index);
        // The model may have changed the excluded bet too, so its box is redrawn as well.
        if (const std::optional<Bet> other = engine::excludedBet(bet)) {
            showBetUnits(*other, Index);
            hideBetMoney(*other, Index);
        }
        showSeatMoney(Index);
    });
}
