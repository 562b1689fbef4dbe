#pragma once

#include <string>
#include <variant>
#include <vector>

namespace lintara::cli {

struct Options {
    std::string markerField = ">";
    std::string encoding = "UTF-8";
    bool crlf = false;
    bool report = false;
    // Smart joining (restores the lines the letter was written with) instead
    // of the classic cleaning.
    bool smart = false;
    bool help = false;
    bool version = false;
};

// The options, or a message saying what is wrong with the command line.
std::variant<Options, std::string> parseOptions(const std::vector<std::string> &arguments);

std::string helpText();
std::string versionText();

} // namespace lintara::cli
