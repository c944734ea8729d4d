/*
 * Tests output_file, which turns a command string and one clock reading into three CRLF-terminated
 * lines (the command, a fixed site line and a time stamp) and writes them to a path, returning an
 * error with that path and the system's reason text when it cannot. The cases pin the exact bytes,
 * a stamp format that ignores locale, a single clock reading, whole replacement of old files with
 * their permissions and symbolic links kept, writing in place when the folder takes no new file,
 * and that a failure creates, replaces or leaves behind nothing. The last tests click Form2's
 * Command1 button, both directly and after Form1 opens Form2: success must stay silent, and a
 * failure must show one modal critical message while the forms keep their state. Each test gets a
 * fresh temporary folder and a fresh Windows object.
 */
#include "controls/application.h"
#include "name_composer/form1.h"
#include "name_composer/form2.h"
#include "name_composer/output_file.h"
#include "windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace hw;

namespace {

// The fixed second line of every output file.
const QByteArray SiteLine = "//http://www.hueweaver.example.org//";

// Builds a local date and time; milliseconds default to 0 and let tests show that they are
// dropped.
QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

const QDateTime Instant = at(2002, 6, 14, 14, 5, 9);
// The exact stamp line expected for Instant, which fileOf uses by default.
const QByteArray InstantStamp = "//14:05:09  06-14-2002 Quorvane http://hueweaver.example.net //";

// A clock that returns the same instant on every reading, so the written bytes can be predicted.
output_file::Clock fixedClock(const QDateTime& instant)
{
    return [instant] { return instant; };
}

QByteArray fileOf(const QByteArray& line1, const QByteArray& stamp = InstantStamp)
{
    // For example, fileOf("x") is "x", CRLF, the site line, CRLF, the stamp, CRLF; an empty first
    // line makes the file begin with CRLF.
    return line1 + "\r\n" + SiteLine + "\r\n" + stamp + "\r\n";
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker can never equal expected file bytes, so an unreadable file shows up as a failed
    // comparison instead of as empty content.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the open succeeds and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool isCharacterDevice(const char* path)
{
    struct stat buf;
    // stat follows links, so a link to the device also counts as a character device.
    return ::stat(path, &buf) == 0 && S_ISCHR(buf.st_mode);
}

// Answers the next modal message box the moment it is up, and remembers what
// it said. A write that fails shows one; a write that succeeds must not.
class ModalBoxWatcher : public QObject {
public:
    // Polls every 10 ms. A message box runs its own event loop, and this timer keeps firing inside
    // it, so the box is found and answered while the code that showed it is still waiting.
    ModalBoxWatcher()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++seen;
            text = box->text();
            icon = box->icon();
            modality = box->windowModality();
            // The details are saved before the click, because clicking Ok closes the box and
            // returns control to the code that showed it.
            box->button(QMessageBox::Ok)->click();
        });
        m_poll.start(10);
    }

    // Number of message boxes answered so far; tests expect 0 after a success and 1 after one
    // failure.
    int seen = 0;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;

private:
    QTimer m_poll;
};

} // namespace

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
    void failedWriteLeavesTheOldFileWhole();

    void copyWritesTheCommandBoxAsItStands();
    void copyFailureShowsAModalMessageAndChangesNothing_data();
    void copyFailureShowsAModalMessageAndChangesNothing();

private:
    QString pathIn(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Windows> m_windows;
};

void TestOutputFile::initTestCase()
{
    setupApplication();
    // On Linux, writes to /dev/full fail with ENOSPC, which lets the tests produce a full disk on
    // demand.
    QVERIFY2(isCharacterDevice("/dev/full"), "/dev/full must be the device for these tests");
}

void TestOutputFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The Windows object is given a callable that does nothing.
    m_windows = std::make_unique<Windows>([] {});
}

void TestOutputFile::cleanup()
{
    // The windows are destroyed first, then the folder with everything written into it.
    m_windows.reset();
    m_dir.reset();
    // No write may ever turn the device into a file.
    QVERIFY(isCharacterDevice("/dev/full"));
}

void TestOutputFile::contentsByteForByte_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("line1");

    // Each row pairs the command as typed with the exact bytes expected for the first line.
    QTest::newRow("as composed") << "seta name \"^1XYZ^7YourNameHere\""
                                 << QByteArray("seta name \"^1XYZ^7YourNameHere\"");
    QTest::newRow("edited") << " my own  \"text\" ^ " << QByteArray(" my own  \"text\" ^ ");
    // An empty command still gives a whole file, with an empty first line.
    QTest::newRow("emptied") << QString() << QByteArray();
    // Text outside ASCII is written as UTF-8, four-byte characters included.
    QTest::newRow("unicode") << QString::fromUtf8("seta name \"^3Äß日本😀\"")
                             << QByteArray("seta name \"^3\xC3\x84\xC3\x9F\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80\"");
    // A lone surrogate becomes a three-byte replacement sequence; the text is not cut there and
    // the write does not fail.
    QTest::newRow("lone low surrogate") << QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b")
                                        << QByteArray("a\xEF\xBF\xBD" "b");
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("a") + QChar(0xD800)
                                                    << QByteArray("a\xEF\xBF\xBD");
}

void TestOutputFile::contentsByteForByte()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, line1);

    const QByteArray expected = fileOf(line1);
    // contents and write must produce the same bytes for the same instant.
    QCOMPARE(output_file::contents(command, Instant), expected);

    const QString path = pathIn(QStringLiteral("out.cfg"));
    const auto error = output_file::write(path, command, fixedClock(Instant));
    // The result is empty on success; on failure its reason text becomes the message.
    QVERIFY2(!error, error ? qPrintable(error->reason) : "");
    QCOMPARE(readAll(path), expected);
}

void TestOutputFile::stampLine_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stamp");

    const QString tail = QStringLiteral(" Quorvane http://hueweaver.example.net //");
    QTest::newRow("afternoon") << Instant << QStringLiteral("//14:05:09  06-14-2002") + tail;
    // Fields are zero-padded to two digits: 9:8:7 is written as 09:08:07.
    QTest::newRow("morning, one-digit fields")
        << at(2010, 3, 4, 9, 8, 7) << QStringLiteral("//09:08:07  03-04-2010") + tail;
    QTest::newRow("midnight") << at(2003, 1, 1, 0, 0, 0) << QStringLiteral("//00:00:00  01-01-2003") + tail;
    // The 999 ms are dropped, not rounded up, so the stamp stays in the same second and the same
    // year.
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
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString underArabic = output_file::stampLine(now);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString underGerman = output_file::stampLine(now);
    // The default is restored before either comparison, because a failed QCOMPARE returns at once
    // and would otherwise leave the locale changed for later tests.
    QLocale::setDefault(previous);
    QCOMPARE(underArabic, stamp);
    QCOMPARE(underGerman, stamp);
}

void TestOutputFile::clockIsReadOnce()
{
    // A clock that turns to the next day right after the first reading.
    int readings = 0;
    // The first reading returns the last millisecond of a year and every later reading the
    // following midnight, so a second reading would put a different day into the stamp.
    const auto clock = [&readings] {
        return readings++ == 0 ? at(1999, 12, 31, 23, 59, 59, 999) : at(2000, 1, 1, 0, 0, 0);
    };
    const QString path = pathIn(QStringLiteral("midnight.cfg"));
    QVERIFY(!output_file::write(path, QStringLiteral("x"), clock));
    // One reading only: the time and the date in the stamp come from the same instant.
    QCOMPARE(readings, 1);
    QCOMPARE(readAll(path), fileOf("x", "//23:59:59  12-31-1999 Quorvane http://hueweaver.example.net //"));
}

void TestOutputFile::existingFileIsReplacedWhole()
{
    const QString path = pathIn(QStringLiteral("old.cfg"));
    // The old content is far longer than the new file, so any tail left without truncation would
    // show in the comparison.
    QVERIFY(writeRaw(path, QByteArray(100000, 'o')));

    QVERIFY(!output_file::write(path, QStringLiteral("first"), fixedClock(Instant)));
    QCOMPARE(readAll(path), fileOf("first"));

    // A second write starts from the beginning again.
    const QDateTime later = at(2002, 6, 14, 14, 6, 0);
    QVERIFY(!output_file::write(path, QStringLiteral("2"), fixedClock(later)));
    QCOMPARE(readAll(path), fileOf("2", "//14:06:00  06-14-2002 Quorvane http://hueweaver.example.net //"));

    // Only the target remains in the folder: no temporary or backup file is left beside it.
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
    // Runs chattr on the folder; a zero exit status means the flag was set or cleared.
    auto chattr = [&](const char* flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(flag), folder}) == 0;
    };
    if (!chattr("+i"))
        QSKIP("this file system or user cannot make a folder immutable");
    // Clears the flag however the test ends, so the temporary folder can still be removed.
    const auto unlock = qScopeGuard([&] { chattr("-i"); });
    // Confirms the lock works: even a new file cannot be created in the folder.
    QVERIFY(!QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly));

    // With no way to create a file beside the old one, the write must go into the existing file
    // itself.
    QVERIFY(!output_file::write(path, QStringLiteral("seta name \"x\""), fixedClock(Instant)));
    QCOMPARE(readAll(path), fileOf("seta name \"x\""));
}

void TestOutputFile::replacingKeepsPermissions()
{
    const QString path = pathIn(QStringLiteral("private.cfg"));
    QVERIFY(writeRaw(path, "old"));
    // Owner read and write plus group read; on Unix the owner and user flags describe the same
    // bits.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    QVERIFY(!output_file::write(path, QStringLiteral("new"), fixedClock(Instant)));
    QCOMPARE(readAll(path), fileOf("new"));
    // The rewritten file keeps these permissions instead of getting new defaults.
    QCOMPARE(QFile::permissions(path), permissions);
}

void TestOutputFile::symbolicLinksAreFollowedAndKept_data()
{
    QTest::addColumn<QStringList>("chain"); // link names, each pointing to the next; the last to "target.cfg"
    QTest::addColumn<bool>("targetExists");

    QTest::newRow("link to a file") << QStringList{"link"} << true;
    QTest::newRow("link to a link to a file") << QStringList{"outer", "inner"} << true;
    QTest::newRow("link to no file yet") << QStringList{"link"} << false;
}

void TestOutputFile::symbolicLinksAreFollowedAndKept()
{
    QFETCH(QStringList, chain);
    QFETCH(bool, targetExists);

    // The target lives in a subfolder, so a link resolved from the wrong folder would miss it.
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
        // QFile::link(target, name) creates the link "name" pointing to "target"; a relative
        // target is resolved from the folder the link is in.
        QVERIFY(QFile::link(next, links[i]));
    }

    // Writing through the first link must reach the final target, creating it when it does not
    // exist yet.
    QVERIFY(!output_file::write(links.first(), QStringLiteral("via link"), fixedClock(Instant)));
    QCOMPARE(readAll(target), fileOf("via link"));
    // Every link in the chain is still a link afterwards, not replaced by a regular file.
    for (const QString& link : links)
        QVERIFY2(QFileInfo(link).isSymbolicLink(), qPrintable(link));
}

void TestOutputFile::failures_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test's own folder
    QTest::addColumn<int>("errorCode");

    // Each row gives a path that cannot be written and the errno whose system text must appear as
    // the reason.
    QTest::newRow("empty path") << QString() << ENOENT;
    QTest::newRow("missing folder") << "@/missing/out.cfg" << ENOENT;
    QTest::newRow("a folder") << "@/folder" << EISDIR;
    QTest::newRow("under /proc") << "/proc/hueweaver-test.cfg" << ENOENT;
    QTest::newRow("full disk") << "/dev/full" << ENOSPC;
    QTest::newRow("link to a full disk") << "@/full-link" << ENOSPC;
    // "loop" is a link that points to itself.
    QTest::newRow("link loop") << "@/loop" << ELOOP;
}

void TestOutputFile::failures()
{
    QFETCH(QString, path);
    QFETCH(int, errorCode);

    // Turns the "@" placeholder into the real temporary folder path.
    path.replace(QLatin1Char('@'), m_dir->path());
    QVERIFY(QDir().mkpath(pathIn(QStringLiteral("folder"))));
    QVERIFY(writeRaw(pathIn(QStringLiteral("folder/inside.cfg")), "inside"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), pathIn(QStringLiteral("full-link"))));
    QVERIFY(QFile::link(QStringLiteral("loop"), pathIn(QStringLiteral("loop"))));
    // The listing is taken after all fixtures exist, so any file the write adds, renames or
    // removes changes it.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    const auto error = output_file::write(path, QStringLiteral("seta name \"x\""), fixedClock(Instant));
    QVERIFY(error);
    QCOMPARE(error->path, path);
    // The reason is the system's message text for the expected errno.
    QCOMPARE(error->reason, qt_error_string(errorCode));

    // Nothing was created, replaced or left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    QVERIFY(QFileInfo(pathIn(QStringLiteral("folder"))).isDir());
    QCOMPARE(readAll(pathIn(QStringLiteral("folder/inside.cfg"))), QByteArray("inside"));
    QVERIFY(QFileInfo(pathIn(QStringLiteral("full-link"))).isSymbolicLink());
    QVERIFY(!QFileInfo::exists(pathIn(QStringLiteral("missing"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/hueweaver-test.cfg")));
}

void TestOutputFile::failedWriteLeavesTheOldFileWhole()
{
    // A file size limit makes every write past its first bytes fail, as a
    // full disk would, also for root.
    const QString path = pathIn(QStringLiteral("kept.cfg"));
    // The old file is larger than the limit set below, so a write that truncated it first would
    // lose data.
    const QByteArray old(20000, 'k');
    QVERIFY(writeRaw(path, old));

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default, passing the file size limit sends SIGXFSZ, which ends the process; ignored, the
    // write fails with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // 16 bytes is less than the site line alone, so no complete output file can be written.
    tight.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const auto error = output_file::write(path, QStringLiteral("seta name \"new\""), fixedClock(Instant));
    // The limit and the handler are restored before any check, so a failing check that returns
    // early leaves neither in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(error);
    QCOMPARE(error->path, path);
    QCOMPARE(error->reason, qt_error_string(EFBIG));
    // The old content is unchanged byte for byte, and no partial file stays next to it.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kept.cfg")});
}

void TestOutputFile::copyWritesTheCommandBoxAsItStands()
{
    Form2* form = m_windows->form2();
    // A fixed clock makes the stamp line predictable for fileOf.
    form->setClock(fixedClock(Instant));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // A path is used as typed, blanks included.
    const QString path = pathIn(QStringLiteral(" spaced name.cfg "));
    form->path->setText(path);
    form->Text1->setText(QStringLiteral("seta name \"^1XYZ\""));

    // Created before the first click, so any message box that appears is counted.
    ModalBoxWatcher watcher;
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(readAll(path), fileOf("seta name \"^1XYZ\""));

    // Edited, then emptied: each click writes what the box holds then.
    QTest::keyClicks(form->Text1, QStringLiteral(" & more"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(readAll(path), fileOf("seta name \"^1XYZ\" & more"));
    form->Text1->clear();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(readAll(path), fileOf(""));

    // 30 ms lets the 10 ms poll run more than once, so a message box that appeared late would
    // still be counted.
    QTest::qWait(30);
    QCOMPARE(watcher.seen, 0); // no message on success
    QVERIFY(form->isVisible());
    // The path keeps its leading and trailing blanks; it is not trimmed.
    QCOMPARE(form->path->text(), path);
    QVERIFY(form->Text1->text().isEmpty());
}

void TestOutputFile::copyFailureShowsAModalMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test's own folder
    QTest::addColumn<int>("errorCode");

    QTest::newRow("missing folder") << "@/missing/out.cfg" << ENOENT;
    QTest::newRow("a folder") << "@/folder" << EISDIR;
    QTest::newRow("under /proc") << "/proc/hueweaver-test.cfg" << ENOENT;
    QTest::newRow("full disk") << "/dev/full" << ENOSPC;
    QTest::newRow("empty path") << QString() << ENOENT;
}

void TestOutputFile::copyFailureShowsAModalMessageAndChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(int, errorCode);
    path.replace(QLatin1Char('@'), m_dir->path());
    QVERIFY(QDir().mkpath(pathIn(QStringLiteral("folder"))));

    Form1* main = m_windows->form1();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // The click handler and one timer tick are called directly instead of waiting for the timer;
    // after them Form2 is open and X[0] shows "XYZ".
    main->Text[0]->setText(QStringLiteral("XYZ"));
    main->Command1_Click();
    main->Timer1_Timer();
    Form2* form = m_windows->form2();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->path->setText(path);
    form->Text1->setText(QStringLiteral("edited"));

    ModalBoxWatcher watcher;
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Exactly one message box, answered by the watcher.
    QCOMPARE(watcher.seen, 1);
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QVERIFY(watcher.modality != Qt::NonModal);
    // The message quotes the path in double quotes and includes the system's reason text.
    QVERIFY2(watcher.text.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(watcher.text));
    QVERIFY2(watcher.text.contains(qt_error_string(errorCode)), qPrintable(watcher.text));

    // The program goes on as it was.
    QVERIFY(m_windows->hasForm1() && main->isVisible());
    // The failure hides neither form and changes neither box.
    QVERIFY(form->isVisible());
    QCOMPARE(form->Text1->text(), QStringLiteral("edited"));
    QCOMPARE(form->path->text(), path);
    QCOMPARE(form->X[0]->caption(), QStringLiteral("XYZ"));
    QVERIFY(QFileInfo(pathIn(QStringLiteral("folder"))).isDir());
    QVERIFY(!QFileInfo::exists(pathIn(QStringLiteral("missing"))));

    // And the next click, with a good path, writes.
    const QString good = pathIn(QStringLiteral("good.cfg"));
    form->path->setText(good);
    // The clock is set only here, because the failing clicks above wrote nothing.
    form->setClock(fixedClock(Instant));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(readAll(good), fileOf("edited"));
    // Still one box: the successful write added no message.
    QCOMPARE(watcher.seen, 1);
}

QTEST_MAIN(TestOutputFile)
#include "tst_output_file.moc"
