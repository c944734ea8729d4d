// Benchmarks of what users feel, each beside its own baseline in the same run:
// the "create name" round trip, composition and preview fill over growing
// parts, and the output file write. scripts/bench runs them and turns the
// pairs into ratios. (Start-up is measured as a whole process:
// startup_bench.cpp.)
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour_table.h"
#include "colors/composition.h"
#include "colors/output_file.h"
#include "controls/system_colours.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/name_composer.h"

#include <QApplication>
#include <QEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "quiet_messages.h"
#include "window_paints.h"

#include <memory>

#include <unistd.h>

using namespace hw;
namespace handler = hw::test::handler;

namespace {

// Ten parts of one length, with colour texts of all three kinds: a colour
// label, the prompt, and a text that selects no row.
PartRows rowsOf(qsizetype partLength)
{
    PartRows rows;
    for (int k = 0; k < PartRowCount; ++k) {
        QString colourText = colourLabels().at(k * 2);
        if (k % 4 == 2)
            colourText = NoColourPrompt;
        else if (k % 4 == 3)
            colourText = QStringLiteral("my colour");
        rows[std::size_t(k)].colourText = colourText;
        rows[std::size_t(k)].part = QString(partLength, QChar(u'a' + k));
    }
    return rows;
}

// A name as a player builds it: a clan tag and a name, the rest left blank.
void setTypicalRows(NameWindow& form)
{
    test::colourList(&form, 1)->setEditText(QStringLiteral("01 red"));
    test::partBox(&form, 1)->setText(QStringLiteral("XYZ"));
    test::colourList(&form, 2)->setEditText(QStringLiteral("03 yellow"));
    test::partBox(&form, 2)->setText(QStringLiteral("YourNameHere"));
}

void setLongRows(NameWindow& form, qsizetype partLength)
{
    const PartRows rows = rowsOf(partLength);
    for (int k = 0; k < PartRowCount; ++k) {
        test::colourList(&form, k + 1)->setEditText(rows[std::size_t(k)].colourText);
        test::partBox(&form, k + 1)->setText(rows[std::size_t(k)].part);
    }
}

// "create name" and the one-shot timer's tick, as their events run them.
void createName(NameWindow* form)
{
    test::call(form, handler::CreateName);
    test::call(form, handler::PreviewTick);
}

// Runs the event loop until a window just shown has painted its first frame:
// that comes once the window system exposes the window, as in the program.
bool paintFirstFrame(QWidget* window)
{
    WindowPaints counter(window);
    for (int round = 0; round < 10000 && counter.count == 0; ++round)
        QCoreApplication::processEvents();
    return counter.count > 0;
}

// Paints a window that is on the screen now, and tells whether it was painted.
bool paintsNow(QWidget* window)
{
    WindowPaints counter(window);
    window->repaint();
    return counter.count > 0;
}

const QDateTime FixedInstant(QDate(2024, 3, 9), QTime(21, 5, 7));
QDateTime fixedClock() { return FixedInstant; }

} // namespace

// ---- "create name": the click, the one-shot tick, the result window painted ----

namespace {

// The main window shown with the given rows, and the result window that a
// first "create name" opened, on the screen and painted.
struct AfterFirstClick {
    std::unique_ptr<WindowOwner> windows = std::make_unique<WindowOwner>([] {});
    NameWindow* form = nullptr;
    ResultWindow* result = nullptr;
    bool ready = false;

    template <class SetRows>
    explicit AfterFirstClick(SetRows setRows)
    {
        form = windows->nameWindow();
        form->show();
        if (!paintFirstFrame(form))
            return;
        setRows(*form);
        createName(form);
        result = windows->resultWindow();
        ready = paintFirstFrame(result) && paintsNow(result);
    }
};

} // namespace

// One "create name": the click, the one-shot tick, the result window painted.
static void roundTrip(AfterFirstClick& scene)
{
    createName(scene.form);
    scene.result->repaint();
}

static void BM_CreateNameRoundTrip(benchmark::State& state)
{
    AfterFirstClick scene(setTypicalRows);
    if (!scene.ready || test::previewLabel(scene.result, 2)->caption() != QStringLiteral("XYZYourNameHere")) {
        state.SkipWithError("the result window was not filled and painted");
        return;
    }
    for (auto _ : state)
        roundTrip(scene);
}
BENCHMARK(BM_CreateNameRoundTrip)->Unit(benchmark::kMillisecond);

static void BM_CreateNameResultWindowPaintOnly(benchmark::State& state)
{
    AfterFirstClick scene(setTypicalRows);
    if (!scene.ready) {
        state.SkipWithError("the result window was not painted");
        return;
    }
    for (auto _ : state)
        scene.result->repaint();
}
BENCHMARK(BM_CreateNameResultWindowPaintOnly)->Unit(benchmark::kMillisecond);

// The first click of a run also creates the result window and, through the
// quote, the hidden message window with its load step; the result window
// then paints its first frame.
static void BM_CreateNameFirstClick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<WindowOwner>([] {});
        NameWindow* form = windows->nameWindow();
        form->show();
        const bool shown = paintFirstFrame(form);
        setTypicalRows(*form);
        state.ResumeTiming();

        createName(form);
        const bool painted = paintFirstFrame(windows->resultWindow());

        state.PauseTiming();
        if (!shown || !painted || !windows->hasMessageWindow()
            || test::previewLabel(windows->resultWindow(), 2)->caption() != QStringLiteral("XYZYourNameHere")) {
            state.SkipWithError("the first click did not create, fill and paint the windows");
            break;
        }
        windows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateNameFirstClick)->Unit(benchmark::kMillisecond);

// The same round trip with ten long parts. No target: it shows what very
// large input costs the windows, whose boxes lay out and whose labels paint it.
static void BM_CreateNameRoundTripLong(benchmark::State& state)
{
    const qsizetype partLength = state.range(0);
    AfterFirstClick scene([&](NameWindow& form) { setLongRows(form, partLength); });
    if (!scene.ready || test::previewLabel(scene.result, 10)->caption().size() != 10 * partLength) {
        state.SkipWithError("the result window was not filled and painted");
        return;
    }
    for (auto _ : state)
        roundTrip(scene);
}
BENCHMARK(BM_CreateNameRoundTripLong)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- composition and preview fill over ten parts of growing length ----

static void BM_ComposeCommand(benchmark::State& state)
{
    const PartRows rows = rowsOf(state.range(0));
    const QString quote = QStringLiteral("\"");
    for (auto _ : state) {
        QString command = composeCommand(NamePrefix, quote, rows);
        benchmark::DoNotOptimize(command.constData());
    }
    state.SetItemsProcessed(state.iterations() * 10 * state.range(0));
}
BENCHMARK(BM_ComposeCommand)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

static void BM_PreviewFill(benchmark::State& state)
{
    const PartRows rows = rowsOf(state.range(0));
    std::array<Colour, PartRowCount> coloursNow;
    coloursNow.fill(colours::DefaultLabelText);
    for (auto _ : state) {
        Preview preview = previewFill(rows, coloursNow);
        benchmark::DoNotOptimize(preview.data());
    }
    state.SetItemsProcessed(state.iterations() * 10 * state.range(0));
}
BENCHMARK(BM_PreviewFill)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// ---- the output file: a 1 MB command, against the same bytes through a bare QFile ----

namespace {

// Ten parts of 100,000 characters: a command of a little over 1 MB.
const QString& megabyteCommand()
{
    static const QString command = composeCommand(NamePrefix, QStringLiteral("\""), rowsOf(100000));
    return command;
}

} // namespace

static void BM_OutputFileWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hueweaver.cfg"));
    const QString& command = megabyteCommand();
    for (auto _ : state) {
        if (output_file::write(path, command, fixedClock)) {
            state.SkipWithError("the output file could not be written");
            break;
        }
    }
    if (QFileInfo(path).size() != output_file::contents(command, FixedInstant).size())
        state.SkipWithError("the output file has not the expected size");
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_OutputFileWrite)->Unit(benchmark::kMillisecond);

// What the writer does before it touches the file: the three lines as one
// text, encoded. A part of BM_OutputFileWrite, to tell where its time goes.
static void BM_OutputFileContents(benchmark::State& state)
{
    const QString& command = megabyteCommand();
    for (auto _ : state) {
        QByteArray bytes = output_file::contents(command, FixedInstant);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_OutputFileContents)->Unit(benchmark::kMillisecond);

// The same bytes written with a bare QFile; `synced` also makes them durable
// before the write counts as done, as the writer's replacement of a whole
// file is, to tell the price of that apart.
static void bareFileWrite(benchmark::State& state, bool synced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.cfg"));
    const QByteArray bytes = output_file::contents(megabyteCommand(), FixedInstant);
    for (auto _ : state) {
        QFile file(path);
        bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        if (written && synced)
            written = file.flush() && ::fdatasync(file.handle()) == 0;
        if (!written) {
            state.SkipWithError("the bare file could not be written");
            break;
        }
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

static void BM_BareFileWrite(benchmark::State& state)
{
    bareFileWrite(state, false);
}
BENCHMARK(BM_BareFileWrite)->Unit(benchmark::kMillisecond);

static void BM_BareFileWriteSynced(benchmark::State& state)
{
    bareFileWrite(state, true);
}
BENCHMARK(BM_BareFileWriteSynced)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Measured without a display, the same everywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setupApplication();
    quietRaiseWarnings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
