#pragma once

#include "cli/options.h"

#include <string>
#include <variant>

namespace lintara::cli {

struct Filtered {
    std::string output; // in the output encoding
    std::string report; // what --report prints, empty without it
};

struct FilterError {
    std::string message;
};

// Cleans one whole letter as the automatic run does: line breaks of every
// kind taken as line breaks (CR LF, lone CR, lone LF, and the separators
// the window shows as breaks: U+2028, U+2029, U+FDD0, U+FDD1), one stripping
// pass, joining passes until one joins nothing (or, with `smart`, smart
// joining in place of both), written back with LF (or CR LF) breaks.
std::variant<Filtered, FilterError> filterLetter(std::string input, const Options &options);

} // namespace lintara::cli
