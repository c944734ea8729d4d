#include "controls/list_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace hw {

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
}

QModelIndexList ListBox::picked() const
{
    return selectionModel()->selectedIndexes();
}

void ListBox::beginMouseAction(const QMouseEvent* event)
{
    // The first button down starts the action; further buttons belong to it.
    if (m_mouseAction && event->buttons() != event->button())
        return;
    m_mouseAction = true;
    m_pickedBefore = picked();
    m_pressedEntry = indexAt(event->position().toPoint());
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    beginMouseAction(event);
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The window system sends the second press of a double click first, and
    // that began the action; a double click alone begins one itself.
    if (!m_mouseAction)
        beginMouseAction(event);
    QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (!m_mouseAction || event->buttons() != Qt::NoButton)
        return;
    m_mouseAction = false;
    const QModelIndex releasedOn = indexAt(event->position().toPoint());
    const bool clickOnEntry = m_pressedEntry.isValid() && releasedOn == m_pressedEntry;
    if (clickOnEntry || picked() != m_pickedBefore)
        emit clicked();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QModelIndexList before = picked();
    QListWidget::keyPressEvent(event);
    if (picked() != before) {
        // A key pressed while a button is held is an action of its own.
        m_pickedBefore = picked();
        emit clicked();
    }
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Coming in with nothing picked, no entry is current either, so the
    // first Down picks the first entry rather than the second. Coming back
    // to the window or from a popup leaves things as they were.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (picked().isEmpty() && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

} // namespace hw
