/*
 * Stores a control's back colour and paints its resolved QColor into the chosen palette roles of
 * the attached control, on each set and on each followSystemColours callback.
 */
#include "controls/back_colour.h"

#include "controls/system_colours.h"

#include <QWidget>

namespace hw {

BackColour::BackColour(Colour colour, std::initializer_list<QPalette::ColorRole> roles)
    : m_colour(colour)
    , m_roles(roles)
{
}

void BackColour::set(Colour colour)
{
    m_colour = colour;
    apply();
}

void BackColour::attach(QWidget* control)
{
    m_control = control;
    followSystemColours(control, [this] { apply(); });
    apply();
}

void BackColour::apply()
{
    // Before attach, set only stores the colour.
    if (!m_control)
        return;
    QPalette pal = m_control->palette();
    const QColor colour = resolve(m_colour);
    for (const QPalette::ColorRole role : m_roles)
        pal.setColor(role, colour);
    m_control->setPalette(pal);
}

} // namespace hw
