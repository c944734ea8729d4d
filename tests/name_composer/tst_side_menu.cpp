/*
 * Tests the name window's side menu and the demo that its "--> HELP ME" entry starts. The menu
 * button toggles a panel that covers the colour legend and shows the entry. Clicking the entry
 * only starts a 500 ms timer; each tick then advances a script with a counter: tick 1 empties the
 * rows and shows a banner, and later ticks write a sample colour and name into rows 1 and 2 while
 * a highlight colour moves across their controls and the create button. Tick 20 puts rows 1 and 2
 * back to the prompt, hides the banner, resets the counter and stops the timer. Tests slow the
 * real timer to a day and run the tick handler by hand, so the script advances only when they call
 * it.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour.h"
#include "colors/colour_table.h"
#include "controls/system_colours.h"
#include "name_composer/name_window.h"
#include "support/name_composer.h"
#include "support/pixels.h"
#include "support/texts.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace hw;
namespace handler = hw::test::handler;

namespace {

// These are compared with backColour().value() as stored; the two with the top bit set are never
// resolved here, so a control holding the resolved colour instead would not match.
constexpr quint32 Highlight = 0x000000C0u;  // the banner's fore colour
constexpr quint32 White = 0x00FFFFFFu;      // Combo1 before its first run
constexpr quint32 WindowBack = 0x80000005u; // lists and boxes otherwise
constexpr quint32 Selection = 0x8000000Du;  // the buttons

} // namespace

class TestSideMenu : public QObject, test::WindowFixture<NameWindow> {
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

};

void TestSideMenu::init()
{
    open(&WindowOwner::nameWindow);
    // The title animation has nothing to do with these tests.
    test::titleTimer(form)->stop();
}

void TestSideMenu::cleanup()
{
    closeAll();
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
    // The menu button toggles, so it is clicked only while the panel is closed; clicking it while
    // the panel is open would hide the entry.
    if (test::menuPanel(form)->isHidden())
        QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
    QVERIFY(!test::helpMe(form)->isHidden());
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QVERIFY(test::demoTimer(form)->isActive());
    // setInterval on a running QTimer restarts it, so the next real tick is a day away.
    test::demoTimer(form)->setInterval(24 * 60 * 60 * 1000);
}

void TestSideMenu::ticks(int count)
{
    // Runs the demo's tick handler count times in a row, without waiting for the timer.
    for (int i = 0; i < count; ++i)
        test::call(form, handler::DemoTick);
}

void TestSideMenu::fillRowsAsUser()
{
    // Row r gets "0{r-1} user" and "part r" (row 10: "09 user", "part 10"), so it is easy to see
    // whether a tick cleared a row or left it alone.
    for (int row = 1; row <= 10; ++row) {
        test::colourList(form, row)->setEditText(QStringLiteral("0%1 user").arg(row - 1));
        test::partBox(form, row)->setText(QStringLiteral("part %1").arg(row));
    }
}

// Whether the colour legend can be seen: the red of swatch 1 on the screen.
bool TestSideMenu::panelShowsLegend()
{
    const QRect swatch = test::control(form, "Image3")->geometry();
    const QColor red = resolve(colourRow(1).swatch);
    const int redPixels = test::countPixels(
        form->grab().toImage(), [&red](const QColor& pixel) { return pixel == red; }, swatch);
    // More than half of the swatch must be the red of colour row 1; a 20 by 20 swatch needs over
    // 200 red pixels. The open panel covers the swatch.
    return redPixels > swatch.width() * swatch.height() / 2;
}

void TestSideMenu::menuOpensAndCloses()
{
    showWindow();
    QVERIFY(panelShowsLegend());
    // A second round shows that reopening after a close behaves the same.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
        QVERIFY(!test::menuPanel(form)->isHidden());
        QVERIFY(!test::helpMe(form)->isHidden());
        QVERIFY(test::control<Label>(form, "shape3")->isHidden());
        QVERIFY(test::control<Label>(form, "shape4")->isHidden());
        QVERIFY(!panelShowsLegend());
        // The entry is what a click at its place reaches.
        QCOMPARE(form->childAt(test::helpMe(form)->geometry().center()), static_cast<QWidget*>(test::helpMe(form)));

        QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
        // Closing hides all four shapes, including shape1 and shape2, which the open state does
        // not check.
        for (const char* name : {"shape1", "shape2", "shape3", "shape4"})
            QVERIFY2(test::control(form, name)->isHidden(), name);
        QVERIFY(panelShowsLegend());
    }
    QVERIFY(!test::demoTimer(form)->isActive()); // the menu alone starts nothing
}

void TestSideMenu::closedMenuStartsNothing()
{
    showWindow();
    const QPoint place = test::helpMe(form)->geometry().center();
    // A click where the entry would be reaches whatever lies there instead.
    QWidget* target = form->childAt(place);
    QVERIFY(target);
    QVERIFY(target != test::helpMe(form));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form, place));
    QVERIFY(!test::demoTimer(form)->isActive());
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
}

void TestSideMenu::clickStartsDemoOnlyAtTheFirstTick()
{
    fillRowsAsUser();
    showWindow();
    QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QVERIFY(test::demoTimer(form)->isActive());
    // The click only arms the timer; the first tick does the clearing, so the user's rows must
    // still be as they were filled.
    QCOMPARE(test::demoTimer(form)->interval(), 500);
    // Nothing else yet: no banner, counter untouched, rows as the user left them.
    QVERIFY(test::demoBanner(form)->isHidden());
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("part 1"));
    QCOMPARE(test::colourList(form, 10)->currentText(), QStringLiteral("09 user"));
}

// The state after each tick of a run, for everything the demo touches.
void TestSideMenu::demoScript_data()
{
    // Each row gives, after that many ticks, the texts of rows 1 and 2, the back colours of their
    // four controls and Command1, and the banner's visibility, the counter and the timer.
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
    const QString P = test::ColourPrompt;
    // Short names keep the table's columns lined up.
    const quint32 H = Highlight, W = White, B = WindowBack, C = Selection;
    // The row is named "tick N" and starts with N.
    auto row = [](int tick) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(tick))) << tick; };
    //                                                                          backs: Combo1 Text1 Combo2 Text2 Cmd1
    row(1)  << P      << ""     << P      << ""    << W << B << B << B << C << true << "1"  << true;
    row(2)  << P      << ""     << P      << ""    << W << B << B << B << C << true << "2"  << true;
    row(3)  << P      << ""     << P      << ""    << W << B << B << B << C << true << "3"  << true;
    // Tick 4 writes yellow into Combo1 and highlights it. Once the highlight moves on, Combo1
    // takes the normal back colour and not White again.
    row(4)  << Y      << ""     << P      << ""    << H << B << B << B << C << true << "4"  << true;
    // From tick 5 to tick 8 Text1 is highlighted and gains one letter per tick; tick 9 pauses.
    row(5)  << Y      << "J"    << P      << ""    << B << H << B << B << C << true << "5"  << true;
    row(6)  << Y      << "Ja"   << P      << ""    << B << H << B << B << C << true << "6"  << true;
    row(7)  << Y      << "Jac"  << P      << ""    << B << H << B << B << C << true << "7"  << true;
    row(8)  << Y      << "Jack" << P      << ""    << B << H << B << B << C << true << "8"  << true;
    row(9)  << Y      << "Jack" << P      << ""    << B << H << B << B << C << true << "9"  << true;
    // Tick 10 does the same for row 2's list, ticks 11 to 13 type into Text2, and tick 14 pauses.
    row(10) << Y      << "Jack" << S      << ""    << B << B << H << B << C << true << "10" << true;
    row(11) << Y      << "Jack" << S      << "A"   << B << B << B << H << C << true << "11" << true;
    row(12) << Y      << "Jack" << S      << "AS"  << B << B << B << H << C << true << "12" << true;
    row(13) << Y      << "Jack" << S      << "ASS" << B << B << B << H << C << true << "13" << true;
    row(14) << Y      << "Jack" << S      << "ASS" << B << B << B << H << C << true << "14" << true;
    // From tick 15 to tick 19 Command1 alternates between the highlight and the button colour.
    row(15) << Y      << "Jack" << S      << "ASS" << B << B << B << B << H << true << "15" << true;
    row(16) << Y      << "Jack" << S      << "ASS" << B << B << B << B << C << true << "16" << true;
    row(17) << Y      << "Jack" << S      << "ASS" << B << B << B << B << H << true << "17" << true;
    row(18) << Y      << "Jack" << S      << "ASS" << B << B << B << B << C << true << "18" << true;
    row(19) << Y      << "Jack" << S      << "ASS" << B << B << B << B << H << true << "19" << true;
    // Tick 20 puts the prompt back, hides the banner, resets the counter and stops the timer.
    row(20) << P      << ""     << P      << ""    << B << B << B << B << C << false << "0" << false;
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

    // The rows are filled before the start, so that the clearing at tick 1 shows.
    fillRowsAsUser();
    openMenuAndStart();
    ticks(tick);

    QCOMPARE(test::colourList(form, 1)->currentText(), combo1);
    QCOMPARE(test::partBox(form, 1)->text(), text1);
    QCOMPARE(test::colourList(form, 2)->currentText(), combo2);
    QCOMPARE(test::partBox(form, 2)->text(), text2);
    QCOMPARE(test::colourList(form, 1)->backColour().value(), combo1Back);
    QCOMPARE(test::partBox(form, 1)->backColour().value(), text1Back);
    QCOMPARE(test::colourList(form, 2)->backColour().value(), combo2Back);
    QCOMPARE(test::partBox(form, 2)->backColour().value(), text2Back);
    QCOMPARE(test::createNameButton(form)->backColour().value(), command1Back);
    QCOMPARE(!test::demoBanner(form)->isHidden(), banner);
    QCOMPARE(test::demoCounter(form)->text(), counter);
    QCOMPARE(test::demoTimer(form)->isActive(), running);

    // Rows 3 to 10 were emptied at tick 1 and nothing touches them again;
    // the controls whose colours count as normal keep them.
    for (int row = 3; row <= 10; ++row) {
        QCOMPARE(test::colourList(form, row)->currentText(), test::ColourPrompt);
        QCOMPARE(test::partBox(form, row)->text(), QString());
        // Rows 3 to 10 hold WindowBack and not White; only Combo1 starts White.
        QCOMPARE(test::colourList(form, row)->backColour().value(), WindowBack);
        QCOMPARE(test::partBox(form, row)->backColour().value(), WindowBack);
    }
    QCOMPARE(test::control<Button>(form, "Command2")->backColour().value(), Selection);
    QCOMPARE(test::demoBanner(form)->foreColour().value(), Highlight);
    QVERIFY(!test::menuPanel(form)->isHidden()); // the demo leaves the menu alone
}

void TestSideMenu::fullRunEndsIdle()
{
    fillRowsAsUser();
    openMenuAndStart();
    const QString command = test::createNameButton(form)->text();
    ticks(20);

    // After the run Combo1 has the same colour as row 5's list, which is where the normal colour
    // is read from, and not the White it started with.
    QCOMPARE(test::colourList(form, 1)->backColour(), test::colourList(form, 5)->backColour());
    QVERIFY(test::colourList(form, 1)->backColour() != colours::White);
    for (int row = 1; row <= 10; ++row) {
        QCOMPARE(test::colourList(form, row)->currentText(), test::ColourPrompt);
        QVERIFY(test::partBox(form, row)->text().isEmpty());
        // The run adds none of the texts it writes as list entries.
        QCOMPARE(test::colourList(form, row)->count(), 26);
    }
    QVERIFY(test::demoBanner(form)->isHidden());
    QVERIFY(!test::demoTimer(form)->isActive());
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));

    // It only showed: no result window, no message window, no one-shot timer.
    QVERIFY(!windows->hasResultWindow());
    QVERIFY(!windows->hasMessageWindow());
    QVERIFY(!test::previewTimer(form)->isActive());
    // Highlighting Command1 leaves its caption as it was.
    QCOMPARE(test::createNameButton(form)->text(), command);
}

void TestSideMenu::secondRunPlaysFromTheStart()
{
    openMenuAndStart();
    ticks(20);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));

    fillRowsAsUser();
    // The menu is still open, because the demo never closes it, so the entry can be clicked again
    // directly.
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QVERIFY(test::demoTimer(form)->isActive());
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));

    // The ticks add up: 1, then 4 (yellow in Combo1), 8 ("Jack"), 19 (button highlighted) and 20
    // (end).
    ticks(1);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("1"));
    QVERIFY(!test::demoBanner(form)->isHidden());
    for (int row = 1; row <= 10; ++row) {
        QCOMPARE(test::colourList(form, row)->currentText(), test::ColourPrompt);
        QVERIFY(test::partBox(form, row)->text().isEmpty());
    }
    ticks(3);
    QCOMPARE(test::colourList(form, 1)->currentText(), QStringLiteral("03 yellow"));
    QCOMPARE(test::colourList(form, 1)->backColour().value(), Highlight);
    ticks(4);
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("Jack"));
    ticks(11);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("19"));
    QCOMPARE(test::createNameButton(form)->backColour().value(), Highlight);
    ticks(1);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
    QVERIFY(!test::demoTimer(form)->isActive());
    QVERIFY(test::demoBanner(form)->isHidden());
    QCOMPARE(test::createNameButton(form)->backColour().value(), Selection);
}

void TestSideMenu::clickDuringRunChangesNothing()
{
    showWindow();
    QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QVERIFY(test::demoTimer(form)->isActive());
    // A second click leaves the pending wait alone instead of starting it
    // over. The wait is made long so that only the hand-driven ticks count.
    // Once some of it has passed, a wait started over would have more left
    // after the click than before it.
    const int wait = 24 * 60 * 60 * 1000;
    test::demoTimer(form)->setInterval(wait);
    // Waits until more than 10 ms of the wait have passed, so that a restart would show up as more
    // time remaining.
    QTRY_VERIFY(test::demoTimer(form)->remainingTime() < wait - 10);
    const int left = test::demoTimer(form)->remainingTime();
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QVERIFY(test::demoTimer(form)->isActive());
    QVERIFY(test::demoTimer(form)->remainingTime() <= left);

    // Seven ticks bring Text1 to "Jac", as in the script table; the click after them must change
    // neither the counter nor the text.
    ticks(7);
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("Jac"));
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("7"));
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("Jac"));
    ticks(1);
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("Jack"));
    // Neither restarted nor shortened: still twelve ticks to go.
    ticks(11);
    // 8 + 11 = 19; the run ends at the next tick.
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("19"));
    QVERIFY(test::demoTimer(form)->isActive());
    QCOMPARE(test::partBox(form, 2)->text(), QStringLiteral("ASS"));
    ticks(1);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
    QVERIFY(!test::demoTimer(form)->isActive());
}

void TestSideMenu::closingMenuDuringRunKeepsItRunning()
{
    openMenuAndStart();
    ticks(3);
    // The menu is closed after tick 3 and the run goes on through tick 19 with the banner shown at
    // each tick.
    QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
    QVERIFY(test::menuPanel(form)->isHidden());
    QVERIFY(test::helpMe(form)->isHidden());
    QVERIFY(test::demoTimer(form)->isActive());
    for (int tick = 4; tick <= 19; ++tick) {
        ticks(1);
        QVERIFY2(!test::demoBanner(form)->isHidden(), qPrintable(QStringLiteral("banner at tick %1").arg(tick)));
        QVERIFY(test::demoTimer(form)->isActive());
    }
    QCOMPARE(test::partBox(form, 2)->text(), QStringLiteral("ASS"));
    ticks(1);
    QVERIFY(test::demoBanner(form)->isHidden());
    QVERIFY(!test::demoTimer(form)->isActive());
    // The demo never reopens the menu.
    QVERIFY(test::menuPanel(form)->isHidden());
    QVERIFY(test::helpMe(form)->isHidden());
}

void TestSideMenu::userEditsDuringRun()
{
    fillRowsAsUser();
    openMenuAndStart();
    ticks(1);
    // What the user enters in rows 3 to 10 after the clearing tick stays.
    for (int row = 3; row <= 10; ++row) {
        test::colourList(form, row)->setFocus();
        // The prompt is selected, so the typed name replaces it instead of being added to it.
        test::colourList(form, row)->lineEdit()->selectAll();
        QTest::keyClicks(test::colourList(form, row)->lineEdit(), QStringLiteral("05 cyan"));
        test::partBox(form, row)->setFocus();
        QTest::keyClicks(test::partBox(form, row), QStringLiteral("row%1").arg(row));
    }
    // What the user types in rows 1 and 2 goes at the demo's next write.
    ticks(5); // tick 6: Text1 "Ja"
    test::partBox(form, 1)->setFocus();
    QTest::keyClicks(test::partBox(form, 1), QStringLiteral("zz"));
    ticks(1);
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("Jac"));
    // Set during tick 7's turn; 7 + 13 = 20, the last tick, which puts the prompt back in Combo2
    // and empties Text1.
    test::colourList(form, 2)->setEditText(QStringLiteral("01 red"));
    ticks(13);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
    QCOMPARE(test::colourList(form, 2)->currentText(), test::ColourPrompt);
    QVERIFY(test::partBox(form, 1)->text().isEmpty());
    // The last tick resets only rows 1 and 2, so what the user typed in rows 3 to 10 after tick 1
    // survives the run.
    for (int row = 3; row <= 10; ++row) {
        QCOMPARE(test::colourList(form, row)->currentText(), QStringLiteral("05 cyan"));
        QCOMPARE(test::partBox(form, row)->text(), QStringLiteral("row%1").arg(row));
    }
}

void TestSideMenu::listPositionsFollowTheDemosTexts()
{
    showWindow();
    // The window must be active before the key presses reach the list.
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = test::colourList(form, 1);
    combo->setFocus();
    // Starting from no current entry, five Down presses land on index 4, the fifth entry.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));

    openMenuAndStart();
    ticks(4); // the clearing tick, then "03 yellow" into row 1
    QCOMPARE(combo->currentText(), QStringLiteral("03 yellow"));
    // Writing "03 yellow" also moves the current index to its entry (index 2), so the list
    // position matches the text.
    QCOMPARE(combo->currentIndex(), 2);
    ticks(16); // to the end, which puts the prompt back
    QCOMPARE(combo->currentText(), test::ColourPrompt);
    // At the end the prompt leaves no current entry, so a single Down goes to the first entry, "01
    // red".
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
    // Tick 4 highlights Combo1 and must use this new banner colour.
    test::demoBanner(form)->setForeColour(Colour(0x00123456u));
    ticks(1);
    QCOMPARE(test::colourList(form, 1)->backColour().value(), 0x00123456u);
    // Tick 5 moves the highlight off Combo1, which then takes row 5's new list colour, and onto
    // Text1.
    test::colourList(form, 5)->setBackColour(Colour(0x00ABCDEFu));
    ticks(1);
    QCOMPARE(test::colourList(form, 1)->backColour().value(), 0x00ABCDEFu);
    QCOMPARE(test::partBox(form, 1)->backColour().value(), 0x00123456u);
    // At tick 10 Text1 gets its normal colour back, read from row 5's box.
    test::partBox(form, 5)->setBackColour(Colour(0x00010203u));
    ticks(5); // tick 10
    QCOMPARE(test::partBox(form, 1)->backColour().value(), 0x00010203u);
    // The button's normal colour is read from Command2, and Command1 takes it at tick 16.
    test::control<Button>(form, "Command2")->setBackColour(colours::White);
    ticks(5); // tick 15
    QCOMPARE(test::createNameButton(form)->backColour().value(), 0x00123456u);
    ticks(1);
    QCOMPARE(test::createNameButton(form)->backColour(), colours::White);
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
    // The picture is kept only when a check fails, in the working folder.
    const QString failShot = QDir::current().filePath(QStringLiteral("demo_tick%1_fail.png").arg(tick));
    QFile::remove(failShot); // from an earlier run
    // The guard runs on every exit, including a failed QVERIFY's early return, and saves the
    // picture only when the test has failed.
    const auto keepOnFailure = qScopeGuard([&] {
        if (QTest::currentTestFailed() && shot.save(failShot))
            qInfo("window at the failure: %s", qPrintable(failShot));
    });

    // The colour the highlight is expected to be painted as on screen.
    const QColor highlight(192, 0, 0);
    // Share of the control's face painted in the highlight colour.
    auto highlighted = [&](const QString& name) {
        const QRect face = test::control(form, name)->geometry();
        const int count = test::countPixels(shot, [&](const QColor& pixel) { return pixel == highlight; }, face);
        // Share of the control's geometry area, so 0.5 means half of its pixels.
        return double(count) / (face.width() * face.height());
    };
    // An empty name (tick 16) means no control is expected to be highlighted.
    if (!painted.isEmpty())
        QVERIFY2(highlighted(painted) > 0.5, qPrintable(QStringLiteral("%1: %2").arg(painted).arg(highlighted(painted))));
    for (const QString& name : notPainted)
        QVERIFY2(highlighted(name) == 0.0, qPrintable(name));
}

QTEST_MAIN(TestSideMenu)
#include "tst_side_menu.moc"
