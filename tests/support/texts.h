#pragma once

// Texts the tests expect, for the tests of every layer: Qt Core alone.

#include <QString>
#include <QStringList>

namespace hw::test {

// What a colour list shows until a colour is chosen. The tests write it here
// and never take the program's own constant, so that a wrong prompt fails.
inline const QString ColourPrompt = QStringLiteral("- select a color -");

// The parts of rows 1..10 run together, as the preview labels show them:
// entry k - 1 is the parts of rows 1..k. Missing parts count as empty.
inline QStringList runningCaptions(const QStringList& parts)
{
    QStringList captions;
    QString running;
    for (int k = 0; k < 10; ++k) {
        running += parts.value(k);
        captions << running;
    }
    return captions;
}

} // namespace hw::test
