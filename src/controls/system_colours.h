#pragma once

#include "colors/colour.h"

#include <QColor>
#include <QObject>

namespace hw {

// The one place where a colour value becomes a screen colour. Plain values are
// taken as they are; system colours are looked up at the moment of painting:
//   1  desktop colour     our own setting (below): Qt has no desktop colour
//   5  window background  QPalette::Base of the running style
//   13 selection          QPalette::Highlight
//   15 button face        QPalette::Button
// Any other index falls back to QPalette::WindowText.
class SystemColours : public QObject {
    Q_OBJECT
public:
    static SystemColours& instance();

    // The desktop colour stands in for the colour of the desktop background.
    static constexpr QRgb DefaultDesktop = 0xff3a6ea5; // 58, 110, 165
    QColor desktop() const { return m_desktop; }
    void setDesktop(const QColor& colour);

    QColor resolve(Colour colour) const;

signals:
    // Emitted when a system colour changes, so that controls repaint with it.
    void changed();

private:
    SystemColours() = default;
    QColor m_desktop = QColor::fromRgb(DefaultDesktop);
};

inline QColor resolve(Colour colour) { return SystemColours::instance().resolve(colour); }

// Calls `apply` whenever a system colour changes, for as long as `control`
// lives, so that a control set to a system colour keeps following it.
template <class Apply>
void followSystemColours(QObject* control, Apply apply)
{
    QObject::connect(&SystemColours::instance(), &SystemColours::changed, control, apply);
}

// Colours the windows leave to the toolkit. The background picture is a dark
// flat colour, so both are light enough to read on it.
namespace colours {
inline constexpr Colour DefaultLabelText = Colour::fromRgb(230, 230, 230);
inline constexpr Colour DefaultLine = Colour::fromRgb(150, 156, 190);
} // namespace colours

} // namespace hw
