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
    case Bet::Player: break;
    }
    return player;
}

} // namespace table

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

void BaccTable::BBetInc(int16_t Index, int16_t intMultiple) { betInc(Bet::Banker, Index, intMultiple); }
void BaccTable::PBetInc(int16_t Index, int16_t intMultiple) { betInc(Bet::Player, Index, intMultiple); }
void BaccTable::TBetInc(int16_t Index, int16_t intMultiple) { betInc(Bet::Tie, Index, intMultiple); }

void BaccTable::chipClick(Bet bet, int chip, int16_t Index)
{
    int16_t change = 0;
    if (chip == 0) {
        // Clearing brings the bet to 0 units; a box holding no number holds 0.
        change = static_cast<int16_t>(-engine::roundToInt16(unitsShown(bet, Index).value_or(0)));
    } else {
        change = static_cast<int16_t>(chip * mChipMultiplier);
    }
    switch (bet) {
    case Bet::Tie: TBetInc(Index, change); break;
    case Bet::Banker: BBetInc(Index, change); break;
    case Bet::Player: PBetInc(Index, change); break;
    }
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
                betValidate(bet, Index, cancel);
                if (cancel)
                    return;
            }
        } else {
            box->setFocus();
        }
        CardsInvisible();
        ResultsInvisible();

        // A unit-value box the player has emptied prices nothing: no change.
        if (!table::boxNumber(txtUnitValue->digits()))
            return;
        switch (engine::chipBet(money(), bet, Index, intMultiple)) {
        case engine::BetRefusal::None: break;
        case engine::BetRefusal::NotEnoughMoney: showNotEnoughMoney(); return;
        default:
            context_.messages.show(QString::fromLatin1(rule.chipRangeMessage), platform::MsgIcon::Exclamation);
            return;
        }
        showBetUnits(bet, Index);
        showBetMoney(bet, Index);
        if (const std::optional<Bet> other = engine::excludedBet(bet)) {
            showBetUnits(*other, Index);
            QLabel* otherValue = betValueLabel(*other, Index);
            otherValue->setText(platform::formatCurrency(0));
            otherValue->hide();
        }
        showSeatMoney(Index);
    });
}
