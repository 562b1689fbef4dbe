/*
 * Turns exceptions that escape event delivery or a command handler into an error box, so that the
 * event loop carries on. Both catch sites share one reporter, which rethrows to learn the type. A
 * proxy style sets the tooltip delay.
 */
#include "ui/lintara_application.h"

#include "ui/hint_timing.h"
#include "ui/program_messages.h"

#include <QProxyStyle>

#include <exception>

namespace lintara::ui {
namespace {

class HintTimingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Call only while an exception is being handled: a bare throw without one ends in std::terminate.
void reportCurrentException()
{
    try {
        throw;
    } catch (const std::bad_alloc &) {
        showErrorBox(QStringLiteral("記憶體不足"));
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("發生不明的錯誤"));
    }
}

} // namespace

LintaraApplication::LintaraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // QApplication takes ownership of the style, so nothing here deletes it.
    setStyle(new HintTimingStyle);
}

bool LintaraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace lintara::ui
