#pragma once

#include <QRect>

#include <cmath>

namespace hw {

// Places and sizes are laid out in twips: 1440 to the inch, 15 to a pixel at
// 96 dots per inch, which is the pixel grid the windows are drawn on.
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    // Round to the nearest pixel: a few places are not whole pixels (395 twips).
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace hw
