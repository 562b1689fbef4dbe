/*
 * Builds a window with two read-only text pages in a tab widget and a button below them. Both
 * texts come from Qt resources and are read once, in the constructor. The button dismisses the
 * window through runHandler(), and firstOpened() gives it the focus again.
 */
#include "ui/version_window.h"

#include "ui/caption_fit.h"
#include "ui/fonts.h"
#include "ui/lintara_application.h"
#include "ui/program_resources.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lintara::ui {

namespace {

// A page holding one read-only, word-wrapped text that fills it.
QWidget *textPage(QTabWidget *pages, const char *name, const QString &title, const char *textName,
                  const QString &text)
{
    // No parent yet: addTab() below makes the tab widget its owner, and the page in turn owns the
    // text area and the layout.
    auto *page = new QWidget;
    page->setObjectName(QLatin1StringView(name));
    auto *area = new QPlainTextEdit(page);
    area->setObjectName(QLatin1StringView(textName));
    area->setReadOnly(true);
    // Must follow setReadOnly(), which sets the interaction flags itself and would drop selection
    // by keyboard.
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFont(mingFont(16));
    area->setPlainText(text);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    pages->addTab(page, title);
    return page;
}

} // namespace

VersionWindow::VersionWindow() : SecondaryWindow(QStringLiteral("版本/使用說明"), QSize(500, 380))
{
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    // The pages end at y = 2 + 337 = 339, 8 pixels above the button, which ends at 347 + 25 = 372
    // of the window's 380.
    pages->setGeometry(1, 2, 497, 337);
    pages->setFont(mingFont(16));
    QWidget *const versionPage = textPage(pages, "versionPage", QStringLiteral("版本說明"), "versionNotes",
                                          resourceText(QStringLiteral(":/lintara/version_notes.txt")));
    textPage(pages, "usagePage", QStringLiteral("使用說明"), "usageText",
             resourceText(QStringLiteral(":/lintara/usage.txt")));
    pages->setCurrentWidget(versionPage);

    closeButton_ = new QPushButton(QStringLiteral("取消"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(225, 347, 75, 25);
    closeButton_->setFont(mingFont(16));
    fitCaption(closeButton_);
    closeButton_->setAutoDefault(true); // Enter presses it, as Space does
    // Puts the button before the pages in the Tab order, though the pages were created first.
    setTabOrder(closeButton_, pages);
    connect(closeButton_, &QPushButton::clicked, this, [this] { runHandler([this] { dismiss(); }); });
    closeButton_->setFocus();
}

void VersionWindow::firstOpened() { closeButton_->setFocus(); }

} // namespace lintara::ui
