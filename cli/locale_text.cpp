#include "cli/locale_text.h"

#include "cleaning/utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>

namespace lintara::cli {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

bool countsAsUtf8(std::string codeset)
{
    std::transform(codeset.begin(), codeset.end(), codeset.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (codeset == "UTF-8" || codeset == "UTF8" || codeset == "ANSI_X3.4-1968" || codeset == "ASCII" ||
        codeset == "US-ASCII")
        return true;
    const iconv_t probe = iconv_open("UTF-8", codeset.c_str());
    if (probe == kNoConverter) return true;
    iconv_close(probe);
    return false;
}

// Runs `text` through `converter`; at a character the other side lacks (or
// bytes that are none) calls `onBad` with the output so far, which says how
// many input bytes to skip, or 0 to give up.
template <typename OnBad>
bool convert(iconv_t converter, std::string_view text, std::string &output, OnBad onBad)
{
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char *in = const_cast<char *>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    for (;;) {
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool flushing = inLeft == 0;
        const std::size_t result = flushing ? iconv(converter, nullptr, nullptr, &out, &outLeft)
                                            : iconv(converter, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        output.append(buffer, out);
        if (result != static_cast<std::size_t>(-1)) {
            if (flushing) return true;
            continue;
        }
        if (error == E2BIG) continue;
        const std::size_t skip = std::min(onBad(output, static_cast<std::size_t>(in - text.data())), inLeft);
        if (skip == 0) return false;
        in += skip;
        inLeft -= skip;
    }
}

} // namespace

LocaleText::LocaleText(std::string codeset) : codeset_(std::move(codeset)), isUtf8_(countsAsUtf8(codeset_)) {}

LocaleText LocaleText::ofEnvironment()
{
    std::setlocale(LC_ALL, "");
    return LocaleText(nl_langinfo(CODESET));
}

std::optional<std::string> LocaleText::toUtf8(std::string_view text) const
{
    if (isUtf8_) return std::string(text);
    const iconv_t converter = iconv_open("UTF-8", codeset_.c_str());
    if (converter == kNoConverter) return std::string(text);
    std::string utf8;
    const bool whole =
        convert(converter, text, utf8, [](std::string &, std::size_t) { return std::size_t(0); });
    iconv_close(converter);
    if (!whole) return std::nullopt;
    return utf8;
}

std::string LocaleText::fromUtf8(std::string_view utf8) const
{
    if (isUtf8_) return std::string(utf8);
    const iconv_t converter = iconv_open(codeset_.c_str(), "UTF-8");
    if (converter == kNoConverter) return std::string(utf8);
    std::string text;
    convert(converter, utf8, text, [&](std::string &output, std::size_t at) {
        output += '?';
        return utf8::sequenceLength(static_cast<unsigned char>(utf8[at]));
    });
    iconv_close(converter);
    return text;
}

} // namespace lintara::cli
