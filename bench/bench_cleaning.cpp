// Throughput of the cleaning passes and of smart joining on large quoted
// letters.

#include "bench/letter_generator.h"

#include "cleaning/clean_letter.h"
#include "cleaning/join_pass.h"
#include "cleaning/join_until_stable.h"
#include "cleaning/smart_join.h"
#include "cleaning/strip_pass.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace lintara;

// Each letter is made on first use and kept for the rest of the run. References into a std::map
// survive later insertions, so a caller may hold one while other sizes are added. The breaks are
// CR LF because the passes work on CR LF text.
const std::string &letter(std::size_t megabytes)
{
    static std::map<std::size_t, std::string> letters;
    auto &text = letters[megabytes];
    if (text.empty()) text = bench::quotedLetter(megabytes * 1'000'000, "\r\n");
    return text;
}

// Stripping happens here, before a timed loop starts, so the joining benchmarks measure joining
// alone. letter() hands out a const reference, so the cached quoted letter keeps its markers for
// the benchmarks that need them.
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
        // DoNotOptimize keeps the compiler from dropping work whose result is otherwise unused.
        // The passes return only a count, so the rewritten text dies inside the call and freeing
        // it is timed too.
        benchmark::DoNotOptimize(pass(std::move(copy)));
    }
    // The rate counts the text as it goes in: for the joining benchmarks that is the stripped
    // letter, which is smaller than the megabytes in Arg.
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

// The count includes the closing pass that joins nothing, so a letter without short lines gives 1.
std::int64_t wholeCleaning(std::string text)
{
    return cleanLetter(std::move(text), ">").joinsPerPass.passes();
}

void WholeCleaning(benchmark::State &state)
{
    const auto &text = letter(static_cast<std::size_t>(state.range(0)));
    runOnCopies(state, text, wholeCleaning);
}

// The letters that make the joining passes repeat (see letter_generator.h),
// to set against the ordinary letter of the same size.
using LetterShape = std::string (*)(std::size_t, std::string_view);

// The key holds the generator's address as well as the size, so two shapes of one size get
// separate entries. quotedLetter does not fit LetterShape: its seed is a third parameter, and a
// default argument does not change a function's type.
const std::string &shaped(LetterShape shape, std::size_t megabytes)
{
    static std::map<std::pair<LetterShape, std::size_t>, std::string> letters;
    auto &text = letters[{shape, megabytes}];
    if (text.empty()) text = shape(megabytes * 1'000'000, "\r\n");
    return text;
}

const std::string &strippedShaped(LetterShape shape, std::size_t megabytes)
{
    static std::map<std::pair<LetterShape, std::size_t>, std::string> letters;
    auto &text = letters[{shape, megabytes}];
    if (text.empty()) text = stripQuoteMarkers(shaped(shape, megabytes), ">").text;
    return text;
}

std::size_t megabytesOf(const benchmark::State &state) { return static_cast<std::size_t>(state.range(0)); }

std::int64_t joinLoop(std::string text) { return joinUntilStable(std::move(text)).joinsPerPass.passes(); }

// The joining passes until one joins nothing, on the stripped letter: the
// loop of the automatic run.
void JoiningLoop(benchmark::State &state)
{
    runOnCopies(state, strippedLetter(megabytesOf(state)), joinLoop);
}

// At 1 megabyte the run is 333,304 blank lines, which the short last line climbs one per pass.
// joinUntilStable still counts all those passes, but makes most of them in one step by lowering
// the run's count of blank lines.
void JoiningLoopOfBareQuoteRun(benchmark::State &state)
{
    runOnCopies(state, strippedShaped(bench::bareQuoteRun, megabytesOf(state)), joinLoop);
}

void JoiningLoopOfShortLineRun(benchmark::State &state)
{
    runOnCopies(state, strippedShaped(bench::shortLineRun, megabytesOf(state)), joinLoop);
}

void WholeCleaningOfBareQuoteRun(benchmark::State &state)
{
    runOnCopies(state, shaped(bench::bareQuoteRun, megabytesOf(state)), wholeCleaning);
}

void WholeCleaningOfShortLineRun(benchmark::State &state)
{
    runOnCopies(state, shaped(bench::shortLineRun, megabytesOf(state)), wholeCleaning);
}

// Smart joining of the same letter, in the letter's own buffer as the
// classic cleaning is.
void SmartJoining(benchmark::State &state)
{
    // Starts from the quoted letter, markers included, as WholeCleaning does, so the two can be
    // compared at each size.
    const auto &text = letter(static_cast<std::size_t>(state.range(0)));
    runOnCopies(state, text, [](std::string t) { return smartJoinInPlace(std::move(t), ">").joins.total(); });
}

// Arguments are megabytes of letter.
BENCHMARK(StripPass)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(OneJoinPass)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(WholeCleaning)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(SmartJoining)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(JoiningLoop)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(JoiningLoopOfBareQuoteRun)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(JoiningLoopOfShortLineRun)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(WholeCleaningOfBareQuoteRun)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(WholeCleaningOfShortLineRun)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

// Supplies main; the BENCHMARK lines have registered their functions during static initialisation,
// before it runs.
BENCHMARK_MAIN();
