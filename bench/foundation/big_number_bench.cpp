/*
 * Times BigNumber arithmetic, comparison and text conversion, one operation group per benchmark.
 * Add and multiply feed their result into the next pass, so the passes form a chain and the value
 * keeps growing; the others work on the same operands throughout.
 */
#include "foundation/big_number.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

void BM_BigNumberAdd(benchmark::State& state) {
    BigNumber gold(1.5, 3);
    const BigNumber income(12.75, 2);
    for (auto _ : state) {
        gold = gold + income;
        benchmark::DoNotOptimize(gold);
    }
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberMultiply(benchmark::State& state) {
    BigNumber hp(3.2, 4);
    // A factor this close to 1 keeps the growth slow: 10000 passes multiply hp by only about 2.7.
    const BigNumber growth(1.0001);
    for (auto _ : state) {
        hp = hp * growth;
        benchmark::DoNotOptimize(hp);
    }
}
BENCHMARK(BM_BigNumberMultiply);

void BM_BigNumberCompare(benchmark::State& state) {
    BigNumber gold(999.5, 6);
    BigNumber price(1.25, 7);
    for (auto _ : state) {
        // Operands the compiler cannot see through, as break_infinity.js's are to the JIT.
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(gold > price);
        benchmark::DoNotOptimize(gold <= price);
    }
}
BENCHMARK(BM_BigNumberCompare);

void BM_BigNumberToString3(benchmark::State& state) {
    const BigNumber gold(12.3456, 5);
    for (auto _ : state) benchmark::DoNotOptimize(gold.ToString3());
}
BENCHMARK(BM_BigNumberToString3);

void BM_BigNumberToStringAndParse(benchmark::State& state) {
    const BigNumber gold(1.23456789, 9);
    // Formatting and parsing are timed together, as the text is built anew in each pass.
    for (auto _ : state) benchmark::DoNotOptimize(BigNumber::ParseFromCharacterFormat(gold.ToString()));
}
BENCHMARK(BM_BigNumberToStringAndParse);

}  // namespace
}  // namespace korvanta
