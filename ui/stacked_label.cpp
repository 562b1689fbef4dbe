/*
 * Breaks a label's text into lines at the widget's width and paints them spread over its height.
 * Each paint lays the lines out afresh, so they follow the current text, font and size with
 * nothing cached.
 */
#include "ui/stacked_label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace lintara::ui {

StackedLabel::StackedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

std::vector<StackedLabel::Line> StackedLabel::lines() const
{
    const QFontMetrics metrics(font());
    std::vector<Line> laid;
    QString line;
    for (const QChar c : text()) {
        // The test for an empty line lets a character wider than the box still take a line of its
        // own.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width()) {
            laid.push_back({line, {}});
            line.clear();
        }
        line += c;
    }
    if (!line.isEmpty()) laid.push_back({line, {}});
    if (laid.empty()) return laid;

    // The letters' extent above and below the baseline, the same for every
    // line, so that the lines stand on evenly spaced baselines.
    int above = 0;
    int below = 0;
    for (const Line &each : laid) {
        const QRect ink = metrics.tightBoundingRect(each.text);
        // The rectangle is relative to the baseline, with y growing downwards, so ink above it has
        // a negative top.
        above = std::max(above, -ink.top());
        below = std::max(below, ink.bottom());
    }
    const int firstBaseline = above;
    const int lastBaseline = height() - 1 - below;
    const int count = static_cast<int>(laid.size());
    for (int i = 0; i < count; ++i) {
        // A single line stands halfway between the two baselines, which also keeps count - 1 from
        // dividing by zero. With baselines 10 and 40, three lines stand at 10, 25 and 40.
        const int baseline = count == 1 ? (firstBaseline + lastBaseline) / 2
                                        : firstBaseline + (lastBaseline - firstBaseline) * i / (count - 1);
        laid[static_cast<std::size_t>(i)].baselineStart = {0, baseline};
    }
    return laid;
}

void StackedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    for (const Line &line : lines())
        painter.drawText(line.baselineStart, line.text);
}

} // namespace lintara::ui
