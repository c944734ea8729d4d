#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace hw::test {

// Runs the application's own event loop, does `action` in it, and tells
// whether the application then quit by itself (as the real program would end)
// before `timeoutMs` passed.
inline bool quitsAfter(const std::function<void()>& action, int timeoutMs = 5000)
{
    bool timedOut = false;
    QTimer::singleShot(0, qApp, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(timeoutMs);
    QApplication::exec();
    return !timedOut;
}

} // namespace hw::test
