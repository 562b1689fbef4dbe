/*
 * Reads a whole embedded file through QFile; a failed open gives empty bytes, and so empty text.
 */
#include "ui/program_resources.h"

#include <QFile>

namespace lintara::ui {

QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString resourceText(const QString &path) { return QString::fromUtf8(resourceBytes(path)); }

} // namespace lintara::ui
