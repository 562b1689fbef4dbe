#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

#include <vector>

namespace lintara::ui {

// A label whose text is broken at its width, character by character as
// Chinese is, into lines spread over its height: the first line's letters
// start at its top edge and the last line's end at its bottom edge. The
// line spacing is the box's, not the face's: AR PL UMing spaces lines 13
// pixels apart at 13 pixels, the Noto CJK faces 19, and a box two lines of
// 13 pixels high holds the text whole with either.
class StackedLabel final : public QLabel {
    Q_OBJECT

public:
    StackedLabel(const QString &text, QWidget *parent);

    struct Line {
        QString text;
        QPoint baselineStart; // where the line is drawn: its baseline's left end
    };
    // The lines as they are drawn.
    std::vector<Line> lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lintara::ui
