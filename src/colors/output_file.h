#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace hw::output_file {

// The two fixed web addresses of the comment lines.
inline const QString SiteAddress = QStringLiteral("http://www.hueweaver.example.org");
inline const QString StampAddress = QStringLiteral("http://hueweaver.example.net");

// Where the stamp line's time and date come from; the tests fix the instant.
using Clock = std::function<QDateTime()>;
QDateTime systemClock(); // local time, now

// "//", the site address, "//".
QString siteLine();

// "//hh:mm:ss  mm-dd-yyyy Quorvane <stamp address> //", 24-hour clock, in
// these forms whatever the locale. Time and date come from the one instant.
QString stampLine(const QDateTime& now);

// The whole file: the command as it stands, the site line and the stamp
// line, each ended by CR LF, in the system's encoding, without a byte-order
// mark. A character the encoding cannot represent (a lone surrogate) is
// written as the replacement character U+FFFD.
QByteArray contents(const QString& command, const QDateTime& now);

// How long a write to a device, pipe or the like may take at most.
inline constexpr int SpecialFileBoundMs = 1500;

// Why a write failed: the path as given and the system's text for the error.
struct WriteError {
    QString path;
    QString reason;
};

// Writes the file at `path`, reading the clock once. The path goes to the
// system as typed; the file it names is written as a shell's redirection
// would write it, with the same reach through links, the same refusals in
// protected sticky folders, and the same owner, group, mode, inode flags and
// hard links afterwards. Where nobody could tell (a regular file with one
// name, of the writing user, whose group, mode and flags a new file can take
// exactly), the old file is replaced by a whole new one or not at all, and a
// process killed meanwhile leaves no stray file; elsewhere, and through a
// descriptor's link such as /dev/stdout, it is emptied and written in place.
// A replacement or a new file is made durable with its folder. A file that
// loses its last name during the write is an error. A device, pipe or other
// special file is written directly and never waits long: what cannot be
// written within a short bound is an error, and so is a broken pipe. A file
// size limit is an error, not the end of the program. When a replacement
// fails for want of room, the old file is left whole. An empty path, or one
// with a NUL in it, names no file: nothing is written.
std::optional<WriteError> write(const QString& path, const QString& command, const Clock& clock = systemClock);

} // namespace hw::output_file
