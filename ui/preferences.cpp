#include "ui/preferences.h"

#include <QSettings>
#include <QString>

namespace lintara::ui {
namespace {

const QString kSmartAutomaticRun = QStringLiteral("automatic-run/smart-joining");

// INI on every platform, named after the program rather than an
// organisation, so that the file is easy to find and to edit by hand.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lintara"),
                     QStringLiteral("lintara"));
}

} // namespace

bool automaticRunJoinsSmartly() { return userSettings().value(kSmartAutomaticRun, false).toBool(); }

void setAutomaticRunJoinsSmartly(bool smart)
{
    QSettings settings = userSettings();
    settings.setValue(kSmartAutomaticRun, smart);
    // Written now, not when the program ends: a clipboard command started
    // from a launcher meanwhile reads the file.
    settings.sync();
}

} // namespace lintara::ui
