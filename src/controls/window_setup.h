#pragma once

#include "colors/colour.h"

#include <QList>
#include <QSize>
#include <QString>

class QWidget;

namespace hw {

enum class WindowKind {
    Main,    // title bar with a close box only, taskbar entry
    Tool,    // narrow tool-window title bar with a close box, no taskbar entry
    Message, // like Main, placed where the window system puts new windows
};

// The title every window of the program carries.
inline const QString WindowCaption = QStringLiteral("Zyr 2 - Hueweaver Editor");

// A top-level window of the program, named `name` and titled WindowCaption,
// of a fixed client size that the user cannot resize, with a close box and no
// minimise or maximise button.
void setupFixedWindow(QWidget* window, const QString& name, QSize clientSize, WindowKind kind);

// Changes a window's title. A screen reader reads the title as the window's
// name, and is told of the change here, as Qt does not tell it.
void retitle(QWidget* window, const QString& title);

// Paints the window's own background (what shows where no control lies).
void setBackColour(QWidget* window, Colour colour);

// The keyboard order of a window's controls: Tab goes from each to the next.
void chainTabOrder(const QList<QWidget*>& order);

// Moves a window, before it is mapped, so that it stands in the centre of
// the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace hw
