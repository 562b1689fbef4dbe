#pragma once

#include "options.h"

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
// kind taken as line breaks, one stripping pass, joining passes until one
// joins nothing, written back with LF (or CR LF) breaks.
std::variant<Filtered, FilterError> filterLetter(std::string input, const Options &options);

} // namespace lintara::cli
