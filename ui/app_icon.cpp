/*
 * Paints the icon in layers on a transparent square: the tile, the sheet with its writing, then
 * the quote marks, each over what came before. Coordinates are in a 64-unit grid that the painter
 * scales to the requested size, so at 32 pixels the 60-unit tile covers 30.
 */
#include "ui/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lintara::ui {
namespace {

void drawQuoteMark(QPainter &painter, QPointF tip, qreal height, const QColor &colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath mark;
    // Both arms start 0.55 of the height left of the tip. Tip (47, 20) with height 9 runs from
    // (42.05, 15.5) to the tip and back to (42.05, 24.5).
    mark.moveTo(tip.x() - height * 0.55, tip.y() - height / 2);
    mark.lineTo(tip);
    mark.lineTo(tip.x() - height * 0.55, tip.y() + height / 2);
    painter.drawPath(mark);
}

} // namespace

QImage drawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the tile are never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0); // drawn on a 64-unit grid

    // The tile.
    QLinearGradient tile(0, 0, 64, 64);
    tile.setColorAt(0, QColor(0x2a, 0xa7, 0x9b));
    tile.setColorAt(1, QColor(0x1d, 0x5f, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);

    // The letter, with its lines of writing.
    painter.setBrush(QColor(0xfd, 0xf8, 0xec));
    painter.setPen(QPen(QColor(0xd8, 0xcf, 0xb8), 1));
    painter.drawRoundedRect(QRectF(10, 14, 34, 40), 3, 3);
    painter.setPen(QPen(QColor(0x7a, 0x8a, 0x99), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row) {
        // Rows fall at 23, 31, 39 and 47; the odd ones start further left, and the last stops
        // short at 30.
        const qreal y = 23 + row * 8;
        painter.drawLine(QPointF(row % 2 ? 16 : 22, y), QPointF(row == 3 ? 30 : 38, y));
    }
    // The quote marks it has just shed.
    drawQuoteMark(painter, QPointF(47, 20), 9, QColor(0xff, 0x7b, 0x6b), 3.2);
    drawQuoteMark(painter, QPointF(55, 13), 7, QColor(0xff, 0xb3, 0x47), 2.6);
    drawQuoteMark(painter, QPointF(53, 30), 6, QColor(0xff, 0xd6, 0xe0), 2.2);
    // Painting must finish before the image is handed back.
    painter.end();
    return image;
}

} // namespace lintara::ui
