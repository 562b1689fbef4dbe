#include "ui/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace lintara::ui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer in this time is not waited for any longer:
// the notification is a courtesy, the clipboard is what counts.
constexpr int kAnswerTimeoutMs = 2000;

// Running, or started by the bus on the first call (Xfce's notification
// daemon is), but never a call that only earns an error.
bool serviceIsThere(QDBusConnectionInterface &bus)
{
    if (bus.isServiceRegistered(kService)) return true;
    const QDBusReply<QStringList> startable = bus.activatableServiceNames();
    return startable.isValid() && startable.value().contains(kService);
}

} // namespace

void notifyDesktop(const QString &summary)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr || !serviceIsThere(*bus.interface())) return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/freedesktop/Notifications"), kService, QStringLiteral("Notify"));
    // No body and no actions: one short line says it all. The hints name the
    // program's desktop entry (its icon and name in the notification list)
    // and ask the server not to keep the line in its history.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("lintara")},
                            {QStringLiteral("transient"), true}};
    notify << QStringLiteral("Lintara") << 0U << QStringLiteral("lintara") << summary << QString()
           << QStringList() << hints << -1;
    bus.call(notify, QDBus::Block, kAnswerTimeoutMs);
}

} // namespace lintara::ui
