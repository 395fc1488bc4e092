#pragma once
// The two small windows of shoe 0's cards: the list of every card burnt and
// dealt, and the count of cards dealt by rank and suit.

#include "GameState.h"

#include <QWidget>

#include <optional>
#include <string>

struct App;
class QCheckBox;
class QLabel;
class QListWidget;

// A row of the tally as the count list shows it, 21 characters.
std::string CountLine(const std::optional<engine::DealtCountRow>& row);

class frmCardsDealt : public QWidget {
    Q_OBJECT
public:
    explicit frmCardsDealt(App& app);
    ~frmCardsDealt() override;

    QListWidget* lstCardsDealt = nullptr;
    QCheckBox* chkOnTop = nullptr;

    void Form_Load();
    void Form_Unload(bool& Cancel);
    void chkOnTop_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    App& app_;
};

class frmCardsDealtCount : public QWidget {
    Q_OBJECT
public:
    explicit frmCardsDealtCount(App& app);
    ~frmCardsDealtCount() override;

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
    App& app_;
};

// The one instance of each window, created (unseen, its load run) when missing.
frmCardsDealt& cardsDealtWindow(App& app);
frmCardsDealtCount& cardsDealtCountWindow(App& app);

// Rebuilds the count list from the tally and shows the count window.
void LoadlstCardsDealtCount(App& app);
