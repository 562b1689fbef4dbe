/*
 * Checks how a pasted letter is held back during a run and handed over at its end. keepPaste puts
 * a letter in, keepWriteBack replaces it with a pass's result, and release hands over letter and
 * caret together and leaves nothing held; drop discards the letter instead. The results of
 * takesPaste and keepWriteBack tell the caller where the text goes: true for here, false for the
 * area.
 */
#include "commands/letter_in_flight.h"

#include <gtest/gtest.h>

namespace lintara {
namespace {

constexpr CaretPlacement kAtLine3{CaretPlacement::Kind::StartOfLine, 3};

TEST(LetterInFlight, TakesOnlyTheRunsPasteIntoTheEmptyArea)
{
    LetterInFlight inFlight;
    EXPECT_TRUE(inFlight.takesPaste(true, true));
    EXPECT_FALSE(inFlight.takesPaste(false, true)) << "a paste of the user's own goes to the area";
    EXPECT_FALSE(inFlight.takesPaste(true, false)) << "text in the area: the paste joins it there";
    inFlight.keepPaste("letter");
    EXPECT_FALSE(inFlight.takesPaste(true, true)) << "a second paste goes to the area";
}

TEST(LetterInFlight, AnEmptyPasteKeepsNothing)
{
    LetterInFlight inFlight;
    inFlight.keepPaste("");
    EXPECT_FALSE(inFlight.holds());
    EXPECT_FALSE(inFlight.release());
}

TEST(LetterInFlight, KeepsWhatThePassesWriteBackDuringTheRun)
{
    LetterInFlight inFlight;
    inFlight.keepPaste("> a");
    EXPECT_TRUE(inFlight.keepWriteBack(true, "a", true, kAtLine3));
    EXPECT_EQ(inFlight.letter(), "a");
    // Unchanged, yet held: the letter stays the one kept, with the pass's caret.
    EXPECT_TRUE(inFlight.keepWriteBack(true, "a", false, {CaretPlacement::Kind::Unchanged, 0}));
    const auto released = inFlight.release();
    ASSERT_TRUE(released);
    EXPECT_EQ(released->letter, "a");
    EXPECT_EQ(released->caret.kind, CaretPlacement::Kind::Unchanged);
    EXPECT_FALSE(inFlight.holds());
}

TEST(LetterInFlight, OutsideTheRunTheAreaGetsTheWriteBack)
{
    LetterInFlight inFlight;
    std::string text = "a";
    // std::move is only a cast, so a refusing call that takes nothing from the string leaves it
    // readable afterwards.
    EXPECT_FALSE(inFlight.keepWriteBack(false, std::move(text), true, kAtLine3));
    EXPECT_EQ(text, "a") << "the text is left to the caller";
    EXPECT_FALSE(inFlight.holds());
}

TEST(LetterInFlight, AnUnchangedPassOverAnEmptyRunKeepsNothing)
{
    LetterInFlight inFlight;
    // True here does not mean that a letter is held: an unchanged empty text is accepted, yet
    // nothing is kept.
    EXPECT_TRUE(inFlight.keepWriteBack(true, "", false, {}));
    EXPECT_FALSE(inFlight.holds());
}

TEST(LetterInFlight, ReleasesTheCaretAtTheEndOfAPastedLetter)
{
    LetterInFlight inFlight;
    inFlight.keepPaste("letter");
    const auto released = inFlight.release();
    ASSERT_TRUE(released);
    EXPECT_EQ(released->caret.kind, CaretPlacement::Kind::EndOfText);
}

TEST(LetterInFlight, DropLeavesNothingToHandOver)
{
    LetterInFlight inFlight;
    inFlight.keepPaste("letter");
    inFlight.drop();
    EXPECT_FALSE(inFlight.release());
}

} // namespace
} // namespace lintara
