// What a screen reader reads in the three windows: every caption as static
// text, as the layout references give it, each box and list by the words of
// the labels that stand for it, pictures and lines as unnamed decoration,
// and names that follow the captions the program changes.
#include "app/application.h"
#include "app/window_owner.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/accessible_events.h"
#include "support/controls.h"
#include "support/forms.h"
#include "support/layout_snapshot.h"
#include "support/verify.h"

#include <QAccessible>
#include <QHash>
#include <QTest>

using namespace hw;
using namespace hw::test;

namespace {

// What a screen reader hears for each box and list: its labels' words. A box
// with no label on the window (the hidden tick counters, the list column's
// boxes) has no name.
QHash<QString, QString> boxNames(const QString& window)
{
    QHash<QString, QString> names;
    if (window != QLatin1String("Form2")) {
        for (int k = 1; k <= 10; ++k) {
            names.insert(QStringLiteral("Combo%1").arg(k), QStringLiteral("color, part%1").arg(k));
            names.insert(QStringLiteral("Text%1").arg(k), QStringLiteral("part%1").arg(k));
        }
    }
    if (window == QLatin1String("Form1")) {
        names.insert(QStringLiteral("help2"), QString());
        names.insert(QStringLiteral("Time"), QString());
    } else if (window == QLatin1String("Form2")) {
        names.insert(QStringLiteral("Text1"), QStringLiteral("this is your name:"));
        names.insert(QStringLiteral("path"), QStringLiteral("copy into file:"));
    } else {
        names.insert(QStringLiteral("Combo11"), QStringLiteral("key"));
        names.insert(QStringLiteral("ausgabe"), QStringLiteral("YOUR MESSAGE:"));
        names.insert(QStringLiteral("Text11"), QStringLiteral("copy into file:"));
        for (const char* unlabelled : {"info", "info2", "List1", "List2"})
            names.insert(QString::fromLatin1(unlabelled), QString());
    }
    return names;
}

// The role that a control of each kind of the references is read as.
const QHash<QString, QAccessible::Role> RoleOfKind = {
    {QStringLiteral("Label"), QAccessible::StaticText},  {QStringLiteral("CommandButton"), QAccessible::Button},
    {QStringLiteral("TextBox"), QAccessible::EditableText}, {QStringLiteral("ComboBox"), QAccessible::ComboBox},
    {QStringLiteral("ListBox"), QAccessible::List},       {QStringLiteral("Image"), QAccessible::Graphic},
    {QStringLiteral("Line"), QAccessible::Separator},
};

// Every way the window is read otherwise than its reference and the box
// names say, one line each: a caption (a label's, a button's or the title)
// is the name, a tool tip the description.
QStringList readDifferently(QWidget* window)
{
    using namespace layout;
    const Reference reference = readReference(window->objectName());
    QStringList found = reference.problems;
    const QHash<QString, QString> boxes = boxNames(window->objectName());
    for (const QStringList& row : reference.rows) {
        const QString& name = row[Name];
        const QString& kind = row[Kind];
        if (kind == QLatin1String("Timer"))
            continue; // no widget: nothing to read
        QObject* object = name == window->objectName() ? window : window->findChild<QObject*>(name);
        QAccessibleInterface* read = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
        if (!read) {
            found << name + QStringLiteral(": nothing to read");
            continue;
        }
        QString wantName;
        if (kind == QLatin1String("Label") || kind == QLatin1String("CommandButton") || kind == QLatin1String("Form"))
            wantName = unquoted(row[Text]).value_or(QStringLiteral("unreadable ") + row[Text]);
        else if (boxes.contains(name))
            wantName = boxes.value(name);
        else if (kind != QLatin1String("Image") && kind != QLatin1String("Line"))
            found << name + QStringLiteral(": no name expected for it");
        const QString haveName = read->text(QAccessible::Name);
        if (haveName != wantName)
            found << QStringLiteral("%1 name: want %2, read %3").arg(name, quoted(wantName), quoted(haveName));
        if (RoleOfKind.contains(kind) && read->role() != RoleOfKind.value(kind))
            found << QStringLiteral("%1 role: want %2, read %3")
                         .arg(name)
                         .arg(RoleOfKind.value(kind))
                         .arg(read->role());
        if (row[Tip] != None) {
            const QString haveTip = read->text(QAccessible::Description);
            if (quoted(haveTip) != quoted(unquoted(row[Tip]).value_or(row[Tip])))
                found << QStringLiteral("%1 description: want %2, read %3").arg(name, row[Tip], quoted(haveTip));
        }
    }
    return found;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init()
    {
        windows = std::make_unique<WindowOwner>([] {});
        accessibleEvents().clear();
    }
    void cleanup() { windows.reset(); }

    void everyControlReadAsItsReference_data();
    void everyControlReadAsItsReference();
    void rowsAreNamedApart();
    void previewNamesFollowTheFill();
    void counterNameFollowsThePicks();
    void windowNameFollowsTheTitle();

private:
    std::unique_ptr<WindowOwner> windows;
};

void TestScreenReader::everyControlReadAsItsReference_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("Form1") << 1;
    QTest::newRow("Form2") << 2;
    QTest::newRow("Form3") << 3;
}

void TestScreenReader::everyControlReadAsItsReference()
{
    QFETCH(int, window);
    HW_VERIFY_NONE(readDifferently(formWindow(*windows, window)));
}

void TestScreenReader::rowsAreNamedApart()
{
    // The lists show one text; read by a screen reader they differ.
    NameWindow* form = windows->nameWindow();
    QStringList heard;
    for (int row = 1; row <= 10; ++row) {
        for (QWidget* box : {static_cast<QWidget*>(colourList(form, row)), static_cast<QWidget*>(partBox(form, row))})
            heard << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
    }
    QCOMPARE(QSet<QString>(heard.begin(), heard.end()).size(), 20);
    QCOMPARE(colourList(form, 3)->currentText(), colourList(form, 4)->currentText());
}

void TestScreenReader::previewNamesFollowTheFill()
{
    NameWindow* form = windows->nameWindow();
    colourList(form, 1)->setEditText(QStringLiteral("01 red"));
    partBox(form, 1)->setText(QStringLiteral("XYZ"));
    partBox(form, 2)->setText(QStringLiteral("Jack"));
    call(form, handler::CreateName);
    ResultWindow* result = windows->resultWindow();
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(previewLabel(result, 1));
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(previewLabel(result, 2));
    QCOMPARE(top->text(QAccessible::Name), QString());
    accessibleEvents().clear();

    call(form, handler::PreviewTick);
    QCOMPARE(top->text(QAccessible::Name), QStringLiteral("XYZ"));
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("XYZJack"));
    QCOMPARE(eventsFor(previewLabel(result, 1), QAccessible::NameChanged), 1);
    QCOMPARE(eventsFor(previewLabel(result, 2), QAccessible::NameChanged), 1);
    // The command box is read with its text as its value, under its caption.
    QAccessibleInterface* command = QAccessible::queryAccessibleInterface(control(result, QStringLiteral("Text1")));
    QCOMPARE(command->text(QAccessible::Name), QStringLiteral("this is your name:"));
    QVERIFY(command->text(QAccessible::Value).startsWith(QStringLiteral("seta name ")));
}

void TestScreenReader::counterNameFollowsThePicks()
{
    MessageWindow* form = windows->messageWindow();
    auto* keys = control<ListBox>(form, QStringLiteral("List1"));
    keys->addItem(QStringLiteral("F1"));
    keys->setCurrentRow(0);
    Label* counter = control<Label>(form, QStringLiteral("time1"));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(counter);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("0"));
    accessibleEvents().clear();

    call(form, handler::KeyPicked);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(eventsFor(counter, QAccessible::NameChanged), 1);
}

void TestScreenReader::windowNameFollowsTheTitle()
{
    NameWindow* form = windows->nameWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(form);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Zyr 2 - Hueweaver Editor"));
    accessibleEvents().clear();

    call(form, handler::TitleTick);
    QVERIFY(form->windowTitle() != QStringLiteral("Zyr 2 - Hueweaver Editor"));
    QCOMPARE(read->text(QAccessible::Name), form->windowTitle());
    QVERIFY(eventsFor(form, QAccessible::NameChanged) >= 1);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
