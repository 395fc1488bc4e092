// Speed of a run of 90 hands at a time (Deal button 0) on the real table
// window, with the real window hooks filling the dealt-card list and count.

#include "BaccTable.h"
#include "CardsDealt.h"
#include "Engine.h"
#include "MarkCard.h"
#include "MarkCardCell.h"
#include "TableAccess.h"
#include "TableHand.h"
#include "TableHooks.h"

#include "MaskedEdit.h"
#include "RecordWindows.h"
#include "TestContext.h"

#include <QApplication>
#include <QListWidget>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The shoe's marking card holds one shown cell per hand dealt.
bool drewEveryHand(const engine::GameState& g, const records::MarkCardSlot& cards)
{
    // A missing entry or an empty window pointer counts as a failed draw, and find adds no entry
    // to the map it checks.
    const auto found = cards.gMarkCards.find(QString::number(cards.gMarkCardHwnd[g.gCurrentShoe]));
    if (found == cards.gMarkCards.end() || !found->second)
        return false;
    const auto& cells = found->second->shpTBP;
    // isHidden reads the cell's own flag and ignores its ancestors, so a shown cell counts even if
    // its window is not on screen.
    return cells.size() == size_t(g.gHandsDealt[g.gCurrentShoe])
           && std::none_of(cells.begin(), cells.end(), [](const QWidget* cell) { return cell->isHidden(); });
}

void BM_RunOf90Hands(benchmark::State& run)
{
    TestContext t;
    engine::GameState& g = t.g;
    records::Host host;
    records::RecordWindows windows(t.context, host);
    t.writeIni(QStringLiteral("[frmBaccTable]\nHeight= 4905\nWidth= 10815\n"
                              "[Player1Stats]\nStake= 1000000\n[Player2Stats]\nStake= 1000000\n"
                              "[Misc]\nUnitValue= 10\n"));
    TableHooks hooks(windows);
    g.hooks = &hooks;
    g.gDecksPerShoe.fill(static_cast<int16_t>(run.range(0)));
    g.gShowCardsDealtCount = true;
    g.shuffleSeed = 20240611;
    auto table = std::make_unique<BaccTable>(t.context, windows);
    table->show();
    const TableAccess inside(*table);
    using Bet = engine::Bet;

    int64_t hands = 0;
    for (auto _ : run) {
        // Shuffle, bets and checks stay off the clock, so the time is that of the click alone.
        run.PauseTiming();
        engine::Shuffle(g, g.gCurrentShoe);
        inside.EH_prcTableStatus(g.gCurrentShoe);
        inside.betInc(Bet::Banker, 0, 5);
        inside.betInc(Bet::Player, 1, 3);
        inside.betInc(Bet::Tie, 1, 1);
        // 90 need not reach the end of every possible shoe: 8 decks hold 416 cards and a hand may
        // take only 4, so a long shoe could hold more hands. The check after the run therefore
        // asks whether the shoe has ended.
        inside.ui().mskHandsAtaTime->setDigits(QStringLiteral("90"));
        run.ResumeTiming();

        inside.hand().duokkortos_Click(0);

        run.PauseTiming();
        hands += g.gHandsDealt[g.gCurrentShoe];
        // Positions count from 0, so a shoe whose last position is 415 must show 416 lines.
        if (!g.gShoeEnded[g.gCurrentShoe] || cardsDealtWindow(windows).lstCardsDealt->count() != g.gShoeLastPos[0] + 1)
            run.SkipWithError("the run did not list the whole shoe");
        if (!drewEveryHand(g, windows.cards))
            run.SkipWithError("the marking card did not draw every hand");
        t.messages.clear();
        run.ResumeTiming();
    }
    // kAvgIterations divides the sum by the iteration count, which gives hands per shoe.
    run.counters["hands"] = benchmark::Counter(double(hands), benchmark::Counter::kAvgIterations);

    // The table goes first, while its hooks still exist. The state is reached through t, which
    // outlives the local hooks object, so its pointer is then turned to the null hooks and is not
    // left dangling.
    table.reset();
    g.hooks = &engine::nullHooks();
}
BENCHMARK(BM_RunOf90Hands)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
