/*
 * Paints the button flat in its back colour with a one-pixel edge, light on top and left and dark
 * on bottom and right, swapped while it is down, then the caption, nudged a pixel when down, and a
 * dotted focus rectangle.
 */
#include "controls/button.h"

#include "controls/system_colours.h"

#include <QKeyEvent>
#include <QPainter>

namespace hw {

Button::Button(QWidget* parent)
    : QPushButton(parent)
    , m_backColour(colours::ButtonFace, {QPalette::Button})
{
    // No auto-default: taking the focus does not make the button a dialog's default button.
    setAutoDefault(false);
    m_backColour.attach(this);
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = resolve(backColour());
    const QRect r = rect();
    painter.fillRect(r, face);

    const bool sunken = isDown();
    // lighter(160) multiplies the colour's value by 1.6 and darker(250) divides it by 2.5, so a
    // face of value 100 gets a highlight of 160 and a shadow of 40.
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
        // A repeat is still accepted, so a held key neither clicks again nor reaches QPushButton.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace hw
