#include "controls/widgets.h"

#include "controls/system_colours.h"
#include "controls/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>

namespace hw {

namespace {

// Re-applies a control's back colour whenever a system colour changes, so a
// control set to a system colour keeps following it.
template <class Apply>
void followSystemColours(QObject* control, Apply apply)
{
    QObject::connect(&SystemColours::instance(), &SystemColours::changed, control, apply);
}

// A label never paints more than what can fit in its width, however long its
// caption: every character is at least a pixel wide. The cut never splits a
// surrogate pair, and all labels of one width cut a shared beginning alike.
QString paintablePrefix(const QString& text, int width)
{
    const qsizetype limit = std::max<qsizetype>(256, qsizetype(width) * 4);
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

// The overlaid previews stack labels whose captions share their beginning,
// and a shorter caption's letters must cover the same letters of the longer
// ones below it. Bidirectional reordering would move a right-to-left run
// once a caption goes on after it, so a caption is drawn in the order of its
// characters, left to right; embedding, override and isolate controls typed
// into it (they draw nothing) are left out so that none can undo that.
QString inStoredOrder(const QString& text)
{
    QString ordered;
    ordered.reserve(text.size() + 1);
    ordered += QChar(0x202D); // LEFT-TO-RIGHT OVERRIDE
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        ordered += c;
    }
    return ordered;
}

// A single-line box never holds a line break: one pasted in becomes a blank,
// so a part or a command stays one line, also as line 1 of the output file.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
        const qsizetype before = input.size();
        if (before == 0 || !input.contains(lineBreaks))
            return Acceptable;
        const QString head = input.left(pos);
        const qsizetype headLength = QString(head).replace(lineBreaks, QStringLiteral(" ")).size();
        input.replace(lineBreaks, QStringLiteral(" "));
        pos = int(headLength);
        return Acceptable;
    }
};

void keepToOneLine(QLineEdit* edit)
{
    edit->setValidator(new SingleLineValidator(edit));
}

} // namespace

// ---- Label ----

Label::Label(QWidget* parent)
    : QWidget(parent)
    , m_foreColour(colours::DefaultLabelText)
{
    setFocusPolicy(Qt::NoFocus);
    followSystemColours(this, [this] { update(); });
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Label::setForeColour(Colour colour)
{
    m_foreColour = colour;
    update();
}

void Label::setOpaque(bool opaque, Colour backColour)
{
    m_opaque = opaque;
    m_backColour = backColour;
    update();
}

void Label::setOutlined(bool outlined)
{
    m_outlined = outlined;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_opaque)
        painter.fillRect(rect(), resolve(m_backColour));
    painter.setFont(font());
    painter.setClipRect(rect());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QString text = inStoredOrder(paintablePrefix(m_caption, width()));
    if (m_outlined) {
        // The rim: the caption drawn dark one pixel off in each of the eight
        // directions; the caption itself then goes on top, unchanged.
        painter.setPen(QColor(0, 0, 0));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0)
                    painter.drawText(rect().translated(dx, dy), flags, text);
            }
        }
    }
    painter.setPen(resolve(m_foreColour));
    painter.drawText(rect(), flags, text);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

// ---- ImageBox ----

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_fill = QColor();
    update();
}

void ImageBox::setFill(const QColor& colour)
{
    m_picture = QImage();
    m_fill = colour;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    else
        painter.drawImage(0, 0, m_picture);
}

// ---- Line ----

Line::Line(QWidget* parent)
    : QWidget(parent)
    , m_colour(colours::DefaultLine)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followSystemColours(this, [this] { update(); });
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_from = QPoint(x1, y1);
    m_to = QPoint(x2, y2);
    const QPoint a(px(std::min(x1, x2)), px(std::min(y1, y2)));
    const QPoint b(px(std::max(x1, x2)), px(std::max(y1, y2)));
    setGeometry(QRect(a, b)); // both end points included: one pixel wide or high
}

void Line::setColour(Colour colour)
{
    m_colour = colour;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), resolve(m_colour));
}

// ---- TextBox ----

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
    , m_backColour(colours::WindowBackground)
{
    setMaxLength(std::numeric_limits<int>::max());
    keepToOneLine(this);
    followSystemColours(this, [this] { applyBackColour(); });
    applyBackColour();
}

void TextBox::setTextFromStart(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

void TextBox::setBackColour(Colour colour)
{
    m_backColour = colour;
    applyBackColour();
}

void TextBox::applyBackColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, resolve(m_backColour));
    setPalette(pal);
}

// ---- ComboBox ----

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
    , m_backColour(colours::WindowBackground)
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
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    keepToOneLine(lineEdit());
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::followText);
    followSystemColours(this, [this] { applyBackColour(); });
    applyBackColour();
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

void ComboBox::setBackColour(Colour colour)
{
    m_backColour = colour;
    applyBackColour();
}

void ComboBox::applyBackColour()
{
    QPalette pal = palette();
    const QColor colour = resolve(m_backColour);
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    setPalette(pal);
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

// ---- Button ----

Button::Button(QWidget* parent)
    : QPushButton(parent)
    , m_backColour(colours::ButtonFace)
{
    setAutoDefault(false);
    followSystemColours(this, [this] { applyBackColour(); });
    applyBackColour();
}

void Button::setBackColour(Colour colour)
{
    m_backColour = colour;
    applyBackColour();
}

void Button::applyBackColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, resolve(m_backColour));
    setPalette(pal);
    update();
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = resolve(m_backColour);
    const QRect r = rect();
    painter.fillRect(r, face);

    const bool sunken = isDown();
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(250);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    const QRect textRect =
        r.adjusted(TextMargin, 1, -TextMargin, -1).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());

    if (hasFocus()) {
        QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter click the focused button at once, as a
    // desktop user expects (Space clicks on release); a held key clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---- ListBox ----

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
