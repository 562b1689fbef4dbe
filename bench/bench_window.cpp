// The commands through the real main window (offscreen), against what the
// text area itself takes to paste and copy the same letter.

#include "bench/letter_generator.h"

#include "ui/lintara_application.h"
#include "ui/main_window.h"

#include "ui/letter_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <map>

#include <benchmark/benchmark.h>

namespace {

using namespace lintara;

ui::MainWindow *mainWindow = nullptr;
// The main window's text area, found by its name.
QPlainTextEdit *letterArea = nullptr;

const QString &letter(std::size_t megabytes)
{
    static std::map<std::size_t, QString> letters;
    QString &text = letters[megabytes];
    if (text.isEmpty()) text = QString::fromStdString(bench::quotedLetter(megabytes * 1'000'000, "\n"));
    return text;
}

// The passes end in a message box; close each as soon as it is up.
class BoxCloser {
public:
    BoxCloser()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) box->accept();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Times `action` on a letter of state.range(0) megabytes, after an untimed
// `prepare` with the letter.
template <typename Prepare, typename Action>
void timeOnLetter(benchmark::State &state, Prepare prepare, Action action)
{
    const QString &text = letter(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        prepare(text);
        state.ResumeTiming();
        action();
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 3);
}

void onClipboard(QPlainTextEdit *emptiedArea, const QString &text)
{
    emptiedArea->clear();
    QGuiApplication::clipboard()->setText(text);
}

// The toolkit's own text area, set up as the main window's, pasting with
// the toolkit's own paste: what a plain multi-line edit control takes.
QPlainTextEdit *stockArea = nullptr;

void PasteAndCopy(benchmark::State &state)
{
    timeOnLetter(
        state, [](const QString &text) { onClipboard(letterArea, text); },
        [] {
            letterArea->paste();
            letterArea->selectAll();
            letterArea->copy();
        });
}

void Paste(benchmark::State &state)
{
    timeOnLetter(
        state, [](const QString &text) { onClipboard(letterArea, text); }, [] { letterArea->paste(); });
}

void ToolkitPaste(benchmark::State &state)
{
    timeOnLetter(
        state, [](const QString &text) { onClipboard(stockArea, text); }, [] { stockArea->paste(); });
}

void AutomaticRun(benchmark::State &state)
{
    timeOnLetter(
        state, [](const QString &text) { QGuiApplication::clipboard()->setText(text); },
        [] { mainWindow->cleanAutomatically(); });
}

void StripPassThroughWindow(benchmark::State &state)
{
    BoxCloser closer;
    timeOnLetter(
        state, [](const QString &text) { letterArea->setPlainText(text); },
        [] { mainWindow->stripMarkers(); });
}

void JoinPassThroughWindow(benchmark::State &state)
{
    BoxCloser closer;
    timeOnLetter(
        state,
        [](const QString &text) {
            letterArea->setPlainText(text);
            mainWindow->stripMarkers(); // joining works on a stripped letter
        },
        [] { mainWindow->joinLines(); });
}

BENCHMARK(PasteAndCopy)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Paste)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ToolkitPaste)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(AutomaticRun)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(StripPassThroughWindow)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(JoinPassThroughWindow)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so for every fixed-size window; not news here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (!message.contains(QStringLiteral("propagateSizeHints")) && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    ui::LintaraApplication application(argc, argv);
    ui::MainWindow window;
    mainWindow = &window;
    letterArea = window.findChild<QPlainTextEdit *>(QStringLiteral("letterArea"));
    window.show();
    QPlainTextEdit stock;
    stock.setFont(letterArea->font());
    stock.setLineWrapMode(QPlainTextEdit::NoWrap);
    stock.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stock.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stock.resize(letterArea->size());
    stock.show();
    stockArea = &stock;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
