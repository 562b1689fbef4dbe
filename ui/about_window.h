#pragma once

#include "ui/secondary_window.h"

#include <QString>

class QLabel;
class QPushButton;

namespace lintara::ui {

class PictureBox;

// The program's web site and a new letter to its makers. Both lie under a
// reserved example domain until the project has addresses of its own.
extern const QString SiteAddress;
extern const QString MailAddress;

// The About window: who made Lintara and where to find it.
class AboutWindow final : public SecondaryWindow {
    Q_OBJECT

public:
    AboutWindow();

    // The two link buttons.
    void openWebSite();
    void writeMail();

    PictureBox *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace lintara::ui
