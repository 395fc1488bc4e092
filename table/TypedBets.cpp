// Bets typed in units, the unit value and the hands at a time.

#include "Bets.h"

#include "TableMoney.h"

#include "Context.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "MaskedEdit.h"
#include "MessageService.h"
#include "SettingsKeys.h"
#include "TableModel.h"

// Serves each kind of bet, with Index as the seat. The rule supplies the report label and how many
// characters to select, so that typing replaces the old entry.
void BaccTable::txtBet_GotFocus(Bet bet, int16_t Index)
{
    const table::BetRule& rule = table::betRule(bet);
    platform::withErrorReport(context_, rule.gotFocusLabel, [&] {
        prcMarkCardTimersOn();
        betBox(bet, Index)->setSelection(0, rule.selection);
    });
}

// Cancel is set only on a refusal and is otherwise left as the caller passed it.
void BaccTable::txtBet_Validate(Bet bet, int16_t Index, bool& Cancel)
{
    const table::BetRule& rule = table::betRule(bet);
    platform::withErrorReport(context_, rule.validateLabel, [&] {
        platform::MaskedEdit* box = betBox(bet, Index);
        auto refuse = [&] {
            box->setFocus();
            Cancel = true;
        };

        // An empty box, or a number too large for int32_t, arrives here as no value. Each refusal
        // leaves the box differently: 0 for no number, the typed digits when out of range, the old
        // units when money is short. Someone with 5 units who types 50 without the money sees 5
        // again.
        const engine::TypedBet typed = engine::typedBet(money(), bet, Index, table::boxWhole(box->digits()));
        switch (typed.refusal) {
        case engine::BetRefusal::None: break;
        case engine::BetRefusal::NotANumber:
            context_.messages.show(QString::fromLatin1(rule.typedMessage));
            refuse();
            box->setDigits(QStringLiteral("0"));
            return;
        case engine::BetRefusal::OutOfRange:
            context_.messages.show(QString::fromLatin1(rule.typedMessage));
            refuse();
            return;
        case engine::BetRefusal::NotEnoughMoney:
            showNotEnoughMoney();
            box->setDigits(QString::number(typed.oldUnits));
            refuse();
            return;
        }

        showBetUnits(bet, Index);
        showBetMoney(bet, Index);
        showSeatMoney(Index);
        // A bet of 0 stops here, leaving the last hand's cards and results on the table.
        if (engine::units(money(), bet, Index) == 0)
            return;
        // A real bet clears the last hand. ResultsInvisible checks both seats, so other boxes left
        // empty or at 0 give their bets back now too.
        CardsInvisible();
        ResultsInvisible();
        if (const std::optional<Bet> other = engine::excludedBet(bet)) {
            showBetUnits(*other, Index);
            hideBetMoney(*other, Index);
        }
    });
}

void BaccTable::txtUnitValue_GotFocus() { txtUnitValue->setSelection(0, 5); }

// There is no Cancel here, so a refusal takes the focus back itself and leaves the typed digits in
// place. For example, 15 is within range but is refused as no multiple of 10.
void BaccTable::txtUnitValue_LostFocus()
{
    platform::withErrorReport(context_, "Baccarat table txtUnitValue_LostFocus", [&] {
        auto refuse = [&](const char* message) {
            context_.messages.show(QString::fromLatin1(message), platform::MsgIcon::Exclamation);
            txtUnitValue->setFocus();
        };
        const engine::UnitValueEntry entry = engine::unitValueEntry(money(), table::boxWhole(txtUnitValue->digits()));
        switch (entry.refusal) {
        case engine::UnitValueRefusal::None: break;
        case engine::UnitValueRefusal::OutOfRange: refuse("Must be between $10 and $9990"); return;
        case engine::UnitValueRefusal::NotMultipleOfTen: refuse("Must be in multiples of $10"); return;
        }
        // Reached only by an accepted entry, so a refused value is not written to the settings.
        engine::prcWritePrivateProfileString(context_.g, engine::settings::kMisc, engine::settings::kUnitValue, engine::numberText(money().unitValue));
        showUnitValue();
        // The bets placed at another unit value are back with their seats.
        for (const engine::SeatBet& returned : entry.returned) {
            showBetUnits(returned.bet, returned.seat);
            hideBetMoney(returned.bet, returned.seat);
            showSeatMoney(returned.seat);
        }
    });
}

void BaccTable::mskHandsAtaTime_GotFocus() { mskHandsAtaTime->setSelection(0, 2); }

// An empty box becomes 1 before the check and is accepted. A 0 or 95 brings the message and the
// focus back, with the number left in the box.
void BaccTable::mskHandsAtaTime_LostFocus()
{
    platform::withErrorReport(context_, "Baccarat table mskHandsAtaTime_LostFocus", [&] {
        if (mskHandsAtaTime->digits().isEmpty())
            mskHandsAtaTime->setDigits(QStringLiteral("1"));
        const double hands = table::boxNumber(mskHandsAtaTime->digits()).value_or(0);
        if (hands < 1 || hands > 90) {
            context_.messages.show(QStringLiteral("Hands At a Time must be 1 to 90"));
            mskHandsAtaTime->setFocus();
        }
    });
}
