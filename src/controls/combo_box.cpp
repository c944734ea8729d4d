#include "controls/combo_box.h"

#include "controls/single_line.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <limits>

namespace hw {

namespace {

// Qt gives a line edit that has no completer a new one when it becomes a
// combo box's edit field. The lists use no completion, so they all lend
// this one, which has no entries, for that moment and take it back at once.
QCompleter* lentCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(qApp);
    return completer;
}

} // namespace

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_backColour(colours::WindowBackground, {QPalette::Base, QPalette::Button})
{
    // Made editable with an edit field of our own, as setEditable(true)
    // does, but without building the popup list, which the style would have
    // it do for a box that is not editable yet: the list is built when it is
    // first needed.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(lentCompleter());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    // With a placeholder, QComboBox leaves the current entry alone when
    // entries are appended (without one it makes the first one current, and
    // so builds the popup list). An editable box never shows its placeholder:
    // it shows its edit text.
    setPlaceholderText(QStringLiteral(" "));
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(26);
    // Tab and a click give it the keyboard, a wheel does not: QComboBox's
    // WheelFocus would let any wheel over it take the focus and step on.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    keepToOneLine(lineEdit());
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::followText);
    // Last: the edit field, made above, takes its colours from the box.
    m_backColour.attach(this);
}

void ComboBox::followText(const QString& text)
{
    const int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match == currentIndex())
        return;
    if (match >= 0) {
        setCurrentIndex(match); // the edit field already holds its text
        return;
    }
    // QComboBox empties the edit field when no entry is current: put back the
    // text as it was, with its cursor and selection, and tell nobody about
    // the empty text in between.
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    const bool modified = edit->isModified();
    {
        const QSignalBlocker quiet(edit);
        setCurrentIndex(-1);
        edit->setText(text);
        if (selectionStart < 0)
            edit->setCursorPosition(cursor);
        else if (cursor == selectionStart)
            edit->setSelection(selectionStart + selectionLength, -selectionLength);
        else
            edit->setSelection(selectionStart, selectionLength);
        edit->setModified(modified);
    }
}

void ComboBox::addItem(const QString& text)
{
    // An appended entry must not change what the box shows. (The placeholder
    // keeps QComboBox from making the first entry current and copying it
    // into the edit field; the checks keep the box right regardless.)
    const QString shown = currentText();
    QComboBox::addItem(text);
    if (currentIndex() != -1)
        setCurrentIndex(-1);
    if (currentText() != shown)
        setEditText(shown);
    followText(shown); // the text may be the entry just appended
}

void ComboBox::showPopup()
{
    if (!m_popupHasFont) {
        m_popupHasFont = true;
        // The first opening builds the list (view() does) as setEditable
        // would have, then hands it the box's font as QComboBox does on a
        // change of font.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.editable = false;
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
    // With no entry current, the open list highlights none, and it must not
    // make its first entry current when it takes the focus: Down then goes
    // to the first entry, not to the second.
    if (currentIndex() < 0)
        view()->setCurrentIndex(QModelIndex());
}

void ComboBox::changeEvent(QEvent* event)
{
    // QComboBox hands a new font to its popup list at once, building the list
    // if there is none; until the list is first opened, it gets the font then.
    if (event->type() == QEvent::FontChange && !m_popupHasFont) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // QComboBox steps to another entry on any wheel over it. A scroll that
    // only passes over the window must not change a colour.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace hw
