#pragma once
// What differs between the three bets of a seat; the chip and typed-bet
// procedures are one family driven by this table.

#include "BaccTable.h"

#include <optional>

namespace table {

struct BetRule {
    BaccTable::Bet bet;
    int16_t maxUnits;
    // The bet that this one excludes: given back and cleared when this one is placed.
    std::optional<BaccTable::Bet> other;
    const char* chipRangeMessage;  // chip path
    const char* typedMessage;      // typed path, also for an entry that is no number
    int selection;                 // characters selected when the box gets the focus
    const char* incLabel;          // error labels
    const char* validateLabel;
    const char* gotFocusLabel;
};

const BetRule& betRule(BaccTable::Bet bet);

inline constexpr const char* kFundsMessage =
    "Sorry, not enough money for the bet placed.\r\n"
    "You must add more stake money using the Statistics screen.";

} // namespace table
