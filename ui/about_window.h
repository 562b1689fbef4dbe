#pragma once

#include "ui/secondary_window.h"

#include <QString>

class QPushButton;

namespace lintara::ui {

// The program's web site and a new letter to its makers. Both lie under a
// reserved example domain until the project has addresses of its own.
extern const QString SiteAddress;
extern const QString MailAddress;

// The About window: who made Lintara and where to find it. Its controls
// are named after what they are ("picture", "siteButton", "mailButton",
// "closeButton", ...).
class AboutWindow final : public SecondaryWindow {
    Q_OBJECT

public:
    AboutWindow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The two link buttons: the site in the browser, a new letter in the
    // mail program.
    void openWebSite();
    void writeMail();

    QPushButton *closeButton_ = nullptr;
};

} // namespace lintara::ui
