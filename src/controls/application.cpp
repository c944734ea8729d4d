#include "controls/application.h"

#include "controls/fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace hw {

void setupApplication()
{
    // One style everywhere, so that the back colours of lists, boxes and
    // buttons show as set whatever desktop the program runs on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("hueweaver"));
    // The same default font whatever the desktop's own is: the captions of
    // buttons and menu entries were sized for it.
    QApplication::setFont(fonts::applicationDefault());
}

} // namespace hw
