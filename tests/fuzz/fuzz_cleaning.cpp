// Fuzzes the cleaning passes. Input: one byte giving the marker field's
// length (0..7), that many bytes of marker field, then the letter. Both are
// made well-formed UTF-8 and the letter's line breaks made CR LF, as the
// program's edges do. Checks:
//   - each fast pass equals the step-by-step reference on the line list;
//   - stripping removes nothing but spaces and the marker's first character;
//   - joining removes nothing but line breaks, one line per join;
//   - joining until nothing joins, at once, gives the text, join counts,
//     first bar and caret of the passes run one after the other, on the
//     letter and on the stripped letter (where bare markers are blank lines);
//   - the cleaning loop ends within N + 1 joining passes.

#include "cleaning/clean_letter.h"
#include "cleaning/join_pass.h"
#include "cleaning/join_until_stable.h"
#include "cleaning/line_breaks.h"
#include "cleaning/memory_line_list.h"
#include "cleaning/strip_pass.h"
#include "cleaning/utf8.h"
#include "tests/reference/reference_passes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lintara;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_cleaning: %s\n", what);
        std::abort();
    }
}

// Replaces every ill-formed byte with U+FFFD.
std::string wellFormed(std::string text)
{
    std::string result;
    while (!text.empty()) {
        const auto bad = utf8::firstInvalidByte(text);
        if (!bad) {
            result += text;
            break;
        }
        result += text.substr(0, *bad);
        result += "\xEF\xBF\xBD";
        text.erase(0, *bad + 1);
    }
    return result;
}

std::vector<std::string> characters(const std::string &text)
{
    std::vector<std::string> result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8::sequenceLength(static_cast<unsigned char>(text[at]));
        result.push_back(text.substr(at, length));
        at += length;
    }
    return result;
}

// True when `after` is `before` with only characters from `removable` taken out.
bool onlyRemoved(const std::string &before, const std::string &after,
                 const std::vector<std::string> &removable)
{
    const auto from = characters(before);
    const auto to = characters(after);
    std::size_t kept = 0;
    for (const auto &character : from) {
        if (kept < to.size() && to[kept] == character) {
            ++kept;
            continue;
        }
        bool allowed = false;
        for (const auto &r : removable)
            allowed = allowed || r == character;
        if (!allowed) return false;
    }
    return kept == to.size();
}

std::string withoutLineBreaks(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0)
            ++i;
        else
            result += text[i];
    }
    return result;
}

// Returns the stripped text.
std::string checkStripping(const std::string &text, const std::string &field)
{
    const std::string marker = markerFromField(field);
    MemoryLineList lines(text);
    const auto expected = reference::stripPass(lines, field);
    std::vector<int> bar;
    const StripOutcome outcome = stripQuoteMarkers(text, marker, [&bar](int p) { bar.push_back(p); });
    require(outcome.text == lines.text(), "stripping differs from the reference");
    require(outcome.cycles == expected.count, "cycle count differs from the reference");
    require(bar == expected.progress, "stripping progress differs from the reference");
    std::vector<std::string> removable = {" "};
    if (!marker.empty()) removable.push_back(characters(marker).front());
    require(onlyRemoved(text, outcome.text, removable), "stripping removed something else");
    return outcome.text;
}

void checkJoining(const std::string &text)
{
    MemoryLineList lines(text);
    const auto expected = reference::joinPass(lines);
    std::vector<int> bar;
    const JoinOutcome outcome = joinShortLines(text, [&bar](int p) { bar.push_back(p); });
    require(outcome.text == lines.text(), "joining differs from the reference");
    require(outcome.joins == expected.count, "join count differs from the reference");
    require(bar == expected.progress, "joining progress differs from the reference");
    require(withoutLineBreaks(outcome.text) == withoutLineBreaks(text),
            "joining changed more than line breaks");
    require(countLines(outcome.text) == countLines(text) - outcome.joins, "a join did not remove one line");
}

// Byte offset where line `line` of a CR LF text starts.
std::size_t lineStart(const std::string &text, std::int64_t line)
{
    std::size_t at = 0;
    for (std::int64_t i = 0; i < line; ++i)
        at = findLineBreak(text, at) + kLineBreak.size();
    return at;
}

// The step-by-step passes find every line from the text's start, so a run
// of them costs about passes x lines^2 searches; beyond this, the fast single
// passes (each held to the step-by-step pass by checkJoining) stand in.
constexpr std::int64_t kStepByStepBudget = 500'000;

void checkRepeatedJoining(const std::string &text)
{
    std::vector<int> bar;
    const RepeatedJoinOutcome atOnce = joinUntilStable(text, [&bar](int p) { bar.push_back(p); });
    const std::vector<std::int64_t> counts = atOnce.joinsPerPass.perPass();
    require(detail::joinUntilStableWithWideLineNumbers(text).text == atOnce.text,
            "wide line numbers give another text");

    const std::int64_t lines = countLines(text);
    std::string expected = text;
    std::vector<std::int64_t> expectedCounts;
    std::vector<int> firstBar;
    const auto record = [&](std::int64_t joins, const std::vector<int> &progress) {
        if (expectedCounts.empty()) firstBar = progress;
        expectedCounts.push_back(joins);
        return joins != 0;
    };
    if (static_cast<std::int64_t>(counts.size()) * lines * lines <= kStepByStepBudget) {
        MemoryLineList list(text);
        for (;;) {
            const auto pass = reference::joinPass(list);
            if (!record(pass.count, pass.progress)) break;
        }
        expected = list.text();
        if (counts.size() > 1)
            require(lineStart(atOnce.text, atOnce.caretLine) == list.caret(),
                    "caret differs from the passes");
    } else {
        for (;;) {
            std::vector<int> progress;
            JoinOutcome pass =
                joinShortLines(std::move(expected), [&progress](int p) { progress.push_back(p); });
            expected = std::move(pass.text);
            if (!record(pass.joins, progress)) break;
        }
    }
    require(atOnce.text == expected, "joining at once differs from the passes one after the other");
    require(counts == expectedCounts, "join counts differ from the passes one after the other");
    require(bar == firstBar, "first pass's bar differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t fieldLength = std::min<std::size_t>(data[0] % 8, size - 1);
    const std::string field = wellFormed(std::string(reinterpret_cast<const char *>(data + 1), fieldLength));
    const std::string text = toCrLf(wellFormed(
        std::string(reinterpret_cast<const char *>(data + 1 + fieldLength), size - 1 - fieldLength)));

    const std::string stripped = checkStripping(text, field);
    checkJoining(text);
    checkRepeatedJoining(text);
    checkRepeatedJoining(stripped);

    const CleanedLetter cleaned = cleanLetter(text, markerFromField(field));
    require(!cleaned.joinsPerPass.runs().empty() && cleaned.joinsPerPass.runs().back().joins == 0,
            "cleaning ended with joins left");
    require(cleaned.joinsPerPass.passes() <= countLines(text) + 1, "cleaning took more passes than lines");
    return 0;
}
