#pragma once
// The table window: the painted table with its two betting seats, the six
// card places, the Deal and Shuffle buttons and the shoe's progress. The
// window owns every control; the flow of a hand lives in TableHand.

#include <QWidget>

#include "BetOutcome.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QCursor>
#include <QPixmap>

namespace platform { struct Context; }
namespace records { class RecordWindows; }
namespace engine { struct TableModel; }
class TableHand;
class Shape;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace platform { class MaskedEdit; }

// Per-seat, per-card-place and per-index control arrays.
template <typename T> using SeatArray = std::array<T*, 2>;
template <typename T> using PlaceArray = std::array<T*, 6>;

class BaccTable : public QWidget {
    Q_OBJECT
public:
    using Bet = engine::Bet;

    BaccTable(platform::Context& context, records::RecordWindows& records, QWidget* parent = nullptr);
    ~BaccTable() override;

    TableHand& hand();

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
    SeatArray<QLabel> lblTBetInc0{}, lblTBetInc1{}, lblTBetInc2{}, lblTBetInc5{};
    SeatArray<QLabel> lblBBetInc0{}, lblBBetInc1{}, lblBBetInc2{}, lblBBetInc5{};
    SeatArray<QLabel> lblPBetInc0{}, lblPBetInc1{}, lblPBetInc2{}, lblPBetInc5{};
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
    SeatArray<QLabel> lblPWin{}, lblBWin{}, lblTWin{}, lblPLose{}, lblBLose{}, lblTLose{};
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

    // References the load keeps to the shoe display.
    QFrame* gShoeNumberFrame = nullptr;
    QProgressBar* gShoeProgressBar = nullptr;

    // --- Fields of the window ---------------------------------------------
    int16_t mCardHeight = 0;
    int16_t mCardWidth = 0;
    bool mPointerReset = false;
    bool mAdviceShown = false;
    bool mCardsOnTable = false;
    int16_t mBlinkCount = 0;
    int16_t mChipMultiplier = 0;
    // The totals areas' colours: 0 coloured borders, else grey.
    int16_t gGreyTotals = 0;

    // --- Load and unload ------------------------------------------------------
    void Form_MouseMove();
    void Form_Unload();
    void lblShoe1to9_Click(int16_t Index);
    void prcReturnBets();
    void prcMarkCardTimersOn();

    // --- Table states ---------------------------------------------------------
    void EH_prcTableStatus(int16_t shoe);
    void prcSetCardBG(int16_t shoe);
    void prcBettingEnableDisable(bool bEnable);
    void CardsInvisible();
    void ResultsInvisible();

    // --- Chips ------------------------------------------------------------------
    void prcAddSub(int16_t Button);
    void BBetInc(int16_t Index, int16_t intMultiple);
    void PBetInc(int16_t Index, int16_t intMultiple);
    void TBetInc(int16_t Index, int16_t intMultiple);

    // Chip events. Button is the mouse-button code: 1 left, 2 right, 4 middle.
    void lblTBetInc1_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblTBetInc2_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblTBetInc5_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblBBetInc1_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblBBetInc2_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblBBetInc5_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblPBetInc1_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblPBetInc2_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblPBetInc5_MouseDown(int16_t Index, int16_t Button) { prcAddSub(Button); (void)Index; }
    void lblTBetInc0_Click(int16_t Index) { chipClick(Bet::Tie, 0, Index); }
    void lblTBetInc1_Click(int16_t Index) { chipClick(Bet::Tie, 1, Index); }
    void lblTBetInc2_Click(int16_t Index) { chipClick(Bet::Tie, 2, Index); }
    void lblTBetInc5_Click(int16_t Index) { chipClick(Bet::Tie, 5, Index); }
    void lblBBetInc0_Click(int16_t Index) { chipClick(Bet::Banker, 0, Index); }
    void lblBBetInc1_Click(int16_t Index) { chipClick(Bet::Banker, 1, Index); }
    void lblBBetInc2_Click(int16_t Index) { chipClick(Bet::Banker, 2, Index); }
    void lblBBetInc5_Click(int16_t Index) { chipClick(Bet::Banker, 5, Index); }
    void lblPBetInc0_Click(int16_t Index) { chipClick(Bet::Player, 0, Index); }
    void lblPBetInc1_Click(int16_t Index) { chipClick(Bet::Player, 1, Index); }
    void lblPBetInc2_Click(int16_t Index) { chipClick(Bet::Player, 2, Index); }
    void lblPBetInc5_Click(int16_t Index) { chipClick(Bet::Player, 5, Index); }

    // --- Typed bets, unit value, hands at a time ----------------------------------
    void txtBankerBet_GotFocus(int16_t Index) { betGotFocus(Bet::Banker, Index); }
    void txtPlayerBet_GotFocus(int16_t Index) { betGotFocus(Bet::Player, Index); }
    void txtTieBet_GotFocus(int16_t Index) { betGotFocus(Bet::Tie, Index); }
    void txtBankerBet_Validate(int16_t Index, bool& Cancel) { betValidate(Bet::Banker, Index, Cancel); }
    void txtPlayerBet_Validate(int16_t Index, bool& Cancel) { betValidate(Bet::Player, Index, Cancel); }
    void txtTieBet_Validate(int16_t Index, bool& Cancel) { betValidate(Bet::Tie, Index, Cancel); }
    void txtUnitValue_GotFocus();
    void txtUnitValue_LostFocus();
    void mskHandsAtaTime_GotFocus();
    void mskHandsAtaTime_LostFocus();

    // The controls of one bet of a seat, and the money the bet took.
    platform::MaskedEdit* betBox(Bet bet, int seat) const;
    QLabel* betValueLabel(Bet bet, int seat) const;
    int32_t betAmount(Bet bet, int seat) const;

    // --- Drawing the seats' money and bets from the table model ---------------------
    engine::TableModel& money() const;
    void showBetUnits(Bet bet, int seat);  // the bet box shows the bet's units
    void showBetMoney(Bet bet, int seat);  // the money label, on show while the amount is not 0
    void showSeatMoney(int seat);
    void showSeatWinnings(int seat);
    void showUnitValue();
    void showNotEnoughMoney();
    // The seat after the statistics reset: no bet on the table, its money
    // and winnings as the model now holds them.
    void showResetSeat(int seat);
    // The shoe's progress as the engine moves it.
    void setShoeProgressMaximum(int maximum);
    void setShoeProgress(int value);
    // The units a bet box stands for: the player's entry while the box has the
    // focus, the bet's units otherwise. None for an entry without a digit.
    std::optional<int32_t> unitsShown(Bet bet, int seat) const;
    // The box has the focus: what it holds may be an entry not yet settled.
    static bool typedInto(const QWidget* box);

    // The window as it stands in the main window's area (its sub-window), or
    // the table itself before it has been placed there.
    QWidget* frameWindow();
    QSize sizeHint() const override;

signals:
    // A Deal click has done all its work.
    void dealEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void createControls();
    void createCardPlaces();
    void createBetArea();
    void createResultLabels();
    void connectControls();
    void loadGeometry();
    void loadSeat(int seat);
    void chipMouseDown(QObject* chip, Qt::MouseButton button);
    // The text colour of a label as the table's colour procedures set it.
    static void setTextColour(QWidget* widget, const QColor& colour);

    void chipClick(Bet bet, int chip, int16_t Index);
    void betInc(Bet bet, int16_t Index, int16_t intMultiple);
    void betGotFocus(Bet bet, int16_t Index);
    void betValidate(Bet bet, int16_t Index, bool& Cancel);

    platform::Context& context_;
    records::RecordWindows& records_;
    std::unique_ptr<TableHand> hand_;
};
