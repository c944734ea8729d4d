// An editable drop-down box costs little until it is opened: no completer,
// no popup list, and entries appended without one becoming current. Opened,
// it shows its entries in its own font, whenever that font was set.
#include "app/application.h"
#include "controls/combo_box.h"
#include "controls/fonts.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace hw;

class TestLazyPopup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void nothingBuiltUntilOpened();
    void opensInItsFont_data();
    void opensInItsFont();
};

void TestLazyPopup::nothingBuiltUntilOpened()
{
    QWidget window;
    auto* box = new ComboBox(&window);
    box->setFont(fonts::lucidaConsole(8.25));
    box->setEditText(QStringLiteral("- pick -"));
    QSignalSpy indexChanges(box, &QComboBox::currentIndexChanged);
    for (int i = 1; i <= 26; ++i)
        box->addItem(QStringLiteral("entry %1").arg(i));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(box->count(), 26);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QStringLiteral("- pick -"));
    QCOMPARE(indexChanges.count(), 0);
    QVERIFY(box->isEditable());
    QCOMPARE(box->completer(), nullptr);
    QVERIFY(box->findChildren<QCompleter*>().isEmpty());
    QVERIFY(box->findChildren<QAbstractItemView*>().isEmpty());

    box->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
    QCOMPARE(box->view()->model()->rowCount(), 26);
    QCOMPARE(box->completer(), nullptr);
}

void TestLazyPopup::opensInItsFont_data()
{
    QTest::addColumn<bool>("listBuiltFirst");
    QTest::newRow("font set before the list is built") << false;
    QTest::newRow("font set after the list is built") << true;
}

void TestLazyPopup::opensInItsFont()
{
    QFETCH(bool, listBuiltFirst);
    QWidget window;
    auto* box = new ComboBox(&window);
    box->setGeometry(10, 10, 185, 19);
    for (int i = 1; i <= 26; ++i)
        box->addItem(QStringLiteral("entry %1").arg(i));
    if (listBuiltFirst)
        QVERIFY(box->view()); // anything that reaches the list builds it
    const QFont font = fonts::lucidaConsole(8.25);
    box->setFont(font);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    box->showPopup();
    QAbstractItemView* view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QCOMPARE(view->font(), box->font());
    QCOMPARE(view->font().family(), QStringLiteral("Lucida Console"));
    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    QVERIFY(rowHeight > 0);
    for (int row = 0; row < 26; ++row) {
        const QRect place = view->visualRect(view->model()->index(row, 0));
        QCOMPARE(place.height(), rowHeight);
        QVERIFY(view->viewport()->rect().contains(place));
    }
    box->hidePopup();
}

QTEST_MAIN(TestLazyPopup)
#include "tst_lazy_popup.moc"
