#pragma once
// The table window over a settings file of the test's own, offscreen.

#include "BaccTable.h"
#include "Engine.h"
#include "GameState.h"
#include "MarkCard.h"
#include "MaskedEdit.h"
#include "RecordWindows.h"
#include "Shape.h"
#include "TableAccess.h"
#include "TestContext.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class TableTest : public ::testing::Test {
protected:
    using Bet = BaccTable::Bet;

    TestContext t;
    engine::GameState& g = t.g;
    records::Host host;  // no main window above the table
    std::optional<records::RecordWindows> records;
    std::unique_ptr<BaccTable> table;

    void TearDown() override
    {
        EXPECT_TRUE(t.errors.reports.empty())
            << "error reported: " << t.errors.reports.front().text.toStdString();
    }

    // Loads the table over the given settings (none: no settings file), with
    // record windows of its own: the marking card it makes goes with them.
    void load(const QString& ini = {})
    {
        if (!ini.isNull())
            t.writeIni(ini);
        table.reset();
        records.emplace(t.context, host);
        table = std::make_unique<BaccTable>(t.context, *records);
    }

    // A table with two seats of $1000 (or the stake given) at a unit value of $10, open for
    // betting on a shuffled shoe, shown and active so that focus moves.
    void loadOpenForBetting(int stake = 1000)
    {
        load(QStringLiteral("[Player1Stats]\nStake= %1\n[Player2Stats]\nStake= %1\n"
                            "[Misc]\nUnitValue= 10\n").arg(stake));
        g.gShoeShuffled[0] = true;
        g.gShoeEnded[0] = false;
        access().EH_prcTableStatus(0);
        showActive();
    }

    void showActive()
    {
        table->show();
        table->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    }

    TableControls& ui() const { return TableAccess::controls(*table); }
    TableAccess access() const { return TableAccess(*table); }

    platform::MaskedEdit* box(Bet bet, int seat) const { return ui().betBox(bet, seat); }
    QLabel* value(Bet bet, int seat) const { return ui().betValueLabel(bet, seat); }
    int32_t amount(Bet bet, int seat) { return access().betAmount(bet, seat); }
    QString units(Bet bet, int seat) const { return box(bet, seat)->digits(); }

    // Types into a bet box and leaves it, as a user would.
    void typeBet(Bet bet, int seat, const QString& digits)
    {
        box(bet, seat)->setFocus();
        box(bet, seat)->setDigits(digits);
        ui().txtsetfocus->setFocus();
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& request : t.messages.shown())
            texts << request.text;
        return texts;
    }
};

inline QString money(double amount) { return QLocale::system().toCurrencyString(amount, QString(), 0); }
