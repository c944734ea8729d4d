#pragma once

#include "controls/back_colour.h"

#include <QComboBox>

namespace hw {

// An editable drop-down box. Only the typed or picked text counts, exactly as
// it stands: no completion and no entry added by pressing Enter. Its position
// in the list follows the text, however the text came: the entry that equals
// it exactly is current, and where none does, no entry is. The mouse wheel
// steps through the entries only while the box has the keyboard focus.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Appends an entry and leaves the edit text alone.
    void addItem(const QString& text);

    Colour backColour() const { return m_backColour.colour(); }
    void setBackColour(Colour colour) { m_backColour.set(colour); }

    void showPopup() override;
    // The hints follow the font and the entries (see combo_box.cpp).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void followText(const QString& text);
    BackColour m_backColour;
    // Whether the popup list has been given the box's font: it is built
    // when it is first needed and takes the font when it is first opened
    // (changeEvent holds QComboBox's handling of a new font back until then).
    bool m_popupHasFont = false;
};

} // namespace hw
