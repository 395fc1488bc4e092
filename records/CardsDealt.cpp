/*
 * Runs two small floating windows, one listing the cards burnt and dealt, the other a tally by
 * rank and suit, and keeps their position and keep-on-top choice in the settings. The two getters
 * build a window on first use; its constructor records itself in RecordWindows, lays out the
 * controls and runs Form_Load. Closing runs Form_Unload, after which the list window only hides
 * and keeps its rows, while the count window is destroyed and built afresh next time.
 * LoadlstCardsDealtCount refills the tally from the game state and shows its window.
 */
#include "CardsDealt.h"

#include "Artwork.h"
#include "Context.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "KeepOnTop.h"
#include "RecordWindows.h"
#include "SettingsKeys.h"
#include "ToolWindow.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>

using platform::twips;
using platform::twipsRect;

namespace {

// Rows as high as the font's lines and as wide as the list: the blanks that
// end a line never make the list scroll.
class CompactRows : public QStyledItemDelegate {
public:
    explicit CompactRows(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The width comes from the list, not the text, because CountLine pads to 21 characters
        // while the font is fitted to the first 15.
        return {list_->contentsRect().width(), option.fontMetrics.height()};
    }

private:
    QListWidget* list_;
};

// Places 0 to 4 hold the name and place 14 the last count, so places 15 to 20 stay blank.
constexpr int kLineWidth = 21;
constexpr int kNameWidth = 5;
constexpr int kSuitColumns[4] = {5, 8, 11, 14};  // 0-based places of the four counts
constexpr int kSmallestLegiblePixels = 9;

namespace settings = engine::settings;

// A small window of its own floating above the main window: title bar,
// fixed size, white.
void makeToolWindow(QWidget* window, const QString& caption, int width, int height)
{
    // Replaces the whole set of flags; with CustomizeWindowHint the title bar gets only the parts
    // named here.
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    // Keeps this window out of Qt's decision to end the program when the last window closes.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle(caption);
    window->setWindowIcon(art::windowIcon());
    window->setFont(art::font(QStringLiteral("MS Sans Serif"), 8));
    window->setFixedSize(twips(width), twips(height));
    // Starts from a copy of the present palette, so only the window role turns white and the other
    // colours stay.
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
    window->setAutoFillBackground(true);
}

QCheckBox* makeKeepOnTop(QWidget* window, int left, int top, int width, int height)
{
    auto* box = new QCheckBox(QStringLiteral("Keep on top"), window);
    box->setGeometry(twipsRect(left, top, width, height));
    // The laid-out box is narrower than the caption in this platform's face:
    // the narrow face of the same size first, smaller only if still needed.
    if (box->sizeHint().width() > box->width()) {
        QFont font = box->font();
        font.setFamily(QStringLiteral("Liberation Sans Narrow"));
        box->setFont(font);
        // Goes down a pixel at a time and stops at 9 even if the caption is still too wide. A font
        // set in points reports a pixel size of -1 and skips the loop.
        while (box->sizeHint().width() > box->width() && font.pixelSize() > kSmallestLegiblePixels) {
            font.setPixelSize(font.pixelSize() - 1);
            box->setFont(font);
        }
    }
    return box;
}

// Shows the stored keep-on-top state in the box and applies it; the stored
// value stays as it was read.
void applyStoredKeepOnTop(platform::Context& context, QWidget* window, QCheckBox* box, const char* key)
{
    const bool onTop = engine::readOne(engine::fncGetPrivateProfileString(context.g, settings::kMisc, key));
    // setChecked does not emit clicked, so loading the state never runs keepOnTopClicked and
    // writes nothing back.
    box->setChecked(onTop);
    platform::setKeepOnTop(window, onTop);
}

// Qt has already flipped the box when clicked arrives, so isChecked gives the new state. It is
// stored under the same key that applyStoredKeepOnTop reads.
void keepOnTopClicked(platform::Context& context, QWidget* window, QCheckBox* box, const char* key)
{
    const bool onTop = box->isChecked();
    platform::setKeepOnTop(window, onTop);
    engine::prcWritePrivateProfileString(context.g, settings::kMisc, key, engine::switchText(onTop));
}

// The named font, made smaller only as far as needed for the widest line
// and the given number of lines to fit the list without scrolling sideways.
QFont fittingFont(QListWidget* list, QFont font, const QString& widest, int lines)
{
    // Leaves room for a vertical scroll bar, whether or not one shows, and 4 pixels more.
    const int width = list->contentsRect().width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    const int height = list->contentsRect().height();
    // Takes the first size that fits both ways, from the font's own down to 9. If none fits the
    // font ends at 9; a start of 8 or less, or a font without a pixel size, comes back unchanged.
    for (int pixels = font.pixelSize(); pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(widest) <= width && metrics.height() * lines <= height)
            break;
    }
    return font;
}

} // namespace

// Overwrites places in a line of blanks, so the length stays 21. "Queen" with counts 1, 0, 2 and 3
// gives "Queen1  0  2  3" and six blanks; an empty row gives blanks only.
std::string CountLine(const std::optional<engine::DealtCountRow>& row)
{
    std::string line(kLineWidth, ' ');
    if (!row)
        return line;
    // As many characters go in as come out, so the count columns never shift: "Ace" replaces three
    // blanks, and a name of seven letters is cut to five.
    line.replace(0, std::min<size_t>(row->name.size(), kNameWidth), row->name, 0, kNameWidth);
    for (int suit = 0; suit < 4; ++suit)
        line[kSuitColumns[suit]] = std::to_string(row->suits[suit]).front();
    return line;
}

// --- The list of cards dealt ---------------------------------------------------------

frmCardsDealt::frmCardsDealt(records::RecordWindows& windows)
    : QWidget(records::toolWindowOwner(windows)), windows_(windows), context_(windows.context)
{
    // Registered before the load runs, so the getter finds this window from here on instead of
    // building a second one.
    windows_.cardsDealt = this;
    makeToolWindow(this, QStringLiteral("Cards Dealt"), 1920, 3375);
    lstCardsDealt = new QListWidget(this);
    lstCardsDealt->setGeometry(twipsRect(45, 45, 1845, 2955));
    // Only one line is asked for, so in practice the width of the sample text decides the size.
    lstCardsDealt->setFont(fittingFont(lstCardsDealt, art::font(QStringLiteral("MS Sans Serif"), 8),
                                       QStringLiteral("Queen Diamond <-Burnt"), 1));
    lstCardsDealt->setTextElideMode(Qt::ElideNone);
    lstCardsDealt->setUniformItemSizes(true);
    chkOnTop = makeKeepOnTop(this, 300, 3075, 1170, 270);
    connect(chkOnTop, &QCheckBox::clicked, this, [this] { chkOnTop_Click(); });
    Form_Load();
}

void frmCardsDealt::Form_Load()
{
    platform::withErrorReport(context_, QStringLiteral("frmCardsDealt_Form_Load"), [&] {
        lstCardsDealt->clear();
        records::restorePosition(context_, this, settings::kCardsDealtWindow);
        applyStoredKeepOnTop(context_, this, chkOnTop, settings::kCardsDealtOnTop);
    });
}

// Turns a close into a hide. Cancel makes closeEvent refuse the event, so the window, its rows and
// the pointer in RecordWindows stay valid for the next use.
void frmCardsDealt::Form_Unload(bool& Cancel)
{
    platform::withErrorReport(context_, QStringLiteral("frmCardsDealt_Unload"), [&] {
        windows_.host.toolWindowClosed(records::ToolWindowKind::CardsDealt);
        engine::prcWritePrivateProfileString(context_.g, settings::kCardOptions, settings::kShowCardsDealt,
                                             engine::flagText(false));
        // The position is taken while the window is still showing, before hide.
        records::storePosition(context_, this, settings::kCardsDealtWindow);
        hide();
        Cancel = true;
    });
}

void frmCardsDealt::chkOnTop_Click()
{
    platform::withErrorReport(context_, QStringLiteral("chkOnTop_Click"), [&] {
        keepOnTopClicked(context_, this, chkOnTop, settings::kCardsDealtOnTop);
    });
}

void frmCardsDealt::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

// The pointer of a new window is not stored here because the constructor does that. An existing
// window is put back above the main window instead.
frmCardsDealt& cardsDealtWindow(records::RecordWindows& windows)
{
    if (!windows.cardsDealt)
        return *new frmCardsDealt(windows);
    records::keepAboveMainWindow(windows, windows.cardsDealt);
    return *windows.cardsDealt;
}

// --- The count of cards dealt ----------------------------------------------------------

frmCardsDealtCount::frmCardsDealtCount(records::RecordWindows& windows)
    : QWidget(records::toolWindowOwner(windows)), windows_(windows), context_(windows.context)
{
    windows_.cardsDealtCount = this;
    // An accepted close destroys the window, so Form_Unload has to clear the shared pointer first.
    setAttribute(Qt::WA_DeleteOnClose);
    makeToolWindow(this, QStringLiteral("Cards Dealt Count"), 2205, 3315);
    auto heading = [this](const QString& text, int left, int top, int width, int height) {
        auto* label = new QLabel(text, this);
        label->setGeometry(twipsRect(left, top, width, height));
        return label;
    };
    // The headings are wider than the step between columns, so they alternate between two heights.
    // Spade spans 615 to 1140 and would run into Club, which starts at 1005, if both stood at the
    // top.
    Label1 = heading(QStringLiteral("Spade"), 615, 0, 525, 255);
    Label2 = heading(QStringLiteral("Club"), 1005, 210, 405, 255);
    Label3 = heading(QStringLiteral("Diamond"), 1215, 0, 645, 255);
    Label4 = heading(QStringLiteral("Heart"), 1665, 210, 525, 255);
    lstCardsDealtCount = new QListWidget(this);
    lstCardsDealtCount->setGeometry(twipsRect(75, 450, 2055, 2565));
    // All thirteen ranks in view, the four counts in their columns.
    lstCardsDealtCount->setFont(fittingFont(lstCardsDealtCount, art::font(QStringLiteral("Courier"), 9.75),
                                            QString(15, QLatin1Char('0')), 13));
    lstCardsDealtCount->setItemDelegate(new CompactRows(lstCardsDealtCount));
    // The fitted font shows every line whole; there is nothing to scroll to.
    lstCardsDealtCount->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCardsDealtCount->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCardsDealtCount->setTextElideMode(Qt::ElideNone);
    lstCardsDealtCount->setUniformItemSizes(true);
    chkOnTop = makeKeepOnTop(this, 480, 3030, 1320, 270);
    connect(chkOnTop, &QCheckBox::clicked, this, [this] { chkOnTop_Click(); });
    Form_Load();
}

void frmCardsDealtCount::Form_Load()
{
    platform::withErrorReport(context_, QStringLiteral("frmCardsDealtCount_Form_Load"), [&] {
        records::restorePosition(context_, this, settings::kCardsDealtCountWindow);
        applyStoredKeepOnTop(context_, this, chkOnTop, settings::kCardsDealtCountOnTop);
    });
}

void frmCardsDealtCount::Form_Unload()
{
    platform::withErrorReport(context_, QStringLiteral("frmCardsDealtCount_Unload"), [&] {
        windows_.host.toolWindowClosed(records::ToolWindowKind::CardsDealtCount);
        engine::prcWritePrivateProfileString(context_.g, settings::kCardOptions, settings::kShowCardsDealtCount,
                                             engine::flagText(false));
        records::storePosition(context_, this, settings::kCardsDealtCountWindow);
        // Clears the flag in memory together with the stored one, so both say the tally is off.
        context_.g.gShowCardsDealtCount = false;
        // The window is on its way out; the next rebuild makes a new one.
        if (windows_.cardsDealtCount == this)
            windows_.cardsDealtCount = nullptr;
    });
}

void frmCardsDealtCount::chkOnTop_Click()
{
    platform::withErrorReport(context_, QStringLiteral("frmCardsDealtCount_chkOnTop_Click"), [&] {
        keepOnTopClicked(context_, this, chkOnTop, settings::kCardsDealtCountOnTop);
    });
}

void frmCardsDealtCount::closeEvent(QCloseEvent* event)
{
    // The unload needs the window alive; Qt deletes it only after the accepted event has returned.
    Form_Unload();
    event->accept();
}

frmCardsDealtCount& cardsDealtCountWindow(records::RecordWindows& windows)
{
    if (!windows.cardsDealtCount)
        return *new frmCardsDealtCount(windows);
    records::keepAboveMainWindow(windows, windows.cardsDealtCount);
    return *windows.cardsDealtCount;
}

void LoadlstCardsDealtCount(records::RecordWindows& windows)
{
    platform::withErrorReport(windows.context, QStringLiteral("LoadlstCardsDealtCount"), [&] {
        frmCardsDealtCount& window = cardsDealtCountWindow(windows);
        QListWidget* list = window.lstCardsDealtCount;
        // Holds back painting while the list is emptied and refilled, so the half-built list never
        // shows.
        list->setUpdatesEnabled(false);
        list->clear();
        // A row without a value still adds a blank line, so the rows after it keep their places.
        for (const auto& row : windows.context.g.gCardsDealtCount)
            list->addItem(QString::fromStdString(CountLine(row)));
        list->setUpdatesEnabled(true);
        window.show();
    });
}
