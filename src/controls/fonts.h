#pragma once

#include <QFont>

namespace hw::fonts {

// "Lucida Console" keeps its name; where it is missing, the style hint and the
// fixed pitch make fontconfig pick a monospaced face, which the overlaid
// previews need so that every layer puts a letter at the same place.
QFont lucidaConsole(qreal pointSize, bool bold = false);
QFont microsoftSansSerif(qreal pointSize);
QFont arial(qreal pointSize, bool bold = false);

} // namespace hw::fonts
