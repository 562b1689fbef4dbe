/*
 * Splits a long text into pieces that fit a given number of columns, breaking only where ICU
 * allows a line to start. opportunities lists those places as character indices, and
 * wrapAtLineBreakOpportunities chooses among them greedily, one piece at a time.
 */
#include "tests/smart/unicode_line_breaking.h"

#include "tests/smart/line_wrapping.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace lintara::smart {
namespace {

// Making a line break iterator loads its rules: one per thread, reused.
icu::BreakIterator &lineBreaks()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("zh", "TW"), status));
        if (U_FAILURE(status) || !made) throw std::runtime_error("no ICU line break iterator");
        return made;
    }();
    return *iterator;
}

// The places before which a line may start, as indices into `text`, rising.
std::vector<std::size_t> opportunities(std::u32string_view text)
{
    const icu::UnicodeString units = icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32 *>(text.data()), static_cast<int32_t>(text.size()));
    // ICU counts UTF-16 units: map them back to characters.
    std::vector<std::size_t> characterAt(static_cast<std::size_t>(units.length()) + 1, 0);
    std::size_t unit = 0;
    // For "a😀b" the units 0, 1 and 3 map to the characters 0, 1 and 2, and unit 4 to the end. The
    // second half of a surrogate pair keeps 0, as no break falls there.
    for (std::size_t at = 0; at < text.size(); ++at) {
        characterAt[unit] = at;
        unit += text[at] > 0xFFFF ? 2 : 1;
    }
    characterAt[unit] = text.size();

    icu::BreakIterator &breaks = lineBreaks();
    // The iterator is shared by all calls on this thread, so each call must set its text before
    // asking for breaks.
    breaks.setText(units);
    std::vector<std::size_t> found;
    for (int32_t at = breaks.following(0); at != icu::BreakIterator::DONE && at < units.length();
         at = breaks.next())
        found.push_back(characterAt[static_cast<std::size_t>(at)]);
    return found;
}

std::u32string_view withoutTrailingSpaces(std::u32string_view text)
{
    while (!text.empty() && text.back() == U' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<std::u32string> wrapAtLineBreakOpportunities(std::u32string_view text, int firstRoom, int room,
                                                         std::size_t keepWhole)
{
    const std::vector<std::size_t> breaks = opportunities(text);
    std::vector<std::u32string> pieces;
    std::size_t start = 0;
    int available = firstRoom;
    std::size_t next = 0; // the first opportunity after `start`
    while (columns(text.substr(start)) > available) {
        while (next < breaks.size() && breaks[next] <= start)
            ++next;
        // The last opportunity whose piece fits, else the first one there is.
        std::size_t chosen = 0;
        // Zero means that nothing is chosen yet, as every opportunity lies after the start. Spaces
        // at the break are not measured: in five columns "ab cd efgh" breaks after "ab cd ",
        // because "ab cd" fits. A piece that is too wide is taken only when no shorter one was
        // found.
        for (std::size_t candidate = next; candidate < breaks.size(); ++candidate) {
            const std::size_t at = breaks[candidate];
            if (at <= keepWhole) continue;
            const std::u32string_view piece = withoutTrailingSpaces(text.substr(start, at - start));
            if (piece.empty()) continue;
            if (columns(piece) > available && chosen != 0) break;
            chosen = at;
            if (columns(piece) > available) break;
        }
        // Without a usable opportunity the rest goes out whole, however wide.
        if (chosen == 0) break;
        pieces.emplace_back(withoutTrailingSpaces(text.substr(start, chosen - start)));
        start = chosen;
        available = room;
    }
    // The last piece keeps its trailing spaces, and even an empty text gives one piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace lintara::smart
