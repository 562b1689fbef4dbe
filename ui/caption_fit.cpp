#include "ui/caption_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace lintara::ui {
namespace {

// A pixel clear of the room's edges on either side.
constexpr int kClearance = 2;

int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
           kClearance;
}

int captionWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
}

} // namespace

void fitCaption(QPushButton *button)
{
    const QString text = button->text();
    QFont font = button->font();
    const int room = captionRoom(button);
    const int width = captionWidth(font, text);
    if (text.isEmpty() || width <= room) return;
    // The spacing goes after every character; in tenths of a pixel, down
    // until the caption fits.
    for (int tenths = 1; tenths <= 20; ++tenths) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -tenths / 10.0);
        if (captionWidth(font, text) <= room) break;
    }
    button->setFont(font);
}

} // namespace lintara::ui
