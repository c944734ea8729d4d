/*
 * Draws a horizontal or vertical line as a widget filled in its colour, sized by setEnds to the
 * pixel box spanned by its twip end points, and lets mouse events pass through.
 */
#include "controls/line.h"

#include "controls/system_colours.h"
#include "controls/twips.h"

#include <QPainter>

#include <algorithm>

namespace hw {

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
    // For example a = (10, 5) and b = (10, 40) give a rectangle 1 pixel wide and 36 high.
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

} // namespace hw
