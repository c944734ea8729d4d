#include "controls/window_setup.h"

#include "controls/pictures.h"
#include "controls/system_colours.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace hw {

void setupFixedWindow(QWidget* window, const QString& name, QSize clientSize, WindowKind kind)
{
    window->setObjectName(name);
    window->setWindowTitle(WindowCaption);
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    flags |= kind == WindowKind::Tool ? Qt::Tool : Qt::Window;
    window->setWindowFlags(flags);
    window->setFixedSize(clientSize);
    window->setWindowIcon(QIcon(QPixmap::fromImage(pictures::load(pictures::Icon))));
    // Every window counts when Qt decides whether the last window was closed,
    // the tool window too; a hidden window never counts.
    window->setAttribute(Qt::WA_QuitOnClose, true);
}

void retitle(QWidget* window, const QString& title)
{
    if (title == window->windowTitle())
        return;
    window->setWindowTitle(title);
    QAccessibleEvent event(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void setBackColour(QWidget* window, Colour colour)
{
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, resolve(colour));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void chainTabOrder(const QList<QWidget*>& order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    // QRect::center() rounds down (the centre of a 1280x1024 area is 639,511),
    // so without the pixel added the window would sit one pixel up and left
    // of the middle.
    window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2) + QPoint(1, 1));
}

} // namespace hw
