#pragma once

#include "colors/output_file.h"

#include <QByteArray>
#include <QDateTime>

namespace hw::test {

// What the output file holds for a write at one fixed instant.

inline const QByteArray SiteLine = "//http://www.hueweaver.example.org//";

// 9 seconds past 14:05 on 14 June 2002, and the stamp line written then.
inline const QDateTime Instant(QDate(2002, 6, 14), QTime(14, 5, 9));
inline const QByteArray InstantStamp = "//14:05:09  06-14-2002 Quorvane http://hueweaver.example.net //";

inline output_file::Clock fixedClock(const QDateTime& instant)
{
    return [instant] { return instant; };
}

// The whole file: the three lines, each ended by CR LF.
inline QByteArray fileOf(const QByteArray& line1, const QByteArray& stamp = InstantStamp)
{
    return line1 + "\r\n" + SiteLine + "\r\n" + stamp + "\r\n";
}

} // namespace hw::test
