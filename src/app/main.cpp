#include "app/application.h"
#include "app/window_owner.h"
#include "name_composer/name_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program takes no command line: Qt sees the program's name alone, so
    // no option can change how the windows are laid out or what is read.
    Q_UNUSED(argc);
    int qtArgc = 1;
    // Without a display to open the windows on, one clear line and status 1.
    hw::StartGuard guard;
    QApplication app(qtArgc, argv);
    guard.release();
    hw::setupApplication();

    hw::WindowOwner windows;
    windows.nameWindow()->show();
    return app.exec();
}
