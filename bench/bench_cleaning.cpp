// Throughput of the cleaning passes and of smart joining on large quoted
// letters.

#include "letter_generator.h"

#include "cleaning/clean_letter.h"
#include "cleaning/join_pass.h"
#include "cleaning/smart_join.h"
#include "cleaning/strip_pass.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace lintara;

const std::string &letter(std::size_t megabytes)
{
    static std::map<std::size_t, std::string> letters;
    auto &text = letters[megabytes];
    if (text.empty()) text = bench::quotedLetter(megabytes * 1'000'000, "\r\n");
    return text;
}

const std::string &strippedLetter(std::size_t megabytes)
{
    static std::map<std::size_t, std::string> letters;
    auto &text = letters[megabytes];
    if (text.empty()) text = stripQuoteMarkers(letter(megabytes), ">").text;
    return text;
}

// The passes rewrite their text in place, so each iteration gets a fresh
// copy, made outside the timing.
template <typename Pass> void runOnCopies(benchmark::State &state, const std::string &text, Pass pass)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = text;
        state.ResumeTiming();
        benchmark::DoNotOptimize(pass(std::move(copy)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void StripPass(benchmark::State &state)
{
    const auto &text = letter(static_cast<std::size_t>(state.range(0)));
    runOnCopies(state, text, [](std::string t) { return stripQuoteMarkers(std::move(t), ">").cycles; });
}

void OneJoinPass(benchmark::State &state)
{
    const auto &text = strippedLetter(static_cast<std::size_t>(state.range(0)));
    runOnCopies(state, text, [](std::string t) { return joinShortLines(std::move(t)).joins; });
}

void WholeCleaning(benchmark::State &state)
{
    const auto &text = letter(static_cast<std::size_t>(state.range(0)));
    runOnCopies(state, text,
                [](std::string t) { return cleanLetter(std::move(t), ">").joinsPerPass.size(); });
}

// Smart joining of the same letter, in the letter's own buffer as the
// classic cleaning is.
void SmartJoining(benchmark::State &state)
{
    const auto &text = letter(static_cast<std::size_t>(state.range(0)));
    runOnCopies(state, text, [](std::string t) { return smartJoinInPlace(std::move(t), ">").joins.total(); });
}

// Arguments are megabytes of letter.
BENCHMARK(StripPass)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(OneJoinPass)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(WholeCleaning)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(SmartJoining)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

BENCHMARK_MAIN();
