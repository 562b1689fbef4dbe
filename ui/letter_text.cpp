#include "letter_text.h"

namespace lintara::ui {
namespace {

// Writes one code point as UTF-8 (a lone surrogate as the three bytes it
// would have) and returns the position after it.
char *putUtf8(char *out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

} // namespace

// Both conversions write through raw pointers into a buffer sized for the
// worst case: a large letter crosses twice per pass, so this is worth it.

std::string letterFromText(QStringView text)
{
    const qsizetype size = text.size();
    std::string letter(static_cast<std::size_t>(size) * 3 + 1, '\0'); // at most 3 bytes a unit
    char *out = letter.data();
    const char16_t *units = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            if (unit == u'\r' || unit == u'\n') {
                *out++ = '\r';
                *out++ = '\n';
                if (unit == u'\r' && i + 1 < size && units[i + 1] == u'\n') ++i;
            } else {
                *out++ = static_cast<char>(unit);
            }
        } else if (unit == 0x2029) { // paragraph separator: a block break
            *out++ = '\r';
            *out++ = '\n';
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            out = putUtf8(out, QChar::surrogateToUcs4(unit, units[i + 1]));
            ++i;
        } else {
            out = putUtf8(out, unit);
        }
    }
    letter.resize(static_cast<std::size_t>(out - letter.data()));
    return letter;
}

QString textFromLetter(std::string_view letter)
{
    QString text(static_cast<qsizetype>(letter.size()), Qt::Uninitialized); // at most a unit a byte
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *bytes = reinterpret_cast<const unsigned char *>(letter.data());
    const std::size_t size = letter.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            if (lead == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
                *out++ = u'\n';
                i += 2;
            } else {
                *out++ = lead;
                ++i;
            }
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t codePoint = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
        bool wellFormed = length > 1 && i + length <= size;
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                wellFormed = false;
            else
                codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        if (!wellFormed) {
            // The core only ever hands back what it was given, so this is
            // never reached; still, a stray byte must not take others with it.
            *out++ = QChar::ReplacementCharacter;
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            *out++ = QChar::highSurrogate(codePoint);
            *out++ = QChar::lowSurrogate(codePoint);
        } else {
            *out++ = static_cast<char16_t>(codePoint);
        }
        i += length;
    }
    text.truncate(out - reinterpret_cast<char16_t *>(text.data()));
    return text;
}

QString asPastedLines(QString text)
{
    for (QChar &c : text) {
        const char16_t unit = c.unicode();
        if (unit == 0x2028 || unit == 0xFDD0 || unit == 0xFDD1) c = u'\n';
    }
    return text;
}

} // namespace lintara::ui
