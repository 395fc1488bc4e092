#pragma once
// The marking card window: the grid picture with its frame, row lines and the
// four cell arrays, the two scroll bars and the corner box between them, and
// the one-shot timer that moves the card back below the table.

#include <QWidget>

#include <cstdint>
#include <vector>

namespace platform { struct Context; }
namespace records { class RecordWindows; }
class QLabel;
class QMdiSubWindow;
class QScrollBar;
class QTimer;
class MarkCardCell;
class MarkCardLine;

class MarkCard : public QWidget {
    Q_OBJECT
public:
    // Builds the window, places it in the main window's area (a window of its
    // own without one) and runs its load; it stays hidden until shown.
    explicit MarkCard(records::RecordWindows& windows);
    ~MarkCard() override;

    // The card's window handle: nonzero, unique for the run.
    int32_t hWnd() const { return hWnd_; }

    // The window as it stands in the main window's area (its sub-window), or
    // the card itself when it is a window of its own.
    QWidget* cardWindow() const;

    // --- Controls -------------------------------------------------------------
    QWidget* Picture1 = nullptr;            // the grid, 30000 twips wide
    MarkCardCell* Shape1 = nullptr;         // the grid's frame
    std::vector<MarkCardLine*> lneHLine;    // 0, 1 separators; 2..10 row lines
    // Cell arrays; a null element has not been created.
    std::vector<QLabel*> lblTotal;
    std::vector<QLabel*> lblBP;
    std::vector<MarkCardCell*> shpTBP;
    std::vector<QLabel*> lblTBP;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QWidget* ScrollCorner = nullptr;
    QTimer* Timer1 = nullptr;               // one shot, 500 ms
    QTimer* tmrDeal = nullptr;              // never enabled

    // --- Event handlers -------------------------------------------------------
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void Form_Activate();
    void Form_KeyDown(int key, Qt::KeyboardModifiers shift);
    void Picture1_Resize();
    void HScroll1_Change();
    void VScroll1_Change();
    void Timer1_Timer();
    void tmrDeal_Timer();

    // The raw scroll maxima of the last layout (may be negative when the grid
    // fits; the bars themselves never go below 0).
    int hScrollMaximum() const { return hScrollMax_; }
    int vScrollMaximum() const { return vScrollMax_; }
    void setScrollMaxima(int horizontal, int vertical);

    // Grid and window measures in twips.
    int gridLeft() const;
    int gridTop() const;
    int gridWidth() const;
    int gridHeight() const;
    void setGridLeft(int twips);
    void setGridHeight(int twips);
    int innerWidth() const;
    int innerHeight() const;

    // Cell array helpers: element i, created as a copy of element 0 when missing.
    QLabel* totalLabel(int i);
    QLabel* headerLabel(int i);
    MarkCardCell* cellShape(int i);
    QLabel* cellLabel(int i);
    // Destroys every element above 0 and hides element 0 of the four arrays.
    void clearCells();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void placeInMainWindow();
    int16_t cardIndex() const;
    QLabel* copyLabel(QLabel* original);

    records::RecordWindows& windows_;
    platform::Context& context_;
    int32_t hWnd_;
    bool unloaded_ = false;
    int hScrollMax_ = 0;
    int vScrollMax_ = 0;
};
