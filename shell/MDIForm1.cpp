#include "MDIForm1.h"

#include "App.h"
#include "AppInfo.h"
#include "Artwork.h"
#include "BaccTable.h"
#include "CardsDealt.h"
#include "DisplayUrl.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "HelpService.h"
#include "KasSitas.h"
#include "MarkCard.h"
#include "Options.h"
#include "RecordWindows.h"
#include "Plauk.h"
#include "ProgramEnd.h"
#include "SettingsKeys.h"
#include "StartupTrace.h"
#include "Statistics.h"
#include "ToolWindow.h"
#include "Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cmath>

using platform::toTwips;
using platform::twips;
namespace settings = engine::settings;

namespace {

// The window a program window moves as: its sub-window when it stands in one.
QWidget* placedWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

} // namespace

MDIForm1::MDIForm1(App& app, QWidget* parent) : QMainWindow(parent), app_(app)
{
    app_.mdiForm1 = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(platform::programTitle());
    setWindowIcon(art::windowIcon());

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Scroll bars when what stands in the area reaches beyond it, as a
    // multiple-document parent shows them.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setFrameShape(QFrame::NoFrame);
    mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(mdiArea);

    buildMenus();
    buildToolbars();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);

    options_ = std::make_unique<Options>(app_, *this);
    connectOptions();

    MDIForm_Load();
}

MDIForm1::~MDIForm1()
{
    if (app_.mdiForm1 == this)
        app_.mdiForm1 = nullptr;
}

Options& MDIForm1::options() { return *options_; }

// --- Menus ---------------------------------------------------------------------

namespace {

struct MenuEntry {
    QAction* MDIForm1::*member;  // null: the item is an element of mnuShoeSizeDecks
    const char* name;
    const char* caption;          // "-" for a separator
    bool checkMark;
};

struct TopMenu {
    QMenu* MDIForm1::*member;
    const char* name;
    const char* caption;
    std::vector<MenuEntry> items;
};

const std::vector<TopMenu>& menuTree()
{
    using M = MDIForm1;
    static const std::vector<TopMenu> tree = {
        {&M::mnuFile, "mnuFile", "&File",
         {{&M::mnuLearn, "mnuLearn", "&Learn", true},
          {&M::mnuSep5, "mnuSep5", "-", false},
          {&M::mnuExit, "mnuExit", "E&xit", false}}},
        {&M::mnuCardOptions, "mnuCardOptions", "&Card Options",
         {{&M::mnuCardFaceUpDown, "mnuCardFaceUpDown", "Cards Face &Up", true},
          {&M::mnuShowCardValues, "mnuShowCardValues", "Show Card &Values", true},
          {&M::mnuShowCardsDealt, "mnuShowCardsDealt", "Show Cards &Dealt", true},
          {&M::mnuShowCardsDealtCount, "mnuShowCardsDealtCount", "Show Cards Dealt &Count", true}}},
        {&M::mnuMarkingOptions, "mnuMarkingOptions", "&Marking Options",
         {{&M::mnuShowScore, "mnuShowScore", "Show &Score", true},
          {&M::mnuShowNaturals, "mnuShowNaturals", "Show &Naturals", true},
          {&M::mnuPlayerBlue, "mnuPlayerBlue", "&Player Blue", true}}},
        {&M::mnuShoeSize, "mnuShoeSize", "&Shoe Size",
         {{nullptr, "mnuShoeSizeDecks_0", "&1 Deck", true},
          {nullptr, "mnuShoeSizeDecks_1", "&2 Decks", true},
          {nullptr, "mnuShoeSizeDecks_2", "&4 Decks", true},
          {nullptr, "mnuShoeSizeDecks_3", "&6 Decks", true},
          {nullptr, "mnuShoeSizeDecks_4", "&8 Decks", true}}},
        {&M::mnuDealing, "mnuDealing", "&Dealing",
         {{&M::mnuDealDelay, "mnuDealDelay", "&Delay When Face Up", true},
          {&M::mnuDealAnimation, "mnuDealAnimation", "&Animation", true}}},
        {&M::mOptions, "mOptions", "&Options",
         {{&M::mnuLargeButtons, "mnuLargeButtons", "&Large Buttons", true},
          {&M::mnuSep1, "mnuSep1", "-", false},
          {&M::mnuArrows, "mnuArrows", "&Arrows to reveal cards", true},
          {&M::mnuHands, "mnuHands", "&Hands to reveal cards", true},
          {&M::mnuSep3, "mnuSep3", "-", false},
          {&M::mnuStatistics, "mnuStatistics", "&Statistics...", true},
          {&M::mnuSep6, "mnuSep6", "-", false},
          {&M::mnuOptions, "mnuOptions", "&Options...", true}}},
        {&M::mnuWeb, "mnuWeb", "&Web",
         {{&M::mnuTarnwick, "mnuTarnwick", "&Get the latest version of Orvale Baccarat...", false}}},
        {&M::mnuHelp, "mnuHelp", "&Help",
         {{&M::mnuContents, "mnuContents", "&Contents and Index", false},
          {&M::mnuSep2, "mnuSep2", "-", false},
          {&M::mnuAbout, "mnuAbout", "&About Orvale Baccarat", false}}},
    };
    return tree;
}

} // namespace

void MDIForm1::buildMenus()
{
    for (const TopMenu& top : menuTree()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(top.caption));
        menu->setObjectName(QLatin1String(top.name));
        this->*top.member = menu;
        std::size_t deck = 0;
        for (const MenuEntry& item : top.items) {
            const QString caption = QString::fromLatin1(item.caption);
            // A "-" caption is a plain separator line, drawn with no text.
            QAction* action = caption == u"-" ? menu->addSeparator() : menu->addAction(caption);
            action->setObjectName(QLatin1String(item.name));
            // The handlers keep the check marks themselves; a click does not
            // toggle them (see connectOptions).
            action->setCheckable(item.checkMark);
            if (item.member)
                this->*item.member = action;
            else
                mnuShoeSizeDecks[deck++] = action;
        }
    }

    connect(mnuExit, &QAction::triggered, this, &MDIForm1::mnuExit_Click);
    connect(mnuContents, &QAction::triggered, this, &MDIForm1::mnuContents_Click);
    connect(mnuAbout, &QAction::triggered, this, &MDIForm1::mnuAbout_Click);
    connect(mnuTarnwick, &QAction::triggered, this, &MDIForm1::mnuTarnwick_Click);
}

void MDIForm1::buildToolbars()
{
    tlbrMDIForm1 = new ButtonBar(QStringLiteral("tlbrMDIForm1"), true, this);
    tlbrMDIForm2 = new ButtonBar(QStringLiteral("tlbrMDIForm2"), false, this);
    addToolBar(Qt::TopToolBarArea, tlbrMDIForm1);
    addToolBar(Qt::TopToolBarArea, tlbrMDIForm2);
    gActiveToolbar = tlbrMDIForm1;
}

QMenu* MDIForm1::createPopupMenu()
{
    // The toolbars are switched by Large Buttons alone.
    return nullptr;
}

void MDIForm1::connectOptions()
{
    // A check-mark item is inverted by its option procedure, not by the click:
    // the toolkit's own toggle is undone before the handler runs.
    auto forward = [this](QAction* action, void (Options::*handler)()) {
        connect(action, &QAction::triggered, this, [this, action, handler](bool checked) {
            if (action->isCheckable())
                action->setChecked(!checked);
            (options().*handler)();
        });
    };
    forward(mnuLearn, &Options::mnuLearn_Click);
    forward(mnuCardFaceUpDown, &Options::mnuCardFaceUpDown_Click);
    forward(mnuShowCardValues, &Options::mnuShowCardValues_Click);
    forward(mnuShowCardsDealt, &Options::mnuShowCardsDealt_Click);
    forward(mnuShowCardsDealtCount, &Options::mnuShowCardsDealtCount_Click);
    forward(mnuShowScore, &Options::mnuShowScore_Click);
    forward(mnuShowNaturals, &Options::mnuShowNaturals_Click);
    forward(mnuPlayerBlue, &Options::mnuPlayerBlue_Click);
    forward(mnuDealDelay, &Options::mnuDealDelay_Click);
    forward(mnuDealAnimation, &Options::mnuDealAnimation_Click);
    forward(mnuLargeButtons, &Options::mnuLargeButtons_Click);
    forward(mnuArrows, &Options::mnuArrows_Click);
    forward(mnuHands, &Options::mnuHands_Click);
    forward(mnuStatistics, &Options::mnuStatistics_Click);
    forward(mnuOptions, &Options::mnuOptions_Click);
    for (std::size_t i = 0; i < mnuShoeSizeDecks.size(); ++i) {
        QAction* action = mnuShoeSizeDecks[i];
        connect(action, &QAction::triggered, this, [this, action, i](bool checked) {
            action->setChecked(!checked);
            options().mnuShoeSizeDecks_Click(static_cast<int16_t>(i));
        });
    }

    connect(tlbrMDIForm1, &ButtonBar::buttonClicked, this,
            [this](const QString& key) { options().tlbrMDIForm1_ButtonClick(key); });
    connect(tlbrMDIForm2, &ButtonBar::buttonClicked, this,
            [this](const QString& key) { options().tlbrMDIForm2_ButtonClick(key); });
    connect(Timer1, &QTimer::timeout, this, [this] { options().Timer1_Timer(); });
}

// --- Load ------------------------------------------------------------------------

void MDIForm1::MDIForm_Load()
{
    platform::withErrorReport(app_, QStringLiteral("MDIForm1_Load"), [&] {
        engine::GameState& g = app_.g;
        g.gHelpFile = (platform::programFolder() + QStringLiteral("/BACCARAT.HLP")).toStdString();

        chooseToolbar();

        // Sized to the screen as well, for a desktop that does not maximise.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            resize(screen->size());
        setWindowState(windowState() | Qt::WindowMaximized);

        buildBackground();
        options().prcSetMenusAndButtons();
        // Timer1 finishes what needs the table. A report's box during the
        // table's load runs the event loop, so the timer waits for the table.
        const bool timerArmed = Timer1->isActive();
        Timer1->stop();
        showTable();
        if (timerArmed)
            Timer1->start();

        if (app_.plauk)
            app_.plauk->Form_Unload();
    });
}

void MDIForm1::chooseToolbar()
{
    const bool small =
        !engine::readNotFalse(engine::fncGetPrivateProfileString(app_.g, settings::kOptions, settings::kLargeButtons));
    mnuLargeButtons->setChecked(!small);
    tlbrMDIForm1->setEnabled(!small);
    tlbrMDIForm1->setVisible(!small);
    tlbrMDIForm2->setEnabled(small);
    tlbrMDIForm2->setVisible(small);
    gActiveToolbar = small ? tlbrMDIForm2 : tlbrMDIForm1;
}

QPixmap MDIForm1::tileBackground(const QPixmap& tile, int windowWidth, int windowHeight)
{
    // Limits in twips, 1.5 times the window, rounded to whole twips.
    const long long verticalLimit = std::llround(1.5 * toTwips(windowHeight));
    const long long horizontalLimit = std::llround(1.5 * toTwips(windowWidth));
    const int tileHeight = toTwips(tile.height());
    const int tileWidth = toTwips(tile.width());

    QPixmap canvas(static_cast<int>(std::lround(1.5 * windowWidth)),
                   static_cast<int>(std::lround(1.5 * windowHeight)));
    canvas.fill(Qt::black);
    if (tile.isNull() || tileWidth <= 0 || tileHeight <= 0)
        return canvas;
    QPainter painter(&canvas);
    for (long long y = 0; y <= verticalLimit; y += tileHeight)
        for (long long x = 0; x <= horizontalLimit; x += tileWidth)
            painter.drawPixmap(twips(static_cast<int>(x)), twips(static_cast<int>(y)), tile);
    return canvas;
}

void MDIForm1::buildBackground()
{
    background_ = tileBackground(art::backgroundTile(), width(), height());
    mdiArea->setBackground(QBrush(background_));
}

void MDIForm1::showTable()
{
    // The table stands in the area without a frame: its own position is its
    // place in the area, as its load and unload read and write it.
    auto* table = new BaccTable(app_, app_.records, mdiArea->viewport());
    app_.baccTable = table;
    connect(table, &BaccTable::dealEnded, this, [this] {
        if (mnuStatistics->isChecked())
            prcStatisticsRefresh(app_.records);
    });
    table->show();
    table->lower();
}

// --- Resize ------------------------------------------------------------------------

void MDIForm1::MDIForm_Resize()
{
    platform::withErrorReport(app_, QStringLiteral("MDIForm_Resize"), [&] {
        const engine::GameState& g = app_.g;
        const int width = toTwips(this->width());
        if (g.gTableLoaded && app_.baccTable) {
            QWidget* table = placedWindow(app_.baccTable);
            const double left = (width - toTwips(table->width())) / 2.0;
            table->move(twips(static_cast<int>(std::lround(left))), table->y());
        }
        const records::MarkCardSlot& cards = app_.records.cards;
        if (cards.gMarkCardLoaded) {
            const auto found = cards.gMarkCards.find(QString::number(cards.gMarkCardHwnd[g.gCurrentShoe]));
            if (found != cards.gMarkCards.end() && found->second) {
                QWidget* card = found->second->cardWindow();
                card->resize(twips(width - 500), card->height());
                const double left = (width - toTwips(card->width())) / 2.0 - 150;
                card->move(twips(static_cast<int>(std::lround(left))), card->y());
            }
        }
    });
}

void MDIForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A tool window the load opened was shown before this window was on
    // screen; once this one is active, show it again so that it stays above.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !toolWindowsRaised_) {
        toolWindowsRaised_ = true;
        for (QWidget* tool : {static_cast<QWidget*>(app_.records.cardsDealt), static_cast<QWidget*>(app_.records.cardsDealtCount)})
            records::showAgainAboveOwner(tool);
    }
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
    // Fitting the card makes the area lay out its scroll bars again, which
    // can shift all that stands in it: centre the table once more.
    MDIForm_Resize();
}

// --- Shut-down ---------------------------------------------------------------------

void MDIForm1::MDIForm_Unload(int16_t& Cancel)
{
    Cancel = 0;
    if (shuttingDown_)
        return;
    shuttingDown_ = true;
    platform::withErrorReport(app_, QStringLiteral("MDIForm1_Unload"), [&] {
        const QRect frame = frameGeometry();
        const std::pair<const char*, int> keys[] = {
            {settings::kTop, frame.y()}, {settings::kLeft, frame.x()}, {settings::kHeight, frame.height()}, {settings::kWidth, frame.width()}};
        for (const auto& [key, pixels] : keys)
            engine::prcWritePrivateProfileString(app_.g, settings::kMainWindow, key, engine::numberText(toTwips(pixels)));

        if (app_.records.cardsDealt)
            app_.records.cardsDealt->close();
        if (app_.records.cardsDealtCount)
            app_.records.cardsDealtCount->close();
        if (BaccTable* table = app_.baccTable) {
            table->Form_Unload();
            table->hide();
        }
        // Copied first: closing a card removes it from the collection.
        std::vector<MarkCard*> cards;
        for (const auto& entry : app_.records.cards.gMarkCards)
            if (entry.second)
                cards.push_back(entry.second);
        for (MarkCard* card : cards)
            card->cardWindow()->close();
        options().closeSelectaShoe();
        hide();
    });
    shell::endProgram();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    int16_t cancel = 0;
    MDIForm_Unload(cancel);
    event->accept();
}

void MDIForm1::mnuExit_Click()
{
    int16_t cancel = 0;
    MDIForm_Unload(cancel);
}

// --- Help, web, About ----------------------------------------------------------------

void MDIForm1::mnuContents_Click() { app_.help.showContents(QString::fromStdString(app_.g.gHelpFile)); }

void MDIForm1::mnuAbout_Click()
{
    KasSitas about(app_, this);
    about.exec();
}

QString MDIForm1::downloadAddress()
{
    QUrl address(platform::downloadPage());
    address.setPath(QStringLiteral("/download.htm"));
    address.setQuery(QString());
    address.setFragment(QString());
    return address.toString();
}

void MDIForm1::mnuTarnwick_Click() { platform::DisplayURL(app_, downloadAddress()); }

// --- The area ------------------------------------------------------------------------

QMdiSubWindow* MDIForm1::addSubWindow(QWidget* window, bool frameless)
{
    Qt::WindowFlags flags = Qt::SubWindow;
    if (frameless)
        flags |= Qt::FramelessWindowHint;
    return mdiArea->addSubWindow(window, flags);
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mdiArea->viewport() && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        const bool result = QMainWindow::eventFilter(watched, event);
        QTimer::singleShot(0, this, [] { shell::traceStartup("main window painted"); });
        return result;
    }
    return QMainWindow::eventFilter(watched, event);
}

MDIForm1& showMainWindow(App& app)
{
    if (!app.mdiForm1)
        new MDIForm1(app);
    MDIForm1& form = *app.mdiForm1;
    form.show();
    form.raise();
    form.activateWindow();
    return form;
}
