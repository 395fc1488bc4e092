/*
 * Builds and runs the marking card window, a wide grid picture that slides behind two scroll bars.
 * The constructor makes the controls, places the card in the main window's area or on its own,
 * then loads its geometry; the load relies on the controls being there. Measures are worked out in
 * twips and converted to pixels where they meet Qt. Cells sit in four arrays whose element 0 is
 * the pattern for the rest, which are made on demand and dropped by clearCells. The card finds its
 * place in the shared collection by its handle and leaves it on unload or destruction.
 */
#include "MarkCard.h"

#include "Artwork.h"
#include "Context.h"
#include "ErrorReport.h"
#include "MarkCardCell.h"
#include "MarkCardLayout.h"
#include "MarkCardView.h"
#include "PreciseTimer.h"
#include "RecordWindows.h"
#include "SettingsKeys.h"
#include "ToolWindow.h"
#include "Twips.h"
#include "WindowGeometry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <string>

using platform::toTwips;
using platform::twips;
using platform::twipsRect;
namespace settings = engine::settings;

namespace {

constexpr int kGridWidth = 30000;
constexpr int kGridRowsHeight = 2700;  // nine rows of 300
constexpr int kBarThickness = 225;
constexpr int kCornerSize = 240;
// In twips, like the other measures here: three rows of 300.
constexpr int kRowLinePitch = 900;     // a row line after every third row
constexpr int kLastRowLine = 10;
constexpr int kMaximumHeight = 3855;
// The size a card takes when the main window leaves it no room at all: its
// headers, a few rows and a scroll bar still show.
constexpr int kMinimumWidth = 3000;
constexpr int kMinimumHeight = 1800;

// A size of 0 counts as no room too. With a main window 500 wide, 500 - 500 gives 0 and the card
// takes kMinimumWidth.
int orUsable(int size, int usable)
{
    return size > 0 ? size : usable;
}

// The counter is shared by all cards and moves on before it is returned, so the first handle is
// 0x10004 and the next 0x10008.
int32_t nextHandle()
{
    static int32_t handle = 0x10000;
    return handle += 4;
}

} // namespace

MarkCard::MarkCard(records::RecordWindows& windows)
    : QWidget(nullptr), windows_(windows), context_(windows.context), hWnd_(nextHandle())
{
    // Lets the card take the keyboard focus by click or Tab, which Form_KeyDown depends on.
    setFocusPolicy(Qt::StrongFocus);
    // Has to come first: placing and loading can raise events whose handlers use the picture, the
    // lines and Timer1.
    createControls();
    placeInMainWindow();
    Form_Load();
}

MarkCard::~MarkCard()
{
    // A card destroyed without its unload (the main window going away) must
    // not stay in the collection.
    if (!unloaded_)
        RemoveCardViewForm(windows_, this);
}

void MarkCard::createControls()
{
    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    Picture1->setGeometry(twipsRect(0, 0, kGridWidth, 3210));
    Picture1->installEventFilter(this);

    const QFont cellFont = art::font(QStringLiteral("MS Sans Serif"), 7.5);

    // Qt stacks later siblings on top, so the frame is made first and lies beneath the lines and
    // cells.
    Shape1 = new MarkCardCell(Picture1);
    lneHLine.push_back(new MarkCardLine(Picture1));
    lneHLine.push_back(new MarkCardLine(Picture1));
    lneHLine[0]->setY(240);
    lneHLine[1]->setY(465);

    auto makeLabel = [&](int left, int top, int width, int height, bool bold) {
        auto* label = new QLabel(Picture1);
        label->setGeometry(twipsRect(left, top, width, height));
        QFont font = cellFont;
        font.setBold(bold);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        // Mouse events pass through the label to what lies beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        return label;
    };
    lblTotal.push_back(makeLabel(30, 30, 345, 225, false));
    lblBP.push_back(makeLabel(75, 240, 285, 225, true));
    // Made before its label, so that the label's text lies over the shape.
    auto* shape = new MarkCardCell(Picture1);
    shape->setGeometry(twipsRect(60, 510, 285, 225));
    shape->hide();
    shpTBP.push_back(shape);
    lblTBP.push_back(makeLabel(60, 525, 285, 200, false));

    // The bars are children of the card, not of Picture1, so they stay put while the grid moves.
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll1->setRange(0, 0);
    VScroll1->setRange(0, 0);
    ScrollCorner = new QWidget(this);
    ScrollCorner->setAutoFillBackground(true);
    ScrollCorner->setBackgroundRole(QPalette::Button);
    ScrollCorner->resize(twips(kCornerSize), twips(kCornerSize));
    ScrollCorner->hide();
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    Timer1 = platform::newPreciseTimer(500, this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    tmrDeal = new QTimer(this);
    connect(tmrDeal, &QTimer::timeout, this, [this] { tmrDeal_Timer(); });
}

void MarkCard::placeInMainWindow()
{
    // Without a sub-window the card becomes a window of its own, and activation then arrives
    // through changeEvent.
    QMdiSubWindow* sub = windows_.host.addToMainArea(this);
    if (!sub) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        return;
    }
    // The card lives until shut-down, so its title bar offers no close button.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->hide();
    // The area reports activation of any of its windows, so the handler compares with this card's
    // own sub-window.
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
        if (active == sub)
            Form_Activate();
    });
}

QWidget* MarkCard::cardWindow() const
{
    return records::outerWindow(const_cast<MarkCard*>(this));
}

// Searches by handle on each call, so no stored index can go stale when the collection changes.
// Gives -1 for a card that is not listed, which callers must test before using the result.
int16_t MarkCard::cardIndex() const
{
    const auto& handles = windows_.cards.gMarkCardHwnd;
    const auto found = std::find(handles.begin(), handles.end(), hWnd_);
    return found == handles.end() ? int16_t(-1) : int16_t(found - handles.begin());
}

// --- Load and unload -----------------------------------------------------------

void MarkCard::Form_Load()
{
    platform::withErrorReport(context_, QStringLiteral("MarkCard_Form_Load"), [&] {
        // The settings section comes from gNewMarkCardIndex, so that must be set before a card is
        // constructed. Form_Unload uses cardIndex instead.
        const std::string section = settings::markCardWindow(windows_.cards.gNewMarkCardIndex);
        records::TwipsGeometry at = records::windowGeometry(this);
        at.top = records::readTwips(context_, section, settings::kTop);
        records::setWindowGeometry(this, at);
        at.left = records::readTwips(context_, section, settings::kLeft);
        records::setWindowGeometry(this, at);
        // A negative stored height or width is raised to 0. Of the four stored values only the top
        // can outlast this load, since left, width and height are worked out again below.
        at.height = std::max(0, records::readTwips(context_, section, settings::kHeight));
        records::setWindowGeometry(this, at);
        at.width = std::max(0, records::readTwips(context_, section, settings::kWidth));
        records::setWindowGeometry(this, at);

        // Pushes the card down until it clears the table's lower edge; a card already below it
        // keeps its stored top.
        if (QWidget* tableWindow = records::outerWindow(windows_.table)) {
            const records::TwipsGeometry table = records::windowGeometry(tableWindow);
            if (table.top + table.height > at.top)
                at.top = table.top + table.height;
        }
        const records::TwipsGeometry main = records::mainWindowGeometry(windows_.host.mainWindow());
        // With a main window 12000 wide and 9000 high and a card top of 4000, the width is 11500,
        // the height min(3800, 3855) = 3800 and the left (12000 - 11500) / 2 - 150 = 100.
        at.width = orUsable(main.width - 500, kMinimumWidth);
        at.height = orUsable(std::min(main.height - at.top - 1200, kMaximumHeight), kMinimumHeight);
        at.left = (main.width - at.width) / 2 - 150;
        records::setWindowGeometry(this, at);

        for (int i = 2; i <= kLastRowLine; ++i) {
            auto* line = new MarkCardLine(Picture1);
            line->setY(lneHLine[1]->y() + kRowLinePitch * (i - 1));
            lneHLine.push_back(line);
        }
        for (MarkCardLine* line : lneHLine) {
            line->setSpan(15, toTwips(Shape1->width()) + 15);
            line->show();
        }

        // The first cell's top plus nine rows: about 510 + 2700 = 3210 twips.
        Picture1->setGeometry(0, 0, twips(kGridWidth),
                              twips(toTwips(shpTBP[0]->y()) + kGridRowsHeight));
        windows_.cards.gMarkCardGridHeight = static_cast<int16_t>(gridHeight());
        // Called directly because Qt holds back the resize event of a hidden widget until it is
        // shown.
        Picture1_Resize();

        // Sets only the thickness of the bars and leaves their length alone.
        VScroll1->resize(twips(kBarThickness), VScroll1->height());
        HScroll1->resize(HScroll1->width(), twips(kBarThickness));

        tmrDeal->setInterval(0);
        tmrDeal->stop();
        // Inside the area it is the sub-window that has to be raised, not the card within it.
        cardWindow()->raise();
    });
}

void MarkCard::Form_Unload()
{
    platform::withErrorReport(context_, QStringLiteral("MarkCard_Form_Unload"), [&] {
        // Set before the rest, so that neither closeEvent nor the destructor repeats the removal.
        unloaded_ = true;
        Timer1->stop();
        // Looked up before RemoveCardViewForm, while the handle can still be found. A card that is
        // not listed is removed without storing its geometry.
        const int16_t index = cardIndex();
        if (index >= 0) {
            const std::string section = settings::markCardWindow(index);
            const records::TwipsGeometry at = records::windowGeometry(this);
            records::writeTwips(context_, section, settings::kTop, at.top);
            records::writeTwips(context_, section, settings::kLeft, at.left);
            records::writeTwips(context_, section, settings::kHeight, at.height);
            records::writeTwips(context_, section, settings::kWidth, at.width);
        }
        RemoveCardViewForm(windows_, this);
    });
}

void MarkCard::closeEvent(QCloseEvent* event)
{
    if (!unloaded_)
        Form_Unload();
    event->accept();
}

// --- Resize, activation, keys ----------------------------------------------------

void MarkCard::Form_Resize()
{
    // Layout waits until the card is visible; showEvent calls this again to catch up.
    if (!isVisible())
        return;
    const int16_t index = cardIndex();
    if (index >= 0)
        prcMarkCardResize(windows_, index);
}

void MarkCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void MarkCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A size set while hidden reaches the window before it counts as visible.
    Form_Resize();
}

void MarkCard::Form_Activate()
{
    platform::withErrorReport(context_, QStringLiteral("MarkCard_Form_Activate"), [&] {
        // Cancels a pending shot, so a card that has just been activated is not moved below the
        // table.
        Timer1->stop();
    });
}

void MarkCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Inside the main window's area the area reports activation instead.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Form_Activate();
}

void MarkCard::Form_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Needs F11 with Shift, Ctrl and Alt all held. Other modifiers, such as the keypad's, are
    // masked out and do not matter.
    if (key != Qt::Key_F11 || (shift & all) != all)
        return;
    if (QWidget* table = records::outerWindow(windows_.table))
        table->setVisible(!table->isVisible());
}

void MarkCard::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(event->key(), event->modifiers());
    // Passed on in every case, so a key that is not handled here can still reach the parent.
    QWidget::keyPressEvent(event);
}

// --- Grid and scrolling -------------------------------------------------------------

bool MarkCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::Resize)
        Picture1_Resize();
    // The base filter returns false, so the picture still gets its own resize event.
    return QWidget::eventFilter(watched, event);
}

void MarkCard::Picture1_Resize()
{
    platform::withErrorReport(context_, QStringLiteral("MarkCard_Picture1_Resize"), [&] {
        // Leaves a margin of 15 at the left and 30 at the right: a grid of 30000 gets a frame
        // 29955 wide ending at 29970, and the lines are drawn to that same edge.
        Shape1->setGeometry(twipsRect(15, 15, gridWidth() - 45, gridHeight() - 45));
        const int right = toTwips(Shape1->width()) + 15;
        for (MarkCardLine* line : lneHLine)
            line->setSpan(15, right);
    });
}

void MarkCard::HScroll1_Change()
{
    // Bar values are in twips, so a value of 900 puts the picture's left edge 900 twips to the
    // left of the card's.
    Picture1->move(twips(-HScroll1->value()), Picture1->y());
}

void MarkCard::VScroll1_Change()
{
    Picture1->move(Picture1->x(), twips(-VScroll1->value()));
}

void MarkCard::setScrollMaxima(int horizontal, int vertical)
{
    // Kept as given, even when negative, for hScrollMaximum and vScrollMaximum; only the bars are
    // clamped.
    hScrollMax_ = horizontal;
    vScrollMax_ = vertical;
    // A grid that fits needs no scrolling; the bars never take a negative range.
    HScroll1->setRange(0, std::max(0, horizontal));
    // When the new maximum is below the bar's value, Qt lowers the value and emits valueChanged,
    // which moves the grid back into range.
    VScroll1->setRange(0, std::max(0, vertical));
    // The added 1 keeps the steps above zero. A maximum of 16000 gives steps of 1001 and 4001;
    // -3200 gives 201 and 801, with the range held at 0.
    HScroll1->setSingleStep(std::abs(horizontal / 16) + 1);
    HScroll1->setPageStep(std::abs(horizontal / 4) + 1);
    VScroll1->setSingleStep(std::abs(vertical / 16) + 1);
    VScroll1->setPageStep(std::abs(vertical / 4) + 1);
}

// Read back from whole pixels, so a measure set in twips can return slightly changed.
int MarkCard::gridLeft() const { return toTwips(Picture1->x()); }
int MarkCard::gridTop() const { return toTwips(Picture1->y()); }
int MarkCard::gridWidth() const { return toTwips(Picture1->width()); }
int MarkCard::gridHeight() const { return toTwips(Picture1->height()); }
int MarkCard::innerWidth() const { return toTwips(width()); }
int MarkCard::innerHeight() const { return toTwips(height()); }

// Moves the picture directly and leaves the value of HScroll1 as it is.
void MarkCard::setGridLeft(int left)
{
    Picture1->move(twips(left), Picture1->y());
}

void MarkCard::setGridHeight(int height)
{
    // The event filter sees this resize and fits the frame and lines to the new height.
    Picture1->resize(Picture1->width(), twips(height));
}

// --- Timers -----------------------------------------------------------------------

void MarkCard::Timer1_Timer()
{
    if (QWidget* tableWindow = records::outerWindow(windows_.table)) {
        const records::TwipsGeometry table = records::windowGeometry(tableWindow);
        const records::TwipsGeometry card = records::windowGeometry(this);
        // Only ever moves the card down. With the table's lower edge at 4100, a card at 3500 goes
        // to 4100, and one at 4100 or more stays.
        if (table.top + table.height > card.top)
            records::setWindowTop(this, table.top + table.height);
    }
    Timer1->stop();
}

void MarkCard::tmrDeal_Timer()
{
    // Never enabled: the card does not deal by itself.
    platform::withErrorReport(context_, QStringLiteral("tmrDeal_Timer"), [&] {
        tmrDeal->stop();
    });
}

// --- Cell arrays ----------------------------------------------------------------------

QLabel* MarkCard::copyLabel(QLabel* original)
{
    auto* label = new QLabel(Picture1);
    label->setGeometry(original->geometry());
    label->setFont(original->font());
    label->setAlignment(original->alignment());
    label->setPalette(original->palette());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

// Returns slot i, growing the array with nulls and calling make only for an empty slot. Asking for
// 5 in an array of one makes element 5 and leaves 1 to 4 null, so code that walks the arrays must
// expect nulls.
template <typename T, typename Make>
static T* element(std::vector<T*>& array, int i, Make make)
{
    // Checked before the cast below, which would turn a negative index into a huge size.
    if (i < 0)
        throw std::out_of_range("control array index");
    if (static_cast<size_t>(i) >= array.size())
        array.resize(i + 1, nullptr);
    if (!array[i])
        array[i] = make();
    return array[i];
}

QLabel* MarkCard::totalLabel(int i)
{
    return element(lblTotal, i, [this] { return copyLabel(lblTotal[0]); });
}

QLabel* MarkCard::headerLabel(int i)
{
    return element(lblBP, i, [this] { return copyLabel(lblBP[0]); });
}

QLabel* MarkCard::cellLabel(int i)
{
    return element(lblTBP, i, [this] { return copyLabel(lblTBP[0]); });
}

MarkCardCell* MarkCard::cellShape(int i)
{
    // Copies the border colour and oval setting as element 0 has them now, so changes to the
    // pattern reach only shapes made later.
    return element(shpTBP, i, [this] {
        auto* shape = new MarkCardCell(Picture1);
        shape->setGeometry(shpTBP[0]->geometry());
        shape->setBorderColor(shpTBP[0]->borderColor());
        shape->setOval(shpTBP[0]->isOval());
        shape->hide();
        return shape;
    });
}

void MarkCard::clearCells()
{
    auto clear = [](auto& array) {
        // Starts at 1 because element 0 is the pattern that later copies need. Null slots are
        // harmless to delete, but pointers the helpers returned for higher elements are invalid
        // afterwards.
        for (size_t i = 1; i < array.size(); ++i)
            delete array[i];
        array.resize(1);
        array[0]->hide();
    };
    clear(lblTotal);
    clear(lblBP);
    clear(shpTBP);
    clear(lblTBP);
}
