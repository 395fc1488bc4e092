/*
 * Runs the window side of the betting table: building and loading it, routing its input, saving
 * its place and drawing the seats' money. The amounts live in the engine's table model, and the
 * show functions copy them from there to the labels and boxes, so a change goes into the model
 * first and is drawn afterwards. One event filter catches the mouse and focus events of the chips
 * and entry boxes and passes them to their handlers. Settings are kept in twips, while Qt works in
 * pixels, so geometry is converted on the way in and out.
 */
#include "BaccTable.h"

#include "Shape.h"
#include "TableHand.h"
#include "TableLayout.h"
#include "TableMoney.h"

#include "Artwork.h"
#include "Context.h"
#include "Currency.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "FocusValidation.h"
#include "GameState.h"
#include "MarkCard.h"
#include "MarkCardView.h"
#include "MaskedEdit.h"
#include "RecordWindows.h"
#include "Rounding.h"
#include "SettingsKeys.h"
#include "TableModel.h"
#include "Twips.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using platform::twipsRect;

using namespace table::layout;
namespace settings = engine::settings;

BaccTable::BaccTable(platform::Context& context, records::RecordWindows& records, QWidget* parent)
    : QWidget(parent), context_(context), records_(records)
{
    records_.table = this;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    // Form_Load measures the card backs and fills the entry boxes, so the controls must exist
    // before it runs. The hand flow comes last: until then hand_ is null, and prcLoadHands or
    // prcLoadArrows called during the load would dereference it.
    createControls();
    Form_Load();
    hand_ = std::make_unique<TableHand>(context_, *this);
}

BaccTable::~BaccTable()
{
    // The hand flow was given this table, so it goes first, while the table's members and child
    // widgets still exist.
    hand_.reset();
}

void BaccTable::prcLoadHands() { hand_->prcLoadHands(); }

void BaccTable::prcLoadArrows() { hand_->prcLoadArrows(); }

void BaccTable::setTextColour(QWidget* widget, const QColor& colour)
{
    // This works for labels that draw with the palette's WindowText. A colour given in a label's
    // style sheet would win over it.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QWidget* BaccTable::frameWindow()
{
    // A table without a parent also ends up here with a null cast and is its own frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

QSize BaccTable::sizeHint() const { return size(); }

void BaccTable::connectControls()
{
    for (int s = 0; s < 2; ++s) {
        for (QLabel* chip : seatChips(s))
            chip->installEventFilter(this);
        for (Bet bet : engine::kBets) {
            platform::MaskedEdit* box = betBox(bet, s);
            box->installEventFilter(this);
            platform::onValidate(box, [this, bet, s](bool& cancel) {
                txtBet_Validate(bet, static_cast<int16_t>(s), cancel);
            });
        }
    }
    txtUnitValue->installEventFilter(this);
    platform::onLostFocus(txtUnitValue, [this] { txtUnitValue_LostFocus(); });
    mskHandsAtaTime->installEventFilter(this);
    platform::onLostFocus(mskHandsAtaTime, [this] { mskHandsAtaTime_LostFocus(); });
}

bool BaccTable::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The chipBet property, set when the bet area is built, is what marks a widget as a chip.
        // The second press of a quick double click arrives as MouseButtonDblClick, so it is
        // treated as a press too; otherwise fast clicking would lose the button of every other
        // click.
        if (watched->property("chipBet").isValid()) {
            // Chip 0 has no mouse-down handler of its own.
            if (watched->property("chipUnits").toInt() != 0)
                lblBetInc_MouseDown(static_cast<QMouseEvent*>(event)->button());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched->property("chipBet").isValid()) {
            auto* chip = static_cast<QWidget*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the widget that was pressed, even when the pointer has left
            // it. Letting go outside the chip therefore places no bet, though the event is still
            // consumed.
            if (chip->rect().contains(mouse->position().toPoint()))
                lblBetInc_Click(static_cast<Bet>(chip->property("chipBet").toInt()),
                                static_cast<int16_t>(chip->property("chipUnits").toInt()),
                                static_cast<int16_t>(chip->property("chipSeat").toInt()));
            return true;
        }
        break;
    case QEvent::FocusIn: {
        // Coming back from a message box or another window is no new focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        auto* box = static_cast<QLineEdit*>(watched);
        if (watched == txtUnitValue) {
            txtUnitValue_GotFocus();
        } else if (watched == mskHandsAtaTime) {
            mskHandsAtaTime_GotFocus();
        } else {
            for (int s = 0; s < 2; ++s)
                for (Bet bet : engine::kBets)
                    if (watched == betBox(bet, s))
                        txtBet_GotFocus(bet, static_cast<int16_t>(s));
        }
        // The box's own focus handling comes after this and puts the cursor
        // in place of the selection (under a click; at the first blank for
        // Tab or a shortcut): select again once it has been handled.
        const bool cursorMoves = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                                 reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (cursorMoves && box->hasSelectedText()) {
            const int start = box->selectionStart();
            const int length = static_cast<int>(box->selectedText().size());
            // Start and length are copied now because the selection is gone when the timer fires.
            // With the box as context, the call is dropped if the box is destroyed, and the focus
            // test leaves alone a box the user has already left.
            QTimer::singleShot(0, box, [box, start, length] {
                if (box->hasFocus())
                    box->setSelection(start, length);
            });
        }
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
        // Following the box's own events keeps the caption in step wherever the box is shown or
        // hidden. The other watched widgets send these events too, hence the test.
        if (watched == mskHandsAtaTime)
            lblHandsAtaTime->setVisible(event->type() == QEvent::Show);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BaccTable::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Drawn unscaled from the top left corner, so a table larger than the picture shows its
    // background colour beyond it. Child controls are painted afterwards and lie on top.
    painter.drawPixmap(0, 0, art::tablePicture());
}

// --- Load and unload ----------------------------------------------------------------

void BaccTable::Form_Load()
{
    platform::withErrorReport(context_, "Baccarat table Form_Load", [&] {
        engine::GameState& g = context_.g;
        loadGeometry();                                          // steps 1, 2
        // Taken from the laid-out label, not from its picture, so the measures follow the whole
        // pixels the card really covers. The label must have its geometry by now.
        mCardHeight = engine::roundToInt16(platform::toTwips(pctCardBack[0]->height()));
        mCardWidth = engine::roundToInt16(platform::toTwips(pctCardBack[0]->width()));
        mPointerReset = true;
        g.gShoeEnded.fill(true);
        for (int s = 0; s < 2; ++s)
            for (Bet bet : engine::kBets)
                betBox(bet, s)->setDigits(QStringLiteral("0"));
        for (QLabel* back : pctCardBack)
            back->setPixmap(ImageList1[kCardBackPicture]);
        for (int s = 0; s < 2; ++s)
            loadSeat(s);                                         // step 7
        maisyk->setText(QStringLiteral("Shuffle"));
        if (engine::readTrue(engine::fncGetPrivateProfileString(g, settings::kFile, settings::kLearn)))
            setLearnAreaShown(true);
        money().unitValue =
            engine::storedUnitValue(engine::readNumber(engine::fncGetPrivateProfileString(g, settings::kMisc, settings::kUnitValue)));
        showUnitValue();
        g.gTableLoaded = true;
        for (int i = 0; i < engine::kShoeSlots; ++i)
            g.gMarkCardShoe[i] = static_cast<int16_t>(i);
        int32_t hWnd = 0;
        int16_t index = 0;
        NewCardViewForm(records_, hWnd, index);
        maisyk->show();
        records_.cards.gMarkCardRunLimit[0] = 0;
        gGreyTotals = 0;
        duokkortos[0]->setText(QStringLiteral("Deal"));
        // Button 0 is Deal itself, so the fixed hand counts start at index 1 in both arrays. The
        // captions are set here, but the load does not show these buttons.
        for (int i = 1; i < 4; ++i)
            duokkortos[i]->setText(QString::number(TableHand::kFixedHands[i]));
        g.gShoePlayerBlue.fill(g.gPlayerBlue);
        gShoeNumberFrame = fraShoeNumber;
        gShoeProgressBar = prgShoe;
    });
}

void BaccTable::loadGeometry()
{
    const engine::GameState& g = context_.g;
    // A stored measure beyond where a window can stand counts as missing.
    auto stored = [&](const char* key) {
        // A rejected measure becomes 0, which is a usable top but not a usable size; the tests
        // below replace only height and width.
        return platform::shownTwips(
                   engine::readNumber(engine::fncGetPrivateProfileString(g, settings::kTableWindow, key)))
            .value_or(0);
    };
    const int top = stored(settings::kTop);
    int height = stored(settings::kHeight);
    int width = stored(settings::kWidth);
    // A size of 0 or less (a first start has none) would show no table at all.
    if (height <= 0)
        height = kClientHeight;
    if (width <= 0)
        width = kClientWidth;
    // Centred across the main window it stands in.
    double left = 0;
    // The left edge is worked out afresh on each load. In a main window 12000 twips wide, a table
    // of 10000 starts at (12000 - 10000) / 2 = 1000; in one of 9000 it starts at -500.
    if (parentWidget())
        left = (platform::toTwips(window()->width()) - width) / 2.0;
    setGeometry(platform::twips(static_cast<int>(std::lround(left))), platform::twips(top),
                platform::twips(width), platform::twips(height));
}

void BaccTable::loadSeat(int seat)
{
    const engine::GameState& g = context_.g;
    const std::string section = settings::seatStats(seat);
    auto stored = [&](const char* key) { return engine::readNumber(engine::fncGetPrivateProfileString(g, section, key)); };
    // The stored texts pass through storedStake and storedWinnings before they enter the model.
    // The labels are drawn afterwards because they read the model, not the settings.
    engine::loadSeat(money(), seat, engine::storedStake(stored(settings::kStake)), engine::storedWinnings(stored(settings::kWin)));
    showSeatWinnings(seat);
    showSeatMoney(seat);
}

void BaccTable::Form_MouseMove()
{
    platform::withErrorReport(context_, "Baccarat table Form_MouseMove", [&] {
        if (!mPointerReset) {
            // Override cursors form a stack, so one restore could leave an older one showing. The
            // flag saves this work on later moves; code that sets an override cursor must set
            // mPointerReset to false, or the cursor stays.
            while (QGuiApplication::overrideCursor())
                QGuiApplication::restoreOverrideCursor();
            mPointerReset = true;
        }
        if (mAdviceShown)
            clearLearnAdvice();
    });
}

void BaccTable::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void BaccTable::Form_Unload()
{
    platform::withErrorReport(context_, "Baccarat table Form_Unload", [&] {
        engine::GameState& g = context_.g;
        // Once placed in the main window, the table's position inside its sub-window says nothing
        // about where it stands, so the frame's geometry is saved.
        const QRect at = frameWindow()->geometry();
        auto write = [&](const char* key, int pixels) {
            engine::prcWritePrivateProfileString(g, settings::kTableWindow, key,
                                                 engine::numberText(platform::toTwips(pixels)));
        };
        write(settings::kTop, at.top());
        write(settings::kLeft, at.left());
        write(settings::kHeight, at.height());
        write(settings::kWidth, at.width());
        g.gShoeLastPos[g.gCurrentShoe] = 0;
        prcReturnBets();
    });
}

void BaccTable::prcReturnBets()
{
    platform::withErrorReport(context_, "prcReturnBets", [&] {
        // Each bet gives back the money it took; an entry the player has not
        // finished is no bet.
        engine::prcReturnBets(money());
        // Both seats are settled in the model before this loop, which then redraws the unit boxes
        // and totals. The money labels beside the bets are left as they are.
        for (int s = 0; s < 2; ++s) {
            for (Bet bet : {Bet::Tie, Bet::Player, Bet::Banker})
                showBetUnits(bet, s);
            showSeatMoney(s);
        }
    });
}

void BaccTable::prcMarkCardTimersOn()
{
    const records::MarkCardSlot& cards = records_.cards;
    for (int slot = 0; slot < engine::kShoeSlots; ++slot) {
        // A handle of 0 marks a slot without a marking card. The cards are filed under the handle
        // as decimal text, so handle 42 is looked up as "42".
        if (cards.gMarkCardHwnd[slot] == 0)
            continue;
        MarkCard* card = cards.gMarkCards.at(QString::number(cards.gMarkCardHwnd[slot]));
        // A timer already running is left alone, so that its current interval is not begun again.
        if (!card->Timer1->isActive())
            card->Timer1->start();
    }
}

int32_t BaccTable::betAmount(Bet bet, int seat) const { return engine::amount(money(), bet, seat); }

// --- Drawing the seats' money and bets ----------------------------------------------

engine::TableModel& BaccTable::money() const { return context_.g.money; }

void BaccTable::showBetUnits(Bet bet, int seat)
{
    betBox(bet, seat)->setDigits(QString::number(engine::units(money(), bet, seat)));
}

void BaccTable::showBetMoney(Bet bet, int seat)
{
    QLabel* value = betValueLabel(bet, seat);
    value->setText(platform::formatCurrency(betAmount(bet, seat)));
    value->setVisible(betAmount(bet, seat) != 0);
}

void BaccTable::hideBetMoney(Bet bet, int seat)
{
    // Only the label changes: the bet keeps its units in the model, and showBetMoney brings the
    // amount back.
    QLabel* value = betValueLabel(bet, seat);
    value->setText(platform::formatCurrency(0));
    value->hide();
}

void BaccTable::showSeatMoney(int seat)
{
    lblPlayerTotal[seat]->setText(platform::formatCurrency(money().gSeatTotal[seat]));
}

void BaccTable::showSeatWinnings(int seat)
{
    lblPlayerWinnings[seat]->setText(platform::formatCurrency(money().gSeatWinnings[seat]));
}

void BaccTable::showResetSeat(int seat)
{
    for (Bet bet : engine::kBets) {
        showBetUnits(bet, seat);
        QLabel* value = betValueLabel(bet, seat);
        value->setText(QStringLiteral("0"));
        value->hide();
    }
    showSeatMoney(seat);
    showSeatWinnings(seat);
}

void BaccTable::setShoeProgressMaximum(int maximum) { prgShoe->setMaximum(maximum); }

void BaccTable::setShoeProgress(int value) { prgShoe->setValue(value); }

void BaccTable::showUnitValue() { txtUnitValue->setDigits(QString::number(money().unitValue)); }

bool BaccTable::typedInto(const QWidget* box)
{
    // The window's focus widget, which stays while a message box or another
    // window is active.
    return box->window()->focusWidget() == box;
}

std::optional<int32_t> BaccTable::unitsShown(Bet bet, int seat) const
{
    const platform::MaskedEdit* box = betBox(bet, seat);
    // With 5 units in the model and 12 typed, the answer is 12 while the box has the focus and 5
    // once it has lost it, until the entry is settled. An entry without digits gives no value,
    // which callers must keep apart from 0.
    if (typedInto(box))
        return table::boxWhole(box->digits());
    return engine::units(money(), bet, seat);
}
