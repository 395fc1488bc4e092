#pragma once
// The two small windows of shoe 0's cards: the list of every card burnt and
// dealt, and the count of cards dealt by rank and suit.

#include "GameState.h"

#include <QWidget>

#include <optional>
#include <string>

namespace platform { struct Context; }
namespace records { class RecordWindows; }
class QCheckBox;
class QLabel;
class QListWidget;

// A row of the tally as the count list shows it, 21 characters.
std::string CountLine(const std::optional<engine::DealtCountRow>& row);

class frmCardsDealt : public QWidget {
    Q_OBJECT
public:
    explicit frmCardsDealt(records::RecordWindows& windows);

    QListWidget* lstCardsDealt = nullptr;
    QCheckBox* chkOnTop = nullptr;

    void Form_Load();
    void Form_Unload(bool& Cancel);
    void chkOnTop_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    records::RecordWindows& windows_;
    platform::Context& context_;
};

class frmCardsDealtCount : public QWidget {
    Q_OBJECT
public:
    explicit frmCardsDealtCount(records::RecordWindows& windows);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* lstCardsDealtCount = nullptr;
    QCheckBox* chkOnTop = nullptr;

    void Form_Load();
    void Form_Unload();
    void chkOnTop_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    records::RecordWindows& windows_;
    platform::Context& context_;
};

// The one instance of each window, created (unseen, its load run) when missing.
frmCardsDealt& cardsDealtWindow(records::RecordWindows& windows);
frmCardsDealtCount& cardsDealtCountWindow(records::RecordWindows& windows);

// Rebuilds the count list from the tally and shows the count window.
void LoadlstCardsDealtCount(records::RecordWindows& windows);
