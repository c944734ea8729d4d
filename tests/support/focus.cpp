/*
 * Moves the keyboard focus with real Tab key presses and reports which named control holds it. It
 * climbs from Qt's unnamed or qt_ inner widgets up to the control that contains them.
 */
#include "support/focus.h"

#include <QApplication>
#include <QTest>

namespace hw::test {

QWidget* namedControl(QWidget* widget)
{
    // Stops at the first widget with a name that does not start with qt_, or at null once the
    // parents run out.
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))))
        widget = widget->parentWidget();
    return widget;
}

QStringList tabWalk(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            names << QStringLiteral("<none>");
            break;
        }
        // Each press goes to whichever widget holds the focus at that moment, as a user's key
        // would.
        QTest::keyClick(focus, Qt::Key_Tab);
        const QWidget* control = namedControl(QApplication::focusWidget());
        names << (control ? control->objectName() : QStringLiteral("<none>"));
    }
    return names;
}

bool tabTo(QWidget* target)
{
    // The focus is checked before each press, so a target that already has it returns true with no
    // press. After 40 presses the search gives up.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (namedControl(focus) == target)
            return true;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

} // namespace hw::test
