#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lintara {

// Finds the CR LF pairs of a text one after another, as findLineBreak does
// from each line's start. A run of blank or one-character lines puts a
// line break every two or three bytes, where a library search per line costs
// more than the line; so the next eight bytes are looked at together first,
// and only past them is the search left to memchr.
class LineBreakScanner {
public:
    static constexpr std::size_t none = std::string_view::npos;

    explicit LineBreakScanner(std::string_view text) : text_(text) {}

    // Goes on from `at`, the start of a line.
    void seek(std::size_t at)
    {
        next_ = at;
        lineFeeds_ = 0;
    }

    // The offset of the next CR LF's CR, or none.
    std::size_t next()
    {
        for (;;) {
            while (lineFeeds_ == 0) {
                if (next_ >= text_.size()) return none;
                loadBlock(next_);
                if (lineFeeds_ != 0) break;
                const void *found = next_ < text_.size()
                                        ? std::memchr(text_.data() + next_, '\n', text_.size() - next_)
                                        : nullptr;
                if (found == nullptr) {
                    next_ = text_.size();
                    return none;
                }
                next_ = static_cast<std::size_t>(static_cast<const char *>(found) - text_.data());
            }
            const std::size_t lineFeed = block_ + static_cast<std::size_t>(std::countr_zero(lineFeeds_)) / 8;
            lineFeeds_ &= lineFeeds_ - 1;
            if (lineFeed > 0 && text_[lineFeed - 1] == '\r') return lineFeed - 1;
        }
    }

private:
    // Marks the LF bytes of the (up to) eight bytes at `at`, one high bit per
    // byte, and moves on past them.
    void loadBlock(std::size_t at)
    {
        const std::size_t length = text_.size() - at < 8 ? text_.size() - at : 8;
        block_ = at;
        next_ = at + length;
        if constexpr (std::endian::native == std::endian::little) {
            std::uint64_t word = 0; // bytes past the end stay 0, never an LF
            std::memcpy(&word, text_.data() + at, length);
            constexpr std::uint64_t ones = 0x0101010101010101ULL;
            constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
            const std::uint64_t x = word ^ (ones * '\n'); // a 0 byte where an LF was
            // High bit set exactly in the bytes of x that are 0 (no borrow
            // crosses bytes, so no byte is marked by its neighbour).
            lineFeeds_ = ~(((x & low7) + low7) | x) & ~low7;
        } else {
            lineFeeds_ = 0;
            for (std::size_t i = 0; i < length; ++i)
                if (text_[at + i] == '\n') lineFeeds_ |= std::uint64_t{0x80} << (8 * i);
        }
    }

    std::string_view text_;
    std::size_t next_ = 0;        // where the next block starts
    std::size_t block_ = 0;       // where the loaded block starts
    std::uint64_t lineFeeds_ = 0; // its LFs not yet looked at
};

} // namespace lintara
