#include "app/windows.h"

#include "controls/window_setup.h"
#include "message_composer/form3.h"
#include "name_composer/form1.h"
#include "name_composer/form2.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace hw {

Windows::Windows(std::function<void()> endProcess)
    : m_endProcess(std::move(endProcess))
{
    if (!m_endProcess)
        m_endProcess = [] { QCoreApplication::exit(0); };
}

Windows::~Windows()
{
    // Windows that the user closed delete themselves; the rest go with us.
    delete m_form2.data();
    delete m_form3.data();
    delete m_form1.data();
}

Form1* Windows::form1()
{
    if (!m_form1)
        m_form1 = new Form1(*this);
    return m_form1;
}

Form2* Windows::form2()
{
    if (!m_form2) {
        m_form2 = new Form2;
        m_form2->installEventFilter(this); // to place it when it first shows
    }
    return m_form2;
}

Form3* Windows::form3()
{
    if (!m_form3)
        m_form3 = new Form3;
    return m_form3;
}

bool Windows::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window handles its first Show, and so before it is mapped.
    if (event->type() == QEvent::Show && watched == m_form2.data()) {
        m_form2->removeEventFilter(this);
        placeResultWindow();
    }
    return QObject::eventFilter(watched, event);
}

void Windows::placeResultWindow()
{
    // It opens over the main window while that is on the screen.
    if (m_form1 && m_form1->isVisible()) {
        const QRect main = m_form1->frameGeometry();
        const QSize own = m_form2->frameGeometry().size();
        m_form2->move(main.x() + (main.width() - own.width()) / 2, main.y() + (main.height() - own.height()) / 2);
    } else {
        centreOnScreen(m_form2);
    }
}

void Windows::endProcess()
{
    // At once: no tick that is already due may run after this.
    for (QWidget* window : std::initializer_list<QWidget*>{m_form1, m_form2, m_form3}) {
        if (!window)
            continue;
        for (QTimer* timer : window->findChildren<QTimer*>())
            timer->stop();
    }
    m_endProcess();
}

} // namespace hw
