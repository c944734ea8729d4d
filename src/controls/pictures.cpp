#include "controls/pictures.h"

#include <QPixmapCache>

namespace hw::pictures {

QPixmap load(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        Q_ASSERT_X(!pixmap.isNull(), "pictures::load", qPrintable(path));
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

} // namespace hw::pictures
