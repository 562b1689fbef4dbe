#include "clean_letter.h"

#include "join_pass.h"
#include "strip_pass.h"

namespace lintara {

CleanedLetter cleanLetter(std::string text, std::string_view marker)
{
    CleanedLetter cleaned;
    StripOutcome stripped = stripQuoteMarkers(std::move(text), marker);
    cleaned.strippingCycles = stripped.cycles;
    cleaned.text = std::move(stripped.text);
    for (;;) {
        JoinOutcome joined = joinShortLines(std::move(cleaned.text));
        cleaned.text = std::move(joined.text);
        cleaned.joinsPerPass.push_back(joined.joins);
        if (joined.joins == 0) break;
    }
    return cleaned;
}

} // namespace lintara
