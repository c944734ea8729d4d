#pragma once

#include "app/window_owner.h"
#include "support/controls.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace hw::test {

// A test's own window owner, made afresh for every test function, and the
// window the test works on. "bye" only counts in `ended`.
template <class Window>
class WindowFixture {
protected:
    // For init(): a new owner and one of its windows, e.g. open(&WindowOwner::resultWindow).
    void open(Window* (WindowOwner::*which)())
    {
        ended = 0;
        windows = std::make_unique<WindowOwner>([this] { ++ended; });
        form = (windows.get()->*which)();
    }

    // For cleanup(): the owner goes, and every window it made with it.
    void closeAll() { windows.reset(); }

    // A control of the window under test by its name.
    template <class T = QWidget>
    T* child(const QString& name) const
    {
        return control<T>(form, name);
    }

    std::unique_ptr<WindowOwner> windows;
    QPointer<Window> form;
    int ended = 0;
};

// What every window of the program is: of one fixed size, with a close box
// and no minimise or maximise button. What is not so, one line each.
inline QStringList fixedWindowProblems(const QWidget* window)
{
    QStringList problems;
    if (window->minimumSize() != window->size() || window->maximumSize() != window->size())
        problems << QStringLiteral("the user can resize it");
    const Qt::WindowFlags flags = window->windowFlags();
    if (!(flags & Qt::WindowCloseButtonHint))
        problems << QStringLiteral("no close box");
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        problems << QStringLiteral("a minimise or maximise button");
    return problems;
}

} // namespace hw::test
