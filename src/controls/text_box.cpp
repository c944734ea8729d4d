/*
 * Sets up a line edit with no length limit, blanks for pasted line breaks, and a back colour
 * attached to its Base role.
 */
#include "controls/text_box.h"

#include "controls/single_line.h"

#include <limits>

namespace hw {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
    , m_backColour(colours::WindowBackground, {QPalette::Base})
{
    setMaxLength(std::numeric_limits<int>::max());
    keepToOneLine(this);
    m_backColour.attach(this);
}

void TextBox::setTextFromStart(const QString& text)
{
    setText(text);
    // setText leaves the cursor at the end.
    setCursorPosition(0);
}

} // namespace hw
