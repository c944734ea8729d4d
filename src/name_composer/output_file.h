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

// Why a write failed: the path as given and the system's text for the error.
struct WriteError {
    QString path;
    QString reason;
};

// Writes the file at `path`, reading the clock once. A regular file (or a new
// one) is replaced as a whole or not at all, keeping its permissions; a
// device, pipe or other special file is written directly; a symbolic link is
// followed and kept. Nothing is written when the path is empty.
std::optional<WriteError> write(const QString& path, const QString& command, const Clock& clock = systemClock);

} // namespace hw::output_file
