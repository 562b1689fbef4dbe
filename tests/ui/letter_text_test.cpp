#include "letter_text.h"

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

TEST(LetterText, EveryCharacterCrossesUnchanged)
{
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
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        expected.replace(QChar(0x2029), u'\n');
        EXPECT_EQ(back, expected) << c.what;
    }
}

} // namespace
} // namespace lintara::ui
