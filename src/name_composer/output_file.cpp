#include "name_composer/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>

namespace hw::output_file {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The path that a write finally lands on: the end of a chain of symbolic
// links (the links themselves stay), or nothing for a chain that loops.
std::optional<QString> finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40; ++depth) { // the kernel's own limit
        if (!info.isSymbolicLink())
            return info.filePath();
        info.setFile(info.symLinkTarget());
    }
    return std::nullopt;
}

// Writes every byte, unbuffered. A short write is not an error by itself
// (the system may take fewer bytes than offered, as at a file size limit);
// the write after it then fails with the system's reason. Unbuffered, so
// that no failure can hide in a flush on close: with a buffer, QSaveFile
// reports such a flush failure as success and commits a truncated file.
bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Writes into the target as it is, unbuffered, so that a failing write shows
// at once: for a device, pipe or the like, which is no file that could be
// replaced, and for a file that cannot be replaced where it stands.
std::optional<WriteError> writeDirect(const QString& path, const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteError{path, file.errorString()};
    if (!writeAll(file, bytes))
        return WriteError{path, file.errorString()};
    file.close();
    if (file.error() != QFileDevice::NoError)
        return WriteError{path, file.errorString()};
    return std::nullopt;
}

// A regular file is replaced by a whole new one or not at all: the new
// contents go to a temporary file beside it, which takes its place (and its
// permissions) only once completely written.
std::optional<WriteError> replaceWhole(const QString& path, const QString& target, const QByteArray& bytes)
{
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isWritable())
        return WriteError{path, qt_error_string(EACCES)};

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A writable file in a folder that takes no new file beside it is
        // still written, in place, as it would be without the replacement.
        if (existing.exists())
            return writeDirect(path, target, bytes);
        return WriteError{path, file.errorString()};
    }
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteError{path, reason};
    }
    if (!file.commit())
        return WriteError{path, file.errorString()};
    return std::nullopt;
}

} // namespace

QDateTime systemClock()
{
    return QDateTime::currentDateTime();
}

QString siteLine()
{
    return QStringLiteral("//") + SiteAddress + QStringLiteral("//");
}

QString stampLine(const QDateTime& now)
{
    // Built by hand: these forms must not follow the user's regional settings.
    const QTime time = now.time();
    const QDate date = now.date();
    return QStringLiteral("//") + twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute())
           + QLatin1Char(':') + twoDigits(time.second()) + QStringLiteral("  ") + twoDigits(date.month())
           + QLatin1Char('-') + twoDigits(date.day()) + QLatin1Char('-')
           + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + QStringLiteral(" Quorvane ")
           + StampAddress + QStringLiteral(" //");
}

QByteArray contents(const QString& command, const QDateTime& now)
{
    // One encoder for the whole file, fed piece by piece without first
    // joining a copy of the command: it keeps a stray surrogate at the end of
    // the command from one piece to the next, so that it cannot swallow the
    // line end after it.
    const QString tail = LineEnd + siteLine() + LineEnd + stampLine(now) + LineEnd;
    QStringEncoder encoder(QStringConverter::System);
    QByteArray bytes(encoder.requiredSpace(command.size() + tail.size()), Qt::Uninitialized);
    char* end = encoder.appendToBuffer(bytes.data(), command);
    end = encoder.appendToBuffer(end, tail);
    bytes.truncate(end - bytes.constData());
    return bytes;
}

std::optional<WriteError> write(const QString& path, const QString& command, const Clock& clock)
{
    // Everything to be written is ready before the file is touched, and the
    // clock is read once, so the date always belongs to the time.
    const QByteArray bytes = contents(command, clock());

    if (path.isEmpty())
        return WriteError{path, qt_error_string(ENOENT)};
    const std::optional<QString> target = finalTarget(path);
    if (!target)
        return WriteError{path, qt_error_string(ELOOP)};

    // isFile() holds for regular files only, not for devices, pipes or sockets.
    const QFileInfo info(*target);
    if (info.exists() && !info.isFile())
        return writeDirect(path, *target, bytes);
    return replaceWhole(path, *target, bytes);
}

} // namespace hw::output_file
