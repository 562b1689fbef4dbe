#include "line_stripper.h"

#include "utf8.h"

#include <algorithm>
#include <cstring>

namespace lintara {
namespace {

constexpr auto npos = std::string_view::npos;

void splitCharacters(std::string_view text, std::vector<std::string_view> &characters)
{
    characters.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length =
            std::min(utf8::sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
}

bool startsCycle(std::string_view line, std::string_view marker)
{
    return !line.empty() && (line.front() == ' ' || (!marker.empty() && line.starts_with(marker)));
}

} // namespace

LineStripper::LineStripper(std::string_view marker) : marker_(marker)
{
    splitCharacters(marker_, markerCharacters_);
}

std::size_t LineStripper::strip(std::string_view line, char *out, std::int64_t &cycles)
{
    if (!startsCycle(line, marker_)) {
        if (out != line.data()) std::memmove(out, line.data(), line.size());
        return line.size();
    }
    if (markerCharacters_.empty()) return stripLeadingSpaces(line, out, cycles);
    if (markerCharacters_.size() == 1) return stripOneCharacterMarker(line, out, cycles);
    return stripLongMarker(line, out, cycles);
}

std::size_t LineStripper::stripLeadingSpaces(std::string_view line, char *out, std::int64_t &cycles) const
{
    // An empty marker is never found, so each cycle only removes the first
    // space, which is the leading one.
    std::size_t head = 0;
    while (head < line.size() && line[head] == ' ') ++head;
    cycles += static_cast<std::int64_t>(head);
    std::memmove(out, line.data() + head, line.size() - head);
    return line.size() - head;
}

std::size_t LineStripper::stripOneCharacterMarker(std::string_view line, char *out,
                                                  std::int64_t &cycles) const
{
    // Each cycle removes the first remaining marker and the first remaining
    // space, so what has gone is always every marker before `markerAt` and
    // every space before `spaceAt` (npos: all of them), plus whatever lies
    // before `head`, the first character still there. A cycle runs while that
    // character is the first remaining marker or the first remaining space.
    const std::string_view marker = marker_;
    std::size_t head = 0;
    std::size_t markerAt = line.find(marker);
    std::size_t spaceAt = line.find(' ');
    for (;;) {
        while (head < line.size()) {
            if (line[head] == ' ' && head < spaceAt) {
                ++head;
            } else if (head < markerAt && line.compare(head, marker.size(), marker) == 0) {
                head += marker.size();
            } else {
                break;
            }
        }
        if (head >= line.size() || (head != markerAt && head != spaceAt)) break;
        if (markerAt != npos) markerAt = line.find(marker, markerAt + marker.size());
        if (spaceAt != npos) spaceAt = line.find(' ', spaceAt + 1);
        ++cycles;
    }

    // Copy what remains after `head`, leaving out the removed markers and
    // spaces that lie further on.
    const std::size_t spaceLimit = std::min(spaceAt, line.size());
    const std::size_t markerLimit = std::min(markerAt, line.size());
    const auto nextRemovedSpace = [&](std::size_t from) {
        const std::size_t at = from < spaceLimit ? line.find(' ', from) : npos;
        return at < spaceLimit ? at : npos;
    };
    const auto nextRemovedMarker = [&](std::size_t from) {
        const std::size_t at = from < markerLimit ? line.find(marker, from) : npos;
        return at < markerLimit ? at : npos;
    };
    std::size_t written = 0;
    std::size_t at = head;
    std::size_t space = nextRemovedSpace(at);
    std::size_t mark = nextRemovedMarker(at);
    while (at < line.size()) {
        const std::size_t removed = std::min(space, mark);
        const std::size_t keepEnd = removed == npos ? line.size() : removed;
        std::memmove(out + written, line.data() + at, keepEnd - at);
        written += keepEnd - at;
        if (removed == npos) break;
        if (removed == space) {
            at = removed + 1;
            space = nextRemovedSpace(at);
        } else {
            at = removed + marker.size();
            mark = nextRemovedMarker(at);
        }
    }
    return written;
}

std::size_t LineStripper::stripLongMarker(std::string_view line, char *out, std::int64_t &cycles)
{
    // A marker of several characters can be made by a removal: taking a
    // character out joins its neighbours, and an occurrence may then start up
    // to (marker length - 1) characters before the gap. The line is held as a
    // linked list of its characters, with a search frontier before which no
    // occurrence starts; each removal moves the frontier back just far enough.
    splitCharacters(line, characters_);
    const std::size_t count = characters_.size();
    const std::size_t end = count;
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    next_.resize(count);
    previous_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        next_[i] = i + 1;
        previous_[i] = i == 0 ? none : i - 1;
    }

    const std::size_t markerLength = markerCharacters_.size();
    std::size_t head = 0;
    std::size_t frontier = 0;
    // Spaces go in line order (the marker never starts with one), so every
    // space before spaceCursor has gone and every one after it is still there.
    std::size_t spaceCursor = 0;

    const auto isSpace = [&](std::size_t i) { return characters_[i] == " "; };
    const auto occurrenceAt = [&](std::size_t i) {
        for (std::size_t k = 0; k < markerLength; ++k, i = next_[i])
            if (i == end || characters_[i] != markerCharacters_[k]) return false;
        return true;
    };
    const auto firstSpace = [&] {
        while (spaceCursor < count && !isSpace(spaceCursor)) ++spaceCursor;
        return spaceCursor;
    };
    const auto unlink = [&](std::size_t i) {
        if (previous_[i] != none) next_[previous_[i]] = next_[i];
        if (next_[i] != end) previous_[next_[i]] = previous_[i];
        if (head == i) head = next_[i];
        if (frontier == i) frontier = next_[i];
    };
    // Where an occurrence made by removing character i could start.
    const auto rewindBefore = [&](std::size_t i) {
        std::size_t at = i;
        for (std::size_t k = 1; k < markerLength && previous_[at] != none; ++k) at = previous_[at];
        return at;
    };

    while (head != end) {
        if (isSpace(head)) {
            std::size_t found = std::max(frontier, head);
            while (found != end && !occurrenceAt(found)) found = next_[found];
            frontier = found;
            if (found != end) {
                const std::size_t rewound = rewindBefore(found);
                unlink(found);
                frontier = std::min(frontier, rewound);
            }
            spaceCursor = head + 1; // the head is the first space left
            unlink(head);
        } else if (occurrenceAt(head)) {
            unlink(head);
            const std::size_t space = firstSpace();
            if (space != count) {
                const std::size_t rewound = rewindBefore(space);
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
    for (std::size_t i = head; i != end; i = next_[i]) {
        std::memmove(out + written, characters_[i].data(), characters_[i].size());
        written += characters_[i].size();
    }
    return written;
}

} // namespace lintara
