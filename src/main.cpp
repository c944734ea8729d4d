/*
 * Creates and sets up the application, shows the first form, then runs the event loop.
 */
#include "controls/application.h"
#include "name_composer/form1.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    hw::setupApplication();

    hw::Windows windows;
    windows.form1()->show();
    return app.exec();
}
