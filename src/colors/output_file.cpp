#include "colors/output_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringEncoder>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace hw::output_file {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Takes `fd` in place of the one held; errno stays that of the call
    // that gave `fd`.
    void reset(int fd)
    {
        const int error = errno;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
        errno = error;
    }
    // Closes now; the error of close itself, or 0. On a file system that
    // writes back late (a network one) this is where a failed write shows.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Never blocks in open: a pipe without a reader fails at once (ENXIO), and a
// device that would wait for a line or a carrier does not wait.
constexpr int OpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A replacement was not possible for a reason that writing in place does not
// share; the caller writes in place instead.
constexpr int WriteInPlace = -1;

// Failures that belong to making a new file beside the old one and putting it
// in the old one's place, not to the old file, which is open for writing
// already: a folder that takes no new entry, a temporary name it will not
// have, a group or mode that a new file cannot take. Want of room, quota and
// input/output errors are not among them: writing in place would empty the old
// file first and then fail, or fail in the same way.
bool onlyTheReplacementFails(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENAMETOOLONG:
    case EXDEV:
    case EBUSY:
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case EINVAL:
    case EMLINK:
        return true;
    default:
        return false;
    }
}

// Writes every byte. A short write is not an error by itself (the system may
// take fewer bytes than offered, as at a file size limit or into a pipe); the
// write after it then fails with the system's reason. Where the system would
// have to wait (a pipe or device opened without blocking), it waits for room
// until `deadline` only; a write that still cannot go on then fails with the
// reason of that write, EAGAIN.
int writeAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written > 0) {
            data += written;
            left -= size_t(written);
            continue;
        }
        if (written == 0)
            return EIO; // took nothing and gave no reason
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return errno;
        pollfd ready{fd, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (polled < 0 && errno != EINTR)
            return errno;
        if (polled == 0)
            return EAGAIN;
    }
    return 0;
}

// While alive, a broken pipe is an error of the write (EPIPE) and does not end
// the program: SIGPIPE is blocked for this thread only, and the one that the
// write raised is taken before the old mask comes back. Nothing global
// changes, so no other code of the process sees a different signal set-up.
class BrokenPipeGuard {
public:
    BrokenPipeGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
        sigset_t pending;
        sigpending(&pending);
        m_pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    }
    ~BrokenPipeGuard()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    BrokenPipeGuard(const BrokenPipeGuard&) = delete;
    BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_pendingBefore = false;
};

// A device, pipe or the like: no file that could be replaced or emptied, so
// the bytes go to it directly, within a short bound.
int writeSpecial(Descriptor& file, const QByteArray& bytes)
{
    int error = 0;
    {
        const BrokenPipeGuard guard;
        error = writeAll(file.get(), bytes, QDeadlineTimer(SpecialFileBoundMs));
    }
    const int closed = file.close();
    return error ? error : closed;
}

// Empties the open file and writes it, as a shell's redirection does; the
// same file, so its owner, mode, links and attributes stay.
int writeInPlace(Descriptor& file, const QByteArray& bytes)
{
    int error = ::ftruncate(file.get(), 0) == 0 ? 0 : errno;
    if (!error)
        error = writeAll(file.get(), bytes, QDeadlineTimer(QDeadlineTimer::Forever));
    // Made durable, and so that a failure the system reports only when it
    // writes back is reported here too.
    if (!error && ::fdatasync(file.get()) != 0)
        error = errno;
    const int closed = file.close();
    return error ? error : closed;
}

// Extended attributes that a new file would not carry over: an access control
// list, or the user's own. The security label (security.*) is the system's,
// which gives a new file in the folder its label as well.
bool hasOwnAttributes(int fd)
{
    ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size <= 0)
        return false; // none, or a file system without them
    QByteArray names(size, '\0');
    size = ::flistxattr(fd, names.data(), size_t(size));
    if (size < 0)
        return true; // changed under us: assume the worst
    names.truncate(size);
    for (const QByteArray& name : names.split('\0'))
        if (!name.isEmpty() && !name.startsWith("security."))
            return true;
    return false;
}

// Whether a new file could take the place of `old` without anyone being able
// to tell: one name only (another hard link would keep the old text), and the
// writing user's own (a new file is always the writer's). Group and mode are
// checked on the new file itself, once made.
bool replaceable(int fd, const struct stat& old)
{
    return old.st_nlink == 1 && old.st_uid == ::geteuid() && !hasOwnAttributes(fd);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A name for the temporary file, short whatever the file's own name is (a
// long file name plus a suffix could be longer than a folder takes), and
// hidden.
QByteArray temporaryName()
{
    return ".hw" + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

// Replaces the regular file `old` (the one that `name` led to, open for
// writing) by a whole new one or not at all. The new file is made beside the
// final target of the links, as the kernel itself resolves them, takes the old
// file's group and mode, is written and made durable, and is renamed over the
// old file only if that name still is the file that was opened. Gives 0, the
// error to report, or WriteInPlace.
int replaceWhole(const QByteArray& name, const struct stat& old, const QByteArray& bytes)
{
    char* resolved = ::realpath(name.constData(), nullptr);
    if (!resolved)
        return WriteInPlace; // the folder cannot be found again; the file is open
    const QByteArray target(resolved);
    ::free(resolved);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folderName = slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray base = target.mid(slash + 1);

    const Descriptor folder(::open(folderName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return WriteInPlace;

    Descriptor temp;
    QByteArray tempName;
    for (int attempt = 0; !temp.valid(); ++attempt) {
        tempName = temporaryName();
        temp.reset(::openat(folder.get(), tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                            0600));
        if (!temp.valid() && (errno != EEXIST || attempt == 9))
            return onlyTheReplacementFails(errno) ? WriteInPlace : errno;
    }
    // The temporary file is ours alone (made new under a name no one had), so
    // it may be removed again whatever the folder's rules.
    auto removeTemp = qScopeGuard([&] { ::unlinkat(folder.get(), tempName.constData(), 0); });

    // Same group and exact mode, or no replacement: a folder may give a new
    // file another group, and the system may refuse a group or mode bit.
    struct stat made;
    if (::fstat(temp.get(), &made) != 0)
        return errno;
    if (made.st_gid != old.st_gid && ::fchown(temp.get(), uid_t(-1), old.st_gid) != 0)
        return onlyTheReplacementFails(errno) ? WriteInPlace : errno;
    if (::fchmod(temp.get(), old.st_mode & 07777) != 0)
        return onlyTheReplacementFails(errno) ? WriteInPlace : errno;
    if (::fstat(temp.get(), &made) != 0)
        return errno;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid || made.st_mode != old.st_mode
        || hasOwnAttributes(temp.get()))
        return WriteInPlace;

    // Any failure here (no room, a file size limit) leaves the old file whole.
    if (const int error = writeAll(temp.get(), bytes, QDeadlineTimer(QDeadlineTimer::Forever)))
        return error;
    if (::fdatasync(temp.get()) != 0)
        return errno;
    if (const int error = temp.close())
        return error;

    // The name may have been given to another file since it was opened; then
    // the file that was opened is written, as a shell would have written it.
    struct stat now;
    if (::fstatat(folder.get(), base.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, old))
        return WriteInPlace;
    if (::renameat(folder.get(), tempName.constData(), folder.get(), base.constData()) != 0)
        return onlyTheReplacementFails(errno) ? WriteInPlace : errno;
    removeTemp.dismiss();
    return 0;
}

// Writes `bytes` to the file that `name` names; the error, or 0.
int writeFile(const QByteArray& name, const QByteArray& bytes)
{
    // The name goes to the kernel as it is: links, ".." and every byte are
    // taken as the kernel takes them, and as a shell's redirection would.
    Descriptor file(::open(name.constData(), OpenFlags));
    bool created = false;
    if (!file.valid() && errno == ENOENT) {
        // No file yet: made as a shell makes it, its mode from the user's
        // umask; a link to no file makes the file it points to.
        file.reset(::open(name.constData(), OpenFlags | O_CREAT, 0666));
        created = true;
    }
    if (!file.valid())
        return errno;

    struct stat old;
    if (::fstat(file.get(), &old) != 0)
        return errno;
    if (!S_ISREG(old.st_mode))
        return writeSpecial(file, bytes);
    if (!created && replaceable(file.get(), old)) {
        const int replaced = replaceWhole(name, old, bytes);
        if (replaced != WriteInPlace)
            return replaced;
    }
    return writeInPlace(file, bytes);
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

    // A NUL would end the name early and so name another file; no file has
    // such a name.
    const QByteArray name = QFile::encodeName(path);
    const int error = name.contains('\0') ? EINVAL : writeFile(name, bytes);
    if (error)
        return WriteError{path, qt_error_string(error)};
    return std::nullopt;
}

} // namespace hw::output_file
