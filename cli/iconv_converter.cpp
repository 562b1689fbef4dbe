/*
 * Puts iconv's C interface, with its moving pointers and errno, behind an owning object that
 * appends to strings and reports where it stopped. Both convert and finish go through pump, which
 * grows the output; convertText chains restart, convert and finish for a whole text. The
 * descriptor's shift state carries over between convert calls, so a caller that converts piece by
 * piece has to call finish itself.
 */
#include "cli/iconv_converter.h"

#include <cerrno>
#include <utility>

namespace lintara::cli {
namespace {

// iconv_open returns this on failure, so no open descriptor equals it and it can also mark a
// converter that was moved from.
const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

} // namespace

std::string upperCaseName(std::string_view name)
{
    std::string upper(name);
    for (char &c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool namesUtf8(std::string_view name)
{
    const std::string upper = upperCaseName(name);
    return upper == "UTF-8" || upper == "UTF8";
}

std::optional<IconvConverter> IconvConverter::open(const std::string &to, const std::string &from)
{
    const iconv_t descriptor = iconv_open(to.c_str(), from.c_str());
    if (descriptor == kNoDescriptor) return std::nullopt;
    return IconvConverter(descriptor);
}

IconvConverter::IconvConverter(IconvConverter &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, kNoDescriptor))
{
}

IconvConverter &IconvConverter::operator=(IconvConverter &&other) noexcept
{
    // Without this test, moving onto itself would close the descriptor and then keep the closed
    // value.
    if (this != &other) {
        if (descriptor_ != kNoDescriptor) iconv_close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, kNoDescriptor);
    }
    return *this;
}

IconvConverter::~IconvConverter()
{
    if (descriptor_ != kNoDescriptor) iconv_close(descriptor_);
}

std::optional<IconvConverter::Stopped> IconvConverter::convert(std::string_view input, std::string &output)
{
    // iconv would take an empty input without bytes for the end of the text.
    if (input.empty()) return std::nullopt;
    char *in = const_cast<char *>(input.data());
    std::size_t inLeft = input.size();
    const int error = pump(&in, &inLeft, output);
    if (error == 0) return std::nullopt;
    // pump has moved `in` to the first byte not converted, so the difference is the offset: "ab"
    // and then a bad byte gives 2.
    return Stopped{static_cast<std::size_t>(in - input.data()),
                   error == EINVAL ? Stop::Incomplete : Stop::InvalidSequence};
}

bool IconvConverter::finish(std::string &output) { return pump(nullptr, nullptr, output) == 0; }

void IconvConverter::restart() { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

IconvConverter::Converted IconvConverter::convertText(std::string_view input)
{
    restart();
    Converted converted;
    converted.stopped = convert(input, converted.output);
    // A last call without input lets a stateful encoding close its shift state.
    if (!converted.stopped && !finish(converted.output))
        converted.stopped = Stopped{input.size(), Stop::InvalidSequence};
    return converted;
}

int IconvConverter::pump(char **in, std::size_t *inLeft, std::string &output)
{
    std::size_t written = output.size();
    // Room for half as much again as the input (Big5 to UTF-8), and for a
    // shift sequence; more when that fills.
    const std::size_t inputSize = inLeft != nullptr ? *inLeft : 0;
    // For 10 input bytes this adds 10 + 5 + 8 = 23 bytes; without input it still adds 8, so
    // doubling has something to grow from.
    output.resize(written + inputSize + inputSize / 2 + 8);
    for (;;) {
        // Taken anew each round, because resize may have moved the buffer.
        char *out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        // errno means something only after a failure; a success may leave an old value in it.
        const int error = iconv(descriptor_, in, inLeft, &out, &outLeft) == kFailed ? errno : 0;
        // Even with E2BIG, iconv has written a part and moved `in` past it, so the next round goes
        // on from there.
        written = output.size() - outLeft;
        if (error != E2BIG) {
            output.resize(written);
            return error;
        }
        output.resize(output.size() * 2);
    }
}

} // namespace lintara::cli
