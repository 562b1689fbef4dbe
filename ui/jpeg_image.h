#pragma once

#include <QByteArrayView>
#include <QImage>

namespace lintara::ui {

// Decodes JPEG data with libjpeg into an RGB image (QImage::Format_RGB888). Returns a null QImage for
// data libjpeg cannot decode (empty, not a JPEG, corrupt, truncated, a colour space it cannot turn into
// RGB, or larger than we are willing to allocate). A stream that decodes only with warnings, such as one
// that ends early, counts as undecodable too: a damaged picture shows as no picture rather than as a
// half-grey one. libjpeg is never allowed to end the process or to write to stderr.
QImage decodeJpeg(QByteArrayView data);

} // namespace lintara::ui
