/*
 * Reads and shows the ten part rows of a composer window. readPartRows, setPartToolTips and
 * nameRows work row by row on arrays of the same length, so index k is always row k+1.
 * makePreviewLabels builds the stacked preview labels once. fillPreviewLabels then refreshes them
 * from the rows via previewFill, reading each label's current fore colour first.
 */
#include "controls/part_rows.h"

#include "controls/accessible.h"
#include "controls/build.h"

namespace hw {

PartRows readPartRows(const ColourLists& lists, const PartBoxes& parts)
{
    PartRows rows;
    // rows.size() is PartRowCount, as are both arrays, so each row k pairs colour list k's shown
    // text with part box k's text.
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k] = {lists[k]->currentText(), parts[k]->text()};
    return rows;
}

void setPartToolTips(const PartBoxes& parts)
{
    parts[0]->setToolTip(QStringLiteral("example: XYZ (for clan name)"));
    parts[1]->setToolTip(QStringLiteral("example: YourNameHere (for your name)"));
    parts[2]->setToolTip(QStringLiteral("leave blank if you don't need the rest of the fields"));
}

void nameRows(const ColourLists& lists, const PartBoxes& parts, const RowLabels& colourLabels,
              const RowLabels& partLabels)
{
    for (std::size_t k = 0; k < lists.size(); ++k) {
        nameAfterLabels(lists[k], {colourLabels[k], partLabels[k]});
        nameAfterLabels(parts[k], {partLabels[k]});
    }
}

PreviewLabels makePreviewLabels(QWidget* parent, QRect geometry, QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    PreviewLabels labels{};
    // Counting down creates X10 first, and k-1 still puts X1 in slot 0, so the array stays in row
    // order whatever the creation order.
    for (int k = PartRowCount; k >= 1; --k)
        labels[std::size_t(k - 1)] = makeLabel(parent, QStringLiteral("X%1").arg(k), geometry, QString(), font);
    return labels;
}

void fillPreviewLabels(const PreviewLabels& labels, const PartRows& rows)
{
    // All colours are read before any label is changed, so previewFill sees every label as it was.
    std::array<Colour, PartRowCount> coloursNow;
    for (std::size_t k = 0; k < coloursNow.size(); ++k)
        coloursNow[k] = labels[k]->foreColour();

    const Preview preview = previewFill(rows, coloursNow);
    for (std::size_t k = 0; k < preview.size(); ++k)
        labels[k]->setCaption(preview[k].caption);
    for (std::size_t k = 0; k < preview.size(); ++k)
        labels[k]->setForeColour(preview[k].colour);
}

} // namespace hw
