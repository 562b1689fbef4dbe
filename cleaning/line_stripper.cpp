#include "cleaning/line_stripper.h"

#include "cleaning/utf8.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace lintara {
namespace {

constexpr auto npos = std::string_view::npos;

// Bytes that are no well-formed character are kept as themselves, marked
// with this bit, so that decoding and encoding never lose one.
constexpr char32_t kRawByte = 0x80000000;

void decodeCharacters(std::string_view text, std::vector<char32_t> &codes)
{
    codes.clear();
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(bytes + at, text.size() - at, code);
        codes.push_back(length > 0 ? code : kRawByte | bytes[at]);
        at += length > 0 ? length : 1;
    }
}

std::size_t encodeCharacter(char32_t code, char *out)
{
    if ((code & kRawByte) == 0) return utf8::encode(code, out);
    out[0] = static_cast<char>(code & 0xFF);
    return 1;
}

bool startsCycle(std::string_view line, std::string_view marker)
{
    return !line.empty() && (line.front() == ' ' || (!marker.empty() && line.starts_with(marker)));
}

// The one-character marker as bytes: a single byte (the usual ">"), or the
// bytes of one Chinese or other non-ASCII character.
struct ByteMarker {
    char byte;
    std::size_t size() const { return 1; }
    bool at(std::string_view line, std::size_t i) const { return line[i] == byte; }
    std::size_t find(std::string_view line, std::size_t from) const { return line.find(byte, from); }
};
struct SequenceMarker {
    std::string_view bytes;
    std::size_t size() const { return bytes.size(); }
    bool at(std::string_view line, std::size_t i) const { return line.compare(i, bytes.size(), bytes) == 0; }
    std::size_t find(std::string_view line, std::size_t from) const { return line.find(bytes, from); }
};

template <typename Marker>
std::size_t stripOneCharacter(std::string_view line, const Marker &marker, char *out, std::int64_t &cycles)
{
    // Each cycle removes the first remaining marker and the first remaining
    // space, so what has gone is always every marker before `markerCut`,
    // every space before `spaceCut`, and whatever lies before `head`, the
    // first character still there. A cycle runs while that character is a
    // marker or a space. The cuts are found lazily: when the head itself is
    // the character to remove no search is needed, so the usual "> > text"
    // costs no scan of the rest of the line.
    const std::size_t size = line.size();
    std::size_t head = 0;
    std::size_t markerCut = 0;
    std::size_t spaceCut = 0;
    const auto markerAt = [&](std::size_t at) { return marker.at(line, at); };
    const auto cutAfterNext = [size](std::size_t found, std::size_t width) {
        return found == npos ? size : found + width;
    };
    for (;;) {
        while (head < size) {
            if (line[head] == ' ' && head < spaceCut)
                ++head;
            else if (head < markerCut && markerAt(head))
                head += marker.size();
            else
                break;
        }
        if (head >= size) break;
        if (line[head] == ' ') {
            markerCut = cutAfterNext(marker.find(line, markerCut), marker.size());
            spaceCut = head + 1;
        } else if (markerAt(head)) {
            markerCut = head + marker.size();
            spaceCut = cutAfterNext(line.find(' ', spaceCut), 1);
        } else {
            break;
        }
        ++cycles;
    }

    // Copy what remains after `head`, leaving out the removed markers and
    // spaces that lie further on.
    const auto removedSpaceFrom = [&](std::size_t from) {
        const std::size_t at = from < spaceCut ? line.find(' ', from) : npos;
        return at < spaceCut ? at : npos;
    };
    const auto removedMarkerFrom = [&](std::size_t from) {
        const std::size_t at = from < markerCut ? marker.find(line, from) : npos;
        return at < markerCut ? at : npos;
    };
    std::size_t written = 0;
    std::size_t at = head;
    std::size_t space = removedSpaceFrom(at);
    std::size_t mark = removedMarkerFrom(at);
    while (at < size) {
        const std::size_t removed = std::min(space, mark);
        const std::size_t keepEnd = removed == npos ? size : removed;
        std::memmove(out + written, line.data() + at, keepEnd - at);
        written += keepEnd - at;
        if (removed == npos) break;
        if (removed == space) {
            at = removed + 1;
            space = removedSpaceFrom(at);
        } else {
            at = removed + marker.size();
            mark = removedMarkerFrom(at);
        }
    }
    return written;
}

} // namespace

LineStripper::LineStripper(std::string_view marker) : marker_(marker)
{
    decodeCharacters(marker_, markerCodes_);
    // The prefix function: for each prefix of the marker, the length of its
    // longest proper prefix that is also its suffix.
    markerPrefix_.assign(markerCodes_.size(), 0);
    for (std::uint32_t i = 1, matched = 0; i < markerCodes_.size(); ++i) {
        while (matched > 0 && markerCodes_[i] != markerCodes_[matched])
            matched = markerPrefix_[matched - 1];
        if (markerCodes_[i] == markerCodes_[matched]) ++matched;
        markerPrefix_[i] = matched;
    }
}

std::size_t LineStripper::strip(std::string_view line, char *out, std::int64_t &cycles)
{
    if (!startsCycle(line, marker_)) {
        if (out != line.data()) std::memmove(out, line.data(), line.size());
        return line.size();
    }
    if (markerCodes_.empty()) return stripLeadingSpaces(line, out, cycles);
    if (marker_.size() == 1) return stripOneCharacter(line, ByteMarker{marker_[0]}, out, cycles);
    if (markerCodes_.size() == 1) return stripOneCharacter(line, SequenceMarker{marker_}, out, cycles);
    return stripLongMarker(line, out, cycles);
}

std::size_t LineStripper::stripLeadingSpaces(std::string_view line, char *out, std::int64_t &cycles) const
{
    // An empty marker is never found, so each cycle only removes the first
    // space, which is the leading one.
    std::size_t head = 0;
    while (head < line.size() && line[head] == ' ')
        ++head;
    cycles += static_cast<std::int64_t>(head);
    std::memmove(out, line.data() + head, line.size() - head);
    return line.size() - head;
}

std::size_t LineStripper::stripLongMarker(std::string_view line, char *out, std::int64_t &cycles)
{
    // A marker of several characters can be made by a removal: taking a
    // character out joins its neighbours, and an occurrence may then start up
    // to (marker length - 1) characters before the gap. The line is held as a
    // linked list of its characters, with a search frontier before which no
    // occurrence starts; each removal moves the frontier back just far enough,
    // and the search goes on from there with the marker's prefix function, so
    // no character is compared twice in one search. A cycle costs in the
    // order of the marker's length plus how far the frontier moves.
    decodeCharacters(line, codes_);
    if (codes_.size() >= kNoCharacter) throw std::length_error("a line of more than four billion characters");
    const auto count = static_cast<std::uint32_t>(codes_.size());
    const std::uint32_t end = count;
    next_.resize(count);
    previous_.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        next_[i] = i + 1;
        previous_[i] = i == 0 ? kNoCharacter : i - 1;
    }

    const auto markerLength = static_cast<std::uint32_t>(markerCodes_.size());
    std::uint32_t head = 0;
    std::uint32_t frontier = 0;
    // Spaces go in line order (the marker never starts with one), so every
    // space before spaceCursor has gone and every one after it is still there.
    std::uint32_t spaceCursor = 0;

    const auto isSpace = [&](std::uint32_t i) { return codes_[i] == U' '; };
    const auto occurrenceAt = [&](std::uint32_t i) {
        for (std::uint32_t k = 0; k < markerLength; ++k, i = next_[i])
            if (i == end || codes_[i] != markerCodes_[k]) return false;
        return true;
    };
    // The first occurrence starting at or after `from`.
    const auto findFrom = [&](std::uint32_t from) {
        std::uint32_t matched = 0;
        for (std::uint32_t i = from; i != end; i = next_[i]) {
            while (matched > 0 && codes_[i] != markerCodes_[matched])
                matched = markerPrefix_[matched - 1];
            if (codes_[i] == markerCodes_[matched]) ++matched;
            if (matched == markerLength) {
                for (std::uint32_t k = 1; k < markerLength; ++k)
                    i = previous_[i];
                return i;
            }
        }
        return end;
    };
    const auto firstSpace = [&] {
        while (spaceCursor < count && !isSpace(spaceCursor))
            ++spaceCursor;
        return spaceCursor;
    };
    const auto unlink = [&](std::uint32_t i) {
        if (previous_[i] != kNoCharacter) next_[previous_[i]] = next_[i];
        if (next_[i] != end) previous_[next_[i]] = previous_[i];
        if (head == i) head = next_[i];
        if (frontier == i) frontier = next_[i];
    };
    // Where an occurrence made by removing character i could start.
    const auto rewindBefore = [&](std::uint32_t i) {
        std::uint32_t at = i;
        for (std::uint32_t k = 1; k < markerLength && previous_[at] != kNoCharacter; ++k)
            at = previous_[at];
        return at;
    };

    while (head != end) {
        if (isSpace(head)) {
            const std::uint32_t found = findFrom(std::max(frontier, head));
            frontier = found;
            if (found != end) {
                const std::uint32_t rewound = rewindBefore(found);
                unlink(found);
                frontier = std::min(frontier, rewound);
            }
            spaceCursor = head + 1; // the head is the first space left
            unlink(head);
        } else if (occurrenceAt(head)) {
            unlink(head);
            const std::uint32_t space = firstSpace();
            if (space != count) {
                const std::uint32_t rewound = rewindBefore(space);
                spaceCursor = space + 1;
                unlink(space);
                frontier = std::min(frontier, rewound == space ? next_[space] : rewound);
            }
        } else {
            break;
        }
        frontier = std::max(frontier, head);
        ++cycles;
    }

    std::size_t written = 0;
    for (std::uint32_t i = head; i != end; i = next_[i])
        written += encodeCharacter(codes_[i], out + written);
    return written;
}

} // namespace lintara
