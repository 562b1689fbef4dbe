#include "picture_box.h"

#include "jpeg_image.h"
#include "lintara_application.h"

#include <QFile>
#include <QMouseEvent>
#include <QPixmap>

namespace lintara::ui {

PictureBox::PictureBox(QWidget *parent, const QString &resourcePath, bool stretched) : QLabel(parent)
{
    QFile file(resourcePath);
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Data that does not decode leaves the box empty; the window works on.
    const QImage image = decodeJpeg(data);
    setScaledContents(stretched);
    if (!image.isNull()) setPixmap(QPixmap::fromImage(image));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clickHandler_)
        runHandler(clickHandler_);
    QLabel::mouseReleaseEvent(event);
}

} // namespace lintara::ui
