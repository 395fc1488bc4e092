#pragma once
// The statistics window: hands and shoes played, each seat's stake, current
// money, winnings and turnover; the stake entry and the reset.

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
namespace platform {
class MaskedEdit;
struct Context;
}
namespace records { class RecordWindows; }

class frmStatistics : public QDialog {
    Q_OBJECT
public:
    // A child of the main window, when there is one.
    explicit frmStatistics(records::RecordWindows& windows);

    QPushButton* Command1 = nullptr;
    QPushButton* cmdResetStats = nullptr;
    QGroupBox* frmShoesPlayed = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    std::array<QLabel*, 5> lblShoesPlayedDecks{};
    QGroupBox* Frame3 = nullptr;
    QLabel* lblHandsPlayed = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label12 = nullptr;
    std::array<platform::MaskedEdit*, 2> mskSteak{};
    std::array<QLabel*, 2> lblCurrentMoney{};
    std::array<QLabel*, 2> lblWinningsStat{};
    std::array<QLabel*, 2> lblTurnover{};

    double mOldStake = 0;

    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void mskSteak_GotFocus(int16_t Index);
    void mskSteak_Validate(int16_t Index, bool& Cancel);
    void cmdResetStats_Click();

    void done(int result) override;

    // The amount an entry shows; empty when it holds no digits.
    std::optional<int32_t> stakeShown(int16_t Index) const;

private:
    records::RecordWindows& windows_;
    platform::Context& context_;
    bool unloaded_ = false;
};

// Fills the window from the settings file and the seats' money, creating it
// when it does not exist.
void prcStatisticsRefresh(records::RecordWindows& windows);

// Creates the window and shows it modally; returns when it has closed.
void showStatistics(records::RecordWindows& windows);
