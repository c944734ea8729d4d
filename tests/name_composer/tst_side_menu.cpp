#include "app/application.h"
#include "app/windows.h"
#include "colors/colour.h"
#include "colors/colour_table.h"
#include "controls/system_colours.h"
#include "name_composer/form1.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace hw;

namespace {

constexpr quint32 Highlight = 0x000000C0u;  // the banner's fore colour
constexpr quint32 White = 0x00FFFFFFu;      // Combo1 before its first run
constexpr quint32 WindowBack = 0x80000005u; // lists and boxes otherwise
constexpr quint32 Selection = 0x8000000Du;  // the buttons

const QString Prompt = QStringLiteral("- select a color -");

} // namespace

class TestSideMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void menuOpensAndCloses();
    void closedMenuStartsNothing();
    void clickStartsDemoOnlyAtTheFirstTick();
    void demoScript_data();
    void demoScript();
    void fullRunEndsIdle();
    void secondRunPlaysFromTheStart();
    void clickDuringRunChangesNothing();
    void closingMenuDuringRunKeepsItRunning();
    void userEditsDuringRun();
    void listPositionsFollowTheDemosTexts();
    void coloursAreReadAtEachUse();
    void highlightIsPainted_data();
    void highlightIsPainted();

private:
    void showWindow();
    void openMenuAndStart();
    void ticks(int count);
    void fillRowsAsUser();
    bool panelShowsLegend();

    std::unique_ptr<Windows> windows;
    QPointer<Form1> form;
};

void TestSideMenu::init()
{
    windows = std::make_unique<Windows>([] {});
    form = windows->form1();
    // The title animation has nothing to do with these tests.
    form->Timer3->stop();
}

void TestSideMenu::cleanup()
{
    windows.reset();
}

void TestSideMenu::showWindow()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// Opens the menu and clicks "--> HELP ME" as a user would. The demo's real
// timer is then slowed right down so that only the hand-driven ticks count.
void TestSideMenu::openMenuAndStart()
{
    showWindow();
    if (form->shape2->isHidden())
        QTest::mouseClick(form->Command3, Qt::LeftButton);
    QVERIFY(!form->shape1->isHidden());
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QVERIFY(form->help1->isActive());
    form->help1->setInterval(24 * 60 * 60 * 1000);
}

void TestSideMenu::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        form->help1_Timer();
}

void TestSideMenu::fillRowsAsUser()
{
    for (int k = 0; k < 10; ++k) {
        form->Combo[k]->setEditText(QStringLiteral("0%1 user").arg(k));
        form->Text[k]->setText(QStringLiteral("part %1").arg(k + 1));
    }
}

// Whether the colour legend can be seen: the red of swatch 1 on the screen.
bool TestSideMenu::panelShowsLegend()
{
    const QImage shot = form->grab().toImage();
    const QRect swatch = form->findChild<QWidget*>(QStringLiteral("Image3"))->geometry();
    int red = 0;
    for (int y = swatch.top(); y <= swatch.bottom(); ++y)
        for (int x = swatch.left(); x <= swatch.right(); ++x)
            if (shot.pixelColor(x, y) == resolve(colourRow(1).swatch))
                ++red;
    return red > swatch.width() * swatch.height() / 2;
}

void TestSideMenu::menuOpensAndCloses()
{
    showWindow();
    QVERIFY(panelShowsLegend());
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        QVERIFY(!form->shape2->isHidden());
        QVERIFY(!form->shape1->isHidden());
        QVERIFY(form->shape3->isHidden());
        QVERIFY(form->shape4->isHidden());
        QVERIFY(!panelShowsLegend());
        // The entry is what a click at its place reaches.
        QCOMPARE(form->childAt(form->shape1->geometry().center()), static_cast<QWidget*>(form->shape1));

        QTest::mouseClick(form->Command3, Qt::LeftButton);
        for (QWidget* w : {static_cast<QWidget*>(form->shape1), static_cast<QWidget*>(form->shape2),
                           static_cast<QWidget*>(form->shape3), static_cast<QWidget*>(form->shape4)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(panelShowsLegend());
    }
    QVERIFY(!form->help1->isActive()); // the menu alone starts nothing
}

void TestSideMenu::closedMenuStartsNothing()
{
    showWindow();
    const QPoint place = form->shape1->geometry().center();
    // A click where the entry would be reaches whatever lies there instead.
    QWidget* target = form->childAt(place);
    QVERIFY(target);
    QVERIFY(target != form->shape1);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, place));
    QVERIFY(!form->help1->isActive());
    QCOMPARE(form->help2->text(), QStringLiteral("0"));
}

void TestSideMenu::clickStartsDemoOnlyAtTheFirstTick()
{
    fillRowsAsUser();
    showWindow();
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QVERIFY(form->help1->isActive());
    QCOMPARE(form->help1->interval(), 500);
    // Nothing else yet: no banner, counter untouched, rows as the user left them.
    QVERIFY(form->help3->isHidden());
    QCOMPARE(form->help2->text(), QStringLiteral("0"));
    QCOMPARE(form->Text[0]->text(), QStringLiteral("part 1"));
    QCOMPARE(form->Combo[9]->currentText(), QStringLiteral("09 user"));
}

// The state after each tick of a run, for everything the demo touches.
void TestSideMenu::demoScript_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("combo1");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("combo2");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<quint32>("combo1Back");
    QTest::addColumn<quint32>("text1Back");
    QTest::addColumn<quint32>("combo2Back");
    QTest::addColumn<quint32>("text2Back");
    QTest::addColumn<quint32>("command1Back");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("running");

    const QString Y = QStringLiteral("03 yellow");
    const QString S = QStringLiteral("12 skyblue");
    const quint32 H = Highlight, W = White, B = WindowBack, C = Selection;
    auto row = [](int tick) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(tick))) << tick; };
    //                                                                          backs: Combo1 Text1 Combo2 Text2 Cmd1
    row(1)  << Prompt << ""     << Prompt << ""    << W << B << B << B << C << true << "1"  << true;
    row(2)  << Prompt << ""     << Prompt << ""    << W << B << B << B << C << true << "2"  << true;
    row(3)  << Prompt << ""     << Prompt << ""    << W << B << B << B << C << true << "3"  << true;
    row(4)  << Y      << ""     << Prompt << ""    << H << B << B << B << C << true << "4"  << true;
    row(5)  << Y      << "J"    << Prompt << ""    << B << H << B << B << C << true << "5"  << true;
    row(6)  << Y      << "Ja"   << Prompt << ""    << B << H << B << B << C << true << "6"  << true;
    row(7)  << Y      << "Jac"  << Prompt << ""    << B << H << B << B << C << true << "7"  << true;
    row(8)  << Y      << "Jack" << Prompt << ""    << B << H << B << B << C << true << "8"  << true;
    row(9)  << Y      << "Jack" << Prompt << ""    << B << H << B << B << C << true << "9"  << true;
    row(10) << Y      << "Jack" << S      << ""    << B << B << H << B << C << true << "10" << true;
    row(11) << Y      << "Jack" << S      << "A"   << B << B << B << H << C << true << "11" << true;
    row(12) << Y      << "Jack" << S      << "AS"  << B << B << B << H << C << true << "12" << true;
    row(13) << Y      << "Jack" << S      << "ASS" << B << B << B << H << C << true << "13" << true;
    row(14) << Y      << "Jack" << S      << "ASS" << B << B << B << H << C << true << "14" << true;
    row(15) << Y      << "Jack" << S      << "ASS" << B << B << B << B << H << true << "15" << true;
    row(16) << Y      << "Jack" << S      << "ASS" << B << B << B << B << C << true << "16" << true;
    row(17) << Y      << "Jack" << S      << "ASS" << B << B << B << B << H << true << "17" << true;
    row(18) << Y      << "Jack" << S      << "ASS" << B << B << B << B << C << true << "18" << true;
    row(19) << Y      << "Jack" << S      << "ASS" << B << B << B << B << H << true << "19" << true;
    row(20) << Prompt << ""     << Prompt << ""    << B << B << B << B << C << false << "0" << false;
}

void TestSideMenu::demoScript()
{
    QFETCH(int, tick);
    QFETCH(QString, combo1);
    QFETCH(QString, text1);
    QFETCH(QString, combo2);
    QFETCH(QString, text2);
    QFETCH(quint32, combo1Back);
    QFETCH(quint32, text1Back);
    QFETCH(quint32, combo2Back);
    QFETCH(quint32, text2Back);
    QFETCH(quint32, command1Back);
    QFETCH(bool, banner);
    QFETCH(QString, counter);
    QFETCH(bool, running);

    fillRowsAsUser();
    openMenuAndStart();
    ticks(tick);

    QCOMPARE(form->Combo[0]->currentText(), combo1);
    QCOMPARE(form->Text[0]->text(), text1);
    QCOMPARE(form->Combo[1]->currentText(), combo2);
    QCOMPARE(form->Text[1]->text(), text2);
    QCOMPARE(form->Combo[0]->backColour().value(), combo1Back);
    QCOMPARE(form->Text[0]->backColour().value(), text1Back);
    QCOMPARE(form->Combo[1]->backColour().value(), combo2Back);
    QCOMPARE(form->Text[1]->backColour().value(), text2Back);
    QCOMPARE(form->Command1->backColour().value(), command1Back);
    QCOMPARE(!form->help3->isHidden(), banner);
    QCOMPARE(form->help2->text(), counter);
    QCOMPARE(form->help1->isActive(), running);

    // Rows 3 to 10 were emptied at tick 1 and nothing touches them again;
    // the controls whose colours count as normal keep them.
    for (int k = 2; k < 10; ++k) {
        QCOMPARE(form->Combo[k]->currentText(), Prompt);
        QCOMPARE(form->Text[k]->text(), QString());
        QCOMPARE(form->Combo[k]->backColour().value(), WindowBack);
        QCOMPARE(form->Text[k]->backColour().value(), WindowBack);
    }
    QCOMPARE(form->Command2->backColour().value(), Selection);
    QCOMPARE(form->help3->foreColour().value(), Highlight);
    QVERIFY(!form->shape2->isHidden()); // the demo leaves the menu alone
}

void TestSideMenu::fullRunEndsIdle()
{
    fillRowsAsUser();
    openMenuAndStart();
    const QString command = form->Command1->text();
    ticks(20);

    QCOMPARE(form->Combo[0]->backColour(), form->Combo[4]->backColour());
    QVERIFY(form->Combo[0]->backColour() != colours::White);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(form->Combo[k]->currentText(), Prompt);
        QVERIFY(form->Text[k]->text().isEmpty());
        QCOMPARE(form->Combo[k]->count(), 26);
    }
    QVERIFY(form->help3->isHidden());
    QVERIFY(!form->help1->isActive());
    QCOMPARE(form->help2->text(), QStringLiteral("0"));

    // It only showed: no result window, no message window, no one-shot timer.
    QVERIFY(!windows->hasForm2());
    QVERIFY(!windows->hasForm3());
    QVERIFY(!form->Timer1->isActive());
    QCOMPARE(form->Command1->text(), command);
}

void TestSideMenu::secondRunPlaysFromTheStart()
{
    openMenuAndStart();
    ticks(20);
    QCOMPARE(form->help2->text(), QStringLiteral("0"));

    fillRowsAsUser();
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QVERIFY(form->help1->isActive());
    QCOMPARE(form->help2->text(), QStringLiteral("0"));

    ticks(1);
    QCOMPARE(form->help2->text(), QStringLiteral("1"));
    QVERIFY(!form->help3->isHidden());
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(form->Combo[k]->currentText(), Prompt);
        QVERIFY(form->Text[k]->text().isEmpty());
    }
    ticks(3);
    QCOMPARE(form->Combo[0]->currentText(), QStringLiteral("03 yellow"));
    QCOMPARE(form->Combo[0]->backColour().value(), Highlight);
    ticks(4);
    QCOMPARE(form->Text[0]->text(), QStringLiteral("Jack"));
    ticks(11);
    QCOMPARE(form->help2->text(), QStringLiteral("19"));
    QCOMPARE(form->Command1->backColour().value(), Highlight);
    ticks(1);
    QCOMPARE(form->help2->text(), QStringLiteral("0"));
    QVERIFY(!form->help1->isActive());
    QVERIFY(form->help3->isHidden());
    QCOMPARE(form->Command1->backColour().value(), Selection);
}

void TestSideMenu::clickDuringRunChangesNothing()
{
    showWindow();
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QVERIFY(form->help1->isActive());
    // A second click leaves the pending wait alone instead of starting it
    // over. The wait is made long so that only the hand-driven ticks count.
    const int wait = 24 * 60 * 60 * 1000;
    form->help1->setInterval(wait);
    QTest::qSleep(100);
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QVERIFY(form->help1->isActive());
    QVERIFY(form->help1->remainingTime() < wait - 50);

    ticks(7);
    QCOMPARE(form->Text[0]->text(), QStringLiteral("Jac"));
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QCOMPARE(form->help2->text(), QStringLiteral("7"));
    QCOMPARE(form->Text[0]->text(), QStringLiteral("Jac"));
    ticks(1);
    QCOMPARE(form->Text[0]->text(), QStringLiteral("Jack"));
    // Neither restarted nor shortened: still twelve ticks to go.
    ticks(11);
    QCOMPARE(form->help2->text(), QStringLiteral("19"));
    QVERIFY(form->help1->isActive());
    QCOMPARE(form->Text[1]->text(), QStringLiteral("ASS"));
    ticks(1);
    QCOMPARE(form->help2->text(), QStringLiteral("0"));
    QVERIFY(!form->help1->isActive());
}

void TestSideMenu::closingMenuDuringRunKeepsItRunning()
{
    openMenuAndStart();
    ticks(3);
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    QVERIFY(form->shape2->isHidden());
    QVERIFY(form->shape1->isHidden());
    QVERIFY(form->help1->isActive());
    for (int tick = 4; tick <= 19; ++tick) {
        ticks(1);
        QVERIFY2(!form->help3->isHidden(), qPrintable(QStringLiteral("banner at tick %1").arg(tick)));
        QVERIFY(form->help1->isActive());
    }
    QCOMPARE(form->Text[1]->text(), QStringLiteral("ASS"));
    ticks(1);
    QVERIFY(form->help3->isHidden());
    QVERIFY(!form->help1->isActive());
    // The demo never reopens the menu.
    QVERIFY(form->shape2->isHidden());
    QVERIFY(form->shape1->isHidden());
}

void TestSideMenu::userEditsDuringRun()
{
    fillRowsAsUser();
    openMenuAndStart();
    ticks(1);
    // What the user enters in rows 3 to 10 after the clearing tick stays.
    for (int k = 2; k < 10; ++k) {
        form->Combo[k]->setFocus();
        form->Combo[k]->lineEdit()->selectAll();
        QTest::keyClicks(form->Combo[k]->lineEdit(), QStringLiteral("05 cyan"));
        form->Text[k]->setFocus();
        QTest::keyClicks(form->Text[k], QStringLiteral("row%1").arg(k + 1));
    }
    // What the user types in rows 1 and 2 goes at the demo's next write.
    ticks(5); // tick 6: Text1 "Ja"
    form->Text[0]->setFocus();
    QTest::keyClicks(form->Text[0], QStringLiteral("zz"));
    ticks(1);
    QCOMPARE(form->Text[0]->text(), QStringLiteral("Jac"));
    form->Combo[1]->setEditText(QStringLiteral("01 red"));
    ticks(13);
    QCOMPARE(form->help2->text(), QStringLiteral("0"));
    QCOMPARE(form->Combo[1]->currentText(), Prompt);
    QVERIFY(form->Text[0]->text().isEmpty());
    for (int k = 2; k < 10; ++k) {
        QCOMPARE(form->Combo[k]->currentText(), QStringLiteral("05 cyan"));
        QCOMPARE(form->Text[k]->text(), QStringLiteral("row%1").arg(k + 1));
    }
}

void TestSideMenu::listPositionsFollowTheDemosTexts()
{
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = form->Combo[0];
    combo->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));

    openMenuAndStart();
    ticks(4); // the clearing tick, then "03 yellow" into row 1
    QCOMPARE(combo->currentText(), QStringLiteral("03 yellow"));
    QCOMPARE(combo->currentIndex(), 2);
    ticks(16); // to the end, which puts the prompt back
    QCOMPARE(combo->currentText(), Prompt);
    QCOMPARE(combo->currentIndex(), -1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("01 red"));
}

void TestSideMenu::coloursAreReadAtEachUse()
{
    // Highlight and normal come from their controls at the moment of use, so
    // a different banner colour or row-5 colour shows in the painted control.
    openMenuAndStart();
    ticks(3);
    form->help3->setForeColour(Colour(0x00123456u));
    ticks(1);
    QCOMPARE(form->Combo[0]->backColour().value(), 0x00123456u);
    form->Combo[4]->setBackColour(Colour(0x00ABCDEFu));
    ticks(1);
    QCOMPARE(form->Combo[0]->backColour().value(), 0x00ABCDEFu);
    QCOMPARE(form->Text[0]->backColour().value(), 0x00123456u);
    form->Text[4]->setBackColour(Colour(0x00010203u));
    ticks(5); // tick 10
    QCOMPARE(form->Text[0]->backColour().value(), 0x00010203u);
    form->Command2->setBackColour(colours::White);
    ticks(5); // tick 15
    QCOMPARE(form->Command1->backColour().value(), 0x00123456u);
    ticks(1);
    QCOMPARE(form->Command1->backColour(), colours::White);
}

void TestSideMenu::highlightIsPainted_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QStringList>("notPainted");
    QTest::newRow("colour list at tick 4") << 4 << "Combo1" << QStringList{"Text1", "Command1"};
    QTest::newRow("text box at tick 5") << 5 << "Text1" << QStringList{"Combo1", "Command1"};
    QTest::newRow("list of row 2 at tick 10") << 10 << "Combo2" << QStringList{"Text1", "Combo1"};
    QTest::newRow("button at tick 15") << 15 << "Command1" << QStringList{"Text2", "Combo2"};
    QTest::newRow("button back at tick 16") << 16 << "" << QStringList{"Command1", "Text2"};
}

void TestSideMenu::highlightIsPainted()
{
    QFETCH(int, tick);
    QFETCH(QString, painted);
    QFETCH(QStringList, notPainted);

    openMenuAndStart();
    ticks(tick);
    const QImage shot = form->grab().toImage();
    shot.save(QStringLiteral("demo_tick%1.png").arg(tick)); // kept in the build folder to look at

    const QColor highlight(192, 0, 0);
    // Share of the control's face painted in the highlight colour.
    auto highlighted = [&](const QString& name) {
        const QRect face = form->findChild<QWidget*>(name)->geometry();
        int count = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                if (shot.pixelColor(x, y) == highlight)
                    ++count;
        return double(count) / (face.width() * face.height());
    };
    if (!painted.isEmpty())
        QVERIFY2(highlighted(painted) > 0.5, qPrintable(QStringLiteral("%1: %2").arg(painted).arg(highlighted(painted))));
    for (const QString& name : notPainted)
        QVERIFY2(highlighted(name) == 0.0, qPrintable(name));
}

QTEST_MAIN(TestSideMenu)
#include "tst_side_menu.moc"
