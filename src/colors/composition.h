#pragma once

#include "colors/colour.h"

#include <QString>

#include <array>

namespace hw {

inline constexpr int PartRowCount = 10;

// What a composer reads of one part row: the colour list's text and the part.
struct PartRow {
    QString colourText;
    QString part;
};
using PartRows = std::array<PartRow, PartRowCount>;

// prefix, quote, then for rows 1..10 the caret code of the row's colour (if
// its colour list selects a table row) and its part, then quote. Nothing is
// trimmed, escaped or dropped.
QString composeCommand(const QString& prefix, const QString& quote, const PartRows& rows);

inline const QString NamePrefix = QStringLiteral("seta name ");
// "bind ", the key as it stands in the key box, a blank.
QString bindPrefix(const QString& key);

// One preview label after a fill.
struct PreviewLayer {
    QString caption;
    Colour colour;
};
using Preview = std::array<PreviewLayer, PartRowCount>;

// Fills an overlaid preview: label k shows the parts of rows 1..k run
// together; its colour is the preview colour of row k's table row, or for a
// no-colour text white (row 1) or label k-1's new colour, or for any other
// text the colour label k has now (coloursNow[k-1]). System colours pass
// through unresolved.
Preview previewFill(const PartRows& rows, const std::array<Colour, PartRowCount>& coloursNow);

} // namespace hw
