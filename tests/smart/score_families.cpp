// Measures smart joining on every letter family and prints one table: by
// family and depth, the letters left unchanged, the typed lines restored,
// the wrong joins and the missed wraps, against the targets.
//
//   score_families [--examples N | --breaks N | --glue N] [--family TEXT] LETTERS SEED [SEED...]
//
// LETTERS letters of each family for each seed. --examples first shows up
// to N letters of each family (of those whose name holds TEXT) that smart
// joining did not give back as typed; --breaks first shows up to N line
// breaks it got wrong, each with the lines around it; --glue counts the
// typed lines rebuilt from the right pieces but glued wrongly (a space
// inside a cut word, one lost between words), by family, wrapping style and
// kind, and shows up to N of each family.

#include "tests/smart/family_table.h"
#include "tests/smart/glue_faults.h"
#include "tests/smart/letter_examples.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <typename Number> bool parse(std::string_view text, Number &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

struct Options {
    int letters = 0;
    std::vector<std::uint32_t> seeds;
    int examples = 0;
    int breaks = 0;
    int glue = -1;
    std::string family;
};

bool read(int argc, char **argv, Options &options)
{
    int at = 1;
    for (; at + 1 < argc && std::string_view(argv[at]).starts_with("--"); at += 2) {
        const std::string_view name = argv[at];
        if (name == "--examples" && parse(argv[at + 1], options.examples)) continue;
        if (name == "--breaks" && parse(argv[at + 1], options.breaks)) continue;
        if (name == "--glue" && parse(argv[at + 1], options.glue) && options.glue >= 0) continue;
        if (name == "--family") {
            options.family = argv[at + 1];
            continue;
        }
        return false;
    }
    if (at + 2 > argc || !parse(argv[at], options.letters) || options.letters <= 0) return false;
    for (++at; at < argc; ++at) {
        std::uint32_t seed = 0;
        if (!parse(argv[at], seed)) return false;
        options.seeds.push_back(seed);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace lintara::smart;
    Options options;
    if (!read(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: %s [--examples N | --breaks N | --glue N] [--family TEXT] LETTERS SEED [SEED...]\n"
            "  LETTERS letters of each family for each seed; --examples shows up to N letters\n"
            "  of each family (whose name holds TEXT) that did not come out as typed;\n"
            "  --breaks up to N line breaks it joined or kept wrongly; --glue counts the lines\n"
            "  joined from the right pieces with the wrong glue and shows up to N of them\n",
            argv[0]);
        return 2;
    }
    std::map<LetterFamily, int> shown;
    std::map<LetterFamily, int> breaksShown;
    std::map<LetterFamily, std::map<std::string, std::int64_t>> glueKinds;
    std::map<LetterFamily, int> glueShown;
    const EachLetter showMisses = [&](const FamilyTraits &family, const GeneratedLetter &letter,
                                      const LetterOutcome &outcome) {
        const bool missed =
            family.wrapped ? outcome.smart.restored < outcome.smart.typedLines || outcome.smart.wrongJoins > 0
                           : !outcome.unchanged;
        if (std::string_view(family.name).find(options.family) == std::string_view::npos) return;
        int &breaks = breaksShown[family.family];
        if (breaks < options.breaks)
            breaks += printFaultyBreaks(stdout, family.name, letter, options.breaks - breaks);
        if (options.glue >= 0 && family.wrapped) {
            for (const GlueFault &fault : glueFaults(letter)) {
                ++glueKinds[family.family][std::string(styleName(letter.style)) + ": " + fault.kind];
                if (glueShown[family.family] >= options.glue) continue;
                ++glueShown[family.family];
                std::printf("glue (%s, %s): %s\n", family.name, fault.kind.c_str(), styleName(letter.style));
                for (const std::string &piece : fault.pieces)
                    std::printf("  | %s\n", piece.c_str());
                std::printf("  typed:  %s\n  output: %s\n", fault.typed.c_str(), fault.output.c_str());
            }
        }
        if (!missed || shown[family.family] >= options.examples) return;
        ++shown[family.family];
        printExample(stdout, family.name, letter);
    };
    const auto figures = measureFamilies(options.seeds, options.letters, showMisses);
    std::printf("%d letters per family and seed, seeds", options.letters);
    for (const std::uint32_t seed : options.seeds)
        std::printf(" %u", seed);
    std::printf("\n");
    printTable(stdout, figures);
    if (options.glue >= 0) {
        std::printf("typed lines joined from the right pieces with the wrong glue (wrapping style: kind)\n");
        for (const FamilyTraits &family : letterFamilies()) {
            const auto found = glueKinds.find(family.family);
            if (found == glueKinds.end()) continue;
            std::int64_t total = 0;
            for (const auto &[kind, count] : found->second)
                total += count;
            std::printf("%s: %lld\n", family.name, static_cast<long long>(total));
            for (const auto &[kind, count] : found->second)
                std::printf("  %6lld  %s\n", static_cast<long long>(count), kind.c_str());
        }
    }
    return 0;
}
