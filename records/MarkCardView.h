#pragma once
// Creating a marking card, recording a hand on it, clearing and removing it.

#include <cstdint>

struct App;
class MarkCard;

void NewCardViewForm(App& app, int32_t& hWnd, int16_t& index);
void SetCardView(App& app, int16_t card);
void ClearCardView(App& app, int16_t card);
void RemoveCardViewForm(App& app, MarkCard* window);
void prcMarkCardResize(App& app, int16_t card);

// The window of a card, looked up by its handle; null when there is none.
MarkCard* markCardWindow(App& app, int16_t card);
