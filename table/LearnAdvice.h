#pragma once
// The table's use of the learn-mode advice (engine::learn::CardNeed): reads the
// card places from the table's controls and writes the advice labels.

#include <cstdint>

#include <QString>

namespace platform { struct Context; }
class BaccTable;

// Pointer over a card (back or squeeze strip): sets mAdviceShown and writes
// the advice into lblCardNeedP or lblCardNeedB. Carries the error report.
void showLearnAdvice(platform::Context& context, BaccTable& table, int16_t position);

// The table's own pointer move: when advice is on show, hides both labels
// (the panels stay) and clears mAdviceShown.
void clearLearnAdvice(BaccTable& table);

// The learn area: panels and labels with the placeholder caption, shown in the
// order P panel, P label, B panel, B label; or hidden in the same order.
QString learnAreaCaption();
void setLearnAreaShown(BaccTable& table, bool shown);
