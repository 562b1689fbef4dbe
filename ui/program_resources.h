#pragma once

#include <QByteArray>
#include <QString>

namespace lintara::ui {

// The bytes of one of the program's embedded files (":/lintara/..."); empty
// when there is no such file, which a window shows as an empty control.
QByteArray resourceBytes(const QString &path);

// The same file read as UTF-8 text.
QString resourceText(const QString &path);

} // namespace lintara::ui
