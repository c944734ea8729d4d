#include "app/window_owner.h"

#include "controls/window_setup.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace hw {

WindowOwner::WindowOwner(std::function<void()> endProcess)
    : m_endProcess(std::move(endProcess))
{
    if (!m_endProcess)
        m_endProcess = [] { QCoreApplication::exit(0); };
}

WindowOwner::~WindowOwner()
{
    // Windows that the user closed delete themselves; the rest go with us.
    delete m_resultWindow.data();
    delete m_messageWindow.data();
    delete m_nameWindow.data();
}

NameWindow* WindowOwner::nameWindow()
{
    if (!m_nameWindow)
        m_nameWindow = new NameWindow(*this);
    return m_nameWindow;
}

ResultWindow* WindowOwner::resultWindow()
{
    if (!m_resultWindow) {
        m_resultWindow = new ResultWindow;
        m_resultWindow->installEventFilter(this); // to place it when it first shows
    }
    return m_resultWindow;
}

MessageWindow* WindowOwner::messageWindow()
{
    if (!m_messageWindow)
        m_messageWindow = new MessageWindow;
    return m_messageWindow;
}

QString WindowOwner::quote()
{
    return messageWindow()->quote();
}

bool WindowOwner::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window handles its first Show, and so before it is mapped.
    if (event->type() == QEvent::Show && watched == m_resultWindow.data()) {
        m_resultWindow->removeEventFilter(this);
        placeResultWindow();
    }
    return QObject::eventFilter(watched, event);
}

void WindowOwner::placeResultWindow()
{
    // It opens over the main window while that is on the screen.
    if (m_nameWindow && m_nameWindow->isVisible()) {
        const QRect main = m_nameWindow->frameGeometry();
        const QSize own = m_resultWindow->frameGeometry().size();
        m_resultWindow->move(main.x() + (main.width() - own.width()) / 2,
                             main.y() + (main.height() - own.height()) / 2);
    } else {
        centreOnScreen(m_resultWindow);
    }
}

void WindowOwner::endProcess()
{
    // At once: no tick that is already due may run after this.
    for (QWidget* window : std::initializer_list<QWidget*>{m_nameWindow, m_resultWindow, m_messageWindow}) {
        if (!window)
            continue;
        for (QTimer* timer : window->findChildren<QTimer*>())
            timer->stop();
    }
    m_endProcess();
}

} // namespace hw
