// Writes Lintara's icon as PNG files for the hicolor icon theme:
//   make_icons OUTPUT_DIR  ->  OUTPUT_DIR/NxN/apps/lintara.png

#include "ui/app_icon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIR\n");
        return 2;
    }
    // Must come before the application object, whose constructor picks the platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[1]);
    for (const int size : lintara::ui::kIconSizes) {
        // One arg call fills both %2 places: a size of 48 would give OUTPUT_DIR/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        // mkpath also succeeds on an existing folder; the first failure ends the run, keeping
        // sizes already written.
        if (!QDir().mkpath(folder) ||
            !lintara::ui::drawAppIcon(size).save(folder + QStringLiteral("/lintara.png"), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
