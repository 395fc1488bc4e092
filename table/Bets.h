#pragma once
// What the table shows for each of the three bets of a seat: its messages,
// the selection of its box and its error labels. The rules of the bets are
// the table model's.

#include "BaccTable.h"

namespace table {

struct BetRule {
    BaccTable::Bet bet;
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
