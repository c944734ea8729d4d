#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <functional>

namespace hw::test {

// The background picture's one colour: what shows wherever no control paints.
inline const QColor BackgroundColour(42, 44, 64);

using PixelTest = std::function<bool(const QColor&)>;

// The part of `area` that lies in the image; the whole image for no area.
inline QRect within(const QImage& image, const QRect& area)
{
    return area.isNull() ? image.rect() : area.intersected(image.rect());
}

// The rightmost column of `image`, within `area`, that holds a pixel passing
// `isInk`; -1 for none. A column, not a count: how far a text reaches.
inline int rightmostColumn(const QImage& image, const PixelTest& isInk, const QRect& area = {})
{
    const QRect r = within(image, area);
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (isInk(image.pixelColor(x, y)))
                return x;
    return -1;
}

// How many pixels of `image`, within `area`, pass `test`.
inline int countPixels(const QImage& image, const PixelTest& test, const QRect& area = {})
{
    const QRect r = within(image, area);
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The colour most pixels of the image have.
inline QColor commonestColour(const QImage& image)
{
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor::fromRgb(most);
}

} // namespace hw::test
