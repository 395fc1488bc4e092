// Bets placed with the chips, and the funds test every bet goes through.

#include "Bets.h"

#include "TableMoney.h"

#include "App.h"
#include "Currency.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MaskedEdit.h"
#include "MessageService.h"

#include <QLabel>

namespace table {

const BetRule& betRule(BaccTable::Bet bet)
{
    using Bet = BaccTable::Bet;
    static const BetRule tie{Bet::Tie, 50, std::nullopt, "Tie bet must be 0 to 50", "Tie bet must be 0 to 50", 2,
                             "Baccarat table TBetInc", "Baccarat table txtTieBet_Validate",
                             "Baccarat table txtTieBet_GotFocus"};
    static const BetRule banker{Bet::Banker, 100, Bet::Player, "Bet must be 0 to 100", "Banker bet must be 0 to 100", 3,
                                "Baccarat table BBetInc", "Baccarat table txtBankerBet_Validate",
                                "Baccarat table txtBankerBet_GotFocus"};
    static const BetRule player{Bet::Player, 100, Bet::Banker, "Bet must be 0 to 100", "Player bet must be 0 to 100", 3,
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

bool BaccTable::prcSufficientFunds(int32_t NewBet, int16_t Index)
{
    bool enough = true;
    platform::withErrorReport(app_, "Baccarat table prcSufficientFunds", [&] {
        if (app_.g.money.gSeatTotal.at(Index) - NewBet < 0) {
            app_.messages.show(QString::fromLatin1(table::kFundsMessage), platform::MsgIcon::Exclamation);
            enough = false;
        }
    });
    return enough;
}

void BaccTable::BBetInc(int16_t Index, int16_t intMultiple) { betInc(Bet::Banker, Index, intMultiple); }
void BaccTable::PBetInc(int16_t Index, int16_t intMultiple) { betInc(Bet::Player, Index, intMultiple); }
void BaccTable::TBetInc(int16_t Index, int16_t intMultiple) { betInc(Bet::Tie, Index, intMultiple); }

void BaccTable::chipClick(Bet bet, int chip, int16_t Index)
{
    int16_t change = 0;
    if (chip == 0) {
        // Clearing brings the bet to 0 units; a box holding no number holds 0.
        const std::optional<double> units = table::boxNumber(betBox(bet, Index)->digits());
        change = static_cast<int16_t>(-table::roundToInt16(units.value_or(0)));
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
    platform::withErrorReport(app_, rule.incLabel, [&] {
        engine::GameState& g = app_.g;
        platform::MaskedEdit* box = betBox(bet, Index);
        prcMarkCardTimersOn();
        if (box->hasFocus()) {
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

        // With no number in the unit-value box there is no price: no change.
        const std::optional<double> unit = unitValue();
        if (!unit)
            return;
        const int32_t otherAmount = rule.other ? betAmount(*rule.other, Index) : 0;
        const int32_t cost = table::roundToInt32(*unit * intMultiple) - otherAmount;
        if (!prcSufficientFunds(cost, Index))
            return;

        const double units = table::boxNumber(box->digits()).value_or(0) + intMultiple;
        if (units < 0 || units > rule.maxUnits) {
            app_.messages.show(QString::fromLatin1(rule.chipRangeMessage), platform::MsgIcon::Exclamation);
            return;
        }
        box->setDigits(QString::number(units));
        if (rule.other) {
            g.money.gSeatTotal[Index] += otherAmount;
            betBox(*rule.other, Index)->setDigits(QStringLiteral("0"));
        }
        int32_t& amount = betAmount(bet, Index);
        amount = table::roundToInt32(units * *unit);
        QLabel* value = betValueLabel(bet, Index);
        value->setText(platform::formatCurrency(amount));
        value->setVisible(amount != 0);
        if (rule.other) {
            betAmount(*rule.other, Index) = 0;
            QLabel* otherValue = betValueLabel(*rule.other, Index);
            otherValue->setText(platform::formatCurrency(0));
            otherValue->hide();
        }
        g.money.gSeatTotal[Index] -= *unit * intMultiple;
        showSeatMoney(Index);
    });
}
