#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lintara::cli {

// The text lintara-clean shares with the terminal: the command line coming
// in, the messages and the help going out. It is in the character set of the
// user's locale (LC_ALL, LC_CTYPE, LANG: a UTF-8 locale, zh_TW.Big5, ...),
// while the program works in UTF-8. The C locale's character set, ASCII, can
// show no Chinese message, and what a terminal sends there is UTF-8 these
// days, so the C locale counts as UTF-8.
class LocaleText {
public:
    // For the character set iconv knows as `codeset`; one iconv does not know
    // counts as UTF-8.
    explicit LocaleText(std::string codeset);

    // For the locale the environment sets; sets the program's locale to it.
    static LocaleText ofEnvironment();

    const std::string &codeset() const { return codeset_; }

    // Command-line text as UTF-8; nothing when it is not valid in the locale's
    // character set.
    std::optional<std::string> toUtf8(std::string_view text) const;

    // A message for the terminal: every character the locale's character set
    // lacks becomes "?".
    std::string fromUtf8(std::string_view utf8) const;

private:
    std::string codeset_;
    bool isUtf8_;
};

} // namespace lintara::cli
