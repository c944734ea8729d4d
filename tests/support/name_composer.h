/*
 * Gives the tests typed handles to the name composer's controls: each function looks up one
 * control of the window passed in by its objectName through control<T>, so a test names controls
 * by role rather than by the form's own names.
 */
#pragma once

#include "support/controls.h"

#include <QTimer>

namespace hw::test {

// The name composer's controls that the tests use most, by what they do.

// The main window.
inline Button* createNameButton(const QObject* window) { return control<Button>(window, "Command1"); }
inline Button* menuButton(const QObject* window) { return control<Button>(window, "Command3"); }
inline QTimer* previewTimer(const QObject* window) { return control<QTimer>(window, "Timer1"); }

// The type argument follows each control's kind, not its name: shape2 is taken as an image box and
// shape1 as a label.
inline ImageBox* menuPanel(const QObject* window) { return control<ImageBox>(window, "shape2"); }
inline Label* helpMe(const QObject* window) { return control<Label>(window, "shape1"); }

inline QTimer* demoTimer(const QObject* window) { return control<QTimer>(window, "help1"); }
inline TextBox* demoCounter(const QObject* window) { return control<TextBox>(window, "help2"); }
inline Label* demoBanner(const QObject* window) { return control<Label>(window, "help3"); }

inline QTimer* titleTimer(const QObject* window) { return control<QTimer>(window, "Timer3"); }
inline TextBox* titleCounter(const QObject* window) { return control<TextBox>(window, "Time"); }
inline ImageBox* firstLogo(const QObject* window) { return control<ImageBox>(window, "Image1"); }
inline ImageBox* secondLogo(const QObject* window) { return control<ImageBox>(window, "Image30"); }

// The result window.
inline TextBox* commandBox(const QObject* window) { return control<TextBox>(window, "Text1"); }
inline TextBox* pathBox(const QObject* window) { return control<TextBox>(window, "path"); }
// Command1 also names the main window's create button, so which button comes back depends only on
// the window passed in.
inline Button* copyIntoFileButton(const QObject* window) { return control<Button>(window, "Command1"); }

} // namespace hw::test
