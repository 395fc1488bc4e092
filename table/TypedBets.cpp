// Bets typed in units, the unit value and the hands at a time.

#include "Bets.h"

#include "TableMoney.h"

#include "App.h"
#include "Currency.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MaskedEdit.h"
#include "MessageService.h"

#include <QLabel>

void BaccTable::betGotFocus(Bet bet, int16_t Index)
{
    const table::BetRule& rule = table::betRule(bet);
    platform::withErrorReport(app_, rule.gotFocusLabel, [&] {
        prcMarkCardTimersOn();
        betBox(bet, Index)->setSelection(0, rule.selection);
    });
}

void BaccTable::betValidate(Bet bet, int16_t Index, bool& Cancel)
{
    const table::BetRule& rule = table::betRule(bet);
    platform::withErrorReport(app_, rule.validateLabel, [&] {
        engine::GameState& g = app_.g;
        platform::MaskedEdit* box = betBox(bet, Index);
        auto refuse = [&] {
            box->setFocus();
            Cancel = true;
        };

        const std::optional<double> typed = table::boxNumber(box->digits());
        if (!typed) {
            app_.messages.show(QString::fromLatin1(rule.typedMessage));
            refuse();
            box->setDigits(QStringLiteral("0"));
            return;
        }
        const double units = *typed;
        if (units < 0 || units > rule.maxUnits) {
            app_.messages.show(QString::fromLatin1(rule.typedMessage));
            refuse();
            return;
        }

        // With no number in the unit-value box there is no price: no change.
        const std::optional<double> unit = unitValue();
        if (!unit)
            return;
        int32_t& amount = betAmount(bet, Index);
        // At a unit value of 0 every amount is 0, and so are the old units.
        const int16_t old = *unit == 0 ? int16_t{0} : table::roundToInt16(amount / *unit);
        const int32_t otherAmount = rule.other ? betAmount(*rule.other, Index) : 0;
        const int32_t cost = table::roundToInt32(*unit * (units - old) - otherAmount);
        if (!prcSufficientFunds(cost, Index)) {
            box->setDigits(QString::number(old));
            refuse();
            return;
        }

        g.money.gSeatTotal[Index] += amount;
        if (units != 0 && rule.other)
            g.money.gSeatTotal[Index] += otherAmount;
        amount = table::roundToInt32(units * *unit);
        QLabel* value = betValueLabel(bet, Index);
        value->setText(platform::formatCurrency(amount));
        g.money.gSeatTotal[Index] -= amount;
        showSeatMoney(Index);
        // Decided on the units, not the amount: at a unit value of 0 a bet of
        // some units still takes the other bet off, as its money was given back.
        if (units == 0) {
            value->hide();
            return;
        }
        value->setVisible(amount != 0);
        CardsInvisible();
        ResultsInvisible();
        if (rule.other) {
            betBox(*rule.other, Index)->setDigits(QStringLiteral("0"));
            betAmount(*rule.other, Index) = 0;
            QLabel* otherValue = betValueLabel(*rule.other, Index);
            otherValue->setText(platform::formatCurrency(0));
            otherValue->hide();
        }
    });
}

void BaccTable::txtUnitValue_GotFocus() { txtUnitValue->setSelection(0, 5); }

void BaccTable::txtUnitValue_LostFocus()
{
    platform::withErrorReport(app_, "Baccarat table txtUnitValue_LostFocus", [&] {
        auto refuse = [&](const char* message) {
            app_.messages.show(QString::fromLatin1(message), platform::MsgIcon::Exclamation);
            txtUnitValue->setFocus();
        };
        const std::optional<double> amount = unitValue();
        if (!amount || *amount < 10 || *amount > 9990) {
            refuse("Must be between $10 and $9990");
            return;
        }
        if (std::fmod(*amount, 10.0) != 0) {
            refuse("Must be in multiples of $10");
            return;
        }
        engine::prcWritePrivateProfileString(app_.g, "Misc", "UnitValue", engine::numberText(*amount));
        returnBetsPricedOtherwise(*amount);
    });
}

// A bet is settled and returned at units x the chip value of that moment, so
// one placed at another chip value would pay out or give back money it never
// took. It goes back to the seat at the amount it took instead.
void BaccTable::returnBetsPricedOtherwise(double unit)
{
    for (int seat = 0; seat < 2; ++seat) {
        bool returned = false;
        for (Bet bet : {Bet::Tie, Bet::Player, Bet::Banker}) {
            const double units = table::boxNumber(betBox(bet, seat)->digits()).value_or(0);
            int32_t& taken = betAmount(bet, seat);
            if (taken == units * unit)
                continue;
            app_.g.money.gSeatTotal[seat] += taken;
            taken = 0;
            betBox(bet, seat)->setDigits(QStringLiteral("0"));
            QLabel* value = betValueLabel(bet, seat);
            value->setText(platform::formatCurrency(0));
            value->hide();
            returned = true;
        }
        if (returned)
            showSeatMoney(seat);
    }
}

void BaccTable::mskHandsAtaTime_GotFocus() { mskHandsAtaTime->setSelection(0, 2); }

void BaccTable::mskHandsAtaTime_LostFocus()
{
    platform::withErrorReport(app_, "Baccarat table mskHandsAtaTime_LostFocus", [&] {
        if (mskHandsAtaTime->digits().isEmpty())
            mskHandsAtaTime->setDigits(QStringLiteral("1"));
        const double hands = table::boxNumber(mskHandsAtaTime->digits()).value_or(0);
        if (hands < 1 || hands > 90) {
            app_.messages.show(QStringLiteral("Hands At a Time must be 1 to 90"));
            mskHandsAtaTime->setFocus();
        }
    });
}
