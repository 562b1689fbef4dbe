#include "letter_text.h"

namespace lintara::ui {
namespace {

void appendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Lone surrogates land here too, as the three bytes they would have.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string letterFromText(QStringView text)
{
    std::string letter;
    letter.reserve(static_cast<std::size_t>(text.size()) * 3 / 2 + 16);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            if (unit == u'\r' || unit == u'\n') {
                letter += "\r\n";
                if (unit == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
            } else {
                letter += static_cast<char>(unit);
            }
        } else if (unit == 0x2029) { // paragraph separator: a block break
            letter += "\r\n";
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(letter, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else {
            appendUtf8(letter, unit);
        }
    }
    return letter;
}

QString textFromLetter(std::string_view letter)
{
    QString text;
    text.reserve(static_cast<qsizetype>(letter.size()));
    const auto *bytes = reinterpret_cast<const unsigned char *>(letter.data());
    const std::size_t size = letter.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            if (lead == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
                text += u'\n';
                i += 2;
            } else {
                text += QChar(lead);
                ++i;
            }
            continue;
        }
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t codePoint = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
        bool wellFormed = length > 1 && i + length <= size;
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) wellFormed = false;
            else codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        if (!wellFormed) {
            // The core only ever hands back what it was given, so this is
            // never reached; still, a stray byte must not take others with it.
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            text += QChar(QChar::highSurrogate(codePoint));
            text += QChar(QChar::lowSurrogate(codePoint));
        } else {
            text += QChar(static_cast<char16_t>(codePoint));
        }
        i += length;
    }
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
