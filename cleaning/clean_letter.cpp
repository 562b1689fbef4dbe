/*
 * Strips the quote markers once, then repeats joining on the same moved string; stripping goes
 * first because markers left in place would count towards the line lengths that joining tests.
 */
#include "cleaning/clean_letter.h"

#include "cleaning/join_until_stable.h"
#include "cleaning/strip_pass.h"

namespace lintara {

CleanedLetter cleanLetter(std::string text, std::string_view marker)
{
    CleanedLetter cleaned;
    StripOutcome stripped = stripQuoteMarkers(std::move(text), marker);
    cleaned.strippingCycles = stripped.cycles;
    RepeatedJoinOutcome joined = joinUntilStable(std::move(stripped.text));
    cleaned.text = std::move(joined.text);
    cleaned.joinsPerPass = std::move(joined.joinsPerPass);
    return cleaned;
}

} // namespace lintara
