/*
 * Tests output_file::write, contents and stampLine against a Linux file system. The checks cover
 * the bytes that land in the file, whether an existing file is replaced by a new one or written in
 * place, and how links, special files, permissions, size limits and refusing file systems become a
 * WriteError whose reason is the qt_error_string of an errno. init gives each case a fresh
 * QTemporaryDir, and cleanup removes it by raw byte names. Cases that need another user, a private
 * mount namespace, a file size limit or stops at system calls do their write in a forked Child
 * that reports a short text through a pipe. snapshot lets a case compare every entry in a folder
 * before and after the write; cases whose needs are missing skip rather than fail.
 */
#include "colors/output_file.h"
#include "support/output_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <future>
#include <grp.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <memory>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace hw;
using test::fileOf;
using test::fixedClock;
using test::Instant;
using test::isCharacterDevice;
using test::readAll;
using test::readBytes;

namespace {

QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    // A local date and time; ms defaults to 0, so only the millisecond case passes it.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

// Writes a file by its raw name, as readBytes reads one.
bool writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    // Creates or truncates with mode 0644, less the umask; O_CLOEXEC keeps the descriptor out of
    // processes that are exec'd, such as the shell.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Only one write is tried, so a partial write counts as a failure.
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // close runs even after a failed write, so the descriptor is always given back; both steps
    // must succeed.
    return ::close(fd) == 0 && written;
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    // QFile::encodeName gives the local 8-bit bytes that the system calls take.
    return writeBytes(QFile::encodeName(path), bytes);
}

// The unprivileged user and group that permission cases run as.
constexpr uid_t Nobody = 65534;
// Another user, who plants files where the first one writes.
constexpr uid_t Planter = 65533;

bool isRoot()
{
    return ::geteuid() == 0;
}

struct stat statOf(const QByteArray& path)
{
    // Zeroed first: if lstat fails, st_mode and st_ino stay 0. lstat describes a link itself
    // rather than its target.
    struct stat buf{};
    ::lstat(path.constData(), &buf);
    return buf;
}

// Every entry under `root` by its raw name, with what it is: a link and where
// it points, a folder, a pipe, or a file and what it holds.
QMap<QByteArray, QByteArray> snapshot(const QByteArray& root, const QByteArray& under = {})
{
    QMap<QByteArray, QByteArray> entries;
    // `under` starts empty and grows by "/name" on each recursion, so keys are paths below root
    // that start with '/', such as "/real/deep/target.cfg".
    DIR* dir = ::opendir((root + under).constData());
    if (!dir)
        return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // readdir lists . and .., which would make the walk recurse without end.
        if (name == "." || name == "..")
            continue;
        const QByteArray relative = under + '/' + name;
        const QByteArray full = root + relative;
        const struct stat info = statOf(full);
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            // readlink does not terminate its text; size gives the length, and a failed call (-1)
            // records an empty target.
            const ssize_t size = ::readlink(full.constData(), target, sizeof target);
            entries[relative] = "link to " + QByteArray(target, size > 0 ? size : 0);
        } else if (S_ISDIR(info.st_mode)) {
            entries[relative] = "folder";
            // Only real folders are entered; links to folders matched the link case above, so a
            // link loop cannot make the walk recurse.
            entries.insert(snapshot(root, relative));
        } else if (S_ISREG(info.st_mode)) {
            // Regular files are recorded with their bytes, so any change of contents shows in a
            // comparison.
            entries[relative] = "file: " + readBytes(full);
        } else {
            // Pipes and devices are not opened, since opening a pipe for reading could wait for a
            // writer.
            entries[relative] = "special";
        }
    }
    ::closedir(dir);
    return entries;
}

// A child process forked to run one job: a case that must change who the
// process is or what it sees (user, mounts), or where a fault would end the
// process. The job gives back a short text; a child that dies, or that hangs
// and is stopped after ten seconds, gives "died of signal N" instead.
class Child {
public:
    // Forks at once. The child runs the job, writes its text into the pipe and leaves with _exit,
    // so no Qt or test teardown runs in it. The parent keeps only the read end.
    explicit Child(const std::function<QByteArray()>& job)
    {
        int fds[2];
        // Both ends are O_CLOEXEC, so no process that a job exec's holds the write end open and
        // holds back end of file.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            qFatal("no pipe for a child");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            ::alarm(10);
            const QByteArray out = job();
            qsizetype done = 0;
            // Loops over partial writes; a pipe can take fewer bytes than asked. An error ends the
            // loop with what was already sent.
            while (done < out.size()) {
                const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
                if (n <= 0)
                    break;
                done += n;
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // The write end was closed just above; otherwise read() in result() would never see end of
        // file while this process holds it.
        m_result = fds[0];
    }

    // Waits for the child; what it gave back.
    QByteArray result()
    {
        // Reads until end of file, which comes when the child exits and its write end closes; then
        // reaps the child.
        QByteArray out;
        char buffer[4096];
        ssize_t got;
        // EINTR retries the read; any other error stops reading and keeps what arrived.
        while ((got = ::read(m_result, buffer, sizeof buffer)) != 0) {
            if (got > 0)
                out.append(buffer, got);
            else if (errno != EINTR)
                break;
        }
        ::close(m_result);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // A death by signal replaces the text; SIGKILL, for example, gives "died of signal 9". A
        // normal exit returns what was written, even if that is empty.
        if (WIFSIGNALED(status))
            return "died of signal " + QByteArray::number(WTERMSIG(status));
        return out;
    }

private:
    // pid of the forked child.
    pid_t m_pid = -1;
    // Read end of the result pipe; result() closes it and reaps the child.
    int m_result = -1;
};

// For jobs that need nothing from the parent while they run; the parent just waits.
QByteArray inChild(const std::function<QByteArray()>& job)
{
    return Child(job).result();
}

// For good, in a child: the user and group 65534, no other group.
bool becomeNobody()
{
    // Groups first, then gid, then uid: once setuid drops root, setgroups and setgid would be
    // refused.
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

// What a write gives back, as a child reports it: the reason, or nothing.
QByteArray reasonOf(const std::optional<output_file::WriteError>& error)
{
    // Empty on success, so it compares equal to reasonFor(0).
    return error ? error->reason.toUtf8() : QByteArray();
}

QByteArray reasonFor(int errorCode)
{
    // 0 gives an empty text, as reasonOf does on success; any other code gives the text the write
    // is expected to report.
    return errorCode ? qt_error_string(errorCode).toUtf8() : QByteArray();
}

// Removes `root` and everything under it, links not followed.
void removeTree(const QByteArray& root)
{
    ::nftw(
        root.constData(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// The inode flags (chattr's) of a file or folder; -1 where it has none.
int inodeFlagsOf(const QByteArray& path)
{
    // O_NONBLOCK, so opening a pipe or device cannot wait; FS_IOC_GETFLAGS also works on a folder
    // opened read-only.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = -1;
    // A failed open or a failed ioctl both give -1.
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = -1;
    ::close(fd);
    return flags;
}

// Sets or clears inode flags; false where the file system or user cannot.
bool changeInodeFlags(const QByteArray& path, int set, int clear = 0)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    // Reads the current flags first, so only the bits asked for change.
    bool changed = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Other bits stay as they were read; `set` bits are turned on and `clear` bits off.
    flags = (flags | set) & ~clear;
    // Short-circuits: no SETFLAGS is tried after a failed open or GETFLAGS.
    changed = changed && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    // Reads the flags back, since success needs every `set` bit on and every `clear` bit off as
    // the file system now reports them.
    return changed && (inodeFlagsOf(path) & (set | clear)) == set;
}

bool makeImmutable(const QString& path, bool on)
{
    // FS_IMMUTABLE_FL needs CAP_LINUX_IMMUTABLE, so without it this gives false and the callers
    // skip.
    return on ? changeInodeFlags(QFile::encodeName(path), FS_IMMUTABLE_FL)
              : changeInodeFlags(QFile::encodeName(path), 0, FS_IMMUTABLE_FL);
}

// In a child: stops the calling thread before each of the system calls
// `numbers` (matched by number) until `at` has seen it. `at` runs on a thread
// of its own, as another program would, and gives 0 to let the call go on, or
// an errno that the call then fails with. False where the system has no such
// stops.
using SystemCallStop = std::function<int(const seccomp_data&)>;
bool stopAtSystemCalls(const std::vector<long>& numbers, const SystemCallStop& at)
{
    // The listener descriptor exists only once the filter is installed, so the thread waits on
    // this promise; -1 makes it return at once.
    std::promise<int> listener;
    // The thread starts before the filter is installed. The filter binds only the installing
    // thread and the threads it starts later, so the listener is never stopped by it and cannot
    // wait on itself.
    std::thread([answered = listener.get_future(), at]() mutable {
        const int fd = answered.get();
        // Loops until a receive fails with anything other than EINTR.
        while (fd >= 0) {
            seccomp_notif call{};
            if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            seccomp_notif_resp answer{};
            answer.id = call.id;
            // A nonzero errno goes back negated, as the kernel takes it; zero lets the stopped
            // call run as it was made.
            if (const int error = at(call.data))
                answer.error = -error;
            else
                answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &answer);
        }
    }).detach();
    // The program loads the call number, then for each number compares it. A match falls through
    // to RET USER_NOTIF; a mismatch jumps one instruction to the next compare. After the last
    // compare comes RET ALLOW. For {a, b}: LD, JEQ a, RET NOTIF, JEQ b, RET NOTIF, RET ALLOW.
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long number : numbers) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(number), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    int fd = -1;
    // NO_NEW_PRIVS allows a process without CAP_SYS_ADMIN to install a filter.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
        fd = int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
    // The promise is always set, -1 on failure, so the thread never waits for ever.
    listener.set_value(fd);
    return fd >= 0;
}

// Where descriptor `fd` of this process leads.
QByteArray descriptorTarget(long fd)
{
    char target[4096];
    // The /proc/self/fd link names the file as the kernel resolved it, so callers compare it with
    // a realpath.
    const ssize_t size = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target);
    return QByteArray(target, size > 0 ? size : 0);
}

// The kernel's protection of files in sticky world-writable folders.
const char* const StickyProtections[] = {"/proc/sys/fs/protected_regular", "/proc/sys/fs/protected_fifos"};

bool setKernelSetting(const char* path, const QByteArray& value)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    // Only one write is tried; a partial write counts as not set.
    const bool set = fd >= 0 && ::write(fd, value.constData(), size_t(value.size())) == value.size();
    ::close(fd);
    // Read back, trimmed of the newline /proc adds, to confirm the kernel took the value.
    return set && readBytes(path).trimmed() == value;
}

// Under `root`, folders and links where a walk of the links as text goes
// astray: a link reached through a linked folder that points up with "..",
// and link targets whose names are no valid UTF-8.
bool makeLinkTree(const QByteArray& root)
{
    const auto at = [&root](const char* name) { return root + '/' + name; };
    // Every step must succeed, in order. X holds decoys named like the real targets: X/sub leads
    // to real/deep/dir, whose link.cfg says ../target.cfg, so a walk that applies ".." to the text
    // X/sub/.. lands on X/target.cfg rather than real/deep/target.cfg. n.cfg leads to a name that
    // does not exist yet.
    return ::mkdir(root.constData(), 0755) == 0 && ::mkdir(at("real").constData(), 0755) == 0
           && ::mkdir(at("real/deep").constData(), 0755) == 0 && ::mkdir(at("real/deep/dir").constData(), 0755) == 0
           && ::mkdir(at("X").constData(), 0755) == 0 && writeBytes(at("real/deep/target.cfg"), "old")
           && writeBytes(at("real/deep/target2.cfg"), "old")
           && ::symlink("target2.cfg", at("real/deep/link2.cfg").constData()) == 0
           && writeBytes(at("X/target.cfg"), "decoy") && writeBytes(at("X/target2.cfg"), "decoy") && ::symlink("../real/deep/dir", at("X/sub").constData()) == 0
           && ::symlink("../target.cfg", at("real/deep/dir/link.cfg").constData()) == 0
           && writeBytes(at("t\xe9.cfg"), "old") && ::symlink("t\xe9.cfg", at("l.cfg").constData()) == 0
           && ::symlink("n\xe9w.cfg", at("n.cfg").constData()) == 0;
}

QByteArray listing(const QMap<QByteArray, QByteArray>& entries)
{
    // One "key = value" line per entry in key order, so a failed QCOMPARE prints a readable
    // difference.
    QByteArray text;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        text += entry.key() + " = " + entry.value() + '\n';
    return text;
}

} // namespace

// Each case runs between init and cleanup, with its own temporary folder.
class TestOutputFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentsByteForByte_data();
    void contentsByteForByte();
    void stampLine_data();
    void stampLine();
    void clockIsReadOnce();
    void existingFileIsReplacedWhole();
    void replacingKeepsPermissions();
    void fileInAFolderThatTakesNoNewFileIsStillWritten();
    void symbolicLinksAreFollowedAndKept_data();
    void symbolicLinksAreFollowedAndKept();
    void failures_data();
    void failures();
    void fileSizeLimitIsAnError_data();
    void fileSizeLimitIsAnError();
    void newFileIsMadeAsAShellMakesIt_data();
    void newFileIsMadeAsAShellMakesIt();
    void writtenInPlaceWhereAShellWrites_data();
    void writtenInPlaceWhereAShellWrites();
    void interruptedReplacement_data();
    void interruptedReplacement();
    void folderIsSyncedAfterItChanges_data();
    void folderIsSyncedAfterItChanges();
    void linksReachWhatTheShellReaches_data();
    void linksReachWhatTheShellReaches();
    void ownerModeAndLinksAreKept_data();
    void ownerModeAndLinksAreKept();
    void specialFilesNeverBlockNorEndTheProgram_data();
    void specialFilesNeverBlockNorEndTheProgram();
    void writesAsAnOrdinaryUser_data();
    void writesAsAnOrdinaryUser();
    void fileSystemsThatRefuse_data();
    void fileSystemsThatRefuse();
    void immutableFileGivesItsOwnReason();

private:
    // QString paths, for cases that use Qt's file API.
    QString pathIn(const QString& name) const { return m_dir->filePath(name); }
    // Byte paths, for system calls and for names that are not valid UTF-8; the name is appended as
    // it is.
    QByteArray rawPathIn(const QByteArray& name) const { return QFile::encodeName(m_dir->path()) + '/' + name; }

    // Made anew in init and released in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOutputFile::initTestCase()
{
    // The full-disk case and cleanup rely on /dev/full being the character device whose writes
    // fail with ENOSPC.
    QVERIFY2(isCharacterDevice("/dev/full"), "/dev/full must be the device for these tests");
}

void TestOutputFile::init()
{
    // A new folder per case, so no case sees another case's files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Children that run as another user reach into the test's folder.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
}

void TestOutputFile::cleanup()
{
    // By raw names: the folder removes itself through QString names, and
    // some names here are no valid UTF-8.
    removeTree(QFile::encodeName(m_dir->path()));
    // Released after removeTree, so QTemporaryDir's own removal finds nothing left.
    m_dir.reset();
    // No write may ever turn the device into a file.
    QVERIFY(isCharacterDevice("/dev/full"));
}

void TestOutputFile::contentsByteForByte_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("line1");

    // line1 is the first line of the expected file; fileOf builds the whole expected file around
    // it.
    QTest::newRow("as composed") << "seta name \"^1XYZ^7YourNameHere\""
                                 << QByteArray("seta name \"^1XYZ^7YourNameHere\"");
    QTest::newRow("edited") << " my own  \"text\" ^ " << QByteArray(" my own  \"text\" ^ ");
    QTest::newRow("emptied") << QString() << QByteArray();
    QTest::newRow("unicode") << QString::fromUtf8("seta name \"^3Äß日本😀\"")
                             << QByteArray("seta name \"^3\xC3\x84\xC3\x9F\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80\"");
    // An unpaired surrogate cannot be encoded in UTF-8; QString's conversion writes U+FFFD in its
    // place.
    QTest::newRow("lone low surrogate") << QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b")
                                        << QByteArray("a\xEF\xBF\xBD" "b");
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("a") + QChar(0xD800)
                                                    << QByteArray("a\xEF\xBF\xBD");
}

void TestOutputFile::contentsByteForByte()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, line1);

    // contents() and the file that write() makes are checked against the same bytes, so the two
    // agree.
    const QByteArray expected = fileOf(line1);
    QCOMPARE(output_file::contents(command, Instant), expected);

    const QString path = pathIn(QStringLiteral("out.cfg"));
    const auto error = output_file::write(path, command, fixedClock(Instant));
    // QVERIFY2 prints the reason text if the write fails.
    QVERIFY2(!error, error ? qPrintable(error->reason) : "");
    QCOMPARE(readAll(path), expected);
}

void TestOutputFile::stampLine_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stamp");

    // The text after the time and date, the same in every case.
    const QString tail = QStringLiteral(" Quorvane http://hueweaver.example.net //");
    QTest::newRow("afternoon") << Instant << QStringLiteral("//14:05:09  06-14-2002") + tail;
    // Single-digit fields are padded to two digits, with the month before the day.
    QTest::newRow("morning, one-digit fields")
        << at(2010, 3, 4, 9, 8, 7) << QStringLiteral("//09:08:07  03-04-2010") + tail;
    QTest::newRow("midnight") << at(2003, 1, 1, 0, 0, 0) << QStringLiteral("//00:00:00  01-01-2003") + tail;
    // Milliseconds are dropped, not rounded: :59 with 999 ms stays :59.
    QTest::newRow("last second of a year, milliseconds dropped")
        << at(1999, 12, 31, 23, 59, 59, 999) << QStringLiteral("//23:59:59  12-31-1999") + tail;
}

void TestOutputFile::stampLine()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, stamp);

    QCOMPARE(output_file::stampLine(now), stamp);

    // Regional settings with other digits and order change nothing.
    const QLocale previous;
    // One locale with other digits and one with another date order must both give the same fixed
    // text.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString underArabic = output_file::stampLine(now);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString underGerman = output_file::stampLine(now);
    QLocale::setDefault(previous);
    QCOMPARE(underArabic, stamp);
    QCOMPARE(underGerman, stamp);
}

void TestOutputFile::clockIsReadOnce()
{
    // A clock that turns to the next day right after the first reading.
    int readings = 0;
    const auto clock = [&readings] {
        // The first reading is the last millisecond before midnight and every later reading is the
        // next day, so any second reading would change the stamp.
        return readings++ == 0 ? at(1999, 12, 31, 23, 59, 59, 999) : at(2000, 1, 1, 0, 0, 0);
    };
    const QString path = pathIn(QStringLiteral("midnight.cfg"));
    QVERIFY(!output_file::write(path, QStringLiteral("x"), clock));
    // Exactly one reading, and the file's stamp matches that first reading.
    QCOMPARE(readings, 1);
    QCOMPARE(readAll(path), fileOf("x", "//23:59:59  12-31-1999 Quorvane http://hueweaver.example.net //"));
}

void TestOutputFile::existingFileIsReplacedWhole()
{
    const QString path = pathIn(QStringLiteral("old.cfg"));
    // 100000 bytes of old text, far longer than the new file, so any leftover tail shows.
    QVERIFY(writeRaw(path, QByteArray(100000, 'o')));

    QVERIFY(!output_file::write(path, QStringLiteral("first"), fixedClock(Instant)));
    QCOMPARE(readAll(path), fileOf("first"));

    // A second write starts from the beginning again.
    const QDateTime later = at(2002, 6, 14, 14, 6, 0);
    // A second, shorter write: "2" must leave none of "first" behind.
    QVERIFY(!output_file::write(path, QStringLiteral("2"), fixedClock(later)));
    QCOMPARE(readAll(path), fileOf("2", "//14:06:00  06-14-2002 Quorvane http://hueweaver.example.net //"));

    // Only the file remains in the folder, hidden names included: no temporary or backup file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("old.cfg")});
}

void TestOutputFile::fileInAFolderThatTakesNoNewFileIsStillWritten()
{
    // An immutable folder takes no new file, so no replacement can be made
    // beside the old one; the file itself stays writable, even for root.
    const QString folder = pathIn(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/name.cfg");
    QVERIFY(writeRaw(path, QByteArray(5000, 'o')));
    if (!makeImmutable(folder, true))
        QSKIP("this file system or user cannot make a folder immutable");
    // The guard clears the flag on every exit, even a failed QVERIFY; otherwise cleanup could not
    // remove the folder.
    const auto unlock = qScopeGuard([&] { makeImmutable(folder, false); });
    // Confirms that the folder takes no new file before the write is tried.
    QVERIFY(!QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly));

    // The write must fall back to writing the existing file in place.
    QVERIFY(!output_file::write(path, QStringLiteral("seta name \"x\""), fixedClock(Instant)));
    QCOMPARE(readAll(path), fileOf("seta name \"x\""));
}

void TestOutputFile::replacingKeepsPermissions()
{
    const QString path = pathIn(QStringLiteral("private.cfg"));
    QVERIFY(writeRaw(path, "old"));
    // Owner read and write plus group read; ReadUser and WriteUser match the owner bits for the
    // user who owns the file.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    QVERIFY(!output_file::write(path, QStringLiteral("new"), fixedClock(Instant)));
    QCOMPARE(readAll(path), fileOf("new"));
    // The file keeps the old file's permissions, not a mode from the umask.
    QCOMPARE(QFile::permissions(path), permissions);
}

void TestOutputFile::symbolicLinksAreFollowedAndKept_data()
{
    QTest::addColumn<QStringList>("chain"); // link names, each pointing to the next; the last to "target.cfg"
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("link to a file") << QStringList{"link"} << true;
    QTest::newRow("link to a link to a file") << QStringList{"outer", "inner"} << true;
    // A link that leads nowhere yet: the write creates the target through it.
    QTest::newRow("link to no file yet") << QStringList{"link"} << false;
}

void TestOutputFile::symbolicLinksAreFollowedAndKept()
{
    QFETCH(QStringList, chain);
    QFETCH(bool, targetExists);

    // The target sits in a subfolder, so relative link texts are resolved from the link's own
    // folder.
    QDir().mkpath(pathIn(QStringLiteral("sub")));
    const QString target = pathIn(QStringLiteral("sub/target.cfg"));
    if (targetExists)
        QVERIFY(writeRaw(target, QByteArray(5000, 'o')));
    QStringList links;
    for (const QString& name : chain)
        links << pathIn(name);
    for (qsizetype i = 0; i < links.size(); ++i) {
        // Relative link targets, as people make them.
        const QString next = i + 1 < links.size() ? chain[i + 1] : QStringLiteral("sub/target.cfg");
        // QFile::link(text, name) makes a symbolic link whose target is the text as given.
        QVERIFY(QFile::link(next, links[i]));
    }

    // The write goes through the first link of the chain.
    QVERIFY(!output_file::write(links.first(), QStringLiteral("via link"), fixedClock(Instant)));
    QCOMPARE(readAll(target), fileOf("via link"));
    // Every link is still a link afterwards, not replaced by a regular file.
    for (const QString& link : links)
        QVERIFY2(QFileInfo(link).isSymbolicLink(), qPrintable(link));
}

void TestOutputFile::failures_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test's own folder
    QTest::addColumn<int>("errorCode");

    QTest::newRow("empty path") << QString() << ENOENT;
    QTest::newRow("missing folder") << "@/missing/out.cfg" << ENOENT;
    QTest::newRow("a folder") << "@/folder" << EISDIR;
    // Creating a new file under /proc must fail with ENOENT.
    QTest::newRow("under /proc") << "/proc/hueweaver-test.cfg" << ENOENT;
    QTest::newRow("full disk") << "/dev/full" << ENOSPC;
    // A link to /dev/full writes through to the device and fails just as the device does.
    QTest::newRow("link to a full disk") << "@/full-link" << ENOSPC;
    // A link that points to itself; resolving it gives ELOOP.
    QTest::newRow("link loop") << "@/loop" << ELOOP;
    // Cut at the NUL, the name would be another file's ("@/a").
    QTest::newRow("NUL in the path") << QStringLiteral("@/a") + QChar(0) + QStringLiteral("b.cfg") << EINVAL;
    // A pipe with no reader must fail at once with ENXIO rather than wait for a reader.
    QTest::newRow("a pipe without a reader") << "@/fifo" << ENXIO;
}

void TestOutputFile::failures()
{
    QFETCH(QString, path);
    QFETCH(int, errorCode);

    // Every '@' becomes the folder's path; the other paths are used as they stand.
    path.replace(QLatin1Char('@'), m_dir->path());
    // Every fixture is made for every row, so the "nothing changed" checks cover each one whatever
    // path the row writes.
    QVERIFY(QDir().mkpath(pathIn(QStringLiteral("folder"))));
    QVERIFY(writeRaw(pathIn(QStringLiteral("folder/inside.cfg")), "inside"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), pathIn(QStringLiteral("full-link"))));
    QVERIFY(QFile::link(QStringLiteral("loop"), pathIn(QStringLiteral("loop"))));
    QCOMPARE(::mkfifo(rawPathIn("fifo").constData(), 0644), 0);
    // QDir::System is included, so the pipe and the dangling and looping links count in the
    // listing.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    QElapsedTimer clock;
    clock.start();
    const auto error = output_file::write(path, QStringLiteral("seta name \"x\""), fixedClock(Instant));
    // One second bounds the call; a blocking open would exceed it.
    QVERIFY2(clock.elapsed() < 1000, "a failure must show at once");
    QVERIFY(error);
    // The error reports the path as it was given, after the '@' replacement, not a resolved one.
    QCOMPARE(error->path, path);
    QCOMPARE(error->reason, qt_error_string(errorCode));

    // Nothing was created, replaced or left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    QVERIFY(QFileInfo(pathIn(QStringLiteral("folder"))).isDir());
    QCOMPARE(readAll(pathIn(QStringLiteral("folder/inside.cfg"))), QByteArray("inside"));
    QVERIFY(QFileInfo(pathIn(QStringLiteral("full-link"))).isSymbolicLink());
    QVERIFY(!QFileInfo::exists(pathIn(QStringLiteral("missing"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/hueweaver-test.cfg")));
}

void TestOutputFile::fileSizeLimitIsAnError_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("replacing a file") << true;
    QTest::newRow("making a new file") << false;
}

void TestOutputFile::fileSizeLimitIsAnError()
{
    QFETCH(bool, existing);

    // A file size limit makes every write past its first bytes fail, as a
    // full disk would, also for root; its signal ends a process by default.
    const QByteArray file = rawPathIn("kept.cfg");
    const QByteArray old(20000, 'k');
    if (existing)
        QVERIFY(writeBytes(file, old));
    const QByteArray command = "seta name \"new\"";

    const QByteArray reason = inChild([&] {
        // SIGXFSZ at its default action ends the process, so the child surviving shows the write
        // was not ended by it.
        std::signal(SIGXFSZ, SIG_DFL);
        // 16 bytes soft and hard, so every write past the sixteenth byte fails.
        const rlimit tight{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &tight) != 0)
            return QByteArray("no file size limit");
        QElapsedTimer clock;
        clock.start();
        const QByteArray reason = reasonOf(output_file::write(QFile::decodeName(file), command, fixedClock(Instant)));
        sigset_t blocked;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
        return reason + (clock.elapsed() < 1000 ? "" : " (slow)")
               + (sigismember(&blocked, SIGXFSZ) == 1 ? " (signal left blocked)" : "");
    });
    QCOMPARE(reason, reasonFor(EFBIG));

    // The old file whole and no temporary file left; a new file holds what
    // fitted, as a shell's would.
    const QMap<QByteArray, QByteArray> expected{
        {"/kept.cfg", "file: " + (existing ? old : output_file::contents(command, Instant).left(16))}};
    // The whole folder is compared, so a leftover temporary name fails the case.
    QCOMPARE(listing(snapshot(QFile::encodeName(m_dir->path()))), listing(expected));
}

namespace {
// What the stop does the first time it fires: kill the child, remove the file's name, or move
// another file onto that name.
enum Interruption { Kill, RemoveName, ReplaceName };
}

void TestOutputFile::interruptedReplacement_data()
{
    QTest::addColumn<long>("stopAt"); // the system call, by number
    QTest::addColumn<int>("interruption");
    QTest::addColumn<QByteArray>("outcome");  // what the child gives back
    QTest::addColumn<QByteArray>("left");     // what the name holds afterwards; empty: nothing

    // The old text, which a killed replacement must leave as it was.
    const QByteArray old(5000, 'o');
    QTest::newRow("killed while the new text is written") << long(SYS_write) << int(Kill)
                                                          << QByteArray("died of signal 9") << old;
    QTest::newRow("killed while the new text is synced") << long(SYS_fdatasync) << int(Kill)
                                                         << QByteArray("died of signal 9") << old;
    // Removing the name during the sync: the write reports ENOENT and the folder is left empty,
    // with no old, new or temporary file.
    QTest::newRow("name removed while the new text is synced")
        << long(SYS_fdatasync) << int(RemoveName) << reasonFor(ENOENT) << QByteArray();
    // Another file moved onto the name: the write reports ENOENT and that file stays, not the new
    // text.
    QTest::newRow("name given to another file while the new text is synced")
        << long(SYS_fdatasync) << int(ReplaceName) << reasonFor(ENOENT) << QByteArray("another program's");
}

void TestOutputFile::interruptedReplacement()
{
    QFETCH(long, stopAt);
    QFETCH(int, interruption);
    QFETCH(QByteArray, outcome);
    QFETCH(QByteArray, left);

    const QByteArray folder = rawPathIn("folder");
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    const QByteArray file = folder + "/name.cfg";
    const QByteArray other = rawPathIn("other.cfg");
    QVERIFY(writeBytes(file, QByteArray(5000, 'o')));
    QVERIFY(writeBytes(other, "another program's"));

    const QByteArray got = inChild([&]() -> QByteArray {
        bool done = false;
        // done makes only the first stop act; any later stop just lets its call run.
        const bool stops = stopAtSystemCalls({stopAt}, [&](const seccomp_data&) {
            if (!done) {
                done = true;
                if (interruption == Kill)
                    ::kill(::getpid(), SIGKILL);
                else if (interruption == RemoveName)
                    ::unlink(file.constData());
                else
                    ::rename(other.constData(), file.constData());
            }
            // After the interruption, the stopped call is always let through.
            return 0;
        });
        if (!stops)
            return "skip: no stops at system calls here: " + QByteArray(std::strerror(errno));
        return reasonOf(output_file::write(QFile::decodeName(file), QStringLiteral("new"), fixedClock(Instant)));
    });
    if (got.startsWith("skip: "))
        QSKIP(got.constData());
    QCOMPARE(got, outcome);
    // No temporary file is left, whole or in part.
    QMap<QByteArray, QByteArray> expected;
    if (!left.isEmpty())
        expected["/name.cfg"] = "file: " + left;
    // Only the file's folder is listed; other.cfg sits outside it and counts only if it took
    // name.cfg.
    QCOMPARE(listing(snapshot(folder)), listing(expected));
}

void TestOutputFile::folderIsSyncedAfterItChanges_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("nameless"); // the file system has nameless files (O_TMPFILE)
    QTest::addColumn<QByteArray>("trace");

    // trace lists the stops in order; with nameless files the temporary gets its name by a link
    // before the rename, without them no link step appears.
    QTest::newRow("replacing a file") << true << true
                                      << QByteArray("sync temporary, link, rename, sync folder");
    QTest::newRow("replacing a file where the file system has no nameless files")
        << true << false << QByteArray("sync temporary, rename, sync folder");
    // A new file is synced under its own name, and then its folder is synced.
    QTest::newRow("making a new file") << false << true << QByteArray("sync file, sync folder");
}

void TestOutputFile::folderIsSyncedAfterItChanges()
{
    QFETCH(bool, existing);
    QFETCH(bool, nameless);
    QFETCH(QByteArray, trace);

    QCOMPARE(::mkdir(rawPathIn("folder").constData(), 0755), 0);
    // As a descriptor's link names it.
    char* resolved = ::realpath(rawPathIn("folder").constData(), nullptr);
    // realpath resolves any links in the temporary folder's own path, so comparisons with
    // descriptorTarget, which gives resolved paths, can match.
    const QByteArray folder(resolved);
    ::free(resolved);
    const QByteArray file = folder + "/name.cfg";
    if (existing)
        QVERIFY(writeBytes(file, QByteArray(5000, 'o')));

    // The calls that make the file and its name durable, in their order.
    const QByteArray got = inChild([&]() -> QByteArray {
        QByteArrayList calls;
        // Both fsync and fdatasync, and both renameat2 and renameat where the architecture has it,
        // are stopped, so whichever the write uses is traced.
        std::vector<long> numbers{SYS_openat, SYS_fdatasync, SYS_fsync, SYS_linkat, SYS_renameat2};
#ifdef SYS_renameat
        numbers.push_back(SYS_renameat);
#endif
        const bool stops = stopAtSystemCalls(numbers, [&](const seccomp_data& call) {
            const long number = long(call.nr);
            // O_TMPFILE includes the O_DIRECTORY bit, so the whole value is masked; testing any
            // single bit would also catch folder opens. Without nameless files, such an open fails
            // with EOPNOTSUPP; every other open runs untraced.
            if (number == SYS_openat)
                return !nameless && (call.args[2] & O_TMPFILE) == O_TMPFILE ? EOPNOTSUPP : 0;
            if (number == SYS_fdatasync || number == SYS_fsync) {
                const QByteArray target = descriptorTarget(long(call.args[0]));
                // A descriptor is named by where it leads: the folder, the final file, or anything
                // else, which counts as the temporary.
                calls << QByteArray("sync ") + (target == folder ? "folder" : target == file ? "file" : "temporary");
            } else {
                // linkat gives "link"; either rename call gives "rename".
                calls << (number == SYS_linkat ? "link" : "rename");
            }
            return 0;
        });
        if (!stops)
            return "skip: no stops at system calls here: " + QByteArray(std::strerror(errno));
        const QByteArray reason =
            reasonOf(output_file::write(QFile::decodeName(file), QStringLiteral("new"), fixedClock(Instant)));
        // The trace is given only on success; a failure returns its reason, so the mismatch shows
        // that reason.
        return reason.isEmpty() ? calls.join(", ") : reason;
    });
    if (got.startsWith("skip: "))
        QSKIP(got.constData());
    QCOMPARE(got, trace);
    // Afterwards the folder holds only the file, with the new contents.
    const QMap<QByteArray, QByteArray> expected{{"/name.cfg", "file: " + fileOf("new")}};
    QCOMPARE(listing(snapshot(folder)), listing(expected));
}

void TestOutputFile::newFileIsMadeAsAShellMakesIt_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("throughLink"); // a link to no file yet
    QTest::addColumn<int>("mode");

    // The mode is 0666 less the umask, as a shell's redirection gives: 022 gives 0644, 077 gives
    // 0600, 002 gives 0664.
    QTest::newRow("umask 022") << 022 << false << 0644;
    QTest::newRow("umask 077") << 077 << false << 0600;
    QTest::newRow("umask 002, through a link to no file yet") << 002 << true << 0664;
}

void TestOutputFile::newFileIsMadeAsAShellMakesIt()
{
    QFETCH(int, umask);
    QFETCH(bool, throughLink);
    QFETCH(int, mode);

    const QByteArray file = rawPathIn("new.cfg");
    const QByteArray path = throughLink ? rawPathIn("link") : file;
    if (throughLink)
        QCOMPARE(::symlink("new.cfg", path.constData()), 0);
    // The umask belongs to the whole process, so it is changed only around the write and put back
    // at once.
    const mode_t previous = ::umask(mode_t(umask));
    const auto error = output_file::write(QFile::decodeName(path), QStringLiteral("new"), fixedClock(Instant));
    ::umask(previous);
    QVERIFY2(!error, error ? qPrintable(error->reason) : "");

    QCOMPARE(readBytes(file), fileOf("new"));
    // statOf does not follow links, so S_IFREG proves the name is a regular file, neither a link
    // nor a pipe.
    QCOMPARE(statOf(file).st_mode, mode_t(S_IFREG | mode));
    // Through a link, the link stays and the file is made at its target.
    if (throughLink)
        QVERIFY(S_ISLNK(statOf(path).st_mode));
}

void TestOutputFile::writtenInPlaceWhereAShellWrites_data()
{
    QTest::addColumn<QByteArray>("path"); // %fd: the open log's descriptor, %pid: the process, @: the folder
    QTest::addColumn<bool>("asStdout");   // the log is the process's standard output
    QTest::addColumn<QByteArray>("readBack");

    // Another descriptor still writes into the log afterwards.
    const QByteArray log = fileOf("new") + "after";
    // Each of these names leads to the log that is already open. The log is truncated and written
    // in place, so "before" is gone, and the descriptor's O_APPEND puts "after" right at the new
    // end.
    QTest::newRow("/dev/stdout") << QByteArray("/dev/stdout") << true << log;
    QTest::newRow("/dev/fd/N") << QByteArray("/dev/fd/%fd") << false << log;
    QTest::newRow("/proc/self/fd/N") << QByteArray("/proc/self/fd/%fd") << false << log;
    QTest::newRow("/proc/PID/fd/N") << QByteArray("/proc/%pid/fd/%fd") << false << log;
    QTest::newRow("/proc/thread-self/fd/N") << QByteArray("/proc/thread-self/fd/%fd") << false << log;
    QTest::newRow("a link to /dev/fd/N") << QByteArray("@/link") << false << log;
    // A file that takes no sync; the kernel keeps the first 15 bytes.
    QTest::newRow("/proc/self/comm") << QByteArray("/proc/self/comm") << false
                                     << fileOf("new").left(15) + '\n';
}

void TestOutputFile::writtenInPlaceWhereAShellWrites()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, asStdout);
    QFETCH(QByteArray, readBack);

    // The descriptor names must exist on this system; otherwise the case skips.
    if (::access("/dev/stdout", F_OK) != 0 || ::access("/dev/fd", F_OK) != 0)
        QSKIP("this system has no /dev/stdout or /dev/fd");
    const QByteArray folder = QFile::encodeName(m_dir->path());
    const QByteArray log = rawPathIn("log.txt");
    QVERIFY(writeBytes(log, "before\n"));
    // The inode is kept to show afterwards that the log was not replaced.
    const ino_t inode = statOf(log).st_ino;

    // As in "( echo before; hueweaver; echo after ) >> log.txt".
    const QByteArray got = inChild([&]() -> QByteArray {
        // O_APPEND, as ">>" opens it.
        int fd = ::open(log.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        // For the /dev/stdout row, the log is duplicated onto descriptor 1, which /dev/stdout
        // follows.
        if (asStdout && ::dup2(fd, STDOUT_FILENO) == STDOUT_FILENO)
            fd = STDOUT_FILENO;
        QByteArray name = path;
        // Fills in the descriptor and the child's own pid, so the /proc/PID name leads to this
        // process.
        name.replace("%fd", QByteArray::number(fd)).replace("%pid", QByteArray::number(::getpid()));
        name.replace("@", folder);
        // The link row makes a link in the folder to /dev/fd/N; it is removed before the child
        // returns, so the folder check sees only the log.
        if (name.endsWith("/link") && ::symlink(("/dev/fd/" + QByteArray::number(fd)).constData(), name.constData()) != 0)
            return "no link";
        const QByteArray reason =
            reasonOf(output_file::write(QFile::decodeName(name), QStringLiteral("new"), fixedClock(Instant)));
        // "after" through the same descriptor shows that the descriptor still leads to the log.
        if (::write(fd, "after", 5) != 5)
            return "the log took no more";
        const QByteArray readBack = readBytes(name);
        ::unlink((folder + "/link").constData());
        return reason + " | " + readBack;
    });
    // The empty text before the separator means the write succeeded.
    QCOMPARE(got, " | " + readBack);
    // The log keeps its name and inode, and no other file comes into being.
    QCOMPARE(statOf(log).st_ino, inode);
    QCOMPARE(snapshot(folder).keys(), QList<QByteArray>{"/log.txt"});
}

void TestOutputFile::linksReachWhatTheShellReaches_data()
{
    QTest::addColumn<QByteArray>("typed");   // below the tree's root
    QTest::addColumn<QByteArray>("reached"); // the file it leads to

    QTest::newRow("link in a linked folder, up with ..") << QByteArray("X/sub/link.cfg")
                                                         << QByteArray("real/deep/target.cfg");
    QTest::newRow("link reached with .. typed after a linked folder") << QByteArray("X/sub/../link2.cfg")
                                                                      << QByteArray("real/deep/target2.cfg");
    // Targets are compared as raw bytes, so the file reached must have exactly this byte name.
    QTest::newRow("link to a name that is no UTF-8") << QByteArray("l.cfg") << QByteArray("t\xe9.cfg");
    QTest::newRow("link to no file yet, a name that is no UTF-8") << QByteArray("n.cfg") << QByteArray("n\xe9w.cfg");
}

void TestOutputFile::linksReachWhatTheShellReaches()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, reached);

    // A shell's redirection, in a copy of the tree, shows where the path leads.
    const QByteArray shellRoot = rawPathIn("shell");
    QVERIFY(makeLinkTree(shellRoot));
    // The name goes in as $1, not spliced into the script, so its bytes reach the shell untouched.
    QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf shell > \"$1\""),
                                                      QStringLiteral("sh"), QFile::decodeName(shellRoot + '/' + typed)}),
             0);
    // Confirms the row's expected target is where the shell's redirection wrote.
    QCOMPARE(readBytes(shellRoot + '/' + reached), QByteArray("shell"));

    const QByteArray root = rawPathIn("tree");
    // A second, fresh tree for the write, so the shell's file does not mix in.
    QVERIFY(makeLinkTree(root));
    QMap<QByteArray, QByteArray> expected = snapshot(root);
    // Expected: the tree as made, with only the reached file holding the new contents.
    expected['/' + reached] = "file: " + fileOf("via links");

    QVERIFY(!output_file::write(QFile::decodeName(root + '/' + typed), QStringLiteral("via links"), fixedClock(Instant)));
    // That file and nothing else: every link stays, no other file changes or
    // comes into being.
    QCOMPARE(listing(snapshot(root)), listing(expected));
}

void TestOutputFile::ownerModeAndLinksAreKept_data()
{
    QTest::addColumn<int>("owner");       // -1: the test's own user; else owner and group
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("folderGroup"); // -1: as made; else a shared folder (2770) of that group
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<bool>("attribute");
    QTest::addColumn<int>("flags");       // inode flags of the file
    QTest::addColumn<int>("folderFlags"); // inode flags of its folder, which new files there take
    QTest::addColumn<bool>("replaced"); // a new file took the name, rather than the old one written in place

    // replaced is true only for own files and for a nodump file in a folder whose new files are
    // nodump anyway. A plain file in such a folder, like the other rows, is written in place.
    QTest::newRow("own read-only file") << -1 << 0444 << -1 << false << false << 0 << 0 << true;
    QTest::newRow("own file, the folder gives new files another group") << -1 << 0640 << int(Nobody) << false
                                                                        << false << 0 << 0 << true;
    QTest::newRow("another user's 0600 file") << int(Nobody) << 0600 << -1 << false << false << 0 << 0 << false;
    QTest::newRow("another user's 0444 file") << int(Nobody) << 0444 << -1 << false << false << 0 << 0 << false;
    QTest::newRow("another user's 0660 file in a shared group folder")
        << int(Nobody) << 0660 << int(Nobody) << false << false << 0 << 0 << false;
    QTest::newRow("a file with a second hard link") << -1 << 0644 << -1 << true << false << 0 << 0 << false;
    QTest::newRow("a file with an extended attribute") << -1 << 0644 << -1 << false << true << 0 << 0 << false;
    QTest::newRow("a file marked nodump") << -1 << 0644 << -1 << false << false << FS_NODUMP_FL << 0 << false;
    QTest::newRow("a file marked noatime") << -1 << 0644 << -1 << false << false << FS_NOATIME_FL << 0 << false;
    QTest::newRow("a file marked sync") << -1 << 0644 << -1 << false << false << FS_SYNC_FL << 0 << false;
    QTest::newRow("a nodump file in a folder that marks new files nodump")
        << -1 << 0644 << -1 << false << false << FS_NODUMP_FL << FS_NODUMP_FL << true;
    QTest::newRow("a plain file in a folder that marks new files nodump")
        << -1 << 0644 << -1 << false << false << 0 << FS_NODUMP_FL << false;
}

void TestOutputFile::ownerModeAndLinksAreKept()
{
    QFETCH(int, owner);
    QFETCH(int, mode);
    QFETCH(int, folderGroup);
    QFETCH(bool, hardLink);
    QFETCH(bool, attribute);
    QFETCH(int, flags);
    QFETCH(int, folderFlags);
    QFETCH(bool, replaced);

    // Without root, skips the rows that give files away, use a group folder or have no owner write
    // bit.
    if ((owner >= 0 || folderGroup >= 0 || !(mode & 0200)) && !isRoot())
        QSKIP("needs root: to give files to another user, and to write a read-only file");
    const QByteArray folder = rawPathIn("shared");
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    if (folderGroup >= 0) {
        QCOMPARE(::chown(folder.constData(), uid_t(-1), gid_t(folderGroup)), 0);
        // 02770 sets setgid, so new files in the folder take its group rather than the writer's.
        QCOMPARE(::chmod(folder.constData(), 02770), 0);
    }
    const QByteArray file = folder + "/name.cfg";
    const QByteArray other = folder + "/other.cfg";
    QVERIFY(writeBytes(file, QByteArray(5000, 'o')));
    if (owner >= 0)
        QCOMPARE(::chown(file.constData(), uid_t(owner), gid_t(owner)), 0);
    QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
    if (hardLink)
        QCOMPARE(::link(file.constData(), other.constData()), 0);
    if (attribute && ::setxattr(file.constData(), "user.hueweaver", "kept", 4, 0) != 0)
        QSKIP("this file system keeps no extended attributes of a user");
    if (flags && !changeInodeFlags(file, flags))
        QSKIP("this file system or user cannot set these inode flags");
    if (folderFlags) {
        const QByteArray probe = folder + "/probe";
        // A probe file confirms the file system really gives new files the folder's flags before
        // the row is trusted.
        if (!changeInodeFlags(folder, folderFlags) || !writeBytes(probe, {})
            || (inodeFlagsOf(probe) & folderFlags) != folderFlags || ::unlink(probe.constData()) != 0)
            QSKIP("this file system gives new files no inode flags from their folder");
    }
    const struct stat before = statOf(file);

    const auto error = output_file::write(QFile::decodeName(file), QStringLiteral("new"), fixedClock(Instant));
    QVERIFY2(!error, error ? qPrintable(error->reason) : "");

    QCOMPARE(readBytes(file), fileOf("new"));
    const struct stat after = statOf(file);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    // A new inode shows a replacement; the same inode shows a write in place.
    QCOMPARE(after.st_ino != before.st_ino, replaced);
    if (hardLink) {
        QCOMPARE(readBytes(other), fileOf("new"));
        // The hard link shares the inode, and so the new contents.
        QCOMPARE(statOf(other).st_ino, after.st_ino);
    }
    // Only the file's own flags remain, none of those the folder gives new files.
    QCOMPARE(inodeFlagsOf(file) & (flags | folderFlags), flags);
    if (attribute) {
        char value[16] = {};
        QCOMPARE(::getxattr(file.constData(), "user.hueweaver", value, sizeof value), ssize_t(4));
        QCOMPARE(QByteArray(value), QByteArray("kept"));
    }
    QList<QByteArray> names{"/name.cfg"};
    if (hardLink)
        names << "/other.cfg";
    QCOMPARE(snapshot(folder).keys(), names); // nothing left beside it
    // The owner can still read it.
    if (owner >= 0)
        QCOMPARE(inChild([&] { return becomeNobody() ? readBytes(file) : QByteArray("could not drop"); }),
                 fileOf("new"));
}

namespace {
// How the parent treats the pipe's read end: no reader opened, opened but never read, closed
// during the write, or read to the end.
enum Reader { NoReader, IdleReader, LeavingReader, ReadingReader };
}

void TestOutputFile::specialFilesNeverBlockNorEndTheProgram_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("commandSize");
    QTest::addColumn<int>("errorCode");

    // Longer than a pipe holds.
    const int Long = 200000;
    // No reader at all must fail at once with ENXIO.
    QTest::newRow("pipe without a reader") << int(NoReader) << 10 << ENXIO;
    // An idle reader leaves the pipe full; the write must end with EAGAIN rather than wait for
    // room.
    QTest::newRow("pipe whose reader reads nothing") << int(IdleReader) << Long << EAGAIN;
    // A reader that closes mid-write gives EPIPE, and SIGPIPE must not end the child.
    QTest::newRow("pipe whose reader goes away during the write") << int(LeavingReader) << Long << EPIPE;
    // A reader that drains the pipe receives the whole contents, and the write succeeds.
    QTest::newRow("pipe whose reader reads it all") << int(ReadingReader) << Long << 0;
}

void TestOutputFile::specialFilesNeverBlockNorEndTheProgram()
{
    QFETCH(int, reader);
    QFETCH(int, commandSize);
    QFETCH(int, errorCode);

    const QByteArray fifo = rawPathIn("fifo");
    QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
    int readEnd = -1;
    if (reader != NoReader) {
        // Opened non-blocking so the open need not wait for a writer; it exists before the child
        // opens its write end, so the child finds a reader.
        readEnd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(readEnd >= 0);
    }
    // Closes the read end on every exit, including failed checks.
    const auto closeReadEnd = qScopeGuard([&] {
        if (readEnd >= 0)
            ::close(readEnd);
    });
    const QString command(commandSize, QLatin1Char('c'));
    const QByteArray expected = output_file::contents(command, Instant);

    // The writer runs in a child, so that a broken pipe that ended it, or a
    // hang, shows as a failure here rather than ending the test.
    QElapsedTimer clock;
    clock.start();
    Child child([&] {
        if (readEnd >= 0)
            ::close(readEnd); // the child is no reader itself
        std::signal(SIGPIPE, SIG_DFL); // as in the program: a broken pipe would end it
        return reasonOf(output_file::write(QFile::decodeName(fifo), command, fixedClock(Instant)));
    });
    QByteArray received;
    if (reader == LeavingReader) {
        // Once the write has begun, and while the child waits for room.
        pollfd ready{readEnd, POLLIN, 0};
        // Waits up to five seconds for the first bytes, which shows the write has begun.
        QCOMPARE(::poll(&ready, 1, 5000), 1);
        // 100 ms more, so the child is likely waiting on a full pipe when the reader leaves.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(readEnd);
        readEnd = -1;
    } else if (reader == ReadingReader) {
        // Reads until the whole expected contents arrive or five seconds pass.
        const QDeadlineTimer deadline(5000);
        while (received.size() < expected.size() && !deadline.hasExpired()) {
            pollfd ready{readEnd, POLLIN, 0};
            if (::poll(&ready, 1, int(deadline.remainingTime())) <= 0)
                break;
            char buffer[65536];
            const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
            if (got > 0)
                received.append(buffer, got);
        }
    }
    // Collected only after the parent's reading, since the child may need the pipe drained to
    // finish.
    const QByteArray reason = child.result();
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(reason, reasonFor(errorCode));
    // The bound is the write's own limit for special files plus one second.
    QVERIFY2(elapsed < output_file::SpecialFileBoundMs + 1000, qPrintable(QString::number(elapsed)));
    if (reader == ReadingReader)
        QVERIFY(received == expected);
}

void TestOutputFile::writesAsAnOrdinaryUser_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("ownFolder"); // the writing user's, else root's
    QTest::addColumn<int>("fileOwner");  // -1: no file yet; else owner and group
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("fifo");      // the file is a FIFO
    QTest::addColumn<int>("protection"); // fs.protected_regular and _fifos; -1: as the system has them
    QTest::addColumn<int>("nameLength"); // 0: a short name
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("replaced");

    // Owners by uid: root, the writer 65534, and a third user 65533.
    const int Root = 0;
    const int User = int(Nobody);
    const int Other = int(Planter);
    // The file's owner is also the folder's owner, root, so the kernel's sticky protection lets
    // the open through. The writer may not rename over another user's name here, so the file is
    // written in place.
    QTest::newRow("another user's 0666 file in a sticky folder")
        << 01777 << false << Root << 0666 << false << -1 << 0 << 0 << false;
    // In a sticky folder the writer may replace its own name, so the file is replaced.
    QTest::newRow("own file in a sticky folder") << 01777 << false << User << 0644 << false << -1 << 0 << 0 << true;
    // 250 and 255 bytes, up to the longest name Linux takes; the own file is still replaced.
    QTest::newRow("own file, 250-byte name") << 0755 << true << User << 0644 << false << -1 << 250 << 0 << true;
    QTest::newRow("own file, 255-byte name") << 0755 << true << User << 0644 << false << -1 << 255 << 0 << true;
    QTest::newRow("new file, 255-byte name") << 0755 << true << -1 << 0 << false << -1 << 255 << 0 << false;
    // Mode 0555: the folder takes no new file, so the old one is written in place.
    QTest::newRow("own file in a folder that takes no new file")
        << 0555 << true << User << 0644 << false << -1 << 0 << 0 << false;
    QTest::newRow("own read-only file") << 0755 << true << User << 0444 << false << -1 << 0 << EACCES << false;
    QTest::newRow("another user's 0644 file in a sticky folder")
        << 01777 << false << Root << 0644 << false << -1 << 0 << EACCES << false;
    QTest::newRow("new file in another user's folder") << 0755 << false << -1 << 0 << false << -1 << 0 << EACCES
                                                       << false;
    // Planted by a third user, neither the writer nor the folder's owner.
    QTest::newRow("planted 0666 file in a sticky folder, unprotected")
        << 01777 << false << Other << 0666 << false << 0 << 0 << 0 << false;
    // With the protection on, a file owned by neither the writer nor the folder's owner in a
    // sticky world-writable folder is refused with EACCES.
    QTest::newRow("planted 0666 file in a sticky folder, protected")
        << 01777 << false << Other << 0666 << false << 1 << 0 << EACCES << false;
    // Without the protection, a planted FIFO with no reader fails with ENXIO and is left as it is.
    QTest::newRow("planted FIFO in a sticky folder, unprotected")
        << 01777 << false << Other << 0666 << true << 0 << 0 << ENXIO << false;
    QTest::newRow("planted FIFO in a sticky folder, protected")
        << 01777 << false << Other << 0666 << true << 1 << 0 << EACCES << false;
}

void TestOutputFile::writesAsAnOrdinaryUser()
{
    QFETCH(int, folderMode);
    QFETCH(bool, ownFolder);
    QFETCH(int, fileOwner);
    QFETCH(int, fileMode);
    QFETCH(bool, fifo);
    QFETCH(int, protection);
    QFETCH(int, nameLength);
    QFETCH(int, errorCode);
    QFETCH(bool, replaced);

    if (!isRoot())
        QSKIP("needs root: to set up files of other users and to drop to uid 65534");
    // Saved values follow StickyProtections order; the guard restores them even when a QSKIP or a
    // failed check leaves early.
    QByteArrayList saved;
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < saved.size(); ++i)
            setKernelSetting(StickyProtections[i], saved[i]);
    });
    if (protection >= 0) {
        for (const char* setting : StickyProtections) {
            saved << readBytes(setting).trimmed();
            // Skips where the setting cannot be written or does not read back.
            if (!setKernelSetting(setting, QByteArray::number(protection)))
                QSKIP(qPrintable(QStringLiteral("%1 cannot be set here").arg(QString::fromLatin1(setting))));
        }
    }
    const QByteArray folder = rawPathIn("folder");
    // The folder belongs to the writer for ownFolder rows, else to root.
    const uid_t folderOwner = ownFolder ? Nobody : 0;
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    QCOMPARE(::chown(folder.constData(), folderOwner, folderOwner), 0);
    QCOMPARE(::chmod(folder.constData(), mode_t(folderMode)), 0);
    const QByteArray name = nameLength ? QByteArray(nameLength, 'n') : QByteArray("out.cfg");
    const QByteArray file = folder + '/' + name;
    if (fileOwner >= 0) {
        // FIFOs are made 0644; then every file gets the row's owner and mode.
        QVERIFY(fifo ? ::mkfifo(file.constData(), 0644) == 0 : writeBytes(file, "old"));
        QCOMPARE(::chown(file.constData(), uid_t(fileOwner), gid_t(fileOwner)), 0);
        QCOMPARE(::chmod(file.constData(), mode_t(fileMode)), 0);
    }
    // Zeroed when no file exists yet; it is only compared where a file existed.
    const struct stat before = statOf(file);
    // Expected: the folder as it was, with the file holding the new contents only on success.
    QMap<QByteArray, QByteArray> expected = snapshot(folder);
    if (!errorCode)
        expected['/' + name] = "file: " + fileOf("seta name \"x\"");

    const QByteArray reason = inChild([&] {
        if (!becomeNobody())
            return QByteArray("could not drop");
        QElapsedTimer clock;
        clock.start();
        const QByteArray reason = reasonOf(
            output_file::write(QFile::decodeName(file), QStringLiteral("seta name \"x\""), fixedClock(Instant)));
        // "(slow)" marks a write that took a second or more.
        return reason + (clock.elapsed() < 1000 ? "" : " (slow)");
    });
    QCOMPARE(reason, reasonFor(errorCode));
    QCOMPARE(listing(snapshot(folder)), listing(expected));
    if (!errorCode && fileOwner >= 0) {
        const struct stat after = statOf(file);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino != before.st_ino, replaced);
    }
}

namespace {
// How the small tmpfs is used up before the write: not at all, by its inodes, or by its blocks.
enum Fill { NoFill, FillInodes, FillBlocks };
}

void TestOutputFile::fileSystemsThatRefuse_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("errorCode");

    // nr_inodes=4 is small enough that empty files use up every inode.
    QTest::newRow("no free inodes") << QByteArray("size=256k,nr_inodes=4") << int(FillInodes) << false << ENOSPC;
    // 64 KiB, filled by one growing file until writes fail.
    QTest::newRow("no free blocks") << QByteArray("size=64k") << int(FillBlocks) << false << ENOSPC;
    QTest::newRow("read-only file system") << QByteArray("size=64k") << int(NoFill) << true << EROFS;
}

void TestOutputFile::fileSystemsThatRefuse()
{
    QFETCH(QByteArray, options);
    QFETCH(int, fill);
    QFETCH(bool, readOnly);
    QFETCH(int, errorCode);

    if (!isRoot())
        QSKIP("needs root: to mount a small file system in a private mount namespace");
    const QByteArray mountPoint = rawPathIn("mnt");
    QCOMPARE(::mkdir(mountPoint.constData(), 0755), 0);
    const QByteArray file = mountPoint + "/kept.cfg";

    // The mounts live in the child's own mount namespace and vanish with it.
    const QByteArray outcome = inChild([&]() -> QByteArray {
        const auto failed = [](const char* what) { return "skip: " + QByteArray(what) + ": " + std::strerror(errno); };
        if (::unshare(CLONE_NEWNS) != 0)
            return failed("no private mount namespace");
        // Makes every mount private, so the tmpfs mount does not spread back to the parent's
        // namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed("mounts cannot be made private");
        // The size and inode options come from the row.
        if (::mount("hueweaver-test", mountPoint.constData(), "tmpfs", 0, options.constData()) != 0)
            return failed("no tmpfs can be mounted");
        const QByteArray old(20000, 'k');
        if (!writeBytes(file, old))
            return "the old file could not be made";
        if (fill == FillInodes) {
            // Up to 100 empty files; the loop stops at the first one that cannot be made.
            for (int i = 0; i < 100; ++i)
                if (!writeBytes(mountPoint + "/inode" + QByteArray::number(i), {}))
                    break;
        } else if (fill == FillBlocks) {
            const int fd = ::open((mountPoint + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const QByteArray block(4096, 'f');
            // Writes 4096-byte blocks until a write fails or writes nothing, leaving no free
            // block.
            while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
            }
            ::close(fd);
        }
        // Remounted read-only after the old file exists, so the file is there but nothing can
        // change.
        if (readOnly && ::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return failed("no read-only remount");
        // The listing is taken after filling, so only changes made by the write count.
        const QByteArray entries = listing(snapshot(mountPoint));
        const QByteArray reason =
            reasonOf(output_file::write(QFile::decodeName(file), QStringLiteral("seta name \"new\""), fixedClock(Instant)));
        // One text carrying the reason and both checks, compared as a whole in the parent.
        return reason + " | old file " + (readBytes(file) == old ? "whole" : "changed") + " | "
               + (listing(snapshot(mountPoint)) == entries ? "nothing else changed" : "other entries changed");
    });
    if (outcome.startsWith("skip: "))
        QSKIP(outcome.constData());
    QCOMPARE(outcome, reasonFor(errorCode) + " | old file whole | nothing else changed");
}

void TestOutputFile::immutableFileGivesItsOwnReason()
{
    const QString path = pathIn(QStringLiteral("immutable.cfg"));
    QVERIFY(writeRaw(path, "old"));
    // Needs CAP_LINUX_IMMUTABLE; skipped where it cannot be set.
    if (!makeImmutable(path, true))
        QSKIP("this file system or user cannot make a file immutable");
    const auto unlock = qScopeGuard([&] { makeImmutable(path, false); });

    const auto error = output_file::write(path, QStringLiteral("new"), fixedClock(Instant));
    QVERIFY(error);
    // The reason must be EPERM's text rather than a general access error.
    QCOMPARE(error->reason, qt_error_string(EPERM));
    QCOMPARE(readAll(path), QByteArray("old"));
}

// QTEST_MAIN creates an application object before running the cases.
QTEST_MAIN(TestOutputFile)
#include "tst_output_file.moc"
