#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Ends the process right after the first frame of the first window that
// paints (the process shows one), and prints the moment on standard output as
//   first-frame-ns N
// on the system's monotonic clock, which the bench driver also reads just
// before it starts the process. A window paints itself and all its
// controls in one pass and hands the frame to the window system before the
// event loop runs the next timer, so the moment is taken there.
class FirstFrameWatch : public QObject {
public:
    // Watches every window of the application; call once, after the
    // QApplication exists.
    static void install()
    {
        qApp->installEventFilter(new FirstFrameWatch(qApp));
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The first paint event of any widget: a window that its controls
        // cover whole gets none itself.
        if (!m_seen && event->type() == QEvent::Paint && object->isWidgetType()) {
            m_seen = true;
            QTimer::singleShot(0, this, &FirstFrameWatch::report);
        }
        return false;
    }

private:
    using QObject::QObject;

    static void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // At once: tearing the windows down is no part of the start.
        std::_Exit(0);
    }

    bool m_seen = false;
};
