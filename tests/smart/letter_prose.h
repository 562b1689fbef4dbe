#pragma once

#include "tests/smart/seeded_random.h"

#include <string>
#include <vector>

// The text of generated letters: greetings, paragraphs, lists, poems, tables,
// addresses, closings and signatures, all written for these tests.
namespace lintara::smart {

// The lines of one letter as its author typed them, with blank lines between
// its parts and no trailing blanks (but the signature separator "-- ").
// Unless `flowed`, every line is at most 78 columns wide: the author pressed
// Enter there. A flowed author types each paragraph as one line of any width
// and lets the mail program break it.
std::vector<std::string> writeLetter(SeededRandom &random, bool flowed);

// One to three lines answering a quoted paragraph in between.
std::vector<std::string> writeInlineAnswer(SeededRandom &random);

// What a mail program puts above the letter it quotes: "… 寫道：", an
// "On …, … wrote:" line, or a forwarded-message block of header lines.
std::vector<std::string> writeQuoteHeader(SeededRandom &random);

} // namespace lintara::smart
