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
QWidget *textPage(QTabWidget *pages, const QString &title, const QString &text, QPlainTextEdit *&area)
{
    auto *page = new QWidget;
    area = new QPlainTextEdit(page);
    area->setReadOnly(true);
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
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(1, 2, 497, 337);
    PageControl1->setFont(mingFont(16));
    TabSheet1 = textPage(PageControl1, QStringLiteral("版本說明"),
                         resourceText(QStringLiteral(":/lintara/version_notes.txt")), Memo1);
    TabSheet2 = textPage(PageControl1, QStringLiteral("使用說明"),
                         resourceText(QStringLiteral(":/lintara/usage.txt")), Memo2);
    PageControl1->setCurrentWidget(TabSheet1);

    Button2 = new QPushButton(QStringLiteral("取消"), this);
    Button2->setGeometry(225, 347, 75, 25);
    Button2->setFont(mingFont(16));
    fitCaption(Button2);
    Button2->setAutoDefault(true); // Enter presses it, as Space does
    setTabOrder(Button2, PageControl1);
    connect(Button2, &QPushButton::clicked, this, [this] { runHandler([this] { dismiss(); }); });
    Button2->setFocus();
}

void VersionWindow::firstOpened() { Button2->setFocus(); }

} // namespace lintara::ui
