/*
 * Times drawing from a ChanceTable, alone and as a box opening that copies a table and takes three
 * drawn items out.
 */
#include "foundation/chance_table.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

void BM_ChanceTableDraw(benchmark::State& state) {
    ChanceTable<int> table;
    // Integer division makes the second argument fall with id: 101 for id 1, 17 for 6, 3 for 40.
    for (int id = 1; id <= state.range(0); ++id) table.AddItem(id, 100 / id + 1);
    for (auto _ : state) benchmark::DoNotOptimize(table.GetRandomItem());
}
BENCHMARK(BM_ChanceTableDraw)->Arg(6)->Arg(40);

void BM_ChanceTableBoxOpening(benchmark::State& state) {
    ChanceTable<int> rows;
    for (int id = 1; id <= 12; ++id) rows.AddItem(id, id * 5);
    for (auto _ : state) {
        ChanceTable<int> box;
        // Draws remove items, so each pass needs a fresh copy.
        box.CopyTable(rows);
        for (int draw = 0; draw < 3; ++draw) box.RemoveItem(box.GetRandomItem());
        benchmark::DoNotOptimize(box.total);
    }
}
BENCHMARK(BM_ChanceTableBoxOpening);

}  // namespace
}  // namespace korvanta
