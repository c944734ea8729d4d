#pragma once

#include "controls/back_colour.h"

#include <QPushButton>

namespace hw {

// A command button whose face is painted flat in its back colour, with a
// raised (or, while pressed, sunken) edge, whatever the style. With the focus,
// Space and Enter click it.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    Colour backColour() const { return m_backColour.colour(); }
    void setBackColour(Colour colour) { m_backColour.set(colour); }

    // Room kept free on each side of the caption, in pixels.
    static constexpr int TextMargin = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    BackColour m_backColour;
};

} // namespace hw
