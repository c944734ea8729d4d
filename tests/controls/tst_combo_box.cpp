#include "app/application.h"
#include "controls/combo_box.h"
#include "support/texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace hw;

namespace {

const QStringList Entries = {"01 red", "02 olivegreen", "03 yellow", "04 midnightblue", "05 cyan"};

} // namespace

// The position of a drop-down box in its list follows its text, however the
// text came: the entry equal to it is current, and where none is, none is.
// The text itself never changes by that.
class TestComboBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void positionFollowsText_data();
    void positionFollowsText();
    void typingKeepsCursorAndTellsNoEmptyText();
    void popupHighlightsTheMatchOrNothing();
    void textSetBeforeItsEntryCame();
    void wheelStepsOnlyWithFocus_data();
    void wheelStepsOnlyWithFocus();

private:
    void pickWithKeys(int index);

    std::unique_ptr<QWidget> window;
    ComboBox* combo = nullptr;
};

void TestComboBox::init()
{
    window = std::make_unique<QWidget>();
    combo = new ComboBox(window.get());
    combo->setGeometry(0, 0, 200, 20);
    combo->setEditText(test::ColourPrompt);
    for (const QString& entry : Entries)
        combo->addItem(entry);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    combo->setFocus();
}

void TestComboBox::cleanup()
{
    window.reset();
}

// Picks an entry the way a user does: Down from the top of the list.
void TestComboBox::pickWithKeys(int index)
{
    combo->setEditText(test::ColourPrompt);
    for (int i = 0; i <= index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), Entries[index]);
}

void TestComboBox::positionFollowsText_data()
{
    QTest::addColumn<QString>("how");      // program: setEditText / setCurrentText; user: typed / backspace
    QTest::addColumn<QString>("text");     // what arrives (for backspace: nothing)
    QTest::addColumn<QString>("shown");    // the text afterwards
    QTest::addColumn<int>("current");      // the current entry afterwards
    QTest::addColumn<QString>("afterDown"); // the text after one Down key

    // Where "05 cyan" was picked before, a text that is no entry leaves no
    // entry current: Down goes to the first, not to the one after the old pick.
    QTest::newRow("prompt set by the program")
        << "setEditText" << test::ColourPrompt << test::ColourPrompt << -1 << "01 red";
    QTest::newRow("empty text set by the program") << "setCurrentText" << "" << "" << -1 << "01 red";
    QTest::newRow("entry set by the program") << "setEditText" << "03 yellow" << "03 yellow" << 2
                                              << "04 midnightblue";
    QTest::newRow("entry set by setCurrentText") << "setCurrentText" << "02 olivegreen" << "02 olivegreen" << 1
                                                 << "03 yellow";
    QTest::newRow("other letter case") << "setEditText" << "01 Red" << "01 Red" << -1 << "01 red";
    QTest::newRow("entry with a blank added") << "setEditText" << "01 red " << "01 red " << -1 << "01 red";
    QTest::newRow("typed over the pick") << "typed" << "free text" << "free text" << -1 << "01 red";
    QTest::newRow("entry typed by hand") << "typed" << "04 midnightblue" << "04 midnightblue" << 3 << "05 cyan";
    QTest::newRow("one letter deleted") << "backspace" << "" << "05 cya" << -1 << "01 red";
}

void TestComboBox::positionFollowsText()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, current);
    QFETCH(QString, afterDown);

    pickWithKeys(4);
    QCOMPARE(combo->currentIndex(), 4);

    if (how == QLatin1String("setEditText")) {
        combo->setEditText(text);
    } else if (how == QLatin1String("setCurrentText")) {
        combo->setCurrentText(text);
    } else if (how == QLatin1String("typed")) {
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, text);
    } else {
        combo->lineEdit()->end(false);
        QTest::keyClick(combo, Qt::Key_Backspace);
    }
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->currentIndex(), current);

    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), afterDown);
    QCOMPARE(combo->currentIndex(), int(Entries.indexOf(afterDown)));
    QCOMPARE(combo->count(), Entries.size());
}

void TestComboBox::typingKeepsCursorAndTellsNoEmptyText()
{
    pickWithKeys(4);
    QSignalSpy edits(combo, &QComboBox::editTextChanged);
    QSignalSpy texts(combo, &QComboBox::currentTextChanged);

    // A letter typed into the middle of the picked entry: the cursor stays
    // behind it, and only the new text is announced, never an empty one.
    combo->lineEdit()->setCursorPosition(3);
    QTest::keyClick(combo, Qt::Key_X);
    QCOMPARE(combo->currentText(), QStringLiteral("05 xcyan"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->lineEdit()->cursorPosition(), 4);
    QVERIFY(combo->lineEdit()->isModified());
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.at(0).at(0).toString(), QStringLiteral("05 xcyan"));
    QCOMPARE(texts.size(), 1);

    // Deleting it again makes the entry current again, the cursor where it was.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));
    QCOMPARE(combo->currentIndex(), 4);
    QCOMPARE(combo->lineEdit()->cursorPosition(), 3);

    // Further typing goes on as usual.
    QTest::keyClicks(combo, "ab");
    QCOMPARE(combo->currentText(), QStringLiteral("05 abcyan"));
    QCOMPARE(combo->lineEdit()->cursorPosition(), 5);
}

void TestComboBox::popupHighlightsTheMatchOrNothing()
{
    QAbstractItemView* view = combo->view();
    auto open = [&] {
        combo->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    };

    // Nothing picked yet: nothing highlighted, and Down in the open list
    // goes to the first entry.
    open();
    QVERIFY(!view->currentIndex().isValid());
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(combo->currentText(), Entries[0]);

    pickWithKeys(4);
    open();
    QCOMPARE(view->currentIndex().row(), 4);
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(view->selectionModel()->selectedIndexes().first().row(), 4);
    combo->hidePopup();

    // The prompt put back by the program: nothing is highlighted, and the
    // first Down in the open list goes to the first entry.
    combo->setEditText(test::ColourPrompt);
    open();
    QVERIFY(!view->currentIndex().isValid());
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 0);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(combo->currentText(), Entries[0]);
    QCOMPARE(combo->currentIndex(), 0);

    combo->setEditText(QStringLiteral("03 yellow"));
    open();
    QCOMPARE(view->currentIndex().row(), 2);
    combo->hidePopup();
    QCOMPARE(combo->currentText(), QStringLiteral("03 yellow"));
}

void TestComboBox::textSetBeforeItsEntryCame()
{
    ComboBox box;
    box.setEditText(QStringLiteral("F2"));
    box.addItem(QStringLiteral("F1"));
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.currentText(), QStringLiteral("F2"));
    box.addItem(QStringLiteral("F2"));
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("F2"));
}

void TestComboBox::wheelStepsOnlyWithFocus_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("expected");
    QTest::newRow("focused: two steps down pick the second entry") << true << Entries[1];
    QTest::newRow("unfocused: a passing scroll changes nothing") << false << test::ColourPrompt;
}

// A wheel over the box reaches it through its edit field, which passes it on
// (a real wheel, spontaneous, propagates; a sent one would not, so it is sent
// to the box itself). A real wheel over the window is in e2e/desktop.
void TestComboBox::wheelStepsOnlyWithFocus()
{
    QFETCH(bool, focused);
    QFETCH(QString, expected);
    auto* other = new QLineEdit(window.get());
    other->setGeometry(0, 40, 200, 20);
    other->show();
    (focused ? static_cast<QWidget*>(combo) : other)->setFocus();
    QTRY_COMPARE(combo->hasFocus(), focused);

    const QSignalSpy textSpy(combo, &QComboBox::editTextChanged);
    for (int step = 0; step < 2; ++step) {
        const QPointF at(50, 10);
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }
    QCOMPARE(combo->currentText(), expected);
    QCOMPARE(textSpy.isEmpty(), !focused);
    // Nor may a real wheel give it the focus first, as Qt does for a widget
    // whose focus policy takes wheel focus.
    QVERIFY((combo->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
}

QTEST_MAIN(TestComboBox)
#include "tst_combo_box.moc"
