#include "ui/main_window.h"

#include "ui/about_window.h"
#include "ui/caption_fit.h"
#include "ui/fonts.h"
#include "ui/hint_timing.h"
#include "ui/input_gate.h"
#include "ui/letter_area.h"
#include "ui/letter_text.h"
#include "ui/lintara_application.h"
#include "ui/outside_close.h"
#include "ui/picture_box.h"
#include "ui/platform_choice.h"
#include "ui/preferences.h"
#include "ui/program_messages.h"
#include "ui/program_resources.h"
#include "ui/secondary_window.h"
#include "ui/slide_in.h"
#include "ui/stacked_label.h"
#include "ui/text_area_line_list.h"
#include "ui/version_window.h"
#include "ui/window_frame.h"

#include "cleaning/line_breaks.h"

#include "lintara_version.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QThread>

#include <limits>

namespace lintara::ui {

namespace {

// The window's own hint; only the picture shows it.
const QString kWindowHint = QStringLiteral("Who am i??");

// The text area's initial text, the demonstration letter, exactly as its
// lines read back from the area (CR LF between them).
std::string demoLetterOfWindowDefinition()
{
    const QByteArray bytes = resourceBytes(QStringLiteral(":/lintara/demo_letter.txt"));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class WindowSlide final : public SlidingWindow {
public:
    explicit WindowSlide(QWidget *window) : mover_(window) {}
    void settleAt(QPoint place) { mover_.settleAt(place); }
    int top() const override { return mover_.outerTopLeft().y(); }
    void setTop(int top) override { mover_.moveOuterTopLeft({mover_.outerTopLeft().x(), top}); }
    void pause() override { QThread::msleep(kSlidePauseMs); }

private:
    WindowMover mover_;
};

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Lintara v1.2(FreeWare)"));
    setFixedSize(604, 404);
    setFont(sansSerifFont(11));
    createControls();
    inputGate_ = std::make_unique<InputGate>(this);
    // Ends the event loop without asking the windows: the open information
    // window would refuse to close (it only ever hides).
    outsideClose_ = std::make_unique<OutsideCloseWatch>(this, [] { QCoreApplication::exit(0); });
    runHandler([this] { setUpAsCreated(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    // In the order of the window definition: later controls lie above earlier ones.
    letterArea_ = new LetterArea(this);
    letterArea_->setObjectName(QStringLiteral("letterArea"));
    letterArea_->setGeometry(0, 62, 604, 342);
    letterArea_->setFont(mingFont(13));
    letterArea_->setLineWrapMode(QPlainTextEdit::NoWrap);
    letterArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    letterArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    letterArea_->setTabChangesFocus(true); // Tab goes on to the buttons, as in the tab order

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("buttonPanel"));
    panel->setGeometry(0, 0, 604, 62);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *picture = new PictureBox(panel, QStringLiteral(":/lintara/pictures/main_window.jpg"), true);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(535, -1, 66, 62);
    picture->setToolTip(kWindowHint);
    picture->setToolTipDuration(kHintShownMs);
    picture->setClickHandler([this] { showAboutWindow(); });

    // Two lines of three characters, whatever the face's own line spacing.
    auto *markerLabel = new StackedLabel(QStringLiteral("想去掉的字元"), panel);
    markerLabel->setObjectName(QStringLiteral("markerLabel"));
    markerLabel->setGeometry(184, 32, 39, 26);
    markerLabel->setFont(mingFont(13));

    const auto button = [this, panel](const char *name, const QString &caption, QRect place,
                                      const QFont &font, const QString &hint, void (MainWindow::*command)()) {
        auto *created = new QPushButton(caption, panel);
        created->setObjectName(QLatin1StringView(name));
        created->setGeometry(place);
        created->setFont(font);
        fitCaption(created);
        created->setToolTip(hint);
        created->setToolTipDuration(kHintShownMs);
        created->setAutoDefault(true); // Enter presses the focused button, as Space does
        connect(created, &QPushButton::clicked, this,
                [this, command] { runHandler([this, command] { (this->*command)(); }); });
        return created;
    };
    QPushButton *const pasteButton =
        button("pasteButton", QStringLiteral("1.貼上文章"), {4, 4, 83, 25}, mingFont(16),
               QStringLiteral("就是把E-mail的文章貼到這兒嘛"), &MainWindow::pasteLetter);
    QPushButton *const clearButton =
        button("clearButton", QStringLiteral("5.清除畫面"), {4, 32, 83, 25}, mingFont(16),
               QStringLiteral("畫面清空,再處理其它ㄌㄡ"), &MainWindow::clearLetter);
    QPushButton *const quitButton = button("quitButton", QStringLiteral("6.不搞了"), {89, 32, 83, 25},
                                           mingFont(16), QStringLiteral("結束程式"), &MainWindow::quit);
    QPushButton *const stripButton =
        button("stripButton", QStringLiteral("2.吃掉\">\""), {89, 4, 83, 25}, mingFont(16),
               QStringLiteral("幫你除掉回信時所產生的\">\"符號"), &MainWindow::stripMarkers);
    QPushButton *const joinButton =
        button("joinButton", QStringLiteral("3.段落整理"), {174, 4, 83, 25}, mingFont(16),
               QStringLiteral("讓段落分明,越按越簡潔ㄛ~~"), &MainWindow::joinLines);
    QPushButton *const copyButton =
        button("copyButton", QStringLiteral("4.Copy全文"), {259, 4, 83, 25}, mingFont(16),
               QStringLiteral("就是幫你按了Ctrl+C嘛"), &MainWindow::copyLetter);
    QPushButton *const demoButton =
        button("demoButton", QStringLiteral("示範文件"), {444, 3, 85, 25}, mingFont(16),
               QStringLiteral("秀個笑話來試試"), &MainWindow::appendDemoLetter);
    QPushButton *const versionButton =
        button("versionButton", QStringLiteral("版本/使用說明"), {444, 32, 85, 25}, mingFont(13),
               QStringLiteral("看看使用說明~~"), &MainWindow::showVersionWindow);
    QPushButton *const automaticButton =
        button("automaticButton", QStringLiteral("全自動"), {348, 4, 75, 25}, sansSerifFont(16),
               QStringLiteral("會自動從步驟1做到步驟5"), &MainWindow::cleanAutomatically);

    markerField_ = new QLineEdit(QStringLiteral(">"), panel);
    markerField_->setObjectName(QStringLiteral("markerField"));
    markerField_->setGeometry(232, 36, 31, 21);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setGeometry(268, 40, 153, 13);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setFocusPolicy(Qt::NoFocus);
    progressBar_->setToolTip(QStringLiteral("完成率"));
    progressBar_->setToolTipDuration(kHintShownMs);

    letterArea_->addContextEntry(QStringLiteral("智慧段落整理"), [this] { smartJoin(); });
    letterArea_->addContextEntry(QStringLiteral("智慧全自動"), [this] { smartCleanAutomatically(); });
    letterArea_->addContextSetting(QStringLiteral("全自動用智慧整理"), automaticRunJoinsSmartly,
                                   setAutomaticRunJoinsSmartly);

    QWidget *const tabOrder[] = {letterArea_,   pasteButton,     clearButton, quitButton,
                                 stripButton,   joinButton,      copyButton,  demoButton,
                                 versionButton, automaticButton, markerField_};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    letterArea_->setFocus();
}

void MainWindow::setUpAsCreated()
{
    slidIn_ = false;
    autoRunning_ = false;
    joinedCount_ = 0;
    // The area would hand back its initial text, the letter, unchanged, and
    // then be emptied: take the letter as it is, without laying it out in
    // the area only to clear it again (that cost a good part of start-up).
    demoLetter_ = demoLetterOfWindowDefinition();
    letterArea_->clear();
    setWindowTitle(QStringLiteral("Lintara v%1版(FreeWare)").arg(QLatin1StringView(kShortVersion)));
}

// ---- Commands -------------------------------------------------------------

void MainWindow::pasteLetter()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    // Pasted into the empty area, the text would have every line break made
    // a block break: the run keeps it so.
    if (inFlight_.takesPaste(autoRunning_, letterArea_->document()->isEmpty()))
        return inFlight_.keepPaste(letterFromText(asPastedLines(pasted)));
    flushPendingLetter();
    // The clipboard's text, not whatever else it may offer: on some
    // platforms the toolkit's own paste stumbles over an emptied clipboard.
    letterArea_->pasteText(pasted);
}

void MainWindow::stripMarkers() { runStripPass(*this); }

void MainWindow::joinLines()
{
    const std::int64_t joins = runJoinPass(*this);
    joinedCount_ =
        static_cast<std::int32_t>(std::min<std::int64_t>(joins, std::numeric_limits<std::int32_t>::max()));
}

void MainWindow::copyLetter()
{
    const std::string letter = letterText();
    if (!autoRunning_) flushPendingLetter();
    if (!inFlight_.holds()) letterArea_->selectAll();
    // The exact text goes to the clipboard, LF between lines as is usual
    // here. An empty area leaves the clipboard as it was, as copying an
    // empty selection does.
    if (!letter.empty()) QGuiApplication::clipboard()->setText(textFromLetter(crLfToLf(letter)));
    if (!autoRunning_) showProgramMessage(QStringLiteral("已經複製到剪貼簿了,到新信件中按下 Ctrl+V 吧!!"));
}

void MainWindow::clearLetter()
{
    inFlight_.drop();
    letterArea_->clear();
}

void MainWindow::quit() { QCoreApplication::quit(); }

void MainWindow::appendDemoLetter()
{
    flushPendingLetter();
    TextAreaLineList(letterArea_).append(demoLetter_);
}

void MainWindow::showVersionWindow()
{
    versionWindow().setVisible(true);
    setInputEnabled(false);
}

void MainWindow::showAboutWindow()
{
    aboutWindow().setVisible(true);
    setInputEnabled(false);
}

void MainWindow::cleanAutomatically()
{
    // The user may have chosen smart joining for the button (in the text
    // area's context menu); the classic run is the button's own.
    if (automaticRunJoinsSmartly()) return smartCleanAutomatically();
    joinedCount_ = 1;
    runAutomatically([this] {
        stripMarkers();
        // The joining passes until one joins nothing, in one go.
        joinedCount_ = static_cast<std::int32_t>(runAutomaticJoining(*this));
    });
}

void MainWindow::smartJoin() { runSmartJoinPass(*this); }

void MainWindow::smartCleanAutomatically()
{
    runAutomatically([this] { runSmartJoinPass(*this); });
}

void MainWindow::runAutomatically(const std::function<void()> &cleaning)
{
    autoRunning_ = true;
    try {
        clearLetter();
        pasteLetter();
        cleaning();
        copyLetter();
        clearLetter();
    } catch (...) {
        // A run cut short by an error (say, memory running out on a huge
        // letter) shows what it had got to, and the commands speak again.
        autoRunning_ = false;
        flushPendingLetter();
        throw;
    }
    autoRunning_ = false;
}

// ---- Window ---------------------------------------------------------------

void MainWindow::setInputEnabled(bool enabled)
{
    inputGate_->setOpen(enabled);
    outsideClose_->setWaiting(!enabled);
}

bool MainWindow::isInputEnabled() const { return inputGate_->isOpen(); }

void MainWindow::slideInOnFirstActivation()
{
    if (slidIn_) return;
    // Where the compositor places windows (Wayland) there is nothing to slide.
    if (canPlaceWindows(QGuiApplication::platformName())) {
        WindowSlide slide(this);
        // The slide starts from where start-up put the window, whatever the
        // window manager was doing with it as it activated it.
        slide.settleAt(centredPlace_.place());
        slideIn(slide);
    }
    slidIn_ = true;
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // Reaching for the waiting main window (a click on it, on its frame,
        // its task-bar entry) gives the information window back.
        if (!isInputEnabled()) bringBackInformationWindow();
        runHandler([this] { slideInOnFirstActivation(); });
    }
    return handled;
}

void MainWindow::bringBackInformationWindow()
{
    for (SecondaryWindow *window :
         {static_cast<SecondaryWindow *>(aboutWindow_), static_cast<SecondaryWindow *>(versionWindow_)})
        if (window != nullptr && window->isVisible()) window->bringBack();
}

VersionWindow &MainWindow::versionWindow()
{
    // The version window's definition has it visible: shown as it is
    // created, and so centred, then hidden before any event is handled. Its
    // only lasting trace is the centred place, which its first real showing
    // gives it as well; so it is built when it is first opened (its two text
    // pages took a tenth of the start-up), and never put on the screen
    // before (mapping it cost a sixth, and flashed under window managers).
    if (versionWindow_ == nullptr) {
        versionWindow_ = new VersionWindow;
        versionWindow_->setOwner(this);
        connect(versionWindow_, &SecondaryWindow::closed, this, [this] {
            setInputEnabled(true);
            // Its closing shows the main window too, should anything have hidden it.
            setVisible(true);
        });
    }
    return *versionWindow_;
}

AboutWindow &MainWindow::aboutWindow()
{
    // Built when it is first opened, as the version window is: its picture
    // need not be decoded before the main window is up.
    if (aboutWindow_ == nullptr) {
        aboutWindow_ = new AboutWindow;
        aboutWindow_->setOwner(this);
        connect(aboutWindow_, &SecondaryWindow::closed, this, [this] { setInputEnabled(true); });
    }
    return *aboutWindow_;
}

void MainWindow::showEvent(QShowEvent *event)
{
    if (centredPlace_.firstShown(this)) placeOuterTopLeft(this, centredPlace_.place());
    QWidget::showEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // While an information window is open the minimize box does nothing
    // either; a window manager that minimized the two together gets both
    // back.
    // (The first changes come while the window is being built, before its
    // input gate exists.)
    if (event->type() == QEvent::WindowStateChange && !isInputEnabled() && refuseMinimized(this, event))
        bringBackInformationWindow();
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While an information window is open the close box does nothing.
    if (!isInputEnabled() && event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// ---- What the passes see ----------------------------------------------------

std::string MainWindow::letterText()
{
    if (inFlight_.holds()) return inFlight_.letter();
    return letterFromText(letterArea_->document()->toRawText());
}

std::string MainWindow::markerFieldText() { return letterFromText(markerField_->text()); }

void MainWindow::setProgress(int percent)
{
    if (progressBar_->value() == percent) return;
    progressBar_->setValue(percent);
    // The pass keeps the event loop waiting, so draw the bar now.
    progressBar_->repaint();
}

void MainWindow::setLetterText(std::string text, bool changed, CaretPlacement caret)
{
    if (inFlight_.keepWriteBack(autoRunning_, std::move(text), changed, caret)) return;
    if (changed) {
        writeToTextArea(text, caret);
        return;
    }
    if (caret.kind == CaretPlacement::Kind::EndOfText) letterArea_->moveCursor(QTextCursor::End);
}

void MainWindow::showMessage(const std::string &message) { showProgramMessage(textFromLetter(message)); }

void MainWindow::writeToTextArea(const std::string &letter, CaretPlacement caret)
{
    // One edit for the whole letter: laying out a large letter line by line
    // would take minutes. Like the line list's writes, it cannot be undone.
    letterArea_->setPlainText(textFromLetter(letter));
    switch (caret.kind) {
    case CaretPlacement::Kind::EndOfText:
        letterArea_->moveCursor(QTextCursor::End);
        break;
    case CaretPlacement::Kind::StartOfLine: {
        QTextCursor cursor(letterArea_->document()->findBlockByNumber(static_cast<int>(caret.line)));
        letterArea_->setTextCursor(cursor);
        break;
    }
    case CaretPlacement::Kind::Unchanged:
        break;
    }
}

void MainWindow::flushPendingLetter()
{
    if (auto released = inFlight_.release()) writeToTextArea(released->letter, released->caret);
}

} // namespace lintara::ui
