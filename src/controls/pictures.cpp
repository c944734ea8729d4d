#include "controls/pictures.h"

#include <QPixmapCache>

namespace hw::pictures {

QString swatch(int entry)
{
    return QStringLiteral("swatch%1.png").arg(entry, 2, 10, QLatin1Char('0'));
}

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
