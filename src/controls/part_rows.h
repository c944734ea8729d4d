#pragma once

#include "colors/composition.h"
#include "controls/combo_box.h"
#include "controls/label.h"
#include "controls/text_box.h"

#include <QFont>
#include <QRect>

#include <array>

namespace hw {

// The ten part rows of a composer window and its ten preview labels.
using ColourLists = std::array<ComboBox*, PartRowCount>; // Combo1..Combo10
using PartBoxes = std::array<TextBox*, PartRowCount>;    // Text1..Text10
using PreviewLabels = std::array<Label*, PartRowCount>;  // X1..X10
using RowLabels = std::array<Label*, PartRowCount>;      // one label a row, row 1 first

// The rows as a composer reads them: each colour list's text and each part.
PartRows readPartRows(const ColourLists& lists, const PartBoxes& parts);

// The hints on the first three part boxes: what goes in them.
void setPartToolTips(const PartBoxes& parts);

// Names each row's colour list and part box for a screen reader after the
// labels of their row, so that the rows are told apart: row 3's part box is
// "part3", its colour list "color, part3".
void nameRows(const ColourLists& lists, const PartBoxes& parts, const RowLabels& colourLabels,
              const RowLabels& partLabels);

// Makes X10 first and X1 last, all at one place, so that X1 lies on top and
// each part of the text shows in the colour of the label that first holds
// it. The font is drawn without antialiasing: the soft edges of a letter
// would let the same letter of the labels below shine through in their
// colours.
PreviewLabels makePreviewLabels(QWidget* parent, QRect geometry, QFont font);

// Fills a preview from the rows as they are now: every caption first, then
// the colours, each from the labels' colours as they are now.
void fillPreviewLabels(const PreviewLabels& labels, const PartRows& rows);

} // namespace hw
