#pragma once

#include "colors/output_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What a file holds, read by its raw name: some names in the tests are no
// valid UTF-8, and a round trip through QString would change them. A file
// that cannot be opened reads as "<unreadable>".
inline QByteArray readBytes(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<unreadable>";
    QByteArray bytes;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

inline QByteArray readAll(const QString& path)
{
    return readBytes(QFile::encodeName(path));
}

// Whether `path` is a character device, such as /dev/full must be for the
// cases that write to it.
inline bool isCharacterDevice(const char* path)
{
    struct stat buf;
    return ::stat(path, &buf) == 0 && S_ISCHR(buf.st_mode);
}

} // namespace hw::test
