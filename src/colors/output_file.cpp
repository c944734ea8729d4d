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
#include <linux/fs.h>
#include <linux/openat2.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Opens as a shell's redirection does, O_CREAT from the first call and
// without O_TRUNC: a missing file is made (0666 less the umask; through a link
// to no file, the file it points to), and the kernel's protection of sticky
// folders (fs.protected_regular, fs.protected_fifos) refuses what it refuses
// a shell. Never blocks in open: a pipe without a reader fails at once
// (ENXIO), and a device that would wait for a line or a carrier does not wait.
constexpr int OpenFlags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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

// While alive, a broken pipe and a file size limit are errors of the write
// (EPIPE, EFBIG) and do not end the program: SIGPIPE and SIGXFSZ are blocked
// for this thread only, and one that a write raised is taken before the old
// mask comes back. Nothing global changes, so no other code of the process
// sees a different signal set-up.
class WriteSignalGuard {
public:
    WriteSignalGuard()
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGPIPE);
        sigaddset(&blocked, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &blocked, &m_previous);
        sigpending(&m_pendingBefore);
    }
    ~WriteSignalGuard()
    {
        sigset_t pending;
        sigpending(&pending);
        sigset_t raised;
        sigemptyset(&raised);
        for (const int signal : {SIGPIPE, SIGXFSZ})
            if (sigismember(&pending, signal) == 1 && sigismember(&m_pendingBefore, signal) != 1)
                sigaddset(&raised, signal);
        const timespec now{0, 0};
        while (sigtimedwait(&raised, nullptr, &now) > 0 || errno == EINTR) {
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    WriteSignalGuard(const WriteSignalGuard&) = delete;
    WriteSignalGuard& operator=(const WriteSignalGuard&) = delete;

private:
    sigset_t m_previous;
    sigset_t m_pendingBefore;
};

// A device, pipe or the like: no file that could be replaced or emptied, so
// the bytes go to it directly, within a short bound.
int writeSpecial(Descriptor& file, const QByteArray& bytes)
{
    const int error = writeAll(file.get(), bytes, QDeadlineTimer(SpecialFileBoundMs));
    const int closed = file.close();
    return error ? error : closed;
}

// The error of a sync that gave `result`, or 0. A file or folder that takes
// no sync (EINVAL: a /proc file, say) has nothing to make durable.
int synced(int result)
{
    return result == 0 || errno == EINVAL ? 0 : errno;
}

// Empties the open file `opened` and writes it, as a shell's redirection
// does; the same file, so its owner, mode, links and attributes stay.
int writeInPlace(Descriptor& file, const struct stat& opened, const QByteArray& bytes)
{
    int error = ::ftruncate(file.get(), 0) == 0 ? 0 : errno;
    if (!error)
        error = writeAll(file.get(), bytes, QDeadlineTimer(QDeadlineTimer::Forever));
    // Made durable, and so that a failure the system reports only when it
    // writes back is reported here too.
    if (!error)
        error = synced(::fdatasync(file.get()));
    // A file whose last name went away meanwhile holds the text where no one
    // will find it, and the name holds nothing or another program's file.
    struct stat now;
    if (!error && opened.st_nlink > 0 && ::fstat(file.get(), &now) == 0 && now.st_nlink == 0)
        error = ENOENT;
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

// The file's inode flags (chattr's), or none where the file system keeps none.
unsigned inodeFlags(int fd)
{
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? unsigned(flags) : 0;
}

// Flags for how the data lie on the disk, which the file system sets and
// clears by itself as a file grows: no one's choice, so not kept.
constexpr unsigned LayoutFlags = FS_EXTENT_FL | FS_INLINE_DATA_FL | FS_HUGE_FILE_FL;

// The folder of the final target of `name`, as the kernel resolves the links,
// open for reading so that it can be synced, and the file's own name in it.
int openFolderOf(const QByteArray& name, QByteArray& base)
{
    char* resolved = ::realpath(name.constData(), nullptr);
    if (!resolved)
        return -1;
    const QByteArray target(resolved);
    ::free(resolved);
    const qsizetype slash = target.lastIndexOf('/');
    base = target.mid(slash + 1);
    return ::open(slash == 0 ? "/" : target.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Gives a new entry in a folder a random name, short whatever the file's own
// name is (a long file name plus a suffix could be longer than a folder
// takes), and hidden: `make` makes the entry under the name it is given, and
// fails with EEXIST where that name is taken. Gives the name, or an empty one
// with errno set.
template <typename Make>
QByteArray makeUnderTemporaryName(const Make& make)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QByteArray name = ".hw" + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        if (make(name.constData()))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Replaces the regular file `old` (the one that `name` led to, open for
// writing as `oldFd`) by a whole new one or not at all. The new file is made
// beside the final target of the links, takes the old file's group, mode and
// inode flags, and stays nameless until it is written and made durable, so
// that a process killed meanwhile leaves nothing behind; it then gets a
// temporary name and is renamed over the old file, only if that name still is
// the file that was opened, and the folder is synced so that the rename lasts.
// Where the file system has no nameless files, it has its temporary name from
// the start. Gives 0, the error to report, or WriteInPlace.
int replaceWhole(const QByteArray& name, int oldFd, const struct stat& old, const QByteArray& bytes)
{
    QByteArray base;
    const Descriptor folder(openFolderOf(name, base));
    if (!folder.valid())
        return WriteInPlace; // the folder cannot be found again; the file is open

    const auto cannotReplace = [] { return onlyTheReplacementFails(errno) ? WriteInPlace : errno; };
    Descriptor temp(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    const bool nameless = temp.valid();
    QByteArray tempName;
    if (!nameless) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return cannotReplace();
        tempName = makeUnderTemporaryName([&](const char* candidate) {
            temp.reset(::openat(folder.get(), candidate, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600));
            return temp.valid();
        });
        if (tempName.isEmpty())
            return cannotReplace();
    }
    // The temporary name is ours alone (made new where no one had it), so it
    // may be removed again whatever the folder's rules.
    auto removeTemp = qScopeGuard([&] {
        if (!tempName.isEmpty())
            ::unlinkat(folder.get(), tempName.constData(), 0);
    });

    // Same group, exact mode and the same inode flags, or no replacement: a
    // folder may give a new file another group or flags of its own (a new file
    // takes some of the folder's), and the system may refuse a group or mode
    // bit.
    struct stat made;
    if (::fstat(temp.get(), &made) != 0)
        return errno;
    if (made.st_gid != old.st_gid && ::fchown(temp.get(), uid_t(-1), old.st_gid) != 0)
        return cannotReplace();
    if (::fchmod(temp.get(), old.st_mode & 07777) != 0)
        return cannotReplace();
    if (::fstat(temp.get(), &made) != 0)
        return errno;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid || made.st_mode != old.st_mode
        || hasOwnAttributes(temp.get()) || ((inodeFlags(oldFd) ^ inodeFlags(temp.get())) & ~LayoutFlags) != 0)
        return WriteInPlace;

    // Any failure here (no room, a file size limit) leaves the old file whole.
    if (const int error = writeAll(temp.get(), bytes, QDeadlineTimer(QDeadlineTimer::Forever)))
        return error;
    if (const int error = synced(::fdatasync(temp.get())))
        return error;
    if (nameless) {
        // Through the descriptor's link in /proc: linking by the descriptor
        // itself (AT_EMPTY_PATH) is not granted to every user.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(temp.get());
        tempName = makeUnderTemporaryName([&](const char* candidate) {
            return ::linkat(AT_FDCWD, self.constData(), folder.get(), candidate, AT_SYMLINK_FOLLOW) == 0;
        });
        if (tempName.isEmpty())
            return cannotReplace();
    }
    if (const int error = temp.close())
        return error;

    // The name may have been given to another file since it was opened; then
    // the file that was opened is written, as a shell would have written it.
    struct stat now;
    if (::fstatat(folder.get(), base.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, old))
        return WriteInPlace;
    if (::renameat(folder.get(), tempName.constData(), folder.get(), base.constData()) != 0)
        return cannotReplace();
    removeTemp.dismiss();
    return synced(::fsync(folder.get()));
}

// Opens `name` as a shell would; tells whether the way there went through a
// descriptor's link (/dev/stdout, /dev/fd/N, /proc/PID/fd/N, however reached),
// where the file is another program's open file and not a name of its own.
int openAsAShell(const QByteArray& name, bool& throughDescriptorLink)
{
    open_how how{};
    how.flags = OpenFlags;
    how.mode = 0666;
    how.resolve = RESOLVE_NO_MAGICLINKS;
    const int fd = int(::syscall(SYS_openat2, AT_FDCWD, name.constData(), &how, sizeof how));
    if (fd >= 0 || (errno != ELOOP && errno != ENOSYS))
        return fd;
    // Refused for a descriptor's link, or for a loop of links, which fails
    // again here; a kernel without openat2 cannot tell.
    const bool refused = errno == ELOOP;
    const int reopened = ::open(name.constData(), OpenFlags, 0666);
    throughDescriptorLink = refused && reopened >= 0;
    return reopened;
}

// Writes `bytes` to the file that `name` names; the error, or 0.
int writeFile(const QByteArray& name, const QByteArray& bytes)
{
    // Whether the open makes the file: nothing was there just before. Either
    // mistake that a race could cause is harmless: a file that another program
    // made meanwhile is written in place, as a shell would write it, and a file
    // that vanished meanwhile and is made anew is replaced like any own file.
    struct stat before;
    const bool created = ::stat(name.constData(), &before) != 0 && errno == ENOENT;

    // The name goes to the kernel as it is: links, ".." and every byte are
    // taken as the kernel takes them, and as a shell's redirection would.
    bool throughDescriptorLink = false;
    Descriptor file(openAsAShell(name, throughDescriptorLink));
    if (!file.valid())
        return errno;

    struct stat old;
    if (::fstat(file.get(), &old) != 0)
        return errno;
    if (!S_ISREG(old.st_mode))
        return writeSpecial(file, bytes);
    if (!created && !throughDescriptorLink && replaceable(file.get(), old)) {
        const int replaced = replaceWhole(name, file.get(), old, bytes);
        if (replaced != WriteInPlace)
            return replaced;
    }
    if (const int error = writeInPlace(file, old, bytes))
        return error;
    if (!created)
        return 0;
    // The new name lasts too.
    QByteArray base;
    const Descriptor folder(openFolderOf(name, base));
    return folder.valid() ? synced(::fsync(folder.get())) : 0;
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
    int error = EINVAL;
    if (!name.contains('\0')) {
        const WriteSignalGuard guard;
        error = writeFile(name, bytes);
    }
    if (error)
        return WriteError{path, qt_error_string(error)};
    return std::nullopt;
}

} // namespace hw::output_file
