/*
 * Brings typed, pasted and dropped text into the letter with real line breaks only, and adds the
 * program's own entries to the context menu.
 */
#include "ui/letter_area.h"

#include "ui/letter_text.h"
#include "ui/lintara_application.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace lintara::ui {

void LetterArea::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The base class would insert a line separator (U+2028) here, which stays inside the block.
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
    // Read-only was ruled out above because pasteText() inserts regardless of it.
    pasteText(source->text());
}

void LetterArea::addContextEntry(const QString &caption, std::function<void()> run)
{
    contextEntries_.emplace_back(caption, std::move(run));
}

void LetterArea::addContextSetting(const QString &caption, std::function<bool()> isOn,
                                   std::function<void(bool)> turn)
{
    contextSettings_.push_back({caption, std::move(isOn), std::move(turn)});
}

void LetterArea::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns the standard menu; exec() below blocks until it closes, so it is deleted
    // only after that.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!contextEntries_.empty()) menu->addSeparator();
    // Each action holds its own copy of the handler, so it does not depend on the list staying
    // unchanged while it runs.
    for (const auto &[caption, run] : contextEntries_)
        menu->addAction(caption, this, [run = run] { runHandler(run); });
    if (!contextSettings_.empty()) menu->addSeparator();
    for (const ContextSetting &setting : contextSettings_) {
        QAction *action = menu->addAction(setting.caption);
        action->setCheckable(true);
        action->setChecked(setting.isOn());
        connect(action, &QAction::triggered, this,
                [turn = setting.turn](bool on) { runHandler([&turn, on] { turn(on); }); });
    }
    menu->exec(event->globalPos());
}

void LetterArea::pasteText(const QString &text)
{
    // Inserting an empty text would still delete the selection.
    if (text.isEmpty()) return;
    // A pasted U+2028 arrives as a paragraph separator and so starts a new block.
    insertPlainText(asPastedLines(text));
    ensureCursorVisible();
}

} // namespace lintara::ui
