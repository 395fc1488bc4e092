#pragma once
// The real table window, offscreen, with a shoe whose next hands are stacked
// by the test and a clock that moves only when the program waits.

#include "BaccTable.h"
#include "CardsDealt.h"
#include "Engine.h"
#include "MarkCard.h"
#include "Statistics.h"
#include "Shape.h"
#include "TableAccess.h"
#include "TableHand.h"

#include "MaskedEdit.h"
#include "RecordWindows.h"
#include "TestContext.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Engine hooks for tests: a fake tick count that advances by exactly what
// each wait asks for, a recorded dealt-card list, and a script of actions
// the "user" takes while the program waits.
class FakeHooks : public engine::EngineHooks {
public:
    BaccTable* table = nullptr;  // the table whose progress bar the engine moves
    const engine::GameState* g = nullptr;
    uint32_t now = 0;
    std::vector<uint32_t> waits;
    std::vector<std::string> list;
    int countChanges = 0;
    std::vector<int16_t> drawnCards;
    // Runs at every wait; a step returns true when it is done.
    std::deque<std::function<bool()>> script;
    std::function<void(uint32_t)> onWait;  // observes every wait

    void clearList() override { list.clear(); }
    void addListLine(const std::string& line) override { list.push_back(line); }
    int listCount() const override { return static_cast<int>(list.size()); }
    void countChanged() override { ++countChanges; }
    void setProgressMax(int max) override { table->setShoeProgressMaximum(max); }
    void setProgressValue(int value) override { table->setShoeProgress(value); }
    void drawMarkCard(int16_t card) override { drawnCards.push_back(card); }
    void pumpEvents() override { QCoreApplication::processEvents(); }
    void waitForEvents(uint32_t maxWaitMs) override
    {
        waits.push_back(maxWaitMs);
        now += maxWaitMs;
        QCoreApplication::processEvents();
        if (onWait)
            onWait(maxWaitMs);
        if (!script.empty() && script.front()())
            script.pop_front();
        if (waits.size() > 100000)
            throw std::runtime_error("the program waits for ever");
    }
    uint32_t tickCount() const override { return now; }
    double unitValue() const override { return g->money.unitValue; }
};

// Ranks in dealing order: Player 1, Banker 1, Player 2, Banker 2, then the
// third cards.
using Ranks = std::vector<int16_t>;

class HandTest : public ::testing::Test {
protected:
    using Bet = BaccTable::Bet;

    TestContext t;
    engine::GameState& g = t.g;
    records::Host host;  // no main window above the table
    records::RecordWindows records{t.context, host};
    FakeHooks hooks;
    std::unique_ptr<BaccTable> table;

    void SetUp() override
    {
        t.writeIni(QStringLiteral("[frmBaccTable]\nTop= 0\nHeight= 4905\nWidth= 10815\n"
                                  "[Player1Stats]\nStake= 1000\n[Player2Stats]\nStake= 1000\n"
                                  "[Misc]\nUnitValue= 10\n"));
        hooks.g = &g;
        g.hooks = &hooks;
        g.gDecksPerShoe.fill(1);
        g.shuffleSeed = 20240611;
        g.gLearn = false;
        g.gCardFaceUp = true;
        g.gDealDelay = false;
        g.gDealAnimation = false;
        g.gShowCardValues = true;
        table = std::make_unique<BaccTable>(t.context, records);
        hooks.table = table.get();
        table->show();
        table->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    }

    void TearDown() override
    {
        g.hooks = &engine::nullHooks();
        EXPECT_TRUE(t.errors.reports.empty()) << "error reported: " << t.errors.reports.front().text.toStdString();
    }

    TableControls& ui() const { return TableAccess::controls(*table); }
    TableAccess access() const { return TableAccess(*table); }
    TableHand& hand() { return access().hand(); }

    void newShoe()
    {
        hand().maisyk_Click();
        hooks.waits.clear();
    }

    // Puts cards of these ranks at the next positions of the shoe, keeping
    // the shoe a permutation of its cards. A rank no longer among the undealt
    // cards is fetched from the dealt ones.
    void stack(const Ranks& ranks)
    {
        auto& order = g.gShoeOrder[0];
        const auto& rank = g.gShoeRank[0];
        const int start = g.gShoeNextPos[0];
        const int size = int(order.size());
        int p = start;
        for (int16_t r : ranks) {
            int q = p;
            while (q < size && rank[order[q]] != r)
                ++q;
            if (q == size) {
                for (q = 0; q < start && rank[order[q]] != r; ++q) {}
                ASSERT_LT(q, start) << "no card of rank " << r;
            }
            std::swap(order[p], order[q]);
            ++p;
        }
    }
    static Ranks hands(std::initializer_list<Ranks> each)
    {
        Ranks all;
        for (const auto& h : each)
            all.insert(all.end(), h.begin(), h.end());
        return all;
    }
    void useDecks(int16_t decks) { g.gDecksPerShoe.fill(decks); }

    void bet(int seat, Bet kind, int16_t units)
    {
        access().betInc(kind, int16_t(seat), units);
    }
    QString box(int seat, Bet kind) const { return ui().betBox(kind, seat)->digits(); }
    int32_t amount(int seat, Bet kind) { return access().betAmount(kind, seat); }
    double onTable(int seat) { return amount(seat, Bet::Tie) + amount(seat, Bet::Banker) + amount(seat, Bet::Player); }

    // A Deal button pressed as the user does: the focus moves to it first,
    // which ends any entry in a bet box.
    void pressDeal(int16_t button)
    {
        QPushButton* deal = ui().duokkortos[button];
        if (deal->isVisible() && deal->isEnabled())
            QTest::mouseClick(deal, Qt::LeftButton);
        else
            hand().duokkortos_Click(button);
    }
    void dealOne()
    {
        ui().mskHandsAtaTime->setDigits(QStringLiteral("1"));
        pressDeal(0);
    }
    void dealRun(int hands)
    {
        ui().mskHandsAtaTime->setDigits(QString::number(hands));
        pressDeal(0);
    }
    // The blinker's five ticks, without waiting for them.
    void finishBlink()
    {
        for (int i = 0; i < 5; ++i)
            hand().Timer1_Timer();
    }

    // Saves the table's look when ORVALE_SCREENSHOTS names a folder.
    void screenshot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("ORVALE_SCREENSHOTS");
        if (!folder.isEmpty())
            table->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    bool shown(const QWidget* w) const { return !w->isHidden(); }
    bool backShown(int p) const { return shown(ui().pctCardBack[p]); }
    bool uncovered(int p) const { return !backShown(p) && shown(ui().pctCardFace[p]); }

    std::string ini(const std::string& section, const std::string& key) const
    {
        return engine::fncGetPrivateProfileString(g, section, key);
    }
};
