#pragma once

#include "colors/colour.h"

#include <QPalette>
#include <QVarLengthArray>

#include <initializer_list>

class QWidget;

namespace hw {

// The back colour of a text box, colour list or button. It reads back
// exactly as it was set, a system colour as that system colour, and paints
// the control's palette roles in it, following the system colours.
class BackColour {
public:
    BackColour(Colour colour, std::initializer_list<QPalette::ColorRole> roles);

    Colour colour() const { return m_colour; }
    void set(Colour colour);

    // From now on the control shows the colour. A control calls it at the end
    // of its set-up, once the parts that take their palette from it exist.
    void attach(QWidget* control);

private:
    void apply();

    Colour m_colour;
    QVarLengthArray<QPalette::ColorRole, 2> m_roles;
    QWidget* m_control = nullptr;
};

} // namespace hw
