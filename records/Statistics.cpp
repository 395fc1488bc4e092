/*
 * Shows the stored game totals in a modal dialog and lets the user change a seat's stake or set
 * the totals to zero. The constructor registers the dialog in RecordWindows, builds the controls
 * and ends in Form_Load, which calls prcStatisticsRefresh to fill them from the settings file and
 * the money in memory. Entering a stake field records its amount, and leaving it validates, stores
 * and announces the new one. Closing by any route passes through done, which saves the position
 * once; showStatistics then deletes the dialog.
 */
#include "Statistics.h"

#include "Artwork.h"
#include "Context.h"
#include "Currency.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "FixedDialogFrame.h"
#include "FocusValidation.h"
#include "GameState.h"
#include "KeepOnTop.h"
#include "MaskedEdit.h"
#include "MaskedEntry.h"
#include "MessageService.h"
#include "RecordWindows.h"
#include "SettingsKeys.h"
#include "TableModel.h"
#include "ToolWindow.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using platform::twips;
using platform::twipsRect;

namespace {

const QString kCaption = QStringLiteral("                    S  T  A  T  I  S  T  I  C  S");
namespace settings = engine::settings;
// The shoes played, shown by deck count in this order.
constexpr int kDeckCounts[5] = {1, 2, 4, 6, 8};
const QString kStakeRange = QStringLiteral("Stake Money must be 0 to $10,000,000");
const QString kStakeBelowTotal = QStringLiteral("Cannot reduce stake money below player's total");

double storedNumber(platform::Context& context, const std::string& section, const char* key)
{
    return engine::readNumber(engine::fncGetPrivateProfileString(context.g, section, key));
}

// The stake as the table's load reads it: one the entry cannot show is none.
int32_t storedStake(platform::Context& context, const std::string& section)
{
    return engine::storedStake(storedNumber(context, section, settings::kStake));
}

// The position is in twips from the parent's corner, so a label inside a frame uses that frame's
// own coordinates.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsRect(left, top, width, height));
    label->setAlignment(alignment);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const QString& title, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(twipsRect(left, top, width, height));
    // The fill uses the window colour the frame inherits from the dialog's palette.
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

frmStatistics::frmStatistics(records::RecordWindows& windows)
    : QDialog(windows.host.mainWindow()), windows_(windows), context_(windows.context)
{
    // Registered before Form_Load runs: prcStatisticsRefresh looks for the dialog here and,
    // finding none, would construct another, whose own load would do the same without end.
    windows_.statistics = this;
    // At 15 twips a pixel this is 310 by 183 pixels.
    platform::setFixedDialogFrame(this, QSize(twips(4650), twips(2745)));
    setWindowTitle(kCaption);
    setWindowIcon(art::windowIcon());
    setModal(true);
    setFont(art::font(QStringLiteral("MS Sans Serif"), 8));
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 153, 153));
    setPalette(teal);
    setAutoFillBackground(true);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(twipsRect(330, 30, 1065, 375));
    cmdResetStats = new QPushButton(QStringLiteral("&Reset Statistics"), this);
    cmdResetStats->setGeometry(twipsRect(1740, 30, 1905, 375));
    QPalette red = cmdResetStats->palette();
    red.setColor(QPalette::Button, Qt::red);
    cmdResetStats->setPalette(red);
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter pressed in a stake
    // entry could click one of them. Both are switched off.
    cmdResetStats->setAutoDefault(false);
    Command1->setAutoDefault(false);

    frmShoesPlayed = makeFrame(this, QStringLiteral("Shoes Played"), 60, 420, 3375, 705);
    Label5 = makeLabel(frmShoesPlayed, QStringLiteral("1 Deck"), 60, 240, 615, 255);
    Label7 = makeLabel(frmShoesPlayed, QStringLiteral("2 Decks"), 690, 240, 615, 255);
    Label8 = makeLabel(frmShoesPlayed, QStringLiteral("4 Decks"), 1380, 240, 615, 255);
    Label9 = makeLabel(frmShoesPlayed, QStringLiteral("6 Decks"), 2070, 240, 615, 255);
    Label10 = makeLabel(frmShoesPlayed, QStringLiteral("8 Decks"), 2730, 240, 615, 255);
    // Same order as kDeckCounts: index 2 stands at 1410 under "4 Decks" and shows the count for
    // kDeckCounts[2], which is 4. The refresh and the reset rely on this match.
    const int deckLefts[5] = {60, 720, 1410, 2070, 2730};
    for (int i = 0; i < 5; ++i)
        lblShoesPlayedDecks[i] = makeLabel(frmShoesPlayed, QString(), deckLefts[i], 420, 585, 255,
                                           Qt::AlignCenter);

    Frame3 = makeFrame(this, QStringLiteral("Hands"), 3630, 420, 975, 705);
    lblHandsPlayed = makeLabel(Frame3, QString(), 90, 420, 765, 315);

    Frame2 = makeFrame(this, QStringLiteral("Player Statistics"), 60, 1170, 4545, 1515);
    const QFont heavy = art::font(QStringLiteral("Arial Black"), 9);
    Label6 = makeLabel(Frame2, QStringLiteral("PLAYER 3"), 1770, 150, 1305, 315);
    Label1 = makeLabel(Frame2, QStringLiteral("PLAYER 4"), 3180, 150, 1305, 315);
    Label6->setFont(heavy);
    Label1->setFont(heavy);
    Label2 = makeLabel(Frame2, QStringLiteral("Initial Stake:"), 240, 450, 1400, 255);
    Label3 = makeLabel(Frame2, QStringLiteral("Current Money:"), 240, 750, 1400, 255);
    Label4 = makeLabel(Frame2, QStringLiteral("Winnings:"), 240, 990, 1400, 255);
    Label12 = makeLabel(Frame2, QStringLiteral("Turnover:"), 240, 1230, 1050, 255);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // One left edge per seat: seat 0 is the PLAYER 3 column, seat 1 the PLAYER 4 column.
    const int stakeLefts[2] = {1770, 3150};
    const int moneyLefts[2] = {1710, 3090};
    for (int seat = 0; seat < 2; ++seat) {
        auto* entry = new records::MaskedEntry(QStringLiteral("$########"), Frame2);
        entry->setGeometry(twipsRect(stakeLefts[seat], 420, 1125, 315));
        entry->setToolTip(QStringLiteral("Enter between $1 and $10,000,000 (use Tab key to exit)"));
        // Captured by value below, because the handlers run long after the loop variable is gone.
        const auto index = static_cast<int16_t>(seat);
        connect(entry, &records::MaskedEntry::visited, this, [this, index] { mskSteak_GotFocus(index); });
        platform::onValidate(entry, [this, index](bool& cancel) { mskSteak_Validate(index, cancel); });
        mskSteak[seat] = entry;
        lblCurrentMoney[seat] = makeLabel(Frame2, QString(), moneyLefts[seat], 780, 1035, 255, right);
        lblWinningsStat[seat] = makeLabel(Frame2, QString(), moneyLefts[seat], 1020, 1035, 255, right);
    }
    lblTurnover[0] = makeLabel(Frame2, QString(), 1290, 1260, 1455, 255, right);
    lblTurnover[1] = makeLabel(Frame2, QString(), 2700, 1260, 1425, 255, right);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdResetStats, &QPushButton::clicked, this, [this] { cmdResetStats_Click(); });
    // The window opens with the focus on OK, so an entry's amount is taken
    // only when the user moves into it.
    Command1->setFocus(Qt::OtherFocusReason);

    // Last, because the refresh inside it writes to the labels and entries created above.
    Form_Load();
}

void frmStatistics::Form_Load()
{
    platform::setKeepOnTop(this, true);
    // A position that was not stored reads as 0, so the dialog then opens at the top left.
    records::restorePosition(context_, this, settings::kStatisticsWindow);
    prcStatisticsRefresh(windows_);
}

void frmStatistics::Form_Unload()
{
    platform::withErrorReport(context_, QStringLiteral("frmStatistics_Form_Unload"), [&] {
        // Set before the rest, so that a done() reached while the host is being told does not
        // store the position or report the closing a second time.
        unloaded_ = true;
        records::storePosition(context_, this, settings::kStatisticsWindow);
        windows_.host.toolWindowClosed(records::ToolWindowKind::Statistics);
    });
}

// The position is saved first, while the dialog still stands; QDialog::done then hides it and lets
// exec() in showStatistics return.
void frmStatistics::done(int result)
{
    // OK and the close box both end here.
    if (!unloaded_)
        Form_Unload();
    QDialog::done(result);
}

void frmStatistics::Command1_Click()
{
    // The close event of a visible QDialog calls reject(), which leads to done(). OK therefore
    // ends with the same result code as the close box.
    close();
}

std::optional<int32_t> frmStatistics::stakeShown(int16_t Index) const
{
    // At most eight digits.
    const QString digits = mskSteak.at(Index)->digits();
    // An empty entry is kept apart from a typed 0: validation receives "no amount", while the
    // other callers turn it into 0 with value_or.
    if (digits.isEmpty())
        return std::nullopt;
    // The largest entry, 99999999, is well within 32 bits.
    return digits.toInt();
}

void frmStatistics::mskSteak_GotFocus(int16_t Index)
{
    // The eight digit places after the dollar sign: typing replaces the amount.
    mskSteak.at(Index)->setSelection(1, 8);
    // One field serves both seats, so it holds the amount of the entry visited last.
    // mskSteak_Validate hands it to stakeEntry as the amount before the edit.
    mOldStake = stakeShown(Index).value_or(0);
}

void frmStatistics::mskSteak_Validate(int16_t Index, bool& Cancel)
{
    platform::withErrorReport(context_, QStringLiteral("frmStatistics_mskSteak_Validate"), [&] {
        engine::GameState& g = context_.g;
        platform::MaskedEdit* entry = mskSteak.at(Index);
        // Shows the message first, then puts the focus back on the entry and sets Cancel to tell
        // the validation that the user may not leave it.
        auto refuse = [&](const QString& message) {
            context_.messages.show(message);
            entry->setFocus(Qt::OtherFocusReason);
            Cancel = true;
        };
        const std::optional<int32_t> amount = stakeShown(Index);
        // stakeEntry judges the amount against the seat's money and the amount noted on entry.
        // Every refusal returns, so the code after the switch runs for an accepted stake alone.
        switch (engine::stakeEntry(g.money, Index, amount, mOldStake)) {
        case engine::StakeRefusal::None: break;
        case engine::StakeRefusal::NotANumber:
            refuse(kStakeRange);
            // An entry without a number is replaced by 0; the other two refusals leave the typed
            // amount in place for correcting.
            entry->setDigits(QStringLiteral("0"));
            return;
        case engine::StakeRefusal::OutOfRange: refuse(kStakeRange); return;
        case engine::StakeRefusal::BelowSeatMoney: refuse(kStakeBelowTotal); return;
        }
        // Reading the optional directly relies on stakeEntry refusing an empty entry. Keep that
        // rule if the cases above change.
        engine::prcWritePrivateProfileString(g, settings::seatStats(Index), settings::kStake, engine::numberText(*amount));
        windows_.host.stakeChanged(Index);
        // Read from the money after stakeEntry and stakeChanged have run, so the label shows what
        // they left there.
        lblCurrentMoney[Index]->setText(platform::formatCurrency(engine::currentMoney(g.money, Index)));
    });
}

// Zeroes the hands, the shoes and both seats' winnings and turnover, on the labels and in the
// settings file alike. The stored stakes are not written, since a seat starts again from its
// stake. Cancel in the question leaves everything as it was.
void frmStatistics::cmdResetStats_Click()
{
    platform::withErrorReport(context_, QStringLiteral("frmStatistics_cmdResetStats_Click"), [&] {
        using platform::MsgButtons;
        using platform::MsgIcon;
        using platform::MsgResult;
        if (context_.messages.show(QStringLiteral("Are you sure you want ALL the statistics set to ZERO"),
                               MsgIcon::Exclamation, MsgButtons::OkCancel, MsgResult::Cancel) ==
            MsgResult::Cancel)
            return;
        engine::GameState& g = context_.g;
        const std::string zero = engine::numberText(0);
        const QString zeroMoney = platform::formatCurrency(0);

        lblHandsPlayed->setText(QStringLiteral("0"));
        engine::prcWritePrivateProfileString(g, settings::kShoesHandsPlayed, settings::kHands, zero);
        for (int i = 0; i < 5; ++i) {
            lblShoesPlayedDecks[i]->setText(QStringLiteral("0"));
            // The label index and the settings key come from the same i: for i = 3 the label under
            // "6 Decks" and the stored count for 6 decks are cleared together.
            engine::prcWritePrivateProfileString(g, settings::kShoesHandsPlayed, settings::decksPlayed(kDeckCounts[i]), zero);
        }

        for (int seat = 0; seat < 2; ++seat) {
            const std::string section = settings::seatStats(seat);
            lblCurrentMoney[seat]->setText(platform::formatCurrency(storedStake(context_, section)));
            lblWinningsStat[seat]->setText(zeroMoney);
            engine::prcWritePrivateProfileString(g, section, settings::kWin, zero);
            lblTurnover[seat]->setText(zeroMoney);
            engine::prcWritePrivateProfileString(g, section, settings::kTurnover, zero);

            // The bets leave the table without going back: the seat starts
            // again with its stake as its money.
            engine::resetStatistics(g.money, seat, stakeShown(static_cast<int16_t>(seat)).value_or(0));
            // Told once per seat, after that seat's stored totals and its money in memory have
            // been reset, so the host finds the new values.
            windows_.host.statisticsReset(seat);
        }
    });
}

void prcStatisticsRefresh(records::RecordWindows& windows)
{
    platform::Context& context = windows.context;
    platform::withErrorReport(context, QStringLiteral("prcStatisticsRefresh"), [&] {
        frmStatistics* window = windows.statistics;
        // The constructor's load calls this function again. That inner call finds the dialog
        // registered and fills it, then this one goes on and fills the same controls once more.
        // The new dialog is not shown here.
        if (!window)
            window = new frmStatistics(windows);  // its load refreshes it
        engine::GameState& g = context.g;
        // Hands and shoes are shown as the stored text itself, without the number and currency
        // conversion the money values go through.
        window->lblHandsPlayed->setText(
            QString::fromStdString(engine::fncGetPrivateProfileString(g, settings::kShoesHandsPlayed, settings::kHands)));
        for (int i = 0; i < 5; ++i)
            window->lblShoesPlayedDecks[i]->setText(
                QString::fromStdString(engine::fncGetPrivateProfileString(g, settings::kShoesHandsPlayed, settings::decksPlayed(kDeckCounts[i]))));
        for (int seat = 0; seat < 2; ++seat) {
            const std::string section = settings::seatStats(seat);
            window->mskSteak[seat]->setDigits(platform::formatCurrency(storedStake(context, section)));
            window->lblWinningsStat[seat]->setText(platform::formatCurrency(storedNumber(context, section, settings::kWin)));
            // Current money comes from the game in memory, while the stake, winnings and turnover
            // beside it come from the settings file.
            window->lblCurrentMoney[seat]->setText(platform::formatCurrency(engine::currentMoney(g.money, seat)));
            window->lblTurnover[seat]->setText(
                platform::formatCurrency(storedNumber(context, section, settings::kTurnover)));
        }
    });
}

void showStatistics(records::RecordWindows& windows)
{
    // A dialog that prcStatisticsRefresh created earlier is used as it is, without another refresh
    // here.
    frmStatistics* window = windows.statistics ? windows.statistics.data() : new frmStatistics(windows);
    window->exec();
    // Deleted after each showing, because unloaded_ stays true once set: a dialog shown twice
    // would not save its position the second time.
    delete window;
}
