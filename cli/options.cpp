/*
 * Turns the command line into Options, or into a message about the first thing found wrong, and
 * supplies the help and version texts. Arguments are read from left to right over the defaults, so
 * a later value replaces an earlier one. The marker and the encoding are checked after the loop,
 * on their final values; the codec opened for that is only a test and is dropped at once.
 */
#include "cli/options.h"

#include "cli/text_codec.h"

#include "lintara_version.h"

#include "cleaning/utf8.h"

#include <tuple>

namespace lintara::cli {

std::variant<Options, std::string> parseOptions(const std::vector<std::string> &arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Stays bound to the option's own name even after `i` moves on to its value.
        const std::string &argument = arguments[i];
        // Options that take a value accept "--name value" and "--name=value".
        const auto value = [&](const std::string &longName, const std::string &shortName,
                               std::string &target) -> std::variant<bool, std::string> {
            // An option without a short form passes an empty one; without the emptiness test, an
            // empty argument would be taken for --encoding.
            if (argument == longName || (!shortName.empty() && argument == shortName)) {
                if (i + 1 >= arguments.size()) return "選項 " + argument + " 需要一個值";
                // The next argument is taken whatever it looks like: "--marker --crlf" makes
                // "--crlf" the marker. Moving `i` keeps the loop from reading the value as an
                // option.
                target = arguments[++i];
                return true;
            }
            // A search limited to position 0 is a prefix test. Only the first "=" separates, so
            // "--marker=a=b" gives "a=b"; the short form has no such spelling, and "-m=x" ends up
            // as an unknown argument.
            if (argument.rfind(longName + "=", 0) == 0) {
                target = argument.substr(longName.size() + 1);
                return true;
            }
            return false;
        };
        bool matched = false;
        for (const auto &[longName, shortName, target] :
             {std::tuple<std::string, std::string, std::string *>{"--marker", "-m", &options.markerField},
              std::tuple<std::string, std::string, std::string *>{"--encoding", "", &options.encoding}}) {
            const auto result = value(longName, shortName, *target);
            // The result holds either a message or a bool, so the message has to be ruled out
            // before the bool is read.
            if (const auto *error = std::get_if<std::string>(&result)) return *error;
            if (std::get<bool>(result)) {
                matched = true;
                break;
            }
        }
        // An argument already used as an option with a value must not reach the chain below, which
        // would reject it as unknown.
        if (matched) continue;
        if (argument == "--crlf")
            options.crlf = true;
        else if (argument == "--report")
            options.report = true;
        else if (argument == "--smart")
            options.smart = true;
        else if (argument == "-h" || argument == "--help")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else
            return "不認得的參數: " + argument;
    }
    // Command-line text is UTF-8 here, whatever encoding the letter is in.
    if (utf8::firstInvalidByte(options.markerField)) return "想去掉的字元不是有效的 UTF-8 文字";
    // The codec converts strictly: iconv's "//IGNORE" or "//TRANSLIT" would
    // drop or replace characters, and an empty name means the locale's.
    if (options.encoding.empty() || options.encoding.find('/') != std::string::npos ||
        !TextCodec::open(options.encoding))
        return "不支援的編碼: " + options.encoding;
    return options;
}

std::string helpText()
{
    // The defaults named in this text, ">" and UTF-8, are set in Options, so the two have to
    // change together.
    return "用法: lintara-clean [選項] < 原信 > 整理好的信\n"
           "\n"
           "從標準輸入讀進一封被回覆或轉寄多次的信，去掉行首的引用符號(\">\"與空白)，\n"
           "把被斷到下一行的短句接回前一行，直到沒有可以再接的行，再寫到標準輸出。\n"
           "預設和 Lintara 視窗裡的「全自動」做的事一樣。\n"
           "\n"
           "選項:\n"
           "  -m, --marker 字元   想去掉的字元(預設 \">\"，前後的空白不算)\n"
           "      --smart         智慧段落整理: 找出每一層引用被重新斷行的寬度，\n"
           "                      只接回郵件程式斷開的行\n"
           "      --encoding 編碼 輸入與輸出的編碼(預設 UTF-8，例如 BIG5、CP950)\n"
           "      --crlf          輸出用 CR LF 換行(預設 LF)\n"
           "      --report        在標準錯誤輸出印出吃掉的次數與每次段落整理的行數\n"
           "                      (加上 --smart 時印出各種接行的行數)\n"
           "  -h, --help          顯示這段說明\n"
           "      --version       顯示版本\n"
           "\n"
           "兩種整理方式:\n"
           "  預設的整理和視窗的按鈕一模一樣: 去掉引用符號，把 12 個位元組以內的短行\n"
           "  接到前一行。結果可以預期，但也會把「謝謝」、署名、詩句這類本來就短的行\n"
           "  黏上去，比 12 個位元組長的斷尾則接不回來。\n"
           "  --smart 把信還原成寫信的人當初打的樣子: 短的真行留著，長的斷尾也接回。\n"
           "  例如\n"
           "    > > 下週一起圖書館的開放時間延長到晚上十點，週末則維持原來的時間，請\n"
           "    > > 大家多加利用。\n"
           "    > > 謝謝！\n"
           "    > > 館員 小林\n"
           "  用 --smart 整理後是\n"
           "    下週一起圖書館的開放時間延長到晚上十點，週末則維持原來的時間，請大家多加利用。\n"
           "    謝謝！\n"
           "    館員 小林\n"
           "  預設的整理則得到\n"
           "    下週一起圖書館的開放時間延長到晚上十點，週末則維持原來的時間，請\n"
           "    大家多加利用。謝謝！館員 小林\n"
           "  要和視窗按鈕完全相同的結果時用預設的整理，要還原原來的行時用 --smart。\n"
           "\n"
           "輸入裡的 CR LF、單獨的 CR 或 LF 都當作換行，U+2028、U+2029、U+FDD0、U+FDD1\n"
           "也各算一個換行(和視窗的文字區分行的方式一樣)。輸入有不合編碼的位元組，\n"
           "或輸出編碼無法表示某個字時，會指出第幾行第幾字，結束狀態為 1，\n"
           "標準輸出不寫任何東西。\n";
}

// The line break belongs to the text, as the caller adds none when writing it out.
std::string versionText() { return std::string("lintara-clean ") + kVersion + "\n"; }

} // namespace lintara::cli
