#pragma once

#include <cstddef>
#include <cstdint>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>

namespace lintara::cli {

// An encoding's name as iconv takes it, in any case, made upper case to be
// compared ("big5" is "BIG5"). Only ASCII letters change: the names are
// ASCII, and a locale's own upper case (a Turkish dotted I) would miss them.
std::string upperCaseName(std::string_view name);

// Whether `name` is UTF-8's own name, in any case: "UTF-8" or "UTF8".
bool namesUtf8(std::string_view name);

// One iconv conversion from one encoding to another, closed when it goes,
// also when an exception passes through. A conversion has a state (the
// shift state of stateful encodings) that runs on from call to call.
class IconvConverter {
public:
    // Nothing when iconv knows no conversion between the two.
    static std::optional<IconvConverter> open(const std::string &to, const std::string &from);

    IconvConverter(IconvConverter &&other) noexcept;
    IconvConverter &operator=(IconvConverter &&other) noexcept;
    IconvConverter(const IconvConverter &) = delete;
    IconvConverter &operator=(const IconvConverter &) = delete;
    ~IconvConverter();

    enum class Stop : std::uint8_t {
        // Bytes that are no character of the input encoding, or a character
        // the output encoding lacks.
        InvalidSequence,
        // The input ends inside a character.
        Incomplete,
    };
    struct Stopped {
        std::size_t inputOffset; // of what could not be converted
        Stop why;
    };

    // Converts `input` from the state the last call left, appending to
    // `output`. At the first sequence it cannot convert it stops before it,
    // with everything up to there in `output`.
    std::optional<Stopped> convert(std::string_view input, std::string &output);

    // Ends a text: appends what takes a stateful encoding back to its
    // initial state. False when that cannot be written.
    bool finish(std::string &output);

    // Back to the initial state, for a new text.
    void restart();

    struct Converted {
        std::string output; // all of it, or up to where it stopped
        std::optional<Stopped> stopped;
    };
    // A whole text, from the initial state to the end of it.
    Converted convertText(std::string_view input);

private:
    explicit IconvConverter(iconv_t descriptor) : descriptor_(descriptor) {}
    // Calls iconv until it has taken what it can of the input (none: the
    // closing shift sequence), growing `output` as it fills. Returns the
    // errno that stopped it, or 0.
    int pump(char **in, std::size_t *inLeft, std::string &output);

    iconv_t descriptor_;
};

} // namespace lintara::cli
