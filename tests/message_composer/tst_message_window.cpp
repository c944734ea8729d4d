/*
 * Tests the message composer window. Before each test the fixture opens it through WindowOwner,
 * and after the test it closes every window and resets the locale. The tests fill the ten colour
 * and part rows and the key box, then drive the window's handlers, either with real clicks and
 * keys or directly through test::call. They check the preview labels X1 to X10, the bind command
 * in ausgabe, the key and command lists List1 and List2, and the pick counter time1.
 * Create-message fills the preview and starts the one-shot Timer1. Its tick builds the command
 * from the rows as they stand at that moment. snapshot and difference compare the whole window's
 * state before and after an action.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour_table.h"
#include "controls/fonts.h"
#include "controls/system_colours.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "support/colour_lists.h"
#include "support/controls.h"
#include "support/event_loop.h"
#include "support/focus.h"
#include "support/layout_snapshot.h"
#include "support/pixels.h"
#include "support/rows.h"
#include "support/text_box.h"
#include "support/texts.h"
#include "support/verify.h"
#include "support/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hw;
namespace handler = hw::test::handler;

namespace {

// The key box shows this text when nothing is chosen, and reset brings it back.
const QString KeyPrompt = QStringLiteral("- select a key -");
// Packed with red in the lowest byte, as Colour reads it. So Yellow has red and green set, and
// LimeGreen only green.
constexpr quint32 Red = 0x000000FFu;
constexpr quint32 Yellow = 0x0000FFFFu;
constexpr quint32 White = 0x00FFFFFFu;
constexpr quint32 LimeGreen = 0x0000FF00u;

// Fills a list up to the ten rows with `fill`.
QStringList padded(QStringList list, const QString& fill)
{
    // A list that already has PartRowCount entries or more is returned as it was.
    while (list.size() < PartRowCount)
        list << fill;
    return list;
}

// Expected colours of X1..X10: the given ones, the last repeated down the stack.
QList<quint32> stack(QList<quint32> colours)
{
    // colours must hold at least one entry, since last() is read to fill the rest. For example,
    // {Red, Yellow} gives Red followed by Yellow in every later row.
    while (colours.size() < PartRowCount)
        colours << colours.last();
    return colours;
}

// A QString made from a literal, where a comparison or a table cell needs one.
QString utf8(const char* text) { return QString::fromUtf8(text); }

} // namespace

// form, windows, open, closeAll and child come from test::WindowFixture.
class TestMessageWindow : public QObject, test::WindowFixture<MessageWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void layoutAtStart();
    void createdHiddenWithItsLists();
    void stacking();
    void tabOrderAndInitialFocus();

    void bindCommand_data();
    void bindCommand();
    void composedFromTheRowsAtTheTick();
    void clickFillsPreviewTickComposes();
    void realTimerTicksOnceAfterTheClick();
    void preview_data();
    void preview();
    void previewPaintsEachPartInItsRowColour();
    void headingAndPreviewSurviveReset();

    void addToListTakesKeyAtItsOwnClick();
    void switchTwice();
    void tenClicksOnList1();
    void clickCounterIgnoresLocale();
    void clickWithNoEntrySelected();
    void keyboardPicksCount();
    void everyPickIsReportedOnce_data();
    void everyPickIsReportedOnce();
    void tabIntoListThenDownPicksTheFirstKey();
    void resetChangesOnlyItsTexts();
    void resetReturnsListPositionsToTheTop();
    void copyIntoFileDoesNothing();
    void textsSetByTheWindowShowTheirBeginning();

    void hiddenWindowDoesNotKeepProcessRunning();

private:
    void setRows(const QStringList& colours, const QStringList& parts);
    void showForm();
    void clickEntry(int row, Qt::KeyboardModifiers modifiers = {});
    void addKeys(const QStringList& keys);
    void dragOverList1(const QList<int>& rows);
    QMap<QString, QString> snapshot() const;
    static QString difference(const QMap<QString, QString>& expected, const QMap<QString, QString>& actual);
};

void TestMessageWindow::init()
{
    // Each test function starts by opening the window through this getter of WindowOwner.
    open(&WindowOwner::messageWindow);
}

void TestMessageWindow::cleanup()
{
    closeAll();
    // clickCounterIgnoresLocale sets a German default locale. Without this reset every later test
    // would run under it.
    QLocale::setDefault(QLocale::c());
}

void TestMessageWindow::setRows(const QStringList& colours, const QStringList& parts)
{
    // Rows past those given are set back to the prompt and an empty part, so nothing from an
    // earlier step stays in them.
    test::setRows(form, padded(colours, test::ColourPrompt), padded(parts, QString()));
}

void TestMessageWindow::showForm()
{
    form->show();
    // Clicks and grabs need the window to be on screen, so this waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void TestMessageWindow::clickEntry(int row, Qt::KeyboardModifiers modifiers)
{
    auto* list = child<QListWidget>("List1");
    const QRect rect = list->visualItemRect(list->item(row));
    // The list takes its mouse input on the viewport, so the click goes there, at the centre of
    // the entry's rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void TestMessageWindow::addKeys(const QStringList& keys)
{
    for (const QString& key : keys) {
        child<ComboBox>("Combo11")->setEditText(key);
        // Each key is put in the key box before AddToList runs, so List1 receives the keys in the
        // order given.
        test::call(form, handler::AddToList);
    }
}

// Presses the left button on the first of the entries, moves over the others
// with the button held and releases it on the last.
void TestMessageWindow::dragOverList1(const QList<int>& rows)
{
    auto* list = child<QListWidget>("List1");
    QWidget* viewport = list->viewport();
    auto centre = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    // rows must not be empty. A single row gives a press and a release on the same entry.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(rows.first()));
    for (int row : rows.mid(1))
        QTest::mouseMove(viewport, centre(row)); // the button still held
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(rows.last()));
}

// Everything the window's handlers could change, control by control: each
// column of its layout, the entries of its lists and whether its timer runs.
QMap<QString, QString> TestMessageWindow::snapshot() const
{
    QMap<QString, QString> state;
    for (QObject* object : test::layout::namedChildren(form)) {
        const QString name = object->objectName();
        const QStringList row = test::layout::describe(object);
        // Only the columns from Geometry on are recorded, under keys such as "Text1.text". So a
        // difference names the control and the column.
        for (int column = test::layout::Geometry; column < test::layout::ColumnCount; ++column)
            state[name + QLatin1Char('.') + test::layout::Columns[column]] = row[column];
        // Timers are not widgets. Their only state here is whether they are running.
        if (auto* timer = qobject_cast<QTimer*>(object)) {
            state[name + ".active"] = timer->isActive() ? "yes" : "no";
        } else if (auto* combo = qobject_cast<ComboBox*>(object)) {
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            // Entries are joined with newlines, so a change in order, count or text shows up as a
            // different value.
            state[name + ".entries"] = entries.join(u'\n');
        } else if (auto* list = qobject_cast<QListWidget*>(object)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->item(i)->text();
            state[name + ".entries"] = entries.join(u'\n');
        }
    }
    return state;
}

QString TestMessageWindow::difference(const QMap<QString, QString>& expected, const QMap<QString, QString>& actual)
{
    QStringList lines;
    // The keys of both maps are merged, so an entry that exists on one side only is reported too.
    QStringList keys = expected.keys() + actual.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        // value() gives an empty string for a missing key, so a missing entry and one holding an
        // empty string count as equal.
        if (expected.value(key) != actual.value(key))
            lines << QStringLiteral("%1: expected '%2', got '%3'").arg(key, expected.value(key), actual.value(key));
    }
    // Returns an empty string when the maps agree, which the callers check with isEmpty.
    return lines.join(u'\n');
}

void TestMessageWindow::layoutAtStart()
{
    HW_VERIFY_NONE(test::layout::differences(form));
}

void TestMessageWindow::createdHiddenWithItsLists()
{
    QVERIFY(windows->hasMessageWindow());
    QVERIFY(!windows->hasNameWindow());
    QVERIFY(!form->isVisible());
    // Asking the owner again returns the same object the fixture holds, so no second window was
    // made.
    QCOMPARE(windows->messageWindow(), form.data()); // one window, created once

    HW_VERIFY_NONE(test::fixedWindowProblems(form));
    QCOMPARE(form->windowType(), Qt::Window);
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));

    HW_VERIFY_NONE(test::colourListProblems(form));

    const QStringList keys = {
        "Tasterturbefehl (ABC,123)", "BACKSPACE", "CAPS", "DEL", "END", "ENTER", "F1", "F2", "F3", "F4", "F5", "F6",
        "F7", "F8", "F9", "F10", "F11", "F12", "HOME", "INS", "MOUSE1", "MOUSE2", "MOUSE3", "MWHEELDOWN", "MWHEELUP",
        "PAUSE", "PGDN", "Space", "TAB", "LSHIFT", "RSHIFT", "LEFTARROW", "UPARROW", "RIGHTARROW", "DOWNARROW"};
    auto* keyBox = child<ComboBox>("Combo11");
    // Counting the entries catches extras past the 35 names listed, which the loop below would not
    // see.
    QCOMPARE(keyBox->count(), 35);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(keyBox->itemText(i), keys[i]);

    // The binding list starts empty and keeps its entries in the order added.
    for (const char* name : {"List1", "List2"}) {
        auto* list = child<QListWidget>(name);
        QCOMPARE(list->count(), 0);
        // Sorting is off, so the entries keep the order in which AddToList appended them.
        QVERIFY(!list->isSortingEnabled());
    }

    // Creating the window starts nothing.
    auto* timer = child<QTimer>("Timer1");
    // A 1 ms interval: the command is composed on the first pass of the event loop after the
    // click, not within it.
    QCOMPARE(timer->interval(), 1);
    QVERIFY(!timer->isActive());
}

void TestMessageWindow::stacking()
{
    // Later siblings are painted above earlier ones.
    const QObjectList& children = form->children();
    // In Qt the order of the children is the paint order, so a higher index is painted above a
    // lower one.
    auto index = [&](const QString& name) { return children.indexOf(child(name)); };
    QCOMPARE(index("shape2"), 0);
    QVERIFY(index("Image29") > index("shape2"));
    // X1 must have a higher index than X2, X2 than X3 and so on, so the rows are painted from X10
    // up to X1 on top.
    for (int k = 1; k < 10; ++k)
        QVERIFY2(index(QStringLiteral("X%1").arg(k)) > index(QStringLiteral("X%1").arg(k + 1)), "X1 on top");
    QVERIFY(index("List1") > index("List2"));
    // Every box, list and button lies above every label, line and picture.
    int topmostPainted = -1;
    int lowestWindowed = int(children.size());
    // Labels, lines and image boxes go to the first branch. Other widgets go to the second.
    // Children that are not widgets, such as the timer, are in neither.
    for (int i = 0; i < children.size(); ++i) {
        QObject* c = children[i];
        if (qobject_cast<Label*>(c) || qobject_cast<Line*>(c) || qobject_cast<ImageBox*>(c))
            topmostPainted = std::max(topmostPainted, i);
        else if (qobject_cast<QWidget*>(c))
            lowestWindowed = std::min(lowestWindowed, i);
    }
    QVERIFY(topmostPainted < lowestWindowed);

    // Where the lists lie, List1 is what the user reaches.
    showForm();
    const QPoint centre = child("List1")->geometry().center();
    // childAt finds the list's viewport, not the list itself, so its parent is compared.
    QCOMPARE(form->childAt(centre)->parentWidget(), child("List1"));
}

void TestMessageWindow::tabOrderAndInitialFocus()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Text10 takes focus when the window is first shown, and it also ends the walk below, which
    // closes the cycle.
    QCOMPARE(QApplication::focusWidget(), child("Text10"));

    QStringList expected;
    for (int k = 9; k >= 1; --k)
        expected << QStringLiteral("Text%1").arg(k);
    for (int k = 10; k >= 1; --k)
        expected << QStringLiteral("Combo%1").arg(k);
    expected << "Combo11" << "ausgabe" << "Command1" << "Command2" << "Command3" << "info" << "Command4" << "Text11"
             << "List1" << "info2" << "List2" << "Command5" << "Text10";
    // 9 text boxes, 10 colour boxes and 13 more controls make a walk of 32 steps.
    QCOMPARE(test::tabWalk(int(expected.size())), expected);
}

void TestMessageWindow::bindCommand_data()
{
    // Columns: the key text, the colour rows, the part rows, the command expected in ausgabe, and
    // its length counted by hand.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("length");

    // Worked length: "bind " (5) + "F1" (2) + space (1) + quote (1) + "^1XYZ" (5) +
    // "^7YourNameHere" (14) + quote (1) = 29.
    QTest::newRow("worked example") << "F1" << QStringList{"01 red", "07 white"} << QStringList{"XYZ", "YourNameHere"}
                                    << utf8("bind F1 \"^1XYZ^7YourNameHere\"") << 29;
    // The prompt is used as the key word for word, and with no parts the quotes hold nothing.
    QTest::newRow("nothing chosen") << KeyPrompt << QStringList{} << QStringList{}
                                    << utf8("bind - select a key - \"\"") << 24;
    QTest::newRow("key box emptied") << "" << QStringList{"03 yellow"} << QStringList{"hi"}
                                     << utf8("bind  \"^3hi\"") << 12;
    QTest::newRow("hint entry is the key") << "Tasterturbefehl (ABC,123)" << QStringList{} << QStringList{"x"}
                                           << utf8("bind Tasterturbefehl (ABC,123) \"x\"") << 34;
    QTest::newRow("typed key kept as is") << " my key ^1\" " << QStringList{} << QStringList{}
                                          << utf8("bind  my key ^1\"  \"\"") << 20;
    // Each row's code comes from its colour label, as the expected command shows. "26 darkgray",
    // for example, gives ^-.
    QTest::newRow("codes and parts in row order")
        << "F12"
        << QStringList{"01 red", "02 olivegreen", "03 yellow", "04 midnightblue", "05 cyan", "06 pink", "07 white",
                       "08 orange", "09 redorange", "26 darkgray"}
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}
        << utf8("bind F12 \"^1a^2b^3c^4d^5e^6f^7g^bh^ci^-j\"") << 41;
    // Traced: "13 limegreen" gives ^g even with an empty part, and the empty row 2 adds "one" with
    // no code. Row 3 repeats ^g before "two". "01 Red" and "red" are typed text that matches no
    // entry, so "three" and "four" get no code.
    QTest::newRow("code alone, part alone, repeated code")
        << "TAB" << QStringList{"13 limegreen", "", "13 limegreen", "01 Red", "red"}
        << QStringList{"", "one", "two", "three", "four"}
        << utf8("bind TAB \"^gone^gtwothreefour\"") << 30;
    // A row at the colour prompt adds no code. Carets and quotes inside a part pass through
    // unchanged, which the length of 19 confirms.
    QTest::newRow("carets and quotes in parts unchanged")
        << "F2" << QStringList{test::ColourPrompt, "07 white"} << QStringList{"^1a\"", " b "}
        << utf8("bind F2 \"^1a\"^7 b \"") << 19;
}

void TestMessageWindow::bindCommand()
{
    QFETCH(QString, key);
    QFETCH(QStringList, colours);
    QFETCH(QStringList, parts);
    QFETCH(QString, expected);
    QFETCH(int, length);

    setRows(colours, parts);
    child<ComboBox>("Combo11")->setEditText(key);
    // The old text must be replaced: the expected command does not start with it.
    child<QLineEdit>("ausgabe")->setText(QStringLiteral("typed by hand")); // replaced, not extended
    test::call(form, handler::CreateMessage);
    // The command appears only at the tick, so both handlers are called, in the order a real click
    // and its timer would run them.
    test::call(form, handler::BindTick);
    QCOMPARE(child<QLineEdit>("ausgabe")->text(), expected);
    // The length, counted by hand, guards the row's own text against a slip
    // in its escapes.
    QCOMPARE(child<QLineEdit>("ausgabe")->text().size(), length);
    // Calling the tick handler directly must also leave the timer stopped.
    QVERIFY(!child<QTimer>("Timer1")->isActive());

    // The same command again from the same rows.
    test::call(form, handler::CreateMessage);
    test::call(form, handler::BindTick);
    QCOMPARE(child<QLineEdit>("ausgabe")->text(), expected);
}

void TestMessageWindow::composedFromTheRowsAtTheTick()
{
    setRows({"01 red"}, {"old"});
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("F1"));
    test::call(form, handler::CreateMessage);
    // Changed between the click and the tick: the command follows the change,
    // the preview keeps what the click showed.
    setRows({"03 yellow"}, {"new"});
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("F2"));
    // The tick reads the rows and key box afresh, so F2 and "new" win over what the click saw.
    test::call(form, handler::BindTick);
    QCOMPARE(child<QLineEdit>("ausgabe")->text(), utf8("bind F2 \"^3new\""));
    QCOMPARE(child<Label>("X10")->caption(), QStringLiteral("old"));
    // The preview still shows red from row 1 as it was at the click.
    QCOMPARE(child<Label>("X1")->foreColour().value(), Red);

    // The quote, too, is the label's as it stands at the tick.
    child<Label>("Part1")->setCaption(QStringLiteral("'"));
    // A tick without a new click builds the command again from the current state.
    test::call(form, handler::BindTick);
    QCOMPARE(child<QLineEdit>("ausgabe")->text(), utf8("bind F2 '^3new'"));
}

void TestMessageWindow::clickFillsPreviewTickComposes()
{
    showForm();
    setRows({"01 red", "03 yellow"}, {"XYZ", "Msg"});
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("F5"));
    auto* ausgabe = child<QLineEdit>("ausgabe");
    ausgabe->setText(QStringLiteral("earlier"));

    // A real click on Command2 runs create-message, which is the same handler the other tests call
    // directly.
    QTest::mouseClick(child("Command2"), Qt::LeftButton);
    // In the click: timer on, heading red, preview filled; no command yet.
    QVERIFY(child<QTimer>("Timer1")->isActive());
    QCOMPARE(child<Label>("Label21")->foreColour().value(), Red);
    QCOMPARE(child<Label>("X1")->caption(), QStringLiteral("XYZ"));
    // Preview captions build up: row k shows the parts of rows 1 to k. Rows 3 to 10 have empty
    // parts, so they repeat X2.
    QCOMPARE(child<Label>("X2")->caption(), QStringLiteral("XYZMsg"));
    QCOMPARE(child<Label>("X10")->caption(), QStringLiteral("XYZMsg"));
    QCOMPARE(child<Label>("X1")->foreColour().value(), Red);
    QCOMPARE(child<Label>("X2")->foreColour().value(), Yellow);
    // ausgabe keeps its old text until the tick.
    QCOMPARE(ausgabe->text(), QStringLiteral("earlier"));

    test::call(form, handler::BindTick);
    QCOMPARE(ausgabe->text(), utf8("bind F5 \"^1XYZ^3Msg\""));
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    // The tick leaves the preview alone.
    QCOMPARE(child<Label>("X10")->caption(), QStringLiteral("XYZMsg"));
    QCOMPARE(child<Label>("X2")->foreColour().value(), Yellow);
}

void TestMessageWindow::realTimerTicksOnceAfterTheClick()
{
    showForm();
    setRows({"05 cyan"}, {"go"});
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("ENTER"));
    // The spy counts real timeouts, so this test depends on the event loop running and not on a
    // direct call.
    QSignalSpy ticks(child<QTimer>("Timer1"), &QTimer::timeout);
    auto* ausgabe = child<QLineEdit>("ausgabe");

    QTest::mouseClick(child("Command2"), Qt::LeftButton);
    QCOMPARE(child<QTimer>("Timer1")->interval(), 1);
    QVERIFY(child<QTimer>("Timer1")->isActive());
    QCOMPARE(ticks.count(), 0);
    // Inside the click the command is not built yet, so ausgabe stays empty.
    QVERIFY(ausgabe->text().isEmpty());
    QCOMPARE(child<Label>("X1")->caption(), QStringLiteral("go"));

    // QTRY_COMPARE keeps the event loop running until the one tick has come, or until it times
    // out.
    QTRY_COMPARE(ticks.count(), 1);
    QCOMPARE(ausgabe->text(), utf8("bind ENTER \"^5go\""));
    // One-shot: with what the tick posted done, the timer has stopped, so no
    // second tick can come.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!child<QTimer>("Timer1")->isActive());
    QCOMPARE(ticks.count(), 1);
}

void TestMessageWindow::preview_data()
{
    // When earlier is empty the test does no earlier click. Otherwise it runs a full click and
    // tick with those colours first.
    QTest::addColumn<QStringList>("earlier"); // colour lists of an earlier click, if any
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<quint32>>("expected");

    // The colour a label has before any row colours it. Typed text on a first click leaves a row
    // at this colour.
    const quint32 plain = colours::DefaultLabelText.value();
    // A first row at the prompt shows White, and each later row at the prompt repeats the row
    // above it.
    QTest::newRow("all at the prompt") << QStringList{} << QStringList{} << QStringList{"a", "b"}
                                       << stack({White});
    QTest::newRow("row 1 red, the rest without colour") << QStringList{} << QStringList{"01 red"}
                                                        << QStringList{"a", "b", "c"} << stack({Red});
    // Rows that are at the prompt or emptied take the colour of the row above: White, then Yellow
    // from row 2 to row 10.
    QTest::newRow("white, yellow, emptied list")
        << QStringList{} << QStringList{test::ColourPrompt, "03 yellow", ""} << QStringList{"a", "b", "c"}
        << stack({White, Yellow});
    QTest::newRow("typed text on the first click keeps the default")
        << QStringList{} << QStringList{"01 red", "yellow"} << QStringList{"a", "b", "c"} << stack({Red, plain});
    // "13 LimeGreen" in mixed case matches no entry, so row 2 keeps the lime green that the
    // earlier click gave it.
    QTest::newRow("typed text keeps the colour of the click before")
        << QStringList{"01 red", "13 limegreen"} << QStringList{"01 red", "13 LimeGreen"}
        << QStringList{"a", "b", "c"} << stack({Red, LimeGreen});
    // The label must receive the system colour's packed value, not an RGB colour resolved from it.
    QTest::newRow("system colour passed down unresolved")
        << QStringList{} << QStringList{"10 dodgerblue"} << QStringList{"a"} << stack({0x80000001u});
}

void TestMessageWindow::preview()
{
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, colours);
    QFETCH(QStringList, parts);
    QFETCH(QList<quint32>, expected);

    if (!earlier.isEmpty()) {
        setRows(earlier, parts);
        test::call(form, handler::CreateMessage);
        test::call(form, handler::BindTick);
    }
    setRows(colours, parts);
    test::call(form, handler::CreateMessage);
    QStringList captions;
    for (int k = 1; k <= 10; ++k)
        captions << parts.mid(0, k).join(QString());
    QCOMPARE(test::previewCaptions(form), captions);
    QCOMPARE(test::previewColours(form), expected);
    // Every create-message turns the Label21 heading red.
    QCOMPARE(child<Label>("Label21")->foreColour().value(), Red);
}

void TestMessageWindow::previewPaintsEachPartInItsRowColour()
{
    showForm();
    setRows({"01 red", "03 yellow", test::ColourPrompt}, {"MMMM", "MMMM", "MMMM"});
    QTest::mouseClick(child("Command2"), Qt::LeftButton);

    auto* top = child<Label>("X1");
    // Only X1's rectangle is grabbed from the whole form, so the labels painted under X1 count as
    // well.
    const QImage image = form->grab(top->geometry()).toImage();
    const int part = QFontMetrics(top->font()).horizontalAdvance(QStringLiteral("MMMM"));
    // The three parts must fit in the grab, or the later ranges would be empty.
    QVERIFY(3 * part < image.width());
    // Count the pixels of each colour in the place of each part.
    auto count = [&](int from, int to, const test::PixelTest& isColour) {
        return test::countPixels(image, isColour, QRect(from, 0, to - from, image.height()));
    };
    auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    auto yellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
    QVERIFY(count(0, part, red) > 10);
    // Red is the top row's colour, so no yellow from X2 may show through its letters.
    QCOMPARE(count(0, part, yellow), 0); // X1 covers the same letters of X2
    // Parts 2 and 3 are yellow: row 2 is yellow, and row 3 is at the prompt and keeps the colour
    // above it.
    QVERIFY(count(part, 3 * part, yellow) > 20);
    QCOMPARE(count(part, 3 * part, red), 0);
    // Rows 4 to 10 have empty parts, so nothing coloured is painted to the right of the third
    // part.
    QCOMPARE(count(3 * part, image.width(), yellow) + count(3 * part, image.width(), red), 0);

    // The heading turned red too.
    QVERIFY(test::countPixels(form->grab(child("Label21")->geometry()).toImage(), red) > 10);
}

void TestMessageWindow::headingAndPreviewSurviveReset()
{
    setRows({"01 red"}, {"kept"});
    test::call(form, handler::CreateMessage);
    test::call(form, handler::BindTick);
    // Reset clears the rows but does not repaint the heading or the preview.
    test::call(form, handler::Reset);
    QCOMPARE(child<Label>("Label21")->foreColour().value(), Red);
    QCOMPARE(child<Label>("X10")->caption(), QStringLiteral("kept"));
    QCOMPARE(child<Label>("X5")->foreColour().value(), Red);
    // The next click shows the rows as reset left them.
    test::call(form, handler::CreateMessage);
    // The rows are now at the prompt with empty parts, so the preview is empty and row 5 follows a
    // White row 1.
    QVERIFY(child<Label>("X10")->caption().isEmpty());
    QCOMPARE(child<Label>("X5")->foreColour().value(), White);
    QCOMPARE(child<Label>("Label21")->foreColour().value(), Red);
}

void TestMessageWindow::addToListTakesKeyAtItsOwnClick()
{
    showForm();
    auto* list1 = child<QListWidget>("List1");
    auto* list2 = child<QListWidget>("List2");
    auto* keyBox = child<ComboBox>("Combo11");
    auto* ausgabe = child<QLineEdit>("ausgabe");

    // Before any "create message": the prompt as key, an empty command.
    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    // AddToList appends a key and a command as a pair, so List1 and List2 keep the same count.
    QCOMPARE(list1->count(), 1);
    QCOMPARE(list1->item(0)->text(), KeyPrompt);
    QCOMPARE(list2->item(0)->text(), QString());

    setRows({"01 red"}, {"hi"});
    keyBox->setEditText(QStringLiteral("F1"));
    test::call(form, handler::CreateMessage);
    test::call(form, handler::BindTick);
    // The key is read when Command1 is clicked, while the command is the text of ausgabe at that
    // moment. That is why F2 is paired with the F1 command.
    keyBox->setEditText(QStringLiteral("F2")); // changed after the command was composed
    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    QTest::mouseClick(child("Command1"), Qt::LeftButton); // the same pair again
    ausgabe->setText(QStringLiteral("edited"));
    keyBox->setEditText(QString());
    QTest::mouseClick(child("Command1"), Qt::LeftButton);

    // Duplicates and an empty key are added as they are: nothing is dropped or merged.
    const QStringList keys = {KeyPrompt, "F2", "F2", ""};
    const QStringList commands = {"", utf8("bind F1 \"^1hi\""), utf8("bind F1 \"^1hi\""), "edited"};
    QCOMPARE(list1->count(), keys.size());
    QCOMPARE(list2->count(), commands.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(list1->item(i)->text(), keys[i]);
        QCOMPARE(list2->item(i)->text(), commands[i]);
    }
    // Nothing selected, nothing else touched.
    QVERIFY(list1->selectedItems().isEmpty());
    QVERIFY(list2->selectedItems().isEmpty());
    QCOMPARE(keyBox->currentText(), QString());
    QCOMPARE(ausgabe->text(), QStringLiteral("edited"));
    QVERIFY(!list1->isHidden());
}

void TestMessageWindow::switchTwice()
{
    showForm();
    auto* list1 = child<QListWidget>("List1");
    auto* list2 = child<QListWidget>("List2");
    const QPoint centre = list1->geometry().center();

    // Command5 hides List1 and shows List2, which lies in the same place.
    QTest::mouseClick(child("Command5"), Qt::LeftButton);
    QVERIFY(list1->isHidden());
    QVERIFY(list2->isVisible());
    // childAt returns the viewport of the list on top, so its parent shows which list the user
    // would hit.
    QCOMPARE(form->childAt(centre)->parentWidget(), list2); // the commands show

    QTest::mouseClick(child("Command5"), Qt::LeftButton);
    QVERIFY(list1->isVisible());
    QVERIFY(list2->isVisible());
    QCOMPARE(form->childAt(centre)->parentWidget(), list1); // the keys again

    // The window's own visibility is not what counts: switching works hidden too.
    form->hide();
    test::call(form, handler::Switch);
    QVERIFY(list1->isHidden());
    test::call(form, handler::Switch);
    QVERIFY(!list1->isHidden());
}

void TestMessageWindow::tenClicksOnList1()
{
    showForm();
    auto* keyBox = child<ComboBox>("Combo11");
    for (const char* key : {"F1", "F2", "Space"}) {
        keyBox->setEditText(utf8(key));
        test::call(form, handler::AddToList);
    }
    // The picks repeat entries in a row, such as 2 then 2, to show that a click on the picked
    // entry still counts.
    const int picks[10] = {0, 1, 2, 2, 1, 0, 0, 2, 2, 1};
    const QStringList keys = {"F1", "F2", "Space"};
    auto* info2 = child<QLineEdit>("info2");
    auto* counter = child<Label>("time1");
    for (int i = 0; i < 10; ++i) {
        clickEntry(picks[i]);
        QCOMPARE(info2->text(), keys[picks[i]]);
        QCOMPARE(counter->caption(), QString::number(i + 1)); // also a repeat on the same entry counts
    }
    QCOMPARE(counter->caption(), QStringLiteral("10"));
    // The last pick was entry 1, which is F2.
    QCOMPARE(info2->text(), QStringLiteral("F2"));

    test::call(form, handler::Reset);
    // Reset does not touch the counter or the shown key.
    QCOMPARE(counter->caption(), QStringLiteral("10"));
    QCOMPARE(info2->text(), QStringLiteral("F2"));
}

void TestMessageWindow::clickCounterIgnoresLocale()
{
    showForm();
    // German uses "." to group thousands, so formatting by locale would write "1.000". The counter
    // must stay digits only.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("F1"));
    test::call(form, handler::AddToList);
    auto* counter = child<Label>("time1");
    counter->setCaption(QStringLiteral("999"));
    clickEntry(0);
    QCOMPARE(counter->caption(), QStringLiteral("1000"));
    // Seven digits stays within int, and it checks that adding one works past a thousands group.
    counter->setCaption(QStringLiteral("1234566"));
    clickEntry(0);
    QCOMPARE(counter->caption(), QStringLiteral("1234567"));
}

void TestMessageWindow::clickWithNoEntrySelected()
{
    showForm();
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("F3"));
    test::call(form, handler::AddToList);
    clickEntry(0);
    QCOMPARE(child<QLineEdit>("info2")->text(), QStringLiteral("F3"));
    // A control-click takes the selection away again: the click still counts,
    // and there is no selected key to show.
    clickEntry(0, Qt::ControlModifier);
    QVERIFY(child<QListWidget>("List1")->selectedItems().isEmpty());
    QCOMPARE(child<QLineEdit>("info2")->text(), QString());
    QCOMPARE(child<Label>("time1")->caption(), QStringLiteral("2"));
}

void TestMessageWindow::keyboardPicksCount()
{
    showForm();
    auto* keyBox = child<ComboBox>("Combo11");
    for (const char* key : {"F1", "F2"}) {
        keyBox->setEditText(utf8(key));
        test::call(form, handler::AddToList);
    }
    auto* list = child<QListWidget>("List1");
    clickEntry(0);
    QCOMPARE(child<Label>("time1")->caption(), QStringLiteral("1"));

    // Moving to another entry with the keyboard picks it; pressing against
    // the end of the list picks nothing new and counts nothing.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(child<QLineEdit>("info2")->text(), QStringLiteral("F2"));
    QCOMPARE(child<Label>("time1")->caption(), QStringLiteral("2"));
    QTest::keyClick(list, Qt::Key_Down);
    // Down on the last entry moves nothing, so the counter stays at 2.
    QCOMPARE(child<Label>("time1")->caption(), QStringLiteral("2"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(child<QLineEdit>("info2")->text(), QStringLiteral("F1"));
    QCOMPARE(child<Label>("time1")->caption(), QStringLiteral("3"));
}

void TestMessageWindow::everyPickIsReportedOnce_data()
{
    // Each row sets a start, does one action and checks the outcome. The action is "drag" with
    // rows, a mouse button with a row, "double", "empty", or else a key sequence.
    QTest::addColumn<int>("picked");     // the entry picked before, -1 for none
    QTest::addColumn<bool>("unpicked");  // ... and then unpicked again with Ctrl+Space
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");    // what info2 shows afterwards: the entry picked then
    QTest::addColumn<int>("counted");    // how much time1 went up

    // The keys are F1, F2 and Space.
    QTest::newRow("drag from one entry onto another") << -1 << false << "drag 0 1 2" << "Space" << 1;
    QTest::newRow("drag away and back onto the picked entry") << 0 << false << "drag 0 2 0" << "F1" << 1;
    QTest::newRow("drag from the picked entry onto another") << 1 << false << "drag 1 0" << "F1" << 1;
    QTest::newRow("right click") << -1 << false << "right 1" << "F2" << 1;
    QTest::newRow("middle click") << 0 << false << "middle 2" << "Space" << 1;
    QTest::newRow("right click on the picked entry") << 1 << false << "right 1" << "F2" << 1;
    QTest::newRow("click on the picked entry") << 1 << false << "left 1" << "F2" << 1;
    // A double click counts 2: once for the first click and once for the second press.
    QTest::newRow("double click") << -1 << false << "double 2" << "Space" << 2;
    QTest::newRow("click on the empty area takes the pick away") << 1 << false << "empty" << "" << 1;
    // Nothing is picked before the click on the empty area, so nothing changes and nothing counts.
    QTest::newRow("click on the empty area with nothing picked") << 1 << true << "empty" << "" << 0;
    QTest::newRow("Ctrl+Space takes the pick away") << 2 << false << "Ctrl+Space" << "" << 1;
    QTest::newRow("Space on the focused unpicked entry") << 1 << true << "Space" << "F2" << 1;
    QTest::newRow("Space on the picked entry changes nothing") << 1 << false << "Space" << "F2" << 0;
    // Down from entry 0 that is current but not picked moves to entry 1 and picks F2.
    QTest::newRow("Down on the focused unpicked entry") << 0 << true << "Down" << "F2" << 1;
    // A typed letter jumps to the first entry that starts with it. Of F1, F2 and Space only Space
    // starts with S.
    QTest::newRow("typed letter picks its key") << 0 << false << "S" << "Space" << 1;
    QTest::newRow("Down at the end changes nothing") << 2 << false << "Down" << "Space" << 0;
}

void TestMessageWindow::everyPickIsReportedOnce()
{
    QFETCH(int, picked);
    QFETCH(bool, unpicked);
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(int, counted);

    showForm();
    // The key actions go to the focused list, so the window must be active and not just exposed.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The keys are picked from the key box's own entries, as the user picks
    // them: "Space" is its one name in mixed case, and the list and info2
    // must show it as the box offers it.
    auto* keyBox = child<ComboBox>("Combo11");
    for (const QString name : {"F1", "F2", "Space"}) {
        // MatchFixedString finds the entry regardless of case, but setCurrentIndex then uses the
        // box's own spelling of it.
        const int entry = keyBox->findText(name, Qt::MatchFixedString); // any case
        QVERIFY2(entry >= 0, qPrintable(name));
        keyBox->setCurrentIndex(entry);
        test::call(form, handler::AddToList);
    }
    auto* list = child<QListWidget>("List1");
    auto* info2 = child<QLineEdit>("info2");
    auto* counter = child<Label>("time1");
    list->setFocus();
    if (picked >= 0)
        clickEntry(picked);
    // Ctrl+Space unpicks the entry but leaves it current, so keyboard actions start from that row.
    if (unpicked) {
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(list->currentRow(), picked);
    }
    // The counter is read after the setup, so the check below counts only what the action added.
    const int before = counter->caption().toInt();

    const QStringList words = action.split(QLatin1Char(' '));
    QWidget* viewport = list->viewport();
    auto centre = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    if (words[0] == QLatin1String("drag")) {
        QList<int> rows;
        for (const QString& row : words.mid(1))
            rows << row.toInt();
        dragOverList1(rows);
    } else if (words[0] == QLatin1String("left")) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(words[1].toInt()));
    } else if (words[0] == QLatin1String("right")) {
        QTest::mouseClick(viewport, Qt::RightButton, {}, centre(words[1].toInt()));
    } else if (words[0] == QLatin1String("middle")) {
        QTest::mouseClick(viewport, Qt::MiddleButton, {}, centre(words[1].toInt()));
    } else if (words[0] == QLatin1String("double")) {
        // As the window system delivers it: the second press comes with a double click.
        const QPoint at = centre(words[1].toInt());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    } else if (words[0] == QLatin1String("empty")) {
        // The click lands 40 pixels below the last entry, where there is no item.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 40));
    } else {
        // Any other action is read as a key sequence: "Ctrl+Space" gives Space with Control held,
        // and "S" gives Key_S.
        QTest::keyClick(list, QKeySequence::fromString(action)[0].key(),
                        QKeySequence::fromString(action)[0].keyboardModifiers());
    }

    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Compares the text of the selected entry, or an empty string when nothing is selected,
    // against the key info2 must show.
    QCOMPARE(selected.isEmpty() ? QString() : selected.first()->text(), key);
    QCOMPARE(info2->text(), key);
    QCOMPARE(counter->caption().toInt() - before, counted);
}

void TestMessageWindow::tabIntoListThenDownPicksTheFirstKey()
{
    showForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    addKeys({"F1", "F2"});
    auto* list = child<QListWidget>("List1");
    auto* info2 = child<QLineEdit>("info2");
    auto* counter = child<Label>("time1");

    child("Text11")->setFocus();
    QTest::keyClick(child("Text11"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // Tabbing into the list makes no entry current, so the first Down lands on entry 0 and not on
    // entry 1.
    QCOMPARE(list->currentItem(), nullptr); // nothing picked, nothing current
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(info2->text(), QStringLiteral("F1"));
    QCOMPARE(counter->caption(), QStringLiteral("1"));

    // The pick taken away, out of the list and back in: Down starts at the top again.
    QTest::keyClick(list, Qt::Key_Down);
    // The first Down picks F2 (count 2), and Ctrl+Space unpicks it and counts once more (count 3).
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(info2->text(), QString());
    QCOMPARE(counter->caption(), QStringLiteral("3"));
    // Tab out and Backtab in: without a pick the list loses its current entry, so Down starts at
    // F1 again (count 4).
    QTest::keyClick(list, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(info2->text(), QStringLiteral("F1"));
    QCOMPARE(counter->caption(), QStringLiteral("4"));

    // With a pick, coming back keeps it current: Down goes on from there.
    QTest::keyClick(list, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // With F1 picked the current row stays 0, so Down moves on to F2 (count 5).
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(info2->text(), QStringLiteral("F2"));
    QCOMPARE(counter->caption(), QStringLiteral("5"));
}

void TestMessageWindow::resetChangesOnlyItsTexts()
{
    showForm();
    // A window with something in every control that reset could touch.
    setRows({"01 red", "typed", "", "13 limegreen"}, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    // Index 4 is "05 cyan", as the ^5 in the command below shows.
    child<ComboBox>("Combo5")->setCurrentIndex(4); // picked from the list
    // Index 6 of the key entries is F1. The prompt is not one of the entries.
    child<ComboBox>("Combo11")->setCurrentIndex(6);
    child<QLineEdit>("Text11")->setText(QStringLiteral("eleven"));
    child<QLineEdit>("info")->setText(QStringLiteral("info text"));
    QTest::mouseClick(child("Command2"), Qt::LeftButton);
    test::call(form, handler::BindTick);
    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    clickEntry(0);
    // The last click switches the lists, so the snapshot records List1 as hidden.
    QTest::mouseClick(child("Command5"), Qt::LeftButton);

    // The expected state is the current state with only the reset texts changed. Every other
    // column, list entry and the timer's state must stay the same.
    QMap<QString, QString> expected = snapshot();
    const QString empty = test::layout::quoted(QString());
    for (int k = 1; k <= 10; ++k) {
        expected[QStringLiteral("Text%1.text").arg(k)] = empty;
        expected[QStringLiteral("Combo%1.text").arg(k)] = test::layout::quoted(test::ColourPrompt);
    }
    expected[QStringLiteral("Text11.text")] = empty;
    expected[QStringLiteral("Combo11.text")] = test::layout::quoted(KeyPrompt);

    QTest::mouseClick(child("Command3"), Qt::LeftButton);
    QString diff = difference(expected, snapshot());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // Traced: ^1 colours "abc" through rows 1 to 3, since "typed" and "" add no code. ^g starts
    // row 4 with "d", and ^5 from Combo5 covers "efghij".
    QCOMPARE(child<QLineEdit>("ausgabe")->text(), utf8("bind F1 \"^1abc^gd^5efghij\""));
    QCOMPARE(child<Label>("Label21")->foreColour().value(), Red);
    QVERIFY(child("List1")->isHidden());

    // Twice is as once.
    QTest::mouseClick(child("Command3"), Qt::LeftButton);
    diff = difference(expected, snapshot());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestMessageWindow::resetReturnsListPositionsToTheTop()
{
    showForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* colours = child<ComboBox>("Combo5");
    auto* keys = child<ComboBox>("Combo11");
    auto pressDown = [](ComboBox* box, int times) {
        box->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    };
    pressDown(colours, 5);
    pressDown(keys, 7);
    // The first Down from the prompt lands on entry 0. So five presses reach entry 4 ("05 cyan")
    // and seven reach entry 6 (F1).
    QCOMPARE(colours->currentText(), QStringLiteral("05 cyan"));
    QCOMPARE(keys->currentText(), QStringLiteral("F1"));

    QTest::mouseClick(child("Command3"), Qt::LeftButton);
    QCOMPARE(colours->currentText(), test::ColourPrompt);
    QCOMPARE(keys->currentText(), KeyPrompt);

    // The open list highlights nothing, as the box shows the prompt.
    colours->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(colours->view()->window()));
    // Reset must leave the box with no current entry. Moving the view back to the prompt text
    // alone would not do that.
    QVERIFY(colours->view()->selectionModel()->selectedIndexes().isEmpty());
    colours->hidePopup();
    QCOMPARE(colours->currentText(), test::ColourPrompt);

    // Down goes to the first entry, not to the one after the old pick.
    pressDown(colours, 1);
    pressDown(keys, 1);
    QCOMPARE(colours->currentText(), QStringLiteral("01 red"));
    QCOMPARE(keys->currentText(), QStringLiteral("Tasterturbefehl (ABC,123)"));
}

void TestMessageWindow::textsSetByTheWindowShowTheirBeginning()
{
    showForm();
    // Four copies of the hint key make a text wider than the boxes, so each box could scroll.
    const QString longKey = QStringLiteral("Tasterturbefehl (ABC,123) ").repeated(4);
    QStringList colours, parts;
    for (int k = 1; k <= 10; ++k) {
        // Each row takes the next of the first ten colour labels, so the command carries one code
        // for each row.
        colours << colourLabels()[k - 1];
        parts << QStringLiteral("MM");
    }
    setRows(colours, parts);
    child<ComboBox>("Combo11")->setEditText(longKey);
    QTest::mouseClick(child("Command2"), Qt::LeftButton);
    test::call(form, handler::BindTick);
    auto* ausgabe = child<TextBox>("ausgabe");
    QVERIFY(ausgabe->text().startsWith(QLatin1String("bind Tasterturbefehl")));
    // The text must be wider than the box, or showing its beginning would prove nothing.
    QVERIFY(QFontMetrics(ausgabe->font()).horizontalAdvance(ausgabe->text()) > ausgabe->width());
    QCOMPARE(ausgabe->cursorPosition(), 0);
    QVERIFY(test::showsBeginning(ausgabe));

    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    // Command1 added the long key to List1, and clicking that entry puts it into info2.
    clickEntry(0);
    auto* info2 = child<TextBox>("info2");
    QCOMPARE(info2->text(), longKey);
    QCOMPARE(info2->cursorPosition(), 0);
    QVERIFY(test::showsBeginning(info2));
    for (const char* name : {"info", "Text11"})
        QVERIFY2(test::showsBeginning(child<TextBox>(name)), name);
}

void TestMessageWindow::copyIntoFileDoesNothing()
{
    showForm();
    setRows({"01 red"}, {"x"});
    child<ComboBox>("Combo11")->setEditText(QStringLiteral("F9"));
    test::call(form, handler::CreateMessage);
    test::call(form, handler::BindTick);
    test::call(form, handler::AddToList);

    // Hidden files are listed too, so a file written by the click would be caught.
    const QStringList filesBefore = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
    const QMap<QString, QString> before = snapshot();
    QTest::mouseClick(child("Command4"), Qt::LeftButton);
    // Events the click posted are handled before the check, so work done later would still show
    // up.
    QCoreApplication::sendPostedEvents(); // and whatever the click left for later
    const QString diff = difference(before, snapshot());
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
    QVERIFY(!windows->hasNameWindow());
    QVERIFY(!windows->hasResultWindow());
}

void TestMessageWindow::hiddenWindowDoesNotKeepProcessRunning()
{
    NameWindow* main = windows->nameWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(form->isHidden());
    // The name window is the only one shown. Closing it must ask the application to quit, even
    // though the hidden message window still exists.
    QVERIFY(test::asksToQuit([main] { main->close(); }));
    // form must still refer to a live window, so closing the name window did not delete the
    // message window.
    QVERIFY(form); // still there, still hidden
    QVERIFY(form->isHidden());
}

QTEST_MAIN(TestMessageWindow)
#include "tst_message_window.moc"
