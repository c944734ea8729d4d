#pragma once

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/list_box.h"
#include "controls/text_box.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace hw::test {

// A window's control by its name. Every test that reaches a control needs
// it, so a missing one (or one of another class) ends the test program at
// once with the window, the class and the name, rather than as a null
// pointer somewhere later.
template <class T = QWidget>
T* control(const QObject* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return found;
}

// One of a numbered set, e.g. control<ComboBox>(form, "Combo", 3) is Combo3.
template <class T = QWidget>
T* control(const QObject* window, const char* prefix, int number)
{
    return control<T>(window, QString::fromUtf8(prefix) + QString::number(number));
}

// Row `row` (1..10) of a window's part rows, and its preview label `k`
// (1..10, X1 on top).
inline ComboBox* colourList(const QObject* window, int row) { return control<ComboBox>(window, "Combo", row); }
inline TextBox* partBox(const QObject* window, int row) { return control<TextBox>(window, "Text", row); }
inline Label* previewLabel(const QObject* window, int k) { return control<Label>(window, "X", k); }

// A window's event handler: the window's objectName and the handler's slot.
struct Handler {
    const char* window;
    const char* slot;
};

// The handlers the tests call directly, as their events would. The slot
// names stand here and nowhere else in the tests.
namespace handler {
// The main window.
inline constexpr Handler CreateName{"Form1", "createNameClicked"};
inline constexpr Handler Bye{"Form1", "byeClicked"};
inline constexpr Handler Menu{"Form1", "menuClicked"};
inline constexpr Handler HelpMe{"Form1", "helpEntryClicked"};
inline constexpr Handler PreviewTick{"Form1", "previewTick"};
inline constexpr Handler DemoTick{"Form1", "demoTick"};
inline constexpr Handler TitleTick{"Form1", "titleTick"};
// The result window.
inline constexpr Handler CopyIntoFile{"Form2", "copyIntoFileClicked"};
// The message window.
inline constexpr Handler AddToList{"Form3", "addToListClicked"};
inline constexpr Handler CreateMessage{"Form3", "createMessageClicked"};
inline constexpr Handler Reset{"Form3", "resetClicked"};
inline constexpr Handler MessageCopyIntoFile{"Form3", "copyIntoFileClicked"};
inline constexpr Handler Switch{"Form3", "switchClicked"};
inline constexpr Handler KeyPicked{"Form3", "keyPicked"};
inline constexpr Handler BindTick{"Form3", "bindTick"};
} // namespace handler

// Runs a window's handler at once. A handler of another window, or a slot
// the window does not have, ends the test program: invokeMethod would
// otherwise just return false, and a test that runs nothing must not pass.
inline void call(QObject* window, Handler handler)
{
    if (window->objectName() != QLatin1String(handler.window))
        qFatal("%s is called on %s, not on %s", handler.slot, qPrintable(window->objectName()), handler.window);
    if (!QMetaObject::invokeMethod(window, handler.slot, Qt::DirectConnection))
        qFatal("%s has no slot %s()", handler.window, handler.slot);
}

} // namespace hw::test
