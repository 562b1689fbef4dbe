/*
 * Reads the test letters from disk as raw bytes and converts text to Big5 through iconv.
 */
#include "tests/support/test_files.h"

#include <iconv.h>

#include <fstream>
#include <sstream>

namespace lintara::testtext {

std::string fileContents(const std::string &path)
{
    // Binary mode keeps CR LF as it is on platforms that would translate line ends.
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string demoLetterFile() { return fileContents(LINTARA_DEMO_LETTER); }

std::string cleanedDemoLetterFile() { return fileContents(LINTARA_CLEANED_DEMO_LETTER); }

std::optional<std::string> big5Bytes(const std::string &utf8)
{
    const iconv_t converter = iconv_open("BIG5", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string input = utf8;
    // Big5 never takes more bytes than UTF-8 for the same character.
    std::string output(input.size(), '\0');
    char *in = input.data();
    char *out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) return std::nullopt;
    // iconv lowers `outLeft` by the bytes it writes, so the unused tail is cut off: "中文" has room
    // for 6 bytes, takes 4 and leaves 2.
    output.resize(output.size() - outLeft);
    return output;
}

} // namespace lintara::testtext
