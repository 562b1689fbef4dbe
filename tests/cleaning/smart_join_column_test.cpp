#include "cleaning/smart_join_column.h"

#include <gtest/gtest.h>

#include <vector>

namespace lintara::smartjoin {
namespace {

struct Width {
    std::uint32_t width;
    bool longToken;
};

Unit unitOf(Width w)
{
    Unit u{};
    u.width = w.width;
    u.flags = kEndsPlain | (w.longToken ? std::uint64_t{kLongToken} : 0);
    return u;
}

// A letter read in pieces gathers the evidence of the whole letter, however
// it is cut, and wherever the lines that stick out stand.
TEST(ColumnEvidenceTest, PiecesMergedAreTheWholeLetter)
{
    const std::vector<std::vector<Width>> letters = {
        {{90, true}, {55, false}, {60, false}, {60, false}},
        {{60, false}, {62, false}, {95, true}, {58, false}},
        {{52, false}, {91, true}, {92, true}, {61, false}, {40, false}},
        {{30, true}, {55, false}, {57, false}},
    };
    for (const auto &widths : letters) {
        ColumnEvidence whole;
        for (const Width w : widths)
            whole.add(unitOf(w));
        for (std::size_t cut = 0; cut <= widths.size(); ++cut) {
            ColumnEvidence first;
            ColumnEvidence second;
            for (std::size_t i = 0; i < widths.size(); ++i)
                (i < cut ? first : second).add(unitOf(widths[i]));
            first.merge(second);
            SCOPED_TRACE(testing::Message() << "letter of " << widths.size() << " cut at " << cut);
            EXPECT_EQ(first.column(false), whole.column(false));
            EXPECT_EQ(first.nextWidestBelow(whole.column(false)), whole.nextWidestBelow(whole.column(false)));
            EXPECT_EQ(first.typedWithoutHanging(), whole.typedWithoutHanging());
        }
    }
    // The long token is left out while the rest still make a column.
    ColumnEvidence evidence;
    for (const Width w : letters[0])
        evidence.add(unitOf(w));
    EXPECT_EQ(evidence.column(false), 60);
}

} // namespace
} // namespace lintara::smartjoin
