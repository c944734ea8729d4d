#include "controls/application.h"

#include <QApplication>
#include <QStyleFactory>

namespace hw {

void setupApplication()
{
    // One style everywhere, so that the back colours of lists, boxes and
    // buttons show as set whatever desktop the program runs on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("hueweaver"));
}

} // namespace hw
