#pragma once
// The table window's controls, named as the table's procedures name them. The
// window keeps them to itself (a private base, as a form class keeps its
// generated controls); the flow of a hand drives them from inside the table.

#include "BetOutcome.h"

#include <QCursor>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class Shape;
namespace platform { class MaskedEdit; }

// Per-seat, per-card-place and per-bet control arrays.
template <typename T> using SeatArray = std::array<T*, 2>;
template <typename T> using PlaceArray = std::array<T*, 6>;
template <typename T> using BetArray = std::array<T, 3>;  // indexed by engine::Bet

inline constexpr int betIndex(engine::Bet bet) { return static_cast<int>(bet); }

// The four chips of each bet, by their units: 0 clears the bet, 1, 2 and 5
// add that many units with the left button and take them away with the right.
inline constexpr std::array<int16_t, 4> kChipUnits{0, 1, 2, 5};

struct TableControls {
    // --- Buttons and the shoe display --------------------------------------
    QPushButton* maisyk = nullptr;                 // the Shuffle button
    std::array<QPushButton*, 4> duokkortos{};      // the Deal buttons
    platform::MaskedEdit* mskHandsAtaTime = nullptr;
    QLabel* lblHandsAtaTime = nullptr;
    QFrame* fraShoeNumber = nullptr;
    QLabel* lblShoeNumber = nullptr;
    std::array<QLabel*, 9> lblShoe1to9{};
    QProgressBar* prgShoe = nullptr;
    QLabel* FormLastHand = nullptr;
    QLabel* FormEndofShoe = nullptr;
    std::array<QLabel*, 2> lblShuffleInProgress{};

    // --- Betting (index = seat) -------------------------------------------
    SeatArray<platform::MaskedEdit> txtTieBet{}, txtBankerBet{}, txtPlayerBet{};
    platform::MaskedEdit* txtUnitValue = nullptr;
    QLabel* lblUnitValue = nullptr;
    SeatArray<QLabel> txtTieBetValue{}, txtBankerBetValue{}, txtPlayerBetValue{};
    // lblTBetInc0 .. lblPBetInc5: [bet][chip as in kChipUnits][seat].
    BetArray<std::array<SeatArray<QLabel>, 4>> lblBetInc{};
    SeatArray<QLabel> lblPlayerTotal{}, lblPlayerWinnings{};

    // --- Card places (index = position 0..5) --------------------------------
    PlaceArray<QLabel> pctCardBack{}, pctCardFace{};
    PlaceArray<QLabel> pctCardTopLeft{}, pctCardTopRight{}, pctCardBottomLeft{}, pctCardBottomRight{};
    PlaceArray<QLabel> pctCardTopLeftWide{}, pctCardTopRightWide{}, pctCardBottomLeftWide{},
        pctCardBottomRightWide{};
    PlaceArray<QLabel> lblCardBottom{}, lblCardRight{};  // the squeeze strips
    PlaceArray<Shape> shpCardShadow{};
    QLabel* pctCardBackMove = nullptr;
    // The card pictures: 1..52 the faces by picture number, 53 the back (0 unused).
    std::vector<QPixmap> ImageList1;
    // The strip pointers: 0 two hands pointing left, 1 two hands fingers up.
    std::array<QCursor, 2> Image1;

    // --- Totals and results -----------------------------------------------
    QLabel* PTotal = nullptr;
    QLabel* BTotal = nullptr;
    QLabel* Label1 = nullptr;  // "PLAYER"
    QLabel* Label2 = nullptr;  // "BANKER"
    std::array<Shape*, 2> shpCardDealBG{};  // 0 Player, 1 Banker
    QLabel* WinP = nullptr;
    QLabel* WinB = nullptr;
    QLabel* TieResultP = nullptr;
    QLabel* TieResultB = nullptr;
    QLabel* lblNaturalP = nullptr;
    QLabel* lblNaturalB = nullptr;
    // lblTWin, lblBWin, lblPWin and lblTLose, lblBLose, lblPLose: [bet][seat].
    BetArray<SeatArray<QLabel>> lblWin{}, lblLose{};
    QTimer* Timer1 = nullptr;  // the result blinker, 500 ms

    // --- Learn-mode area ----------------------------------------------------
    Shape* shpCardNeedP = nullptr;
    QLabel* lblCardNeedP = nullptr;
    Shape* shpCardNeedB = nullptr;
    QLabel* lblCardNeedB = nullptr;

    // --- Focus holder and fixed labels ---------------------------------------
    QLineEdit* txtsetfocus = nullptr;
    QLabel* Label3 = nullptr;  // "TIE"
    QLabel* Label4 = nullptr;  // "PLAYER"
    QLabel* Label5 = nullptr;  // "BANKER"
    QLabel* Label8 = nullptr;  // "Pays 8 To 1"
    std::array<Shape*, 4> Shape3{};

    // --- One bet's controls ---------------------------------------------------
    QLabel* chip(engine::Bet bet, int chip, int seat) const { return lblBetInc[betIndex(bet)][chip][seat]; }
    // The WIN or the LOSE label of a seat's bet.
    QLabel* resultLabel(engine::Bet bet, bool wins, int seat) const
    {
        return (wins ? lblWin : lblLose)[betIndex(bet)][seat];
    }
    platform::MaskedEdit* betBox(engine::Bet bet, int seat) const;
    QLabel* betValueLabel(engine::Bet bet, int seat) const;
    // A seat's twelve chips, and its six WIN and LOSE labels.
    std::vector<QLabel*> seatChips(int seat) const;
    std::vector<QLabel*> seatResultLabels(int seat) const;
};
