#include "app/application.h"
#include "app/windows.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"

#include <QScreen>
#include <QTest>

using namespace hw;

// The result window has no owner window, so the window owner places it when
// it first shows: centred over the main window while that is on the screen,
// else centred on the screen. Later showings leave it where it is.
class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void resultWindowOpensOverTheMainWindow_data();
    void resultWindowOpensOverTheMainWindow();
    void resultWindowIsPlacedOnlyWhenItFirstShows();
};

namespace {

enum class MainWindow { None, Hidden, Shown };

// Whether two frames have the same centre, give or take the pixel that
// halving an odd size loses.
bool sameCentre(const QRect& a, const QRect& b)
{
    return qAbs(a.center().x() - b.center().x()) <= 1 && qAbs(a.center().y() - b.center().y()) <= 1;
}

} // namespace

void TestWindows::resultWindowOpensOverTheMainWindow_data()
{
    QTest::addColumn<MainWindow>("main");
    QTest::addColumn<bool>("overMain"); // else centred on the screen

    QTest::newRow("main window on the screen") << MainWindow::Shown << true;
    QTest::newRow("main window hidden") << MainWindow::Hidden << false;
    QTest::newRow("no main window") << MainWindow::None << false;
}

void TestWindows::resultWindowOpensOverTheMainWindow()
{
    QFETCH(MainWindow, main);
    QFETCH(bool, overMain);

    Windows windows([] {});
    if (main != MainWindow::None) {
        NameWindow* nameWindow = windows.nameWindow();
        nameWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(nameWindow));
        // Away from the centre of the screen, so that the two places differ.
        nameWindow->move(10, 20);
        QTRY_COMPARE(nameWindow->frameGeometry().topLeft(), QPoint(10, 20));
        if (main == MainWindow::Hidden)
            nameWindow->hide();
    }

    ResultWindow* result = windows.resultWindow();
    result->show();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    const QRect screen = result->screen()->availableGeometry();
    if (overMain) {
        QVERIFY(sameCentre(result->frameGeometry(), windows.nameWindow()->frameGeometry()));
        QVERIFY(!sameCentre(result->frameGeometry(), screen));
    } else {
        QVERIFY(sameCentre(result->frameGeometry(), screen));
    }
}

void TestWindows::resultWindowIsPlacedOnlyWhenItFirstShows()
{
    Windows windows([] {});
    NameWindow* main = windows.nameWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    ResultWindow* result = windows.resultWindow();
    result->show();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    const QPoint placed = result->pos();

    result->hide();
    main->move(10, 20);
    QTRY_COMPARE(main->frameGeometry().topLeft(), QPoint(10, 20));
    result->show();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QCOMPARE(result->pos(), placed);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
