/*
 * Checks the conversion between Qt text and a letter's UTF-8 bytes, in which a line break is CR
 * LF. Each row is compared with its exact bytes. The first test also converts them back; the
 * second sends the text through asPastedLines beforehand, which makes breaks of further
 * separators.
 */
#include "ui/letter_text.h"

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

TEST(LetterText, EveryCharacterCrossesUnchanged)
{
    // Strict UTF-8 has no form for a lone surrogate. Here U+D800 becomes the three bytes ED A0 80
    // and must come back as the same code unit.
    const struct {
        const char *what;
        QString text;
        std::string letter;
    } cases[] = {
        {"block breaks", QStringLiteral("a\u2029b\u2029"), "a\r\nb\r\n"},
        {"LF from the clipboard", QStringLiteral("a\nb"), "a\r\nb"},
        {"CR LF and a lone CR from the clipboard", QStringLiteral("a\r\nb\rc\r"), "a\r\nb\r\nc\r\n"},
        {"Chinese and a full-width space", QStringLiteral("中\u3000文"), "中\u3000文"},
        {"no-break space and line separator", QStringLiteral("a\u00A0b\u2028c"), "a\u00A0b\u2028c"},
        {"outside the basic plane", QStringLiteral("😀>"), "😀>"},
        {"NUL", QString(QChar(0)) + u'x', std::string("\0x", 2)},
        {"a lone high surrogate", QString(QChar(0xD800)) + u'x', "\xED\xA0\x80x"},
        {"a lone low surrogate at the end", u'x' + QString(QChar(0xDC01)), "x\xED\xB0\x81"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(letterFromText(c.text), c.letter) << c.what;
        const QString back = textFromLetter(c.letter);
        QString expected = c.text;
        // CR LF goes first: replacing the lone CR before it would make "a\n\nb" of "a\r\nb", one
        // break too many.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        expected.replace(QChar(0x2029), u'\n');
        EXPECT_EQ(back, expected) << c.what;
    }
}

TEST(LetterText, PastedSeparatorsBreakLinesAndALeadingByteOrderMarkGoes)
{
    // Written as a bare LF, U+2028 would merge with a CR before it, and as a bare CR with an LF
    // after it; the third row expects four breaks.
    const struct {
        const char *what;
        QString pasted;
        std::string letter;
    } cases[] = {
        {"line separator", QStringLiteral("a\u2028b"), "a\r\nb"},
        {"frame marks", QStringLiteral("\uFDD0a\uFDD1b"), "\r\na\r\nb"},
        {"each a break of its own beside CR and LF", QStringLiteral("a\r\u2028b\u2028\nc"),
         "a\r\n\r\nb\r\n\r\nc"},
        {"a byte-order mark at the start", QStringLiteral("\uFEFF> a"), "> a"},
        {"one further on is a character", QStringLiteral("a\uFEFFb\n\uFEFF"), "a\uFEFFb\r\n\uFEFF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(letterFromText(asPastedLines(c.pasted)), c.letter) << c.what;
}

} // namespace
} // namespace lintara::ui
