#pragma once

#include <QtGlobal>

namespace hw::raw_picture {

// A picture as the program carries it: this header, then the rows of 32-bit
// pixels one after the other, in the machine's byte order and the QImage
// format named here. The build writes it from the PNG (raw_picture_tool.cpp);
// the program shows it straight from its resources (pictures.cpp).
struct Header {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 format; // a QImage::Format of 32 bits per pixel
};

inline constexpr char Magic[4] = {'H', 'W', 'P', 'X'};

} // namespace hw::raw_picture
