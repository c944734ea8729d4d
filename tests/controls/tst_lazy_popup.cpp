// An editable drop-down box costs little until it is opened: no completer,
// no popup list, and entries appended without one becoming current. Opened,
// it shows its entries in its own font, whenever that font was set; its size
// hints follow a new font at once, as a QComboBox's do.
#include "app/application.h"
#include "controls/combo_box.h"
#include "controls/fonts.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace hw;

class TestLazyPopup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void nothingBuiltUntilOpened();
    void opensInItsFont_data();
    void opensInItsFont();
    void hintsFollowTheFont_data();
    void hintsFollowTheFont();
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

void TestLazyPopup::hintsFollowTheFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<bool>("listBuiltFirst");
    QFont large = fonts::applicationDefault();
    large.setPointSizeF(24);
    QTest::newRow("24 pt, box shown and hints asked before") << large << true << false;
    QTest::newRow("24 pt, set before the box is shown") << large << false << false;
    QTest::newRow("Lucida Console 8.25, hints asked before") << fonts::lucidaConsole(8.25) << true << false;
    QTest::newRow("Arial 14 bold, hints asked before") << fonts::arial(14, true) << true << false;
    QTest::newRow("Arial 6, hints asked before") << fonts::arial(6) << true << false;
    QTest::newRow("24 pt, hints asked before, list built first") << large << true << true;
}

// After a change of font the box's hints are those of an editable QComboBox
// made with that font and those entries, also where they were asked (and
// kept) before, and a layout gives the box the height of its new font. The
// popup list is still not built for it, and it opens in the new font.
void TestLazyPopup::hintsFollowTheFont()
{
    QFETCH(QFont, font);
    QFETCH(bool, shownFirst);
    QFETCH(bool, listBuiltFirst);
    QStringList entries;
    for (int i = 1; i <= 26; ++i)
        entries << QStringLiteral("%1 entry of the list").arg(i);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new ComboBox;
    layout->addWidget(box);
    layout->addStretch();
    for (const QString& entry : entries)
        box->addItem(entry);
    if (listBuiltFirst)
        QVERIFY(box->view());
    if (shownFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(box->sizeHint().isValid());
        QVERIFY(box->minimumSizeHint().isValid());
    }

    box->setFont(font);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QComboBox reference;
    reference.setEditable(true);
    reference.addItems(entries);
    reference.setFont(font);
    QCOMPARE(box->sizeHint(), reference.sizeHint());
    QCOMPARE(box->minimumSizeHint(), reference.minimumSizeHint());
    QTRY_COMPARE(box->height(), reference.sizeHint().height());
    if (!listBuiltFirst)
        QVERIFY(box->findChildren<QAbstractItemView*>().isEmpty());

    box->showPopup();
    QAbstractItemView* view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QCOMPARE(view->font(), box->font());
    QCOMPARE(view->font().pointSizeF(), font.pointSizeF());
    box->hidePopup();
}

QTEST_MAIN(TestLazyPopup)
#include "tst_lazy_popup.moc"
