#pragma once
// The table window: the painted table with its two betting seats, the six
// card places, the Deal and Shuffle buttons and the shoe's progress. The
// window owns every control; the flow of a hand lives in TableHand. What
// stands above the table reaches it through the few calls public here.

#include "TableControls.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QFrame;
class QProgressBar;
class TableHand;
namespace engine { struct TableModel; }
namespace platform { struct Context; }
namespace records { class RecordWindows; }

class BaccTable : public QWidget, private TableControls {
    Q_OBJECT
public:
    using Bet = engine::Bet;

    // Builds the controls and runs the load, which creates the marking card.
    BaccTable(platform::Context& context, records::RecordWindows& records, QWidget* parent = nullptr);
    ~BaccTable() override;

    // Shut-down: writes the geometry and returns the bets to the seats.
    void Form_Unload();

    // The statistics window's changes: a seat's money moved by a new stake,
    // and a seat after the reset (no bet on the table).
    void showSeatMoney(int seat);
    void showResetSeat(int seat);
    // The shoe's progress as the engine moves it.
    void setShoeProgressMaximum(int maximum);
    void setShoeProgress(int value);
    // The options: the learn area with its placeholder caption, shown in the
    // order P panel, P label, B panel, B label, or hidden in the same order;
    // the squeeze strips' pointers, two hands or sizing arrows.
    void setLearnAreaShown(bool shown);
    void prcLoadHands();
    void prcLoadArrows();

    QSize sizeHint() const override;

signals:
    // A Deal click has done all its work.
    void dealEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The flow of a hand drives the table's controls and procedures, and the
    // window tests reach them the same way.
    friend class TableHand;
    friend class TableAccess;

    // --- Load and unload ------------------------------------------------------
    void Form_Load();
    void Form_MouseMove();
    void prcReturnBets();
    void prcMarkCardTimersOn();

    // --- Table states ---------------------------------------------------------
    void EH_prcTableStatus(int16_t shoe);
    void prcSetCardBG(int16_t shoe);
    void prcBettingEnableDisable(bool bEnable);
    void CardsInvisible();
    void ResultsInvisible();

    // --- Chips (lblTBetInc0 .. lblPBetInc5 by bet, units and seat) -------------
    // Button is the mouse-button code: 1 left, 2 right, 4 middle.
    void prcAddSub(int16_t Button);
    void lblBetInc_MouseDown(Qt::MouseButton button);
    void lblBetInc_Click(Bet bet, int16_t units, int16_t Index);
    // TBetInc, BBetInc and PBetInc: intMultiple units more on the bet (fewer when negative).
    void betInc(Bet bet, int16_t Index, int16_t intMultiple);

    // --- Typed bets, unit value, hands at a time ----------------------------------
    void txtBet_GotFocus(Bet bet, int16_t Index);
    void txtBet_Validate(Bet bet, int16_t Index, bool& Cancel);
    void txtUnitValue_GotFocus();
    void txtUnitValue_LostFocus();
    void mskHandsAtaTime_GotFocus();
    void mskHandsAtaTime_LostFocus();

    // --- Learn-mode advice -------------------------------------------------------
    // Pointer over a card (back or squeeze strip): sets mAdviceShown and writes
    // the advice into lblCardNeedP or lblCardNeedB.
    void showLearnAdvice(int16_t position);
    // When advice is on show, hides both labels (the panels stay).
    void clearLearnAdvice();

    // --- Drawing the seats' money and bets from the table model ---------------------
    engine::TableModel& money() const;
    int32_t betAmount(Bet bet, int seat) const;
    void showBetUnits(Bet bet, int seat);  // the bet box shows the bet's units
    void showBetMoney(Bet bet, int seat);  // the money label, on show while the amount is not 0
    void hideBetMoney(Bet bet, int seat);  // the money label reads $0 and hides
    void showSeatWinnings(int seat);
    void showUnitValue();
    void showNotEnoughMoney();
    // The units a bet box stands for: the player's entry while the box has the
    // focus, the bet's units otherwise. None for an entry without a digit.
    std::optional<int32_t> unitsShown(Bet bet, int seat) const;
    // The box has the focus: what it holds may be an entry not yet settled.
    static bool typedInto(const QWidget* box);

    // --- Construction ------------------------------------------------------------
    void createControls();
    void createCardPlaces();
    void createBetArea();
    void createResultLabels();
    void connectControls();
    void loadGeometry();
    void loadSeat(int seat);
    // The window as it stands in the main window's area (its sub-window), or
    // the table itself before it has been placed there.
    QWidget* frameWindow();
    // The text colour of a label as the table's colour procedures set it.
    static void setTextColour(QWidget* widget, const QColor& colour);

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
    // References the load keeps to the shoe display.
    QFrame* gShoeNumberFrame = nullptr;
    QProgressBar* gShoeProgressBar = nullptr;

    platform::Context& context_;
    records::RecordWindows& records_;
    std::unique_ptr<TableHand> hand_;
};
