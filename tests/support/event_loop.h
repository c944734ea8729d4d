#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace hw::test {

// Sees the request to end the event loop that Qt posts to the application
// when the last window that counts has closed.
class QuitWatch : public QObject {
public:
    bool asked = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            asked = true;
        return false;
    }
};

// Runs the application's own event loop, does `action` in it, then
// everything that posted, deferred deletes included, and tells whether the
// application was asked to quit meanwhile (as the real program would end).
// No time passes as proof: the loop ends once the posted work is done.
inline bool asksToQuit(const std::function<void()>& action)
{
    constexpr int Done = 2;
    QuitWatch watch; // also the context of the steps: none is left behind
    qApp->installEventFilter(&watch);
    QTimer::singleShot(0, &watch, [&] {
        action();
        // Queued after what the action posted, so it comes after it.
        QTimer::singleShot(0, &watch, [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTimer::singleShot(0, &watch, [] { QApplication::exit(Done); });
        });
    });
    const int code = QApplication::exec();
    qApp->removeEventFilter(&watch);
    return watch.asked || code != Done;
}

} // namespace hw::test
