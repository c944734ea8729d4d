#include "controls/label.h"

#include "controls/system_colours.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace hw {

namespace {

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

} // namespace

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
    // A screen reader reads the caption as the label's name.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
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

} // namespace hw
