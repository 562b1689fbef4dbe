#include "cli/filter.h"

#include "cli/text_codec.h"

#include "commands/pass_messages.h"

#include "cleaning/clean_letter.h"
#include "cleaning/line_breaks.h"
#include "cleaning/smart_join.h"
#include "cleaning/strip_pass.h"

namespace lintara::cli {
namespace {

std::string at(const TextPosition &position)
{
    return "第 " + std::to_string(position.line) + " 行第 " + std::to_string(position.column) + " 字";
}

std::string smartJoinReport(const SmartJoinCounts &joins)
{
    return "依行寬接回" + std::to_string(joins.width) + "行\n" + "依標點與引用層次接回" +
           std::to_string(joins.strongEvidence) + "行\n" + "依 format=flowed 軟換行接回" +
           std::to_string(joins.flowed) + "行\n" + joinMessage(joins.total()) + "\n";
}

} // namespace

std::variant<Filtered, FilterError> filterLetter(std::string input, const Options &options)
{
    // Smart joining reads punctuation and words: it gets a double-byte code
    // page's characters as Unicode wherever that gives the same bytes back.
    const auto codec =
        TextCodec::open(options.encoding, options.smart ? CharacterForm::Unicode : CharacterForm::Codes);
    if (!codec) return FilterError{"不支援的編碼: " + options.encoding};

    auto decoded = codec->decodeLetter(std::move(input));
    if (const auto *failure = std::get_if<ConversionFailure>(&decoded))
        return FilterError{at(failure->position) + "不是有效的 " + options.encoding + " 文字 (" +
                           failure->culprit + ")"};

    // The marker comes from the command line, which is UTF-8 (checked there).
    const std::string trimmedMarker = markerFromField(options.markerField);

    std::string text = std::get<std::string>(std::move(decoded));
    // A byte-order mark (as Windows editors write) tells the encoding of a
    // file; it is no character of the first line, so it hides no quote marker
    // and counts in no width. It is set aside and put back in front, so that
    // the file keeps its form. (The window leaves it out: its text goes to the
    // clipboard and into another letter, where a mark would be a stray
    // character.)
    const bool byteOrderMark = text.starts_with(kByteOrderMark);
    if (byteOrderMark) text.erase(0, kByteOrderMark.size());
    // Every character that shows as a line break in the window is one here too.
    makeSeparatorsCrLf(text);
    makeLineBreaksCrLf(text);

    // A marker in the letter's own terms: a double-byte code page's letter
    // is held as its own characters.
    const std::string marker = codec->markerInLetter(trimmedMarker);
    Filtered filtered;
    std::string cleanedText;
    if (options.smart) {
        SmartJoinResult joined = smartJoinInPlace(std::move(text), marker);
        if (options.report) filtered.report = smartJoinReport(joined.joins);
        cleanedText = std::move(joined.text);
    } else {
        CleanedLetter cleaned = cleanLetter(std::move(text), marker);
        if (options.report) {
            filtered.report = stripMessage(cleaned.strippingCycles, trimmedMarker) + "\n";
            for (const std::int64_t joins : cleaned.joinsPerPass.perPass())
                filtered.report += joinMessage(joins) + "\n";
        }
        cleanedText = std::move(cleaned.text);
    }

    std::string cleanText = options.crlf ? std::move(cleanedText) : crLfToLf(std::move(cleanedText));
    if (byteOrderMark) cleanText.insert(0, kByteOrderMark);
    auto encoded = codec->encodeLetter(std::move(cleanText));
    if (const auto *failure = std::get_if<ConversionFailure>(&encoded))
        return FilterError{"整理好的信" + at(failure->position) + "「" + failure->culprit + "」無法用 " +
                           options.encoding + " 表示"};
    filtered.output = std::get<std::string>(std::move(encoded));
    return filtered;
}

} // namespace lintara::cli
