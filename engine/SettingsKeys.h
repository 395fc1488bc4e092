#pragma once
// Every section and key of the settings file, spelled here and nowhere else:
// a reader and a writer that name the same constant cannot drift apart.

#include "Engine.h"

#include <string>

namespace engine::settings {

// --- A window's place, in twips -----------------------------------------------
inline constexpr const char* kTop = "Top";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kHeight = "Height";
inline constexpr const char* kWidth = "Width";

// Sections named after the window whose place they keep.
inline constexpr const char* kMainWindow = "MDIForm1";
inline constexpr const char* kTableWindow = "frmBaccTable";
inline constexpr const char* kCardsDealtWindow = "frmCardsDealt";
inline constexpr const char* kCardsDealtCountWindow = "frmCardsDealtCount";
inline constexpr const char* kStatisticsWindow = "frmStatistics";
// "frmMarkCard" and the card's index: "frmMarkCard0".
inline std::string markCardWindow(int card) { return "frmMarkCard" + std::to_string(card); }

// --- Play statistics ------------------------------------------------------------
// "Player", the seat's number (its index + 1) and "Stats": "Player1Stats".
inline std::string seatStats(int seat) { return "Player" + std::to_string(seat + 1) + "Stats"; }
inline constexpr const char* kStake = "Stake";
inline constexpr const char* kWin = "Win";
inline constexpr const char* kTurnover = "Turnover";

inline constexpr const char* kShoesHandsPlayed = "ShoesHandsPlayed";
inline constexpr const char* kHands = "Hands";
// "Decks" and the deck count in the written number form: "Decks 6".
inline std::string decksPlayed(int decks) { return "Decks" + numberText(decks); }

// --- Miscellany -------------------------------------------------------------------
inline constexpr const char* kMisc = "Misc";
inline constexpr const char* kUnitValue = "UnitValue";
inline constexpr const char* kNerodik = "Nerodik";  // set: skip the start screen
inline constexpr const char* kCardsDealtOnTop = "CardsDealtOnTop";
inline constexpr const char* kCardsDealtCountOnTop = "CardsDealtCountOnTop";

// --- Options ----------------------------------------------------------------------
inline constexpr const char* kOptions = "Options";
inline constexpr const char* kLargeButtons = "Large Buttons";

inline constexpr const char* kFile = "File";
inline constexpr const char* kLearn = "Learn";

inline constexpr const char* kCardOptions = "Card Options";
inline constexpr const char* kCardFaceUp = "Card Face Up";
inline constexpr const char* kShowCardValues = "Show Card Values";
inline constexpr const char* kShowCardsDealt = "Show Cards Dealt";
inline constexpr const char* kShowCardsDealtCount = "Show Cards Dealt Count";

inline constexpr const char* kMarkingOptions = "Marking Options";
inline constexpr const char* kShowScore = "Show Score";
inline constexpr const char* kShowNaturals = "Show Naturals";

inline constexpr const char* kPlayerBlueSection = "Player Blue";
inline constexpr const char* kPlayerBlue = "PlayerBlue";

inline constexpr const char* kShoeSize = "Shoe Size";
inline constexpr const char* kDecks = "Decks";

inline constexpr const char* kDeal = "Deal";
inline constexpr const char* kDelay = "Delay";
inline constexpr const char* kAnimation = "Animation";

inline constexpr const char* kReveal = "Reveal";
inline constexpr const char* kArrows = "Arrows";

} // namespace engine::settings
