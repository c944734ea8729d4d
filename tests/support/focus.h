#pragma once

#include <QStringList>
#include <QWidget>

namespace hw::test {

// The named control that `widget` is part of: itself, or its nearest parent
// with a name of its own. An editable list gives the focus to its edit field,
// a list box to its viewport; Qt names such parts qt_... or not at all.
// Null for null.
QWidget* namedControl(QWidget* widget);

// Presses Tab `count` times, each time on the widget that has the focus, and
// gives the name of the control that holds the focus after each press;
// "<none>" where nothing has it, and the walk ends there.
QStringList tabWalk(int count);

// Presses Tab until `target` holds the focus, as a user would get there;
// false if it does not within 40 presses.
bool tabTo(QWidget* target);

} // namespace hw::test
