#pragma once

#include "ui/letter_area.h"
#include "ui/window_behaviour.h"

#include "commands/letter_in_flight.h"
#include "commands/pass_host.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QProgressBar;

namespace lintara::ui {

class AboutWindow;
class InputGate;
class OutsideCloseWatch;
class VersionWindow;

// The main window: the text area with the letter, the row of numbered
// command buttons, the marker field and the progress bar. Its controls are
// its own; each has an object name after what it is ("letterArea",
// "markerField", "pasteButton", ...), which is how tests find them.
class MainWindow final : public QWidget, private PassHost {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Input to the whole window, its controls and title-bar buttons
    // included, without greying anything (what Enabled means here).
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const;

    // What the window keeps between commands, read back by the tests.
    bool hasSlidIn() const { return slidIn_; }
    bool isRunningAutomatically() const { return autoRunning_; }
    // Lines the last joining joined; for the automatic run, its last pass.
    std::int32_t joinedLineCount() const { return joinedCount_; }

public slots:
    // The commands, each behind its button ("1.貼上文章" to "6.不搞了",
    // "示範文件", "版本/使用說明", the picture, "全自動"); the automatic run
    // calls the numbered ones itself.
    void pasteLetter();
    void stripMarkers();
    void joinLines();
    void copyLetter();
    void clearLetter();
    void quit();
    void appendDemoLetter();
    void showVersionWindow();
    void showAboutWindow();
    void cleanAutomatically();
    // From the text area's context menu: "智慧段落整理" on the area's
    // letter, and "智慧全自動", the automatic run with smart joining.
    void smartJoin();
    void smartCleanAutomatically();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // PassHost: what the passes see of the window.
    std::string letterText() override;
    std::string markerFieldText() override;
    void setProgress(int percent) override;
    void setLetterText(std::string text, bool changed, CaretPlacement caret) override;
    bool passesAreQuiet() override { return autoRunning_; }
    void showMessage(const std::string &message) override;

    void createControls();
    void setUpAsCreated();
    void slideInOnFirstActivation();
    void writeToTextArea(const std::string &letter, CaretPlacement caret);
    void flushPendingLetter();
    // The automatic run around its cleaning: clear, paste, `cleaning`, copy,
    // clear, with the passes quiet throughout.
    void runAutomatically(const std::function<void()> &cleaning);
    void bringBackInformationWindow();
    // The information windows, each built when it is first opened, hidden.
    // They belong to the main window and say when they have been closed.
    VersionWindow &versionWindow();
    AboutWindow &aboutWindow();

    // The demonstration letter: the text area's initial text in the
    // window's definition, read from the program's resources when the
    // window is created (the area itself is emptied at once).
    std::string demoLetter_;
    // State shared by the passes and the automatic run.
    bool slidIn_ = false;
    bool autoRunning_ = false;
    std::int32_t joinedCount_ = 0;

    LetterArea *letterArea_ = nullptr;
    QLineEdit *markerField_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    std::unique_ptr<InputGate> inputGate_;
    std::unique_ptr<OutsideCloseWatch> outsideClose_;
    CentredPlace centredPlace_;
    LetterInFlight inFlight_;
    AboutWindow *aboutWindow_ = nullptr;
    VersionWindow *versionWindow_ = nullptr;
};

} // namespace lintara::ui
