#include "app/application.h"
#include "app/window_owner.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/centring.h"

#include <QScreen>
#include <QTest>

using namespace hw;

// The result window has no owner window, so the window owner places it when
// it first shows: centred over the main window while that is on the screen,
// else centred on the screen. Later showings leave it where it is.
class TestWindowOwner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void resultWindowIsPlacedOnlyWhenItFirstShows_data();
    void resultWindowIsPlacedOnlyWhenItFirstShows();
};

namespace {

enum class MainWindow { None, Hidden, Shown };

} // namespace

void TestWindowOwner::resultWindowIsPlacedOnlyWhenItFirstShows_data()
{
    QTest::addColumn<MainWindow>("main");
    QTest::addColumn<bool>("overMain"); // else centred on the screen

    QTest::newRow("main window on the screen") << MainWindow::Shown << true;
    QTest::newRow("main window hidden") << MainWindow::Hidden << false;
    QTest::newRow("no main window") << MainWindow::None << false;
}

void TestWindowOwner::resultWindowIsPlacedOnlyWhenItFirstShows()
{
    QFETCH(MainWindow, main);
    QFETCH(bool, overMain);

    WindowOwner windows([] {});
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
        const QString off = test::offCentre(result->frameGeometry(), windows.nameWindow()->frameGeometry());
        QVERIFY2(off.isEmpty(), qPrintable(off));
        QVERIFY(!test::offCentre(result->frameGeometry(), screen).isEmpty());
    } else {
        const QString off = test::offCentre(result->frameGeometry(), screen);
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }
    const QPoint placed = result->pos();

    // A later show leaves it where it is, though the main window is now on
    // the screen somewhere else.
    result->hide();
    NameWindow* nameWindow = windows.nameWindow();
    nameWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(nameWindow));
    nameWindow->move(150, 120);
    QTRY_COMPARE(nameWindow->frameGeometry().topLeft(), QPoint(150, 120));
    QVERIFY(!test::offCentre(result->frameGeometry(), nameWindow->frameGeometry()).isEmpty());
    result->show();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QCOMPARE(result->pos(), placed);

    // And where the user moved it.
    result->hide();
    result->move(5, 6);
    result->show();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QCOMPARE(result->frameGeometry().topLeft(), QPoint(5, 6));
}

QTEST_MAIN(TestWindowOwner)
#include "tst_window_owner.moc"
