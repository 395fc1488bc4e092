// Speed of the shuffle, the deal and the settlement.

#include "ShoePlay.h"

#include <benchmark/benchmark.h>

namespace {

engine::GameState quietState(bench::QuietTable& table, int16_t decks)
{
    engine::GameState state;
    state.hooks = &table;
    state.shuffleSeed = 20240601;
    state.gDecksPerShoe.fill(decks);
    return state;
}

void BM_Shuffle(benchmark::State& run)
{
    bench::QuietTable table;
    engine::GameState state = quietState(table, static_cast<int16_t>(run.range(0)));
    for (auto _ : run) {
        engine::Shuffle(state, 1);
        benchmark::DoNotOptimize(state.gShoeOrder[1].data());
    }
    run.SetItemsProcessed(run.iterations() * run.range(0) * 52);  // cards
}
BENCHMARK(BM_Shuffle)->Arg(1)->Arg(8);

// Shuffle and deal one 8-deck shoe to its end, without settlement.
void BM_DealShoe8(benchmark::State& run)
{
    bench::QuietTable table;
    engine::GameState state = quietState(table, 8);
    int64_t hands = 0;
    for (auto _ : run) {
        engine::Shuffle(state, 1);
        while (!state.gShoeEnded[1]) {
            engine::ZNEW_DealHand(state, 1);
            ++hands;
        }
        benchmark::DoNotOptimize(state.gLastResult[1].data());
    }
    run.SetItemsProcessed(hands);
}
BENCHMARK(BM_DealShoe8);

// Settlement of both seats of one hand.
void BM_ManualShoe(benchmark::State& run)
{
    bench::QuietTable table;
    engine::GameState state = quietState(table, 8);
    const char results[] = {'B', 'P', 'T', 'B'};
    size_t at = 0;
    for (auto _ : run) {
        state.gLastResult[0].assign(1, results[at++ & 3]);
        engine::ManualShoe(state, 0, 1, 0, 1);
        engine::ManualShoe(state, 1, 0, 0, 2);
        benchmark::DoNotOptimize(state.gHandWin);
    }
    run.SetItemsProcessed(run.iterations());  // hands
}
BENCHMARK(BM_ManualShoe);

// Whole 8-deck shoes, shuffle and settlement of both seats included; items
// are hands. Slot 1 is what the simulation plays; slot 0 is the table's shoe,
// which also lists and tallies every card.
void BM_PlayShoe8(benchmark::State& run)
{
    bench::QuietTable table;
    engine::GameState state = quietState(table, 8);
    const auto slot = static_cast<int16_t>(run.range(0));
    bench::ShoeTotals totals;
    for (auto _ : run)
        bench::playShoe(state, slot, totals);
    benchmark::DoNotOptimize(totals);
    run.SetItemsProcessed(totals.hands);
    run.counters["hands_per_shoe"] =
        benchmark::Counter(static_cast<double>(totals.hands) / static_cast<double>(run.iterations()));
}
BENCHMARK(BM_PlayShoe8)->Arg(1)->ArgName("slot")->Arg(0);

} // namespace

BENCHMARK_MAIN();
