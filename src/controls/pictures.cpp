/*
 * Shows a picture from the resource ":/pictures/NAME" stored in raw_picture form. It first checks
 * that the resource is uncompressed and at least a header long, then copies the header out. It
 * then checks the magic and the exact total size, and wraps the pixels in a QImage over the
 * resource's own bytes.
 */
#include "controls/pictures.h"

#include "controls/raw_picture.h"

#include <QResource>

#include <cstring>

namespace hw::pictures {

QImage load(const QString& name)
{
    const QResource resource(QStringLiteral(":/pictures/") + name);
    const uchar* data = resource.data();
    raw_picture::Header header{};
    // Compressed resource data would not be pixels, so only uncompressed resources are used.
    const bool raw = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                     && resource.size() >= qint64(sizeof header);
    Q_ASSERT_X(raw, "pictures::load", qPrintable(name));
    if (!raw)
        return {};
    // memcpy reads the quint32 fields without needing the resource bytes to be aligned for them.
    std::memcpy(&header, data, sizeof header);
    const uchar* pixels = data + sizeof header;
    const qsizetype bytesPerLine = qsizetype(header.width) * 4;
    const bool whole = std::memcmp(header.magic, raw_picture::Magic, sizeof header.magic) == 0
                       && resource.size() == qint64(sizeof header) + bytesPerLine * qint64(header.height);
    Q_ASSERT_X(whole, "pictures::load", qPrintable(name));
    if (!whole)
        return {};
    const QImage image(pixels, int(header.width), int(header.height), bytesPerLine,
                       QImage::Format(header.format));
    // 32-bit pixels want 4-byte alignment; the resources keep it, as every
    // picture's size is a multiple of 4, but a copy is always safe.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0)
        return image.copy();
    return image;
}

} // namespace hw::pictures
