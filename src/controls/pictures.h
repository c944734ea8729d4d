#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace hw::pictures {

// The background picture and the side-menu panel are one flat colour, the
// windows' background colour; they are painted as fills of it.
inline const QColor BackgroundColour(42, 44, 64);
inline constexpr QSize BackgroundSize(1080, 828);
inline constexpr QSize MenuPanelSize(120, 193);
// Each swatch of the colour legend is one colour, painted as a fill too.
inline constexpr QSize SwatchSize(15, 15);

// Names of the pictures in the program's resources (src/resources/NAME.png).
inline const QString Title = QStringLiteral("title");
inline const QString Logo1 = QStringLiteral("logo1");
inline const QString Logo2 = QStringLiteral("logo2");
inline const QString MessageTitle = QStringLiteral("message_title");
inline const QString Icon = QStringLiteral("icon");
// The picture, over the resource's own memory: read-only, never decoded or
// copied.
QImage load(const QString& name);

} // namespace hw::pictures
