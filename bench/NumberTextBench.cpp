// The number conversions beside the C library's own for the same values:
// snprintf("%.17Le") and strtold are the baseline each conversion must beat.
//   build/bench/number_text_bench

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/Arithmetic.h"
#include "engine/ExtendedFormat.h"
#include "engine/NumberText.h"
#include "engine/Utf8.h"

namespace {

using namespace rechnomat;

// What a calculator shows: small integers, money, thirds, powers of ten,
// a few large and small magnitudes.
std::vector<long double> TypicalValues()
{
    std::vector<long double> values = {
        0,      1,         -1,    12.5L, 100,    0.1L,        0.001L,
        99.99L, 1e14L,     1e15L, 2e20L, -7.25L, 123456.789L, 18446744073709551616.0L,
        1e-5L,  3.75e-12L,
    };
    for (int d = 3; d <= 13; ++d)
        values.push_back(Divide(1, d));
    for (int d = 3; d <= 13; ++d)
        values.push_back(Divide(-22, d));
    return values;
}

// Random bit patterns over the whole exponent range of normal values.
std::vector<long double> WideValues()
{
    std::mt19937_64 random(42);
    std::vector<long double> values;
    for (int i = 0; i < 64; ++i)
        values.push_back(
            ValueOf({(random() & 1) != 0, static_cast<std::uint16_t>(1 + random() % 0x7FFE), random() | (1ULL << 63)}));
    return values;
}

std::vector<long double> Mix(bool wide)
{
    return wide ? WideValues() : TypicalValues();
}

void BM_ValueToText(benchmark::State& state)
{
    const auto values = Mix(state.range(0) != 0);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ValueToText(values[i++ % values.size()], U','));
}

void BM_Baseline_snprintf(benchmark::State& state)
{
    const auto values = Mix(state.range(0) != 0);
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.17Le", values[i++ % values.size()]);
        benchmark::DoNotOptimize(buffer);
    }
}

void BM_TextToValue(benchmark::State& state)
{
    std::vector<std::u32string> texts;
    for (long double value : Mix(state.range(0) != 0))
        texts.push_back(ValueToText(value, U','));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToValue(texts[i++ % texts.size()], U','));
}

void BM_Baseline_strtold(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (long double value : Mix(state.range(0) != 0))
        texts.push_back(ToUtf8(ValueToText(value, U'.')));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(texts[i++ % texts.size()].c_str(), nullptr));
}

// Argument 0: the typical mix; 1: the whole exponent range.
BENCHMARK(BM_ValueToText)->Arg(0)->Arg(1);
BENCHMARK(BM_Baseline_snprintf)->Arg(0)->Arg(1);
BENCHMARK(BM_TextToValue)->Arg(0)->Arg(1);
BENCHMARK(BM_Baseline_strtold)->Arg(0)->Arg(1);

}  // namespace
