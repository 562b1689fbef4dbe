#include "letter_area.h"

#include "letter_text.h"

#include <QKeyEvent>
#include <QMimeData>

namespace lintara::ui {

void LetterArea::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LetterArea::insertFromMimeData(const QMimeData *source)
{
    // Only text goes into a letter; anything else on the clipboard pastes nothing.
    if (source == nullptr || !source->hasText() || isReadOnly()) return;
    pasteText(source->text());
}

void LetterArea::pasteText(const QString &text)
{
    if (text.isEmpty()) return;
    insertPlainText(asPastedLines(text));
    ensureCursorVisible();
}

} // namespace lintara::ui
