#pragma once
// The flow of a hand at the table: the Deal and Shuffle buttons, the reveal
// of a single hand (face up or squeezed by the user), the result blinker,
// the settlement of both seats and the end of a shoe. The table window owns
// the controls; this object drives them.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace platform { struct Context; }
class BaccTable;
class QEvent;
class QLabel;
class QWidget;

class TableHand : public QObject {
    Q_OBJECT
public:
    // Hands dealt by Deal buttons 1 to 3; button 0 deals what the
    // hands-at-a-time box holds.
    static constexpr std::array<int16_t, 4> kFixedHands{0, 5, 10, 20};

    TableHand(platform::Context& context, BaccTable& table);
    ~TableHand() override;

    // --- Deal flow ---------------------------------------------------------
    void duokkortos_Click(int16_t index);

    // Raised when a hand or a new shoe begins, lowered when it ends.
    bool gBusy = false;
    // Hands the current Deal click is to deal.
    int16_t gHandsToDeal = 0;

    // --- New shoe ----------------------------------------------------------
    void maisyk_Click();
    void prcNewShoe();

    // --- Result blinker ----------------------------------------------------
    void Timer1_Timer();

    // --- Settlement and the end of a shoe ------------------------------------
    void prcSettleSeats();
    void prcEndOfShoe();

    // --- The reveal ----------------------------------------------------------
    void RevealCards(int16_t rank, int16_t position, BaccTable& table);
    void prcMoveCard(BaccTable& table, int16_t position);

    // --- Uncovering and squeezing by hand --------------------------------------
    // X and Y are twips from the strip's top-left corner.
    void lblCardBottom_MouseMove(int16_t index, float x, float y);
    void lblCardBottom_MouseUp(int16_t index);
    void lblCardRight_MouseMove(int16_t index, float x, float y);
    void lblCardRight_MouseUp(int16_t index);
    void pctCardBack_Click(int16_t index);
    void pctCardBack_MouseMove(int16_t index);

    // The strips' pointers: two hands, or sizing arrows (as laid out).
    void prcLoadHands();
    void prcLoadArrows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Strip { Bottom, Right };

    // The single hand shown on the table, between the deal and the settlement.
    void revealHand();
    void placeBack(int16_t position);
    void turnUpFirstCard(int16_t position, int16_t pictureNumber, int16_t rank);
    void dealThirdCard(int16_t position, int16_t pictureNumber, int16_t rank);
    void waitWhileBacksShown(std::initializer_list<int16_t> positions);
    void showWinnerAndSeatLabels();
    void showTotal(QLabel* total, int16_t value);

    // Squeeze of one strip; the two strips differ only in the axis.
    void squeeze(Strip strip, int16_t index, float along);
    void restoreBackSize(Strip strip, int16_t index);
    bool handleStripEvent(Strip strip, int16_t index, QEvent* event);
    bool handleBackEvent(int16_t index, QEvent* event);
    void askForAdvice(int16_t index);

    // The bets after a hand: the losing ones off the table, or placed again
    // before the next hand of a run.
    void clearLosingBets();
    void clearLosingBetsAfterRun();
    void replaceLosingBets();
    // The WIN and LOSE labels of a seat's bets for the hand's result, and the
    // label (or the two tie labels) of the result itself.
    std::vector<QLabel*> seatOutcomeLabels(int seat) const;
    std::vector<QLabel*> handResultLabels() const;

    void lockTable();
    void unlockAfterRun();
    // A seat's bet boxes enabled and its chips shown, or the reverse.
    void setSeatBetting(int seat, bool open);
    // The Shuffle button, the Deal buttons and the hands-at-a-time box.
    void showDealControls();

    void pause(double seconds);
    void connectControls();

    platform::Context& context_;
    BaccTable& table_;
};
