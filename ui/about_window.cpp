#include "ui/about_window.h"

#include "ui/caption_fit.h"
#include "ui/fonts.h"
#include "ui/hint_timing.h"
#include "ui/lintara_application.h"
#include "ui/picture_box.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace lintara::ui {

const QString SiteAddress = QStringLiteral("http://example.org/");
const QString MailAddress = QStringLiteral("mailto:lintara@example.org");

namespace {

// Short enough to stand before the e-mail button on the same row.
const QString kAuthor = QStringLiteral("開發組");

QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint place)
{
    auto *created = new QLabel(text, parent);
    created->setObjectName(QLatin1StringView(name));
    created->setFont(mingFont(13));
    created->move(place);
    created->adjustSize(); // sized to its text
    return created;
}

QPushButton *linkButton(QWidget *parent, const char *name, const QString &caption, QRect place,
                        const QString &hint)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(QLatin1StringView(name));
    created->setGeometry(place);
    created->setFont(arialFont(13));
    fitCaption(created);
    QPalette blue = created->palette();
    blue.setColor(QPalette::ButtonText, Qt::blue);
    created->setPalette(blue);
    created->setToolTip(hint);
    created->setToolTipDuration(kHintShownMs);
    created->setAutoDefault(true); // Enter presses the focused button, as Space does
    return created;
}

} // namespace

AboutWindow::AboutWindow() : SecondaryWindow(QStringLiteral("說明"), QSize(305, 306))
{
    auto *picture = new PictureBox(this, QStringLiteral(":/lintara/pictures/about.jpg"), false);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(74, 8, 160, 160);
    label(this, "authorLabel", QStringLiteral("作者: ") + kAuthor, {15, 178});
    auto *mailButton = linkButton(
        this, "mailButton", QStringLiteral("E-Mail: ") + MailAddress.mid(QStringLiteral("mailto:").size()),
        {96, 175, 203, 21}, QStringLiteral("來按我呀~~"));
    label(this, "siteLabel", QStringLiteral("網址:"), {16, 204});
    auto *siteButton = linkButton(this, "siteButton", SiteAddress, {51, 201, 140, 21},
                                  QStringLiteral("YA!!到網站索取最新版本^_^"));
    label(this, "freewareLabel", QStringLiteral("此Lintara為免費軟體不收任何費用 ^^"), {40, 232});
    label(this, "recommendLabel", QStringLiteral("如果覺得還不錯,就推薦給朋友吧!!"), {56, 255});
    closeButton_ = new QPushButton(QStringLiteral("看夠了!!"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(118, 276, 75, 25);
    closeButton_->setFont(mingFont(16));
    fitCaption(closeButton_);
    closeButton_->setAutoDefault(true);

    setTabOrder(closeButton_, siteButton);
    setTabOrder(siteButton, mailButton);
    connect(closeButton_, &QPushButton::clicked, this, [this] { runHandler([this] { dismiss(); }); });
    connect(siteButton, &QPushButton::clicked, this, [this] { runHandler([this] { openWebSite(); }); });
    connect(mailButton, &QPushButton::clicked, this, [this] { runHandler([this] { writeMail(); }); });
}

void AboutWindow::showEvent(QShowEvent *event)
{
    SecondaryWindow::showEvent(event);
    // Whichever way it was last closed, it opens ready to be closed again with a key.
    closeButton_->setFocus();
}

// The addresses are the program's own constants, never anything a user
// typed. The browser or mail program runs on its own; its result is not awaited.
void AboutWindow::openWebSite() { QDesktopServices::openUrl(QUrl(SiteAddress)); }

void AboutWindow::writeMail() { QDesktopServices::openUrl(QUrl(MailAddress)); }

} // namespace lintara::ui
