/*
 * Pastes text from the clipboard with Ctrl+V into a TextBox and into a ComboBox's line edit, then
 * checks that each line break in it has become one blank. The cursor must end up just after the
 * pasted text. Each row marks the cursor with '|': the marker is removed to get the text, and its
 * index gives the cursor position. The combo must still have no entries afterwards.
 */
#include "app/application.h"
#include "controls/combo_box.h"
#include "controls/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace hw;

// A single-line box stays one line whatever is pasted into it: a line break
// would split a command, and line 1 of the output file, in two.
class TestSingleLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
};

void TestSingleLine::pastedLineBreaksBecomeBlanks_data()
{
    QTest::addColumn<QString>("before"); // text in the box, | marks the cursor
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");  // | marks the cursor

    // A CR LF pair counts as one break, so two breaks give two blanks: "a quit b".
    QTest::newRow("CR LF and LF") << "|" << "a\r\nquit\nb" << "a quit b|";
    QTest::newRow("lone CR") << "|" << "a\rb" << "a b|";
    // The cursor starts at 2 and the pasted "1 2" is three characters long, so it ends at 5,
    // before the z.
    QTest::newRow("into the middle") << "xy|z" << "1\r\n2" << "xy1 2|z";
    // U+2028 and U+2029 count as line breaks too.
    QTest::newRow("unicode separators") << "|" << QStringLiteral("a\u2028b\u2029c") << "a b c|";
    // Tabs, angle brackets and ampersands are left as they are.
    QTest::newRow("no break stays as is") << "ab|" << "\t<b>&" << "ab\t<b>&|";
}

void TestSingleLine::pastedLineBreaksBecomeBlanks()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    QWidget window;
    // Declared after window, so text and combo are destroyed first and leave their parent before
    // the window deletes its children.
    TextBox text(&window);
    text.setGeometry(0, 0, 200, 20);
    ComboBox combo(&window);
    combo.setGeometry(0, 30, 200, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (QLineEdit* edit : {static_cast<QLineEdit*>(&text), combo.lineEdit()}) {
        edit->setText(QString(before).remove(QLatin1Char('|')));
        // The marker's index equals the cursor position in the text without the marker: "xy|z"
        // gives 2.
        edit->setCursorPosition(int(before.indexOf(QLatin1Char('|'))));
        edit->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString(after).remove(QLatin1Char('|')));
        QCOMPARE(edit->cursorPosition(), int(after.indexOf(QLatin1Char('|'))));
    }
    QCOMPARE(combo.count(), 0);
}

QTEST_MAIN(TestSingleLine)
#include "tst_single_line.moc"
