#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <utility>
#include <vector>

namespace lintara::ui {

// The main window's text area. Every line break in it is a real one: the
// line separator that Shift+Enter or pasted text would otherwise put inside
// a line (shown as a new line, yet no line for the commands) becomes a line
// break like any other.
class LetterArea final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LetterArea(QWidget *parent) : QPlainTextEdit(parent) {}

    // Inserts text at the caret in place of the selection, as pasting does.
    void pasteText(const QString &text);

    // An entry of the program's own, below the toolkit's entries of the
    // area's context menu.
    void addContextEntry(const QString &caption, std::function<void()> run);
    // A setting the menu shows with a check mark (as `isOn` says each time
    // the menu opens) and turns on or off; below the entries, after a
    // separator of their own.
    void addContextSetting(const QString &caption, std::function<bool()> isOn,
                           std::function<void(bool)> turn);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    struct ContextSetting {
        QString caption;
        std::function<bool()> isOn;
        std::function<void(bool)> turn;
    };
    std::vector<std::pair<QString, std::function<void()>>> contextEntries_;
    std::vector<ContextSetting> contextSettings_;
};

} // namespace lintara::ui
