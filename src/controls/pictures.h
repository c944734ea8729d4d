#pragma once

#include <QPixmap>
#include <QString>

namespace hw::pictures {

// Names of the pictures in the program's resources.
inline const QString Background = QStringLiteral("background.png");
inline const QString Title = QStringLiteral("title.png");
inline const QString Logo1 = QStringLiteral("logo1.png");
inline const QString Logo2 = QStringLiteral("logo2.png");
inline const QString MenuPanel = QStringLiteral("menu_panel.png");
inline const QString MessageTitle = QStringLiteral("message_title.png");
inline const QString Icon = QStringLiteral("icon.png");
QString swatch(int entry); // entry 1..26

QPixmap load(const QString& name);

} // namespace hw::pictures
