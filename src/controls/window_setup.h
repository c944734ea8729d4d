#pragma once

#include "colors/colour.h"

#include <QSize>

class QWidget;

namespace hw {

enum class WindowKind {
    Main,    // title bar with a close box only, taskbar entry
    Tool,    // narrow tool-window title bar with a close box, no taskbar entry
    Message, // like Main, placed where the window system puts new windows
};

// A top-level window of a fixed client size that the user cannot resize, with
// a close box and no minimise or maximise button.
void setupFixedWindow(QWidget* window, QSize clientSize, WindowKind kind);

// Paints the window's own background (what shows where no control lies).
void setBackColour(QWidget* window, Colour colour);

// Moves a window, before it is mapped, so that it stands in the centre of
// the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace hw
