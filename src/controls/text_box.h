#pragma once

#include "controls/back_colour.h"

#include <QLineEdit>

namespace hw {

// A single-line text box with no length limit and a back colour that may be
// a system colour.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The program's way to set the text: shown from its first character,
    // like a text the user has not touched yet, not scrolled to its end.
    void setTextFromStart(const QString& text);

    Colour backColour() const { return m_backColour.colour(); }
    void setBackColour(Colour colour) { m_backColour.set(colour); }

private:
    BackColour m_backColour;
};

} // namespace hw
