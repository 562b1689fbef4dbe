#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

namespace lintara::ui {

QIcon windowIcon()
{
    QIcon icon;
    for (int i = 0; i < kWindowIconPictureCount; ++i) {
        const WindowIconPicture &picture = kWindowIconPictures[i];
        // The image only reads the program's constant pixels; the pixmap copies them.
        const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.size, picture.size,
                           picture.size * int(sizeof(std::uint32_t)), QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace lintara::ui
