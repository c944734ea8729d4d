// Runs one scene of the program and exits, so that an outside tool can take
// the peak memory of the process:
//   bare         a bare 608 x 426 Qt window, shown
//   idle         the program after start: the main window shown, idle
//   create-name  as idle, then "create name" with ten parts of 100,000
//                characters, the one-shot timer ticking in the event loop
//                and the result window painted
// Exits 0 when the scene ran as it should, 1 otherwise. (The start-up time
// has its own benchmark: startup_bench.cpp.)
#include "quiet_messages.h"
#include "window_paints.h"
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour_table.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/name_composer.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace hw;

namespace {

constexpr int SettleMs = 500;
constexpr qsizetype PartLength = 100000;

// Leaves the event loop, and only that: quit() would also close every
// window, and a closed main window is gone.
void leaveLoop()
{
    QCoreApplication::exit(0);
}

// Lets the event loop run for a while: windows get exposed and painted.
void settle()
{
    QTimer::singleShot(SettleMs, qApp, leaveLoop);
    QApplication::exec();
}

int fail(const char* why)
{
    std::fprintf(stderr, "memory_probe: %s\n", why);
    return 1;
}

int runBare()
{
    QWidget bare;
    bare.setFixedSize(608, 426);
    WindowPaints firstFrame(&bare);
    bare.show();
    settle();
    return firstFrame.count > 0 ? 0 : fail("the bare window was not painted");
}

int runProgram(bool createName)
{
    setupApplication();
    WindowOwner windows([] { QCoreApplication::exit(1); }); // "bye" is never pressed here
    NameWindow* form = windows.nameWindow();
    WindowPaints firstFrame(form);
    form->show();
    settle();
    if (firstFrame.count == 0)
        return fail("the main window was not painted");
    if (!createName)
        return 0;

    for (int k = 0; k < PartRowCount; ++k) {
        test::colourList(form, k + 1)->setEditText(colourLabels().at(k * 2));
        test::partBox(form, k + 1)->setText(QString(PartLength, QChar(u'a' + k)));
    }

    // The real timer's tick, in the event loop; the handler is connected
    // first and so has run when this leaves the loop.
    bool ticked = false;
    QObject::connect(test::previewTimer(form), &QTimer::timeout, qApp, [&] {
        ticked = true;
        leaveLoop();
    });
    QTimer::singleShot(0, form, [form] { test::call(form, test::handler::CreateName); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, leaveLoop);
    watchdog.start(10000);
    QApplication::exec();
    watchdog.stop();
    if (!ticked)
        return fail("the one-shot timer did not tick");

    ResultWindow* result = windows.resultWindow();
    WindowPaints painted(result);
    result->repaint(); // paints now if the window is already exposed, else once it is
    settle();

    if (test::previewTimer(form)->isActive())
        return fail("the one-shot timer still runs");
    if (painted.count == 0)
        return fail("the result window was not painted after the tick");
    if (test::previewLabel(result, 10)->caption().size() != PartRowCount * PartLength)
        return fail("the preview does not hold the whole name");
    if (test::commandBox(result)->text().size() < PartRowCount * PartLength)
        return fail("the command box does not hold the whole command");
    return 0;
}


} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietRaiseWarnings();
    QApplication app(argc, argv);
    const QString mode = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("bare"))
        return runBare();
    if (mode == QLatin1String("idle"))
        return runProgram(false);
    if (mode == QLatin1String("create-name"))
        return runProgram(true);
    std::fprintf(stderr, "usage: memory_probe bare|idle|create-name\n");
    return 2;
}
