/*
 * Prints the measured figures as a fixed-width table and judges each row against the targets. For
 * each family found in the map, one row per depth in use is printed, then a row of the depths'
 * sums, and each row gets its verdict as it is written. The letter counts are summed along the way
 * for the closing line about outputs that a second joining changed.
 */
#include "tests/smart/family_table.h"

namespace lintara::smart {
namespace {

void printRow(std::FILE *out, const char *family, const std::string &depth, bool wrapped, const Tally &smart,
              const Tally &classic, const LetterCounts &counts)
{
    // The dash stays when no letter has this depth as its deepest; share() would otherwise show
    // 100 % for nothing measured.
    char unchanged[16] = "-";
    if (counts.letters > 0)
        std::snprintf(unchanged, sizeof unchanged, "%.2f %%", 100 * share(counts.unchanged, counts.letters));
    const Verdict verdict = judge(wrapped, smart, counts);
    // The widths here and in printTableHead must change together: the restored figure takes 8
    // places plus " %", which is the heading's 10.
    std::fprintf(
        out, "%-30s %5s %7lld %9s %7lld %8.2f %% %5lld (%.3f %%) %5lld of %5lld %7.2f %% %9lld  %s%s\n",
        family, depth.c_str(), static_cast<long long>(counts.letters), unchanged,
        static_cast<long long>(smart.typedLines), 100 * share(smart.restored, smart.typedLines),
        static_cast<long long>(smart.wrongJoins), 100 * share(smart.wrongJoins, smart.typedLines),
        static_cast<long long>(smart.missedJoins), static_cast<long long>(smart.wraps),
        100 * share(classic.restored, classic.typedLines), static_cast<long long>(counts.notFixedPoints),
        verdict.met ? "met" : "not met: ", verdict.missed.c_str());
}

} // namespace

// Misses are collected rather than stopping at the first, so a row can read "restored, wrong
// joins".
Verdict judge(bool wrapped, const Tally &smart, const LetterCounts &counts)
{
    Verdict verdict;
    const auto miss = [&verdict](const char *what) {
        verdict.met = false;
        verdict.missed += verdict.missed.empty() ? what : std::string(", ") + what;
    };
    if (wrapped && share(smart.restored, smart.typedLines) < kTargetRestoredShare) miss("restored");
    // The target itself is good enough: 199 of 200 letters unchanged is 0.995 and passes, 198 is
    // 0.99 and misses.
    if (!wrapped && counts.letters > 0 && share(counts.unchanged, counts.letters) < kTargetUnchangedShare)
        miss("unchanged");
    // Here the limit itself already misses: 1 wrong join in 1000 lines fails, 1 in 1001 passes.
    if (share(smart.wrongJoins, smart.typedLines) >= kTargetWrongJoinShare) miss("wrong joins");
    return verdict;
}

void printTableHead(std::FILE *out)
{
    std::fprintf(
        out,
        "targets: never-wrapped letters unchanged >= %.1f %%; wrapped letters' lines restored >= %.0f %%; "
        "wrong joins < %.1f %% of line starts\n",
        100 * kTargetUnchangedShare, 100 * kTargetRestoredShare, 100 * kTargetWrongJoinShare);
    std::fprintf(
        out, "depth: how often a typed line was quoted (letters, unchanged, not fixed: the letter's deepest "
             "line); not fixed: letters that smart joining of its own output changes\n");
    std::fprintf(out, "%-30s %5s %7s %9s %7s %10s %17s %14s %9s %9s  %s\n", "family", "depth", "letters",
                 "unchanged", "lines", "restored", "wrong joins", "missed / wraps", "classic", "not fixed",
                 "target");
}

void printFamilyRows(std::FILE *out, const FamilyTraits &family, const FamilyFigures &figures)
{
    for (std::size_t depth = 0; depth < figures.smart.size(); ++depth) {
        if (figures.smart[depth].typedLines == 0 && figures.letters[depth].letters == 0) continue;
        printRow(out, family.name, std::to_string(depth), family.wrapped, figures.smart[depth],
                 figures.classic[depth], figures.letters[depth]);
    }
    printRow(out, family.name, "all", family.wrapped, allDepths(figures.smart), allDepths(figures.classic),
             allDepths(figures.letters));
}

void printTable(std::FILE *out, const std::map<LetterFamily, FamilyFigures> &figures)
{
    printTableHead(out);
    LetterCounts every;
    // Rows follow the order of letterFamilies(), not the map's, and a family that was not measured
    // is left out.
    for (const FamilyTraits &family : letterFamilies()) {
        const auto found = figures.find(family.family);
        if (found == figures.end()) continue;
        printFamilyRows(out, family, found->second);
        // Each letter sits in exactly one depth slot, so summing the slots counts none twice.
        every += allDepths(found->second.letters);
    }
    std::fprintf(out, "smart joining changed its own output on %lld of %lld letters\n",
                 static_cast<long long>(every.notFixedPoints), static_cast<long long>(every.letters));
}

} // namespace lintara::smart
