#pragma once

#include "support/controls.h"

#include <QList>
#include <QStringList>

namespace hw::test {

// Sets rows 1..n of a window's part rows, n being the longer list; the
// other rows stay as they are.
inline void setRows(const QObject* window, const QStringList& colourTexts, const QStringList& parts)
{
    for (qsizetype k = 0; k < colourTexts.size(); ++k)
        colourList(window, int(k + 1))->setEditText(colourTexts[k]);
    for (qsizetype k = 0; k < parts.size(); ++k)
        partBox(window, int(k + 1))->setText(parts[k]);
}

// The captions and the fore colour values of a window's preview labels,
// X1 to X10.
inline QStringList previewCaptions(const QObject* window)
{
    QStringList captions;
    for (int k = 1; k <= 10; ++k)
        captions << previewLabel(window, k)->caption();
    return captions;
}

inline QList<quint32> previewColours(const QObject* window)
{
    QList<quint32> colours;
    for (int k = 1; k <= 10; ++k)
        colours << previewLabel(window, k)->foreColour().value();
    return colours;
}

} // namespace hw::test
