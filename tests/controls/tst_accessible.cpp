// What a screen reader is told about the controls: a label is static text
// named by its caption, with its tool tip as its description, and its name
// follows the caption with the event that says so; pictures and lines are
// decoration; a drop-down box is named after the labels that stand for it,
// never by the text it shows.
#include "app/application.h"
#include "controls/accessible.h"
#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/text_box.h"
#include "support/accessible_events.h"
#include "support/texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>

using namespace hw;

class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, not before each one.
    void initTestCase() { setupApplication(); }
    // Runs before every test function and every data row, so the event counts read through
    // test::eventsFor never include events left over from an earlier test.
    void init() { test::accessibleEvents().clear(); }

    void labelIsStaticTextNamedByCaption();
    void labelNameFollowsCaption_data();
    void labelNameFollowsCaption();
    void decorationHasNoName_data();
    void decorationHasNoName();
    void boxesAreNamedAfterTheirLabels();
    void colourListValueIsItsText();
    void colourListReadWithoutBuildingItsList();
};

// The description must equal the tool tip character for character, including the double blank, and
// a label must not report itself as focusable.
void TestAccessible::labelIsStaticTextNamedByCaption()
{
    QWidget window;
    auto* number = new Label(&window);
    number->setCaption(QStringLiteral("21"));
    number->setToolTip(QStringLiteral("^q  whitepink"));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(number);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("21"));
    QCOMPARE(read->text(QAccessible::Description), QStringLiteral("^q  whitepink"));
    QVERIFY(!read->state().focusable);
}

// The events column is how many NameChanged events one caption change should raise, so the
// unchanged row expects none for setting the same caption again. The R&D row expects the ampersand
// to stay in the name as written.
void TestAccessible::labelNameFollowsCaption_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("events");
    QTest::newRow("counter") << QStringLiteral("0") << QStringLiteral("1") << 1;
    // Null QString rows still compare equal to an empty name, because QString treats null and
    // empty as equal.
    QTest::newRow("preview filled") << QString() << QStringLiteral("XYZJack") << 1;
    QTest::newRow("preview emptied") << QStringLiteral("XYZ") << QString() << 1;
    QTest::newRow("ampersand kept") << QStringLiteral("a") << QStringLiteral("R&D") << 1;
    QTest::newRow("unchanged") << QStringLiteral("part3") << QStringLiteral("part3") << 0;
}

void TestAccessible::labelNameFollowsCaption()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, events);
    QWidget window;
    auto* label = new Label(&window);
    label->setCaption(before);
    // This one interface is queried again after the change, so the test checks that the interface
    // already held reports the new name.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(read->text(QAccessible::Name), before);
    // This drops the events raised while the label was built and given its first caption, so only
    // the change from before to after is counted.
    test::accessibleEvents().clear();

    label->setCaption(after);
    QCOMPARE(read->text(QAccessible::Name), after);
    QCOMPARE(test::eventsFor(label, QAccessible::NameChanged), events);
}

// The role is stored as an int, so the data column needs no extra registered type.
void TestAccessible::decorationHasNoName_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("role");
    QTest::newRow("image box") << true << int(QAccessible::Graphic);
    QTest::newRow("line") << false << int(QAccessible::Separator);
}

void TestAccessible::decorationHasNoName()
{
    QFETCH(bool, picture);
    QFETCH(int, role);
    QWidget window;
    QWidget* decoration = nullptr;
    if (picture) {
        auto* image = new ImageBox(&window);
        image->setFill(Qt::red);
        decoration = image;
    } else {
        auto* line = new Line(&window);
        // Both ends have the same y of 5760, so the line is horizontal.
        line->setEnds(120, 5760, 8880, 5760);
        decoration = line;
    }
    // An object name is set so that the empty Name shows the object name is not used as the
    // accessible name.
    decoration->setObjectName(QStringLiteral("Image3"));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(decoration);
    QCOMPARE(int(read->role()), role);
    QCOMPARE(read->text(QAccessible::Name), QString());
}

// Setting the prompt as the list's shown text means a name taken from that text would fail the
// check on the list's name.
void TestAccessible::boxesAreNamedAfterTheirLabels()
{
    QWidget window;
    auto* colour = new Label(&window);
    colour->setCaption(QStringLiteral("color"));
    auto* part = new Label(&window);
    part->setCaption(QStringLiteral("part3"));
    auto* list = new ComboBox(&window);
    list->setEditText(test::ColourPrompt);
    auto* box = new TextBox(&window);

    // Captions are joined in the order the labels are given, with a comma and a blank between
    // them, so colour and part give "color, part3".
    nameAfterLabels(list, {colour, part});
    nameAfterLabels(box, {part});

    QAccessibleInterface* readList = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(readList->role(), QAccessible::ComboBox);
    QCOMPARE(readList->text(QAccessible::Name), QStringLiteral("color, part3"));
    QAccessibleInterface* readBox = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(readBox->role(), QAccessible::EditableText);
    QCOMPARE(readBox->text(QAccessible::Name), QStringLiteral("part3"));
}

void TestAccessible::colourListValueIsItsText()
{
    QWidget window;
    auto* list = new ComboBox(&window);
    list->setAccessibleName(QStringLiteral("color, part1"));
    list->addItem(QStringLiteral("01 red"));
    list->setEditText(test::ColourPrompt);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    // The value is the prompt even though "01 red" is already an entry, because setEditText came
    // after addItem.
    QCOMPARE(read->text(QAccessible::Value), test::ColourPrompt);

    // Typed or picked, the text is the value and the name stays.
    QTest::keyClicks(list->lineEdit(), QStringLiteral("x"));
    QCOMPARE(read->text(QAccessible::Value), test::ColourPrompt + QLatin1Char('x'));
    // Picking index 0 replaces the typed text with that entry, and the value follows.
    list->setCurrentIndex(0);
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("01 red"));
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("color, part1"));
    QVERIFY(read->state().editable);
}

void TestAccessible::colourListReadWithoutBuildingItsList()
{
    // A screen reader walks every colour list; the lists stay as cheap as
    // they are until one is opened, and opening one is told.
    QWidget window;
    auto* list = new ComboBox(&window);
    list->addItem(QStringLiteral("01 red"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < read->childCount(); ++i)
        QVERIFY(read->child(i));
    QVERIFY(read->state().collapsed);
    // No QAbstractItemView among the list's children means the popup list has not been built yet.
    QVERIFY(list->findChildren<QAbstractItemView*>().isEmpty());

    QVERIFY(read->actionInterface());
    QVERIFY(read->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The show-menu action is what opens the popup, and it builds the list on first use.
    read->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
    QVERIFY(read->state().expanded);
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_VERIFY is used because the popup may hide after the press rather than during it.
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(read->state().collapsed);
}

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
