#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace lintara::ui {

// The bridge between the text area and the cleaning core. The core holds a
// letter as UTF-8 with CR LF between lines; the text area holds UTF-16 in
// blocks. Every character crosses unchanged, a lone surrogate included (it
// travels as its own three-byte sequence), so nothing typed or pasted is
// lost on the way through a pass. (A lone high and a lone low surrogate that
// a join brings together come back as the one character they then form.)

// A text as UTF-8 with CR LF between its lines. Every kind of line break
// separates lines, as in the text area: U+2029 (its raw text's block
// break), CR LF, a lone CR and a lone LF (the clipboard's).
std::string letterFromText(QStringView text);

// The other way: CR LF becomes LF, which the text area takes as a new block.
QString textFromLetter(std::string_view letter);

// Pasted text with every character the text area would show as a line
// break (the line separator U+2028 and the frame marks U+FDD0, U+FDD1) made
// a block break of its own (U+2029), so that what looks like a line is a
// line for the commands too; lintara-clean breaks lines at the same
// characters. A byte-order mark at the start is left out: it tells the
// encoding of a file, and pasted into a letter it would be an invisible
// character that hides the first line's quote marker and counts in its width.
QString asPastedLines(QString text);

} // namespace lintara::ui
