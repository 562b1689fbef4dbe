#include "ui/program_messages.h"

#include <gtest/gtest.h>

namespace lintara::ui {
namespace {

TEST(ApplicationTitle, IsTheProgramNameWithTheRestInLowerCase)
{
    const struct {
        const char *path, *title;
    } cases[] = {
        {"/usr/bin/lintara", "lintara"}, // the first character stays as it is
        {"/opt/x/LINTARA.BIN", "Lintara"}, {"ABC.EXE", "Abc"}, {"/a.b/LiNtArA.tar.gz", "Lintara"}, {"x", "x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(applicationTitleFor(QString::fromUtf8(c.path)), QString::fromUtf8(c.title));
}

TEST(ErrorBoxText, AddsAFullStopUnlessTheMessageEndsInOneOrBelowIt)
{
    const struct {
        const char *message, *shown;
    } cases[] = {
        {"Out of memory", "Out of memory."},
        {"Done.", "Done."},
        {"Oops!", "Oops!"}, // '!' sorts before '.'
        {"Trailing ", "Trailing "},
        {"記憶體不足", "記憶體不足."}, // a double-byte character gets it too
        {"x/", "x/."},                 // '/' sorts after '.'
        {"", "."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

} // namespace
} // namespace lintara::ui
