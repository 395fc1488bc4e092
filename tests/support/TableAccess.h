/*
 * Gives the window tests a thin handle on a live BaccTable. Controls, the hand and most fields
 * come out by reference, and procedure calls go straight through to the table. The handle copies
 * no state, so a value set through it is what the table's next procedure finds.
 */
#pragma once
// What the window tests reach inside the table window, as the table's own
// flow of a hand does: its controls, its fields, the hand and its procedures.

#include "BaccTable.h"
#include "TableHand.h"

class TableAccess {
public:
    // Holds a reference only: the table must outlive the handle, which is useless once the main
    // window or a test has deleted the table.
    explicit TableAccess(BaccTable& table) : table_(table) {}

    static TableControls& controls(BaccTable& table) { return table; }
    TableControls& ui() const { return table_; }
    // Dereferences hand_ without a check, so the table must already have its hand.
    TableHand& hand() const { return *table_.hand_; }

    // --- Fields of the window ---------------------------------------------
    int16_t& mCardHeight() const { return table_.mCardHeight; }
    // The accessors are const yet return writable references: a const handle still changes the
    // table.
    int16_t& mCardWidth() const { return table_.mCardWidth; }
    bool& mPointerReset() const { return table_.mPointerReset; }
    bool& mAdviceShown() const { return table_.mAdviceShown; }
    bool& mCardsOnTable() const { return table_.mCardsOnTable; }
    int16_t& mChipMultiplier() const { return table_.mChipMultiplier; }
    int16_t& gGreyTotals() const { return table_.gGreyTotals; }
    QFrame* gShoeNumberFrame() const { return table_.gShoeNumberFrame; }
    QProgressBar* gShoeProgressBar() const { return table_.gShoeProgressBar; }

    // --- Procedures -----------------------------------------------------------
    using Bet = engine::Bet;
    void Form_MouseMove() const { table_.Form_MouseMove(); }
    void prcReturnBets() const { table_.prcReturnBets(); }
    void prcMarkCardTimersOn() const { table_.prcMarkCardTimersOn(); }
    void EH_prcTableStatus(int16_t shoe) const { table_.EH_prcTableStatus(shoe); }
    void prcSetCardBG(int16_t shoe) const { table_.prcSetCardBG(shoe); }
    void prcBettingEnableDisable(bool enable) const { table_.prcBettingEnableDisable(enable); }
    void CardsInvisible() const { table_.CardsInvisible(); }
    void ResultsInvisible() const { table_.ResultsInvisible(); }
    void prcAddSub(int16_t button) const { table_.prcAddSub(button); }
    void lblBetInc_Click(Bet bet, int16_t units, int16_t seat) const { table_.lblBetInc_Click(bet, units, seat); }
    // Takes seat before units, the reverse of lblBetInc_Click. Both are int16_t, so swapped
    // arguments compile: betInc(bet, 0, 1) means seat 0, one unit.
    void betInc(Bet bet, int16_t seat, int16_t units) const { table_.betInc(bet, seat, units); }
    // cancel goes through by reference, so what the table sets reaches the caller's variable.
    void txtBet_Validate(Bet bet, int16_t seat, bool& cancel) const { table_.txtBet_Validate(bet, seat, cancel); }
    void txtUnitValue_LostFocus() const { table_.txtUnitValue_LostFocus(); }
    void mskHandsAtaTime_LostFocus() const { table_.mskHandsAtaTime_LostFocus(); }
    void showLearnAdvice(int16_t position) const { table_.showLearnAdvice(position); }
    void clearLearnAdvice() const { table_.clearLearnAdvice(); }
    void showBetUnits(Bet bet, int seat) const { table_.showBetUnits(bet, seat); }
    int32_t betAmount(Bet bet, int seat) const { return table_.betAmount(bet, seat); }

private:
    BaccTable& table_;
};
