#include "ui/letter_text.h"

#include "cleaning/utf8.h"

namespace lintara::ui {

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
            out += utf8::encode(QChar::surrogateToUcs4(unit, units[i + 1]), out);
            ++i;
        } else {
            out += utf8::encode(unit, out); // a lone surrogate as its own three bytes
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
        char32_t codePoint = 0;
        const std::size_t length = utf8::decode(bytes + i, size - i, codePoint);
        if (length == 0) {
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
    if (text.startsWith(QChar::ByteOrderMark)) text.remove(0, 1);
    for (QChar &c : text) {
        const char16_t unit = c.unicode();
        // A paragraph separator, not an LF: an LF would make one break with a
        // CR before it, and each of these is a break of its own.
        if (unit == 0x2028 || unit == 0xFDD0 || unit == 0xFDD1) c = QChar::ParagraphSeparator;
    }
    return text;
}

} // namespace lintara::ui
