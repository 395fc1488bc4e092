#pragma once
// The engine's procedures. Every window calls these; none of them touches a
// window except through state.hooks.

#include "GameState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// --- Shoe, shuffle and card identity ---------------------------------------
void Shuffle(GameState& state, int16_t shoe);
std::string CardSuite(GameState& state, int16_t id);  // also sets gLastSuit
std::string fncCardName(int16_t rank);                // "" outside 1..13
int16_t CardNumber1To52(int16_t id);
void prcClearCardsDealtCount(GameState& state);
// marker: "<-Burnt", "<-End" or "" for a dealt card; always 21 characters.
std::string DealtCardLine(GameState& state, int16_t id, const std::string& marker);
// The end of a shoe: the cards left in shoe 0, in shoe order, join the
// dealt-card list marked "<-End" and the tally, the progress bar following;
// then the count window is rebuilt when its option is on.
void listUndealtCards(GameState& state);

// --- Dealing one hand and settling one seat ---------------------------------
void ZNEW_DealHand(GameState& state, int16_t shoe);
// Bets in units; seat is the seat number (1 or 2). The unit value is read
// through state.hooks->unitValue() at every settlement.
void ManualShoe(GameState& state, double playerBet, double bankerBet, double tieBet, int16_t seat);

// --- Settings file ------------------------------------------------------------
std::string fncGetPrivateProfileString(const GameState& state, const std::string& section,
                                       const std::string& key);
void prcWritePrivateProfileString(const GameState& state, const std::string& section,
                                  const std::string& key, const std::string& value);

// Several keys in one replacement of the file, in the order given, so that a
// crash leaves all of them written or none.
struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};
void prcWritePrivateProfileStrings(const GameState& state, const std::vector<ProfileEntry>& entries);

// The reading rules, applied to what fncGetPrivateProfileString returns.
bool readNotFalse(const std::string& text);  // on unless exactly "False"
bool readTrue(const std::string& text);      // on only for "True", any case
bool readOne(const std::string& text);       // on only for exactly "1"
double readNumber(const std::string& text);  // leading number, 0 when none

// The written forms; numbers with a point whatever the locale.
std::string flagText(bool on);        // "True" / "False"
std::string switchText(bool on);      // "1" / "0"
std::string numberText(double value); // " 8", " 47.5", "-12"
std::string moneyText(double amount); // numberText of the amount to the cent

// --- Pause ------------------------------------------------------------------
// Runs the event loop until more than seconds x 1000 ms have passed.
void prcPause(GameState& state, double seconds);

} // namespace engine
