#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Counts the paint events of a window and of the controls on it, so that a
// benchmark knows the window was really painted. A window that its controls
// cover whole (as the background picture covers each of the program's
// windows) gets none itself.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget*>(object)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget* m_window;
};
