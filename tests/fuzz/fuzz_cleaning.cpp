// Fuzzes the cleaning passes. Input: one byte giving the marker field's
// length (0..7), that many bytes of marker field, then the letter. Both are
// made well-formed UTF-8 and the letter's line breaks made CR LF, as the
// program's edges do. Checks:
//   - each fast pass equals the step-by-step reference on the line list;
//   - stripping removes nothing but spaces and the marker's first character;
//   - joining removes nothing but line breaks, one line per join;
//   - the cleaning loop ends within N + 1 joining passes.

#include "cleaning/clean_letter.h"
#include "cleaning/join_pass.h"
#include "cleaning/line_breaks.h"
#include "cleaning/memory_line_list.h"
#include "cleaning/strip_pass.h"
#include "cleaning/utf8.h"
#include "reference/reference_passes.h"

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
bool onlyRemoved(const std::string &before, const std::string &after, const std::vector<std::string> &removable)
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
        for (const auto &r : removable) allowed = allowed || r == character;
        if (!allowed) return false;
    }
    return kept == to.size();
}

std::string withoutLineBreaks(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) ++i;
        else result += text[i];
    }
    return result;
}

void checkStripping(const std::string &text, const std::string &field)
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
    require(withoutLineBreaks(outcome.text) == withoutLineBreaks(text), "joining changed more than line breaks");
    require(countLines(outcome.text) == countLines(text) - outcome.joins, "a join did not remove one line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t fieldLength = std::min<std::size_t>(data[0] % 8, size - 1);
    const std::string field = wellFormed(std::string(reinterpret_cast<const char *>(data + 1), fieldLength));
    const std::string text =
        toCrLf(wellFormed(std::string(reinterpret_cast<const char *>(data + 1 + fieldLength), size - 1 - fieldLength)));

    checkStripping(text, field);
    checkJoining(text);

    const CleanedLetter cleaned = cleanLetter(text, markerFromField(field));
    require(!cleaned.joinsPerPass.runs().empty() && cleaned.joinsPerPass.runs().back().joins == 0,
            "cleaning ended with joins left");
    require(cleaned.joinsPerPass.passes() <= countLines(text) + 1,
            "cleaning took more passes than lines");
    return 0;
}
