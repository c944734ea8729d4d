#pragma once

#include <QFont>

namespace hw::fonts {

// "Lucida Console" keeps its name; where it is missing, the style hint and the
// fixed pitch make fontconfig pick a monospaced face, which the overlaid
// previews need so that every layer puts a letter at the same place.
QFont lucidaConsole(qreal pointSize, bool bold = false);
QFont microsoftSansSerif(qreal pointSize);
QFont arial(qreal pointSize, bool bold = false);

// The application's default font, used by every control that names no font of
// its own (buttons, the side-menu entries, the boxes of the message window):
// Liberation Sans 8.25 point, the size and metrics the controls were laid out
// for, so that their captions fit.
QFont applicationDefault();

} // namespace hw::fonts
