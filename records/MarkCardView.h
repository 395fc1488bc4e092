#pragma once
// Creating a marking card, recording a hand on it, clearing and removing it.

#include <cstdint>

class MarkCard;
namespace records { class RecordWindows; }

void NewCardViewForm(records::RecordWindows& windows, int32_t& hWnd, int16_t& index);
void SetCardView(records::RecordWindows& windows, int16_t card);
void ClearCardView(records::RecordWindows& windows, int16_t card);
void RemoveCardViewForm(records::RecordWindows& windows, MarkCard* window);
void prcMarkCardResize(records::RecordWindows& windows, int16_t card);

// The window of a card, looked up by its handle; null when there is none.
MarkCard* markCardWindow(records::RecordWindows& windows, int16_t card);
