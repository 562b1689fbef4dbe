#include "ui/picture_box.h"

#include "ui/jpeg_image.h"
#include "ui/lintara_application.h"
#include "ui/program_resources.h"

#include <QMouseEvent>
#include <QPixmap>

namespace lintara::ui {

PictureBox::PictureBox(QWidget *parent, const QString &resourcePath, bool stretched) : QLabel(parent)
{
    // Data that does not decode leaves the box empty; the window works on.
    const QImage image = decodeJpeg(resourceBytes(resourcePath));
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
