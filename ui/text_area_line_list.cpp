/*
 * Presents a text editor's document as a list of lines, converting text on the way in and out.
 * Replacing, deleting and appending each work out a character range from a block and leave the
 * writing to replaceRange. An index outside the blocks reads as an empty line and makes a write do
 * nothing.
 */
#include "ui/text_area_line_list.h"

#include "ui/letter_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace lintara::ui {

std::int64_t TextAreaLineList::count() const
{
    const QTextDocument *document = area_->document();
    // A block's length counts its separator, so an empty last block has length 1: "a\nb\n" has
    // three blocks but two lines, and the empty text has none.
    const bool lastLineEmpty = document->lastBlock().length() <= 1;
    return document->blockCount() - (lastLineEmpty ? 1 : 0);
}

std::string TextAreaLineList::line(std::int64_t index) const
{
    // The bound is the block count, not count(), so an empty last block can be addressed too.
    if (index < 0 || index >= area_->document()->blockCount()) return {};
    return letterFromText(area_->document()->findBlockByNumber(static_cast<int>(index)).text());
}

void TextAreaLineList::replaceRange(int start, int end, const QString &replacement)
{
    QTextDocument *document = area_->document();
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Edits through the line list are not undoable; switching undo off and
    // on again also drops what came before, which no longer applies.
    document->setUndoRedoEnabled(false);
    cursor.insertText(replacement);
    document->setUndoRedoEnabled(true);
    area_->setTextCursor(cursor);
}

void TextAreaLineList::replaceLine(std::int64_t index, std::string_view replacement)
{
    if (index < 0 || index >= area_->document()->blockCount()) return;
    const QTextBlock block = area_->document()->findBlockByNumber(static_cast<int>(index));
    // The - 1 leaves the separator out of the range, so the line break stays.
    replaceRange(block.position(), block.position() + block.length() - 1, textFromLetter(replacement));
}

void TextAreaLineList::deleteLine(std::int64_t index)
{
    if (index < 0 || index >= area_->document()->blockCount()) return;
    const QTextBlock block = area_->document()->findBlockByNumber(static_cast<int>(index));
    const QTextBlock next = block.next();
    // A line and the break after it; the last line only its characters.
    const int end = next.isValid() ? next.position() : block.position() + block.length() - 1;
    // Deleting the last line keeps the break before it; the empty block left at the end is one
    // count() leaves out.
    replaceRange(block.position(), end, QString());
}

void TextAreaLineList::append(std::string_view addition)
{
    const QTextDocument *document = area_->document();
    const QTextBlock last = document->lastBlock();
    const int end = last.position() + last.length() - 1;
    const bool endsWithBreak = last.length() <= 1; // also true for the empty text
    const QString added = textFromLetter(addition);
    // The text keeps its style of ending: "a" and "b" give "a\nb", while "a\n" and "b" give
    // "a\nb\n".
    replaceRange(end, end, endsWithBreak ? added + u'\n' : u'\n' + added);
}

std::string TextAreaLineList::text() const { return letterFromText(area_->document()->toRawText()); }

void TextAreaLineList::clear() { area_->clear(); }

} // namespace lintara::ui
