#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

namespace hw {

// A list box that reports a click once for every user action that picks an
// entry or takes the pick away: a mouse press until its release (a click, a
// drag from entry to entry, any button), or a key (arrows, Space, Ctrl+Space,
// a typed letter). A click on an entry counts also when it was picked
// already; an action that leaves the pick as it was, and is no click on an
// entry, counts nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void beginMouseAction(const QMouseEvent* event);
    QModelIndexList picked() const;

    bool m_mouseAction = false;       // between the first press and the last release
    QModelIndexList m_pickedBefore;   // the pick when the mouse action began
    QPersistentModelIndex m_pressedEntry;
};

} // namespace hw
