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
    if (source != nullptr && source->hasText() && !isReadOnly()) {
        insertPlainText(asPastedLines(source->text()));
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace lintara::ui
