#pragma once

#include <QApplication>

#include <functional>

namespace lintara::ui {

// The application object. Hints come up after 500 ms and go after 2500 ms,
// and an error that ends an event handler is shown in the error box while
// the program goes on with the next event.
class LintaraApplication final : public QApplication {
    Q_OBJECT

public:
    LintaraApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs a command handler; an error that ends it goes to the error box.
// Every button of the program runs its handler through this, so that an
// error never unwinds through the toolkit's own code.
void runHandler(const std::function<void()> &handler);

} // namespace lintara::ui
