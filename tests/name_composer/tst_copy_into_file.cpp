// "copy into file:" as the user meets it in the result window: what it
// writes, and how a write that fails is shown. (The writer's own cases are
// in tests/colors/tst_output_file.cpp.)
#include "app/application.h"
#include "app/window_owner.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/name_composer.h"
#include "support/output_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hw;
using test::fileOf;
using test::fixedClock;
using test::Instant;
using test::isCharacterDevice;
using test::readAll;
namespace handler = hw::test::handler;

namespace {

// Answers every message box as it shows, and remembers what the last one
// said. A write that fails shows one; a write that succeeds must not. The box
// is seen when it gets its Show event; the answer is queued, so that it comes
// from the box's own event loop, which starts right after. A box that does
// not wait for it is gone before it comes, and counts as not answered.
class ModalBoxWatcher : public QObject {
public:
    ModalBoxWatcher() { qApp->installEventFilter(this); }
    ~ModalBoxWatcher() override { qApp->removeEventFilter(this); }

    int seen = 0;
    int answered = 0;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat format = Qt::AutoText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            ++seen;
            text = box->text();
            icon = box->icon();
            modality = box->windowModality();
            format = box->textFormat();
            QTimer::singleShot(0, box, [this, box] {
                ++answered;
                box->button(QMessageBox::Ok)->click();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

bool isRegularFile(int fd)
{
    struct stat buf;
    return ::fstat(fd, &buf) == 0 && S_ISREG(buf.st_mode);
}

} // namespace

class TestCopyIntoFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyWritesTheCommandBoxAsItStands();
    void copyFailureShowsAModalMessageAndChangesNothing_data();
    void copyFailureShowsAModalMessageAndChangesNothing();

private:
    QString pathIn(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowOwner> m_windows;
};

void TestCopyIntoFile::initTestCase()
{
    setupApplication();
    QVERIFY2(isCharacterDevice("/dev/full"), "/dev/full must be the device for these tests");
}

void TestCopyIntoFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_windows = std::make_unique<WindowOwner>([] {});
}

void TestCopyIntoFile::cleanup()
{
    m_windows.reset();
    m_dir.reset();
    // No write may ever turn the device into a file.
    QVERIFY(isCharacterDevice("/dev/full"));
}

void TestCopyIntoFile::copyWritesTheCommandBoxAsItStands()
{
    ResultWindow* form = m_windows->resultWindow();
    form->setClock(fixedClock(Instant));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    TextBox* command = test::commandBox(form);
    Button* copy = test::copyIntoFileButton(form);

    // A path is used as typed, blanks included.
    const QString path = pathIn(QStringLiteral(" spaced name.cfg "));
    test::pathBox(form)->setText(path);
    command->setText(QStringLiteral("seta name \"^1XYZ\""));

    ModalBoxWatcher watcher;
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(readAll(path), fileOf("seta name \"^1XYZ\""));

    // Edited, then emptied: each click writes what the box holds then.
    QTest::keyClicks(command, QStringLiteral(" & more"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(readAll(path), fileOf("seta name \"^1XYZ\" & more"));
    command->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(readAll(path), fileOf(""));

    QCOMPARE(watcher.seen, 0); // no message on success: a box would have shown within the click
    QVERIFY(form->isVisible());
    QCOMPARE(test::pathBox(form)->text(), path);
    QVERIFY(command->text().isEmpty());
}

void TestCopyIntoFile::copyFailureShowsAModalMessageAndChangesNothing_data()
{
    QTest::addColumn<QString>("path"); // "@" stands for the test's own folder
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("fileSizeLimit"); // in bytes; 0: none

    QTest::newRow("missing folder") << "@/missing/out.cfg" << ENOENT << 0;
    QTest::newRow("a folder") << "@/folder" << EISDIR << 0;
    QTest::newRow("under /proc") << "/proc/hueweaver-test.cfg" << ENOENT << 0;
    QTest::newRow("full disk") << "/dev/full" << ENOSPC << 0;
    QTest::newRow("empty path") << QString() << ENOENT << 0;
    QTest::newRow("a pipe without a reader") << "@/fifo" << ENXIO << 0;
    QTest::newRow("markup in the path") << "@/<b>missing</b>/out.cfg" << ENOENT << 0;
    // Its signal, at its default here, would end the program.
    QTest::newRow("a file size limit") << "@/limited.cfg" << EFBIG << 16;
}

void TestCopyIntoFile::copyFailureShowsAModalMessageAndChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(int, errorCode);
    QFETCH(int, fileSizeLimit);
    if (fileSizeLimit && (isRegularFile(STDOUT_FILENO) || isRegularFile(STDERR_FILENO)))
        QSKIP("the test's own log is a file here, which the limit would cut short");
    path.replace(QLatin1Char('@'), m_dir->path());
    QVERIFY(QDir().mkpath(pathIn(QStringLiteral("folder"))));
    QCOMPARE(::mkfifo(QFile::encodeName(pathIn(QStringLiteral("fifo"))).constData(), 0644), 0);

    NameWindow* main = m_windows->nameWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    test::partBox(main, 1)->setText(QStringLiteral("XYZ"));
    test::call(main, handler::CreateName);
    test::call(main, handler::PreviewTick);
    ResultWindow* form = m_windows->resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    TextBox* command = test::commandBox(form);
    TextBox* pathBox = test::pathBox(form);
    pathBox->setText(path);
    command->setText(QStringLiteral("edited"));

    ModalBoxWatcher watcher;
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (fileSizeLimit) {
        const rlimit tight{rlim_t(fileSizeLimit), saved.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    }
    QTest::mouseClick(test::copyIntoFileButton(form), Qt::LeftButton);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(watcher.seen, 1);
    QCOMPARE(watcher.answered, 1); // the click waited for the box to be answered
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QVERIFY(watcher.modality != Qt::NonModal);
    QVERIFY2(watcher.text.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(watcher.text));
    QVERIFY2(watcher.text.contains(qt_error_string(errorCode)), qPrintable(watcher.text));
    // The path is the user's text: shown as typed, never read as markup.
    QVERIFY(watcher.format == Qt::PlainText || (watcher.format == Qt::AutoText && !Qt::mightBeRichText(watcher.text)));

    // The program goes on as it was.
    QVERIFY(m_windows->hasNameWindow() && main->isVisible());
    QVERIFY(form->isVisible());
    QCOMPARE(command->text(), QStringLiteral("edited"));
    QCOMPARE(pathBox->text(), path);
    QCOMPARE(test::previewLabel(form, 1)->caption(), QStringLiteral("XYZ"));
    QVERIFY(QFileInfo(pathIn(QStringLiteral("folder"))).isDir());
    QVERIFY(!QFileInfo::exists(pathIn(QStringLiteral("missing"))));

    // And the next click, with a good path, writes.
    const QString good = pathIn(QStringLiteral("good.cfg"));
    pathBox->setText(good);
    form->setClock(fixedClock(Instant));
    QTest::mouseClick(test::copyIntoFileButton(form), Qt::LeftButton);
    QCOMPARE(readAll(good), fileOf("edited"));
    QCOMPARE(watcher.seen, 1);
}

QTEST_MAIN(TestCopyIntoFile)
#include "tst_copy_into_file.moc"
