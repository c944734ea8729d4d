/*
 * Tests keyboard use of all three windows held by a WindowOwner: Return and keypad Enter on a
 * focused button click it once and show its effect, with Ctrl, Shift or Alt they click nothing, a
 * held Return clicks once, and in every other control they change nothing. init() gives each test
 * function a fresh owner and temporary directory, and cleanup() drops both. window(number) shows
 * and activates a form and returns null if it never becomes active, so every test verifies it
 * before sending keys. The owner's end callback only counts into `ended`, so "bye" can be checked
 * without leaving the test.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/controls.h"
#include "support/focus.h"
#include "support/forms.h"
#include "support/name_composer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace hw;

// Return and the keypad's Enter on a focused button click it, in every window;
// in a text box, a colour list or a list they click nothing and add nothing.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void enterClicksTheFocusedButton_data();
    void enterClicksTheFocusedButton();
    void heldEnterClicksOnce();
    void enterWithAModifierClicksNothing_data();
    void enterWithAModifierClicksNothing();
    void enterElsewhereClicksNothing_data();
    void enterElsewhereClicksNothing();

private:
    QWidget* window(int number);
    static QMap<QString, QString> contents(QWidget* window);

    // Calls of the owner's end callback, which only "bye" should make; set to 0 in init() for each
    // test function.
    int ended = 0;
    std::unique_ptr<WindowOwner> windows;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestKeyboard::init()
{
    ended = 0;
    windows = std::make_unique<WindowOwner>([this] { ++ended; });
    dir = std::make_unique<QTemporaryDir>();
}

void TestKeyboard::cleanup()
{
    // The windows go before the directory that the result window's path box may name.
    windows.reset();
    dir.reset();
}

QWidget* TestKeyboard::window(int number)
{
    QWidget* w = test::formWindow(*windows, number);
    w->show();
    w->activateWindow();
    // A null result makes the caller's QVERIFY fail rather than letting keys reach whatever window
    // is active.
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// The text of every box and list in a window, and the entries of its lists.
QMap<QString, QString> TestKeyboard::contents(QWidget* window)
{
    // Line edits are keyed by the name of the control test::namedControl gives for them; combos
    // and lists add "<name> entries" with their count, so an entry added by a key shows as a
    // changed value.
    QMap<QString, QString> texts;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        texts.insert(test::namedControl(box)->objectName(), box->text());
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        texts.insert(combo->objectName() + QStringLiteral(" entries"), QString::number(combo->count()));
    for (QListWidget* list : window->findChildren<QListWidget*>())
        texts.insert(list->objectName() + QStringLiteral(" entries"), QString::number(list->count()));
    return texts;
}

void TestKeyboard::enterClicksTheFocusedButton_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    struct Row { int form; const char* button; const char* caption; };
    // Nine buttons, each giving two rows (Return, keypad Enter), so 18 rows; the caption only
    // names the row.
    const Row rows[] = {
        {1, "Command1", "create name"}, {1, "Command2", "bye"},            {1, "Command3", "menü"},
        {2, "Command1", "copy into file:"},
        {3, "Command1", "add to list"}, {3, "Command2", "create message"}, {3, "Command3", "reset"},
        {3, "Command4", "copy into file:"}, {3, "Command5", "switch"},
    };
    for (const Row& row : rows) {
        const QString name = QStringLiteral("Form%1 %2").arg(row.form).arg(QString::fromUtf8(row.caption));
        QTest::newRow(qPrintable(name + QStringLiteral(", Return")))
            << row.form << QString::fromLatin1(row.button) << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow(qPrintable(name + QStringLiteral(", keypad Enter")))
            << row.form << QString::fromLatin1(row.button) << int(Qt::Key_Enter)
            << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void TestKeyboard::enterClicksTheFocusedButton()
{
    QFETCH(int, form);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // Set before the window shows, so the write lands in the temporary directory instead of the
    // initial path.
    if (form == 2) // the file goes where the test may write
        test::pathBox(windows->resultWindow())->setText(dir->filePath(QStringLiteral("out.cfg")));
    QWidget* w = window(form);
    QVERIFY(w);
    auto* target = test::control<Button>(w, button);
    QVERIFY(target);
    // Focus comes by Tab, as a keyboard user would give it, not by setFocus.
    QVERIFY(test::tabTo(target));
    QSignalSpy clicks(target, &QAbstractButton::clicked);

    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(clicks.count(), 1);

    // What the click does, where it shows.
    if (form == 1 && button == QLatin1String("Command1"))
        QVERIFY(windows->hasResultWindow() && windows->resultWindow()->isVisible());
    // Only "bye" ends the process; "create name" and "menü" must leave the count at 0.
    if (form == 1)
        QCOMPARE(ended, button == QLatin1String("Command2") ? 1 : 0);
    if (form == 1 && button == QLatin1String("Command3"))
        QVERIFY(test::menuPanel(windows->nameWindow())->isVisible());
    // The file's existence shows the click went through output_file::write without an error.
    if (form == 2)
        QVERIFY(QFile::exists(dir->filePath(QStringLiteral("out.cfg"))));
}

void TestKeyboard::enterWithAModifierClicksNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter)
                                       << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier);
}

// Return with Ctrl, Shift or Alt held is another key: it clicks no button.
void TestKeyboard::enterWithAModifierClicksNothing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QWidget* w = window(1);
    QVERIFY(w);
    auto* menu = test::control<Button>(w, "Command3");
    QVERIFY(test::tabTo(menu));
    QSignalSpy clicks(menu, &QAbstractButton::clicked);
    QTest::keyClick(menu, Qt::Key(key), modifiers);
    QCOMPARE(clicks.count(), 0);
    // The panel stays hidden, so the menu's click handler did not run.
    QVERIFY(!test::menuPanel(windows->nameWindow())->isVisible());
}

void TestKeyboard::heldEnterClicksOnce()
{
    QWidget* w = window(3);
    QVERIFY(w);
    Button* add = test::control<Button>(windows->messageWindow(), "Command1");
    QVERIFY(test::tabTo(add));
    QSignalSpy clicks(add, &QAbstractButton::clicked);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(add, &first);
    for (int i = 0; i < 3; ++i) {
        // The fifth argument marks each press as an autorepeat; with one release after three
        // repeats, exactly one click and one list entry are expected.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(add, &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(add, &release);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(test::control<ListBox>(windows->messageWindow(), "List1")->count(), 1);
}

void TestKeyboard::enterElsewhereClicksNothing_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("Form1") << 1;
    QTest::newRow("Form2") << 2;
    QTest::newRow("Form3") << 3;
}

void TestKeyboard::enterElsewhereClicksNothing()
{
    QFETCH(int, form);
    QWidget* w = window(form);
    QVERIFY(w);
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (Button* button : w->findChildren<Button*>())
        spies << std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);
    const QMap<QString, QString> before = contents(w);

    // Once round the whole Tab order, pressing both Enter keys in every box
    // and list on the way.
    int visited = 0;
    // The Tab loop ends when focus comes back to this control.
    QWidget* first = test::namedControl(QApplication::focusWidget());
    QVERIFY(first);
    do {
        QWidget* focus = QApplication::focusWidget();
        if (!qobject_cast<Button*>(test::namedControl(focus))) {
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
            ++visited;
        }
        // Tab is sent to whatever holds focus now, which a key above may have moved.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (test::namedControl(QApplication::focusWidget()) != first && visited < 100);

    // Non-button stops in each Tab order: 20 on Form1, 2 on Form2 (the command box and the path
    // box of its chainTabOrder), 27 on Form3; the cap of 100 stops the loop should Tab never
    // return to the first control.
    QCOMPARE(visited, form == 1 ? 20 : form == 2 ? 2 : 27);
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(contents(w), before);
    QCOMPARE(ended, 0);
    // Only window(2) itself creates the result window; on the other forms no key may have made
    // one.
    QVERIFY(!windows->hasResultWindow() || form == 2);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
