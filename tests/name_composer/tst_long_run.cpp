// The title animation and the autocolor demo running side by side for a long
// time, their ticks driven by hand in the order the real timers would give
// them: nothing piles up in the window, and both end where their counters say.
#include "app/application.h"
#include "app/windows.h"
#include "controls/window_setup.h"
#include "name_composer/form1.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hw;

namespace {

const QString Prompt = QStringLiteral("- select a color -");
const QString Banner = QStringLiteral("SiLk PeNgUiNs Rulez");

constexpr quint32 Highlight = 0x000000C0u;  // the banner's fore colour
constexpr quint32 WindowBack = 0x80000005u; // lists and boxes
constexpr quint32 Selection = 0x8000000Du;  // the buttons

// Milliseconds after the window was loaded.
constexpr qint64 FirstTitleTick = 3000;
constexpr qint64 TitleInterval = 150;
constexpr qint64 DemoInterval = 500;

constexpr int TitleCycles = 200;
constexpr int TitleCycle = 102;
// 200 whole cycles, then the 17 ticks up to the banner and the second logo.
constexpr int TitleTicks = TitleCycles * TitleCycle + 17;
// The first "--> HELP ME", chosen so that the last title tick comes just
// after the 13th tick of a demo run: both rows filled, the second one lit.
constexpr qint64 FirstDemoClick = 8850;

int countObjects(QWidget* window)
{
    return int(window->findChildren<QObject*>().size());
}

} // namespace

class TestLongRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void titleAnimationAndDemoSideBySide();
};

void TestLongRun::titleAnimationAndDemoSideBySide()
{
    Windows windows([] {});
    QPointer<Form1> form = windows.form1();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Every tick below is a direct call; the real timers must add none.
    QSignalSpy realTitleTicks(form->Timer3, &QTimer::timeout);
    QSignalSpy realDemoTicks(form->help1, &QTimer::timeout);
    QVERIFY(realTitleTicks.isValid() && realDemoTicks.isValid());

    form->Command3_Click(); // the menu stays open for the whole run
    QVERIFY(form->shape1->isVisible());

    const int objectsBefore = countObjects(form);
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

    // The two timers' ticks in the order of their due times: the title every
    // 150 ms from 3 s on, the demo every 500 ms after a click. A new run is
    // clicked at once when one ends, so the demo never rests.
    int titleTicks = 0;
    int demoTicksInRun = 0;
    int demoRuns = 0;
    qint64 nextTitle = FirstTitleTick;
    // The click only starts the demo's timer; its first tick is due 500 ms on.
    form->shape1_Click();
    qint64 nextDemo = FirstDemoClick + DemoInterval;

    while (titleTicks < TitleTicks) {
        if (nextTitle <= nextDemo) {
            form->Timer3_Timer();
            ++titleTicks;
            nextTitle += TitleInterval;
            if (titleTicks % TitleCycle == 0) {
                // The end of a cycle: counter back to "0", title and first logo back.
                QCOMPARE(form->Time->text(), QStringLiteral("0"));
                QCOMPARE(form->windowTitle(), WindowCaption);
                QVERIFY(form->Image1->isVisible());
                QVERIFY(form->Image30->isHidden());
                if (titleTicks % (TitleCycle * 20) == 0)
                    QVERIFY(!form->grab().isNull()); // painting now and then
            }
        } else {
            QVERIFY(form->help1->isActive());
            form->help1_Timer();
            ++demoTicksInRun;
            nextDemo += DemoInterval;
            if (demoTicksInRun == 20) {
                // The end of a run: idle, rows 1 and 2 empty, colours normal.
                QCOMPARE(form->help2->text(), QStringLiteral("0"));
                QVERIFY(form->help3->isHidden());
                QVERIFY(!form->help1->isActive());
                for (int k = 0; k < 2; ++k) {
                    QCOMPARE(form->Combo[std::size_t(k)]->currentText(), Prompt);
                    QCOMPARE(form->Text[std::size_t(k)]->text(), QString());
                    QCOMPARE(form->Combo[std::size_t(k)]->backColour().value(), WindowBack);
                    QCOMPARE(form->Text[std::size_t(k)]->backColour().value(), WindowBack);
                }
                QCOMPARE(form->Command1->backColour().value(), Selection);
                ++demoRuns;
                demoTicksInRun = 0;
                form->shape1_Click();
            }
        }
    }

    QCOMPARE(realTitleTicks.count(), 0);
    QCOMPARE(realDemoTicks.count(), 0);
    QCOMPARE(demoTicksInRun, 13); // the schedule lands where it was meant to
    QVERIFY(demoRuns > 300);

    // Nothing piled up in the window or beside it.
    QCOMPARE(countObjects(form), objectsBefore);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);

    // Title tick 17 of cycle 201: the whole banner, the second logo alone.
    QCOMPARE(form->Time->text(), QStringLiteral("17"));
    QCOMPARE(form->windowTitle(), Banner);
    QVERIFY(form->Image1->isHidden());
    QVERIFY(form->Image30->isVisible());
    QCOMPARE(form->Timer3->interval(), 150);
    QVERIFY(form->Timer3->isActive());

    // Demo tick 13: row 1 "03 yellow" with "Jack", row 2 "12 skyblue" with
    // "ASS" and lit, the banner up, the timer running.
    QCOMPARE(form->help2->text(), QStringLiteral("13"));
    QVERIFY(form->help3->isVisible());
    QVERIFY(form->help1->isActive());
    QCOMPARE(form->help1->interval(), 500);
    QCOMPARE(form->Combo[0]->currentText(), QStringLiteral("03 yellow"));
    QCOMPARE(form->Text[0]->text(), QStringLiteral("Jack"));
    QCOMPARE(form->Combo[1]->currentText(), QStringLiteral("12 skyblue"));
    QCOMPARE(form->Text[1]->text(), QStringLiteral("ASS"));
    QCOMPARE(form->Combo[0]->backColour().value(), WindowBack);
    QCOMPARE(form->Text[0]->backColour().value(), WindowBack);
    QCOMPARE(form->Combo[1]->backColour().value(), WindowBack);
    QCOMPARE(form->Text[1]->backColour().value(), Highlight);
    QCOMPARE(form->Command1->backColour().value(), Selection);
    for (int k = 2; k < 10; ++k) {
        QCOMPARE(form->Combo[std::size_t(k)]->currentText(), Prompt);
        QCOMPARE(form->Text[std::size_t(k)]->text(), QString());
    }

    // Neither touched the other's controls, nor the menu.
    QVERIFY(form->shape2->isVisible());
    QVERIFY(form->shape1->isVisible());
    QVERIFY(form->shape3->isHidden());
    QVERIFY(form->shape4->isHidden());
}

QTEST_MAIN(TestLongRun)
#include "tst_long_run.moc"
