#pragma once
// Learn-mode advice: which values of the face-down card under the pointer
// give a natural, a win, a tie or a loss for its side.
//
// CardNeed is pure: it takes the state of the six card places and the hand
// record and returns the text for the advice label of the hovered card's side.
// showLearnAdvice/clearLearnAdvice are the table's use of it.

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

struct App;
class BaccTable;
namespace engine { struct GameState; }

// State of one card place, read from the visibility of its back and face.
enum class CardPlace {
    FaceDown,   // back and face shown
    Uncovered,  // back hidden, face shown
    NotDealt,   // both hidden (third cards only)
};

// Everything CardNeed reads. Positions: 0, 1, 2 the Player's first, second and
// third card; 3, 4, 5 the Banker's.
struct CardNeedInput {
    std::array<CardPlace, 6> places{};
    int16_t playerCard1Rank = 0;
    int16_t playerCard2Rank = 0;
    int16_t bankerCard1Rank = 0;
    int16_t bankerCard2Rank = 0;
    int16_t playerTwoCardTotal = 0;
    int16_t bankerTwoCardTotal = 0;
    int16_t playerHandTotal = 0;
    int16_t bankerHandTotal = 0;
};

enum class AdviceSide { Player, Banker };

struct CardAdvice {
    AdviceSide side = AdviceSide::Player;  // whose label gets the text
    QString text;                          // lines joined by "\r\n"
};

// The advice for the card at position (0..5); empty when nothing is written.
std::optional<CardAdvice> CardNeed(int16_t position, const CardNeedInput& input);

// The hand record of the current shoe, with the given card places.
CardNeedInput cardNeedInput(const engine::GameState& g, const std::array<CardPlace, 6>& places);

// --- The table's use -----------------------------------------------------------

// Pointer over a card (back or squeeze strip): sets mAdviceShown and writes
// the advice into lblCardNeedP or lblCardNeedB. Carries the error report.
void showLearnAdvice(App& app, BaccTable& table, int16_t position);

// The table's own pointer move: when advice is on show, hides both labels
// (the panels stay) and clears mAdviceShown.
void clearLearnAdvice(App& app, BaccTable& table);

// The learn area: panels and labels with the placeholder caption, shown in the
// order P panel, P label, B panel, B label; or hidden in the same order.
QString learnAreaCaption();
void setLearnAreaShown(BaccTable& table, bool shown);
