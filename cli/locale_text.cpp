/*
 * Carries text between the locale's character set and UTF-8. The constructor settles whether the
 * set counts as UTF-8; if so, both directions copy the text unchanged, otherwise each call opens a
 * converter of its own. Text coming in is refused as a whole when it does not convert, while text
 * going out always yields something.
 */
#include "cli/locale_text.h"

#include "cli/iconv_converter.h"

#include "cleaning/utf8.h"

#include <algorithm>
#include <clocale>
#include <langinfo.h>

namespace lintara::cli {
namespace {

bool countsAsUtf8(const std::string &codeset)
{
    const std::string name = upperCaseName(codeset);
    if (namesUtf8(name) || name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII") return true;
    return !IconvConverter::open("UTF-8", codeset);
}

} // namespace

LocaleText::LocaleText(std::string codeset) : codeset_(std::move(codeset)), isUtf8_(countsAsUtf8(codeset_)) {}

LocaleText LocaleText::ofEnvironment()
{
    // Programs start in the C locale, so without this call nl_langinfo would report that locale's
    // set.
    std::setlocale(LC_ALL, "");
    return LocaleText(nl_langinfo(CODESET));
}

std::optional<std::string> LocaleText::toUtf8(std::string_view text) const
{
    if (isUtf8_) return std::string(text);
    auto converter = IconvConverter::open("UTF-8", codeset_);
    if (!converter) return std::string(text);
    IconvConverter::Converted utf8 = converter->convertText(text);
    if (utf8.stopped) return std::nullopt;
    return std::move(utf8.output);
}

std::string LocaleText::fromUtf8(std::string_view utf8) const
{
    if (isUtf8_) return std::string(utf8);
    auto converter = IconvConverter::open(codeset_, "UTF-8");
    if (!converter) return std::string(utf8);
    std::string text;
    // A character the locale's set lacks (or bytes that are none) becomes
    // "?"; the conversion goes on after it in the state it had.
    std::size_t done = 0;
    while (const auto stopped = converter->convert(utf8.substr(done), text)) {
        done += stopped->inputOffset;
        text += '?';
        // Skips the whole character, so "a林b" becomes "a?b" where 林 is lacking. The cap keeps
        // `done` within the text, as substr throws beyond its end.
        done += std::min(utf8::sequenceLength(static_cast<unsigned char>(utf8[done])), utf8.size() - done);
    }
    converter->finish(text);
    return text;
}

} // namespace lintara::cli
