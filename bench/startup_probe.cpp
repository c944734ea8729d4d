// Linked with the program's own main(): the same process start, ended by
// FirstFrameWatch after the main window's first frame. The program itself
// carries nothing of this.
#include "first_frame.h"

#include <QCoreApplication>

namespace {

void watchFirstFrame()
{
    FirstFrameWatch::install();
}

} // namespace

// Runs when main() creates the QApplication, before any window exists.
Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
