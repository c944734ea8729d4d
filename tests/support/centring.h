#pragma once

#include <QRect>
#include <QString>

namespace hw::test {

// How far `frame` is from the middle of `around`, as a message, or empty
// while its margins on either side are equal, give or take the one pixel
// that an odd difference in size cannot split.
inline QString offCentre(const QRect& frame, const QRect& around)
{
    const int left = frame.left() - around.left();
    const int right = around.right() - frame.right();
    const int top = frame.top() - around.top();
    const int bottom = around.bottom() - frame.bottom();
    if (qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1)
        return {};
    return QStringLiteral("margins left %1, right %2, top %3, bottom %4").arg(left).arg(right).arg(top).arg(bottom);
}

} // namespace hw::test
