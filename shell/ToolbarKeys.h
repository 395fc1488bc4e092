#pragma once
// The keys of the main window's toolbar buttons, spelled once: the toolbars
// are built with them, and the options and the closing record windows press
// and release the buttons by them.

namespace toolbar {

inline constexpr const char* kLearn = "Learn";
inline constexpr const char* kCardFaceUp = "CardFaceUp";
inline constexpr const char* kCardValues = "CardValues";
inline constexpr const char* kCardsDealt = "CardsDealt";
inline constexpr const char* kCardsDealtCount = "CardsDealtCount";
inline constexpr const char* kShowScore = "ShowScore";
inline constexpr const char* kShowNaturals = "ShowNaturals";
inline constexpr const char* kPlayerBlue = "PlayerBlue";
inline constexpr const char* kDecks1 = "Decks1";
inline constexpr const char* kDecks2 = "Decks2";
inline constexpr const char* kDecks4 = "Decks4";
inline constexpr const char* kDecks6 = "Decks6";
inline constexpr const char* kDecks8 = "Decks8";
inline constexpr const char* kDelay = "Delay";
inline constexpr const char* kAnimation = "Animation";
inline constexpr const char* kRevealArrows = "RevealArrows";
inline constexpr const char* kRevealHands = "RevealHands";
inline constexpr const char* kStatistics = "Statistics";
inline constexpr const char* kSelectaShoe = "SelectaShoe";
inline constexpr const char* kOptions = "Options";

} // namespace toolbar
