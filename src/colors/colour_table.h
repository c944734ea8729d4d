#pragma once

#include "colors/colour.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace hw {

struct ColourRow {
    QString label;     // "01 red" .. "26 darkgray": the only key that selects the row
    QString caretCode; // what the game's console reads as a colour switch
    Colour preview;    // the screen colour of the previews
    Colour swatch;     // the colour of the row's swatch in the colour legend
};

inline constexpr int ColourRowCount = 26;

// The 26 rows in their fixed order; index 0 is row 1.
const std::array<ColourRow, ColourRowCount>& colourTable();

// The colour label of every row, in table order.
const QStringList& colourLabels();

// The row (1..26) whose label equals the whole text exactly, case included;
// no row for any other text.
std::optional<int> selectRow(const QString& text);

// The table row for a row number from selectRow().
const ColourRow& colourRow(int row);

// The two texts that mean "no colour picked": "" and the prompt.
inline const QString NoColourPrompt = QStringLiteral("- select a color -");
bool isNoColourText(const QString& text);

// Appends the 26 labels to a colour list in table order, leaving its edit
// text alone. Any list type with addItem(QString) will do.
template <class List>
void fillColourList(List& list)
{
    for (const QString& label : colourLabels())
        list.addItem(label);
}

} // namespace hw
