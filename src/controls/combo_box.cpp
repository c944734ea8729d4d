#include "controls/combo_box.h"

#include "controls/single_line.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace hw {

namespace {

// QComboBox::setLineEdit makes a completer (on the box's model) for an edit
// field that has none. The lists use no completion, so rather than have one
// made for each list and thrown away, they all lend this one, which has no
// entries, for that moment and take it back at once.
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
    // Made editable as setEditable(true) does, with an edit field of our own:
    // setEditable builds the popup list at once (view(), the delegate), and
    // the list is only needed when it is first opened.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(lentCompleter());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    // QComboBox makes the first appended entry current when it has no
    // placeholder text, and making an entry current builds the popup list (to
    // select the entry in it). With a placeholder no entry becomes current;
    // an editable box never shows the placeholder, only its edit text.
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
    // An appended entry must not change what the box shows. The placeholder
    // already keeps QComboBox from making the first entry current (which
    // would copy it into the edit field and build the popup list); the
    // checks keep the box right should it not.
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
        // The first opening builds the list (view() does) and sets it up
        // as setEditable would have, then gives it the box's font through
        // QComboBox's own change-of-font handler, which was held back until
        // now because it builds the list.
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
    // QComboBox::changeEvent hands a new font to its popup list, building the
    // list if there is none; until the list is first opened, it gets the font
    // then (showPopup). The rest of what QComboBox does on a change of font
    // is done here: the hints follow the font (sizeHint), the edit field is
    // fitted to the box again (QComboBox::resizeEvent does only that), and
    // QWidget repaints the box and tells its layout that the hints changed.
    if (event->type() == QEvent::FontChange && !m_popupHasFont) {
        QResizeEvent fit(size(), size());
        QComboBox::resizeEvent(&fit);
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

QSize ComboBox::sizeHint() const
{
    // Worked out as QComboBox works out its own for plain text entries (its
    // default policy, no icons, no minimum contents length), but each time
    // it is asked: QComboBox keeps the hint it first worked out until a
    // change of font, which the box cannot pass on to it before the popup
    // list is built, and keeps its minimum hint even across one.
    const QFontMetrics metrics = fontMetrics();
    int width = count() == 0 ? 7 * metrics.horizontalAdvance(u'x') : 0;
    for (int i = 0; i < count(); ++i)
        width = std::max(width, metrics.boundingRect(itemText(i)).width());
    if (!placeholderText().isEmpty())
        width = std::max(width, metrics.boundingRect(placeholderText()).width());
    const int height = std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}

QSize ComboBox::minimumSizeHint() const
{
    // QComboBox's minimum hint is its size hint where no minimum contents
    // length is set.
    return sizeHint();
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
