#pragma once
// The main window: the area in which the table and the marking card stand, the
// menu bar, the two toolbars, start-up's last steps and the one shut-down of the
// program.

#include "ButtonBar.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class Options;
struct App;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load; show it afterwards (showMainWindow does both).
    explicit MDIForm1(App& app, QWidget* parent = nullptr);
    ~MDIForm1() override;

    QMdiArea* mdiArea = nullptr;

    // --- Menu tree ---------------------------------------------------------
    QMenu* mnuFile = nullptr;
    QAction* mnuLearn = nullptr;
    QAction* mnuSep5 = nullptr;
    QAction* mnuExit = nullptr;

    QMenu* mnuCardOptions = nullptr;
    QAction* mnuCardFaceUpDown = nullptr;
    QAction* mnuShowCardValues = nullptr;
    QAction* mnuShowCardsDealt = nullptr;
    QAction* mnuShowCardsDealtCount = nullptr;

    QMenu* mnuMarkingOptions = nullptr;
    QAction* mnuShowScore = nullptr;
    QAction* mnuShowNaturals = nullptr;
    QAction* mnuPlayerBlue = nullptr;

    QMenu* mnuShoeSize = nullptr;
    // Indexes 0 to 4: 1, 2, 4, 6 and 8 decks.
    std::array<QAction*, 5> mnuShoeSizeDecks{};

    QMenu* mnuDealing = nullptr;
    QAction* mnuDealDelay = nullptr;
    QAction* mnuDealAnimation = nullptr;

    QMenu* mOptions = nullptr;
    QAction* mnuLargeButtons = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuArrows = nullptr;
    QAction* mnuHands = nullptr;
    QAction* mnuSep3 = nullptr;
    QAction* mnuStatistics = nullptr;
    QAction* mnuSep6 = nullptr;
    QAction* mnuOptions = nullptr;

    QMenu* mnuWeb = nullptr;
    QAction* mnuTarnwick = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuSep2 = nullptr;
    QAction* mnuAbout = nullptr;

    // --- Toolbars and timer -----------------------------------------------
    ButtonBar* tlbrMDIForm1 = nullptr;  // large, 24 px
    ButtonBar* tlbrMDIForm2 = nullptr;  // small, 16 px
    ButtonBar* gActiveToolbar = nullptr;
    QTimer* Timer1 = nullptr;           // one-shot, 1 ms, armed by the options' start-up reading
    int gLastDecksButton = 0;

    Options& options();

    // The tiled background as built at load.
    const QPixmap& backgroundPicture() const { return background_; }

    // --- Procedures --------------------------------------------------------
    void MDIForm_Load();
    void MDIForm_Resize();
    // Cancel is never set: the close always proceeds. Ends the program.
    void MDIForm_Unload(int16_t& Cancel);
    void mnuExit_Click();
    void mnuContents_Click();
    void mnuAbout_Click();
    void mnuTarnwick_Click();

    // Puts a window of the program into the main window's area as a sub-window.
    QMdiSubWindow* addSubWindow(QWidget* window, bool frameless);

    // The background canvas for a window of that size in pixels: 1.5 times its
    // width and height, the tile repeated from the top-left corner.
    static QPixmap tileBackground(const QPixmap& tile, int windowWidth, int windowHeight);
    // The download page: the configured host with the path "/download.htm".
    static QString downloadAddress();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void buildMenus();
    void buildToolbars();
    void connectOptions();
    void chooseToolbar();
    void buildBackground();
    void showTable();

    App& app_;
    bool toolWindowsRaised_ = false;
    std::unique_ptr<Options> options_;
    QPixmap background_;
    bool shuttingDown_ = false;
    bool painted_ = false;
};

// Shows the main window, creating and loading it first when it does not exist.
MDIForm1& showMainWindow(App& app);
