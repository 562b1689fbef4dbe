#include "cli/locale_text.h"

#include <gtest/gtest.h>

namespace lintara::cli {
namespace {

TEST(LocaleText, Big5TerminalsGetBig5)
{
    const LocaleText big5("BIG5");
    // ＞ is A1 D6 in Big5; the marker typed in such a terminal arrives so.
    EXPECT_EQ(big5.toUtf8("\xA1\xD6"), "＞");
    EXPECT_EQ(big5.toUtf8("-m"), "-m");
    EXPECT_EQ(big5.toUtf8("\xA1"), std::nullopt);     // cut short
    EXPECT_EQ(big5.toUtf8("\xFF\xFF"), std::nullopt); // no Big5 at all
    EXPECT_EQ(big5.toUtf8("＞"), std::nullopt);       // UTF-8 is not Big5
    EXPECT_EQ(big5.fromUtf8("第 2 行"), "\xB2\xC4 2 \xA6\xE6");
    // What Big5 lacks becomes a question mark; the rest of the message stays.
    EXPECT_EQ(big5.fromUtf8("吃了 '😀' 與 'é'"), "\xA6\x59\xA4\x46 '?' \xBBP '?'");
}

TEST(LocaleText, UnicodeAndTheCLocaleMeanUtf8)
{
    for (const char *codeset : {"UTF-8", "utf8", "ANSI_X3.4-1968", "NO-SUCH-CODESET"}) {
        const LocaleText locale(codeset);
        EXPECT_EQ(locale.toUtf8("＞"), "＞") << codeset;
        EXPECT_EQ(locale.fromUtf8("記憶體不足"), "記憶體不足") << codeset;
    }
}

} // namespace
} // namespace lintara::cli
