#pragma once

#include <QtGlobal>

namespace hw {

// A colour value in the layout &H00BBGGRR (red in the low byte). A value with
// the top bit set (&H800000nn) names a system colour by its index nn; such a
// value is stored and handed on as it is and only resolved where it is
// painted (see controls/system_colours.h), so it follows the system colour.
class Colour {
public:
    constexpr Colour() = default;
    constexpr explicit Colour(quint32 value) : m_value(value) {}

    static constexpr Colour fromRgb(int r, int g, int b)
    {
        return Colour(quint32(r & 0xff) | (quint32(g & 0xff) << 8) | (quint32(b & 0xff) << 16));
    }
    static constexpr Colour system(int index) { return Colour(0x80000000u | quint32(index & 0xff)); }

    constexpr quint32 value() const { return m_value; }
    constexpr bool isSystem() const { return (m_value & 0x80000000u) != 0; }
    constexpr int systemIndex() const { return int(m_value & 0xffu); }
    constexpr int red() const { return int(m_value & 0xffu); }
    constexpr int green() const { return int((m_value >> 8) & 0xffu); }
    constexpr int blue() const { return int((m_value >> 16) & 0xffu); }

    friend constexpr bool operator==(Colour a, Colour b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(Colour a, Colour b) { return a.m_value != b.m_value; }

private:
    quint32 m_value = 0;
};

namespace colours {
// System colour indexes that the windows use.
inline constexpr int DesktopIndex = 1;
inline constexpr int WindowIndex = 5;
inline constexpr int HighlightIndex = 13;
inline constexpr int ButtonFaceIndex = 15;

inline constexpr Colour Desktop = Colour::system(DesktopIndex);       // &H80000001
inline constexpr Colour WindowBackground = Colour::system(WindowIndex); // &H80000005
inline constexpr Colour Selection = Colour::system(HighlightIndex);   // &H8000000D
inline constexpr Colour ButtonFace = Colour::system(ButtonFaceIndex); // &H8000000F
inline constexpr Colour White = Colour(0x00FFFFFFu);
} // namespace colours

} // namespace hw
