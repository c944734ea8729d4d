// The title animation and the autocolor demo running side by side for a long
// time, their ticks driven by hand in the order the real timers would give
// them: nothing piles up in the window, and both end where their counters say.
#include "app/application.h"
#include "app/window_owner.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/window_setup.h"
#include "name_composer/name_window.h"
#include "support/name_composer.h"
#include "support/pixels.h"
#include "support/texts.h"

#include <QApplication>
#include <QPointer>
#include <QRegion>
#include <QTest>

#include <memory>

using namespace hw;
namespace handler = hw::test::handler;

namespace {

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

// Whether `shot`, a grab of the box's window, shows the box's picture at the
// box's place, wherever no label lies over it (the labels are transparent).
bool showsItsPicture(const QImage& shot, const ImageBox* box)
{
    QRegion bare(box->geometry());
    for (const Label* label : box->parentWidget()->findChildren<Label*>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            bare -= label->geometry();
    const QImage picture = box->picture().convertToFormat(shot.format());
    int compared = 0;
    for (const QRect& rect : bare)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shot.pixel(x, y) != picture.pixel(x - box->x(), y - box->y()))
                    return false;
                ++compared;
            }
    return compared > box->width() * box->height() / 2;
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
    WindowOwner windows([] {});
    QPointer<NameWindow> form = windows.nameWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Every tick below is a direct call: no event loop runs, so the real
    // timers add none.
    test::call(form, handler::Menu); // the menu stays open for the whole run
    QVERIFY(test::helpMe(form)->isVisible());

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
    test::call(form, handler::HelpMe);
    qint64 nextDemo = FirstDemoClick + DemoInterval;

    while (titleTicks < TitleTicks) {
        if (nextTitle <= nextDemo) {
            test::call(form, handler::TitleTick);
            ++titleTicks;
            nextTitle += TitleInterval;
            if (titleTicks % TitleCycle == 0) {
                // The end of a cycle: counter back to "0", title and first logo back.
                QCOMPARE(test::titleCounter(form)->text(), QStringLiteral("0"));
                QCOMPARE(form->windowTitle(), WindowCaption);
                QVERIFY(test::firstLogo(form)->isVisible());
                QVERIFY(test::secondLogo(form)->isHidden());
                if (titleTicks % (TitleCycle * 20) == 0) {
                    // Painting now and then: the background, and the first
                    // logo where it stands.
                    const QImage shot = form->grab().toImage();
                    QCOMPARE(test::commonestColour(shot), test::BackgroundColour);
                    QVERIFY(showsItsPicture(shot, test::firstLogo(form)));
                }
            }
        } else {
            QVERIFY(test::demoTimer(form)->isActive());
            test::call(form, handler::DemoTick);
            ++demoTicksInRun;
            nextDemo += DemoInterval;
            if (demoTicksInRun == 20) {
                // The end of a run: idle, rows 1 and 2 empty, colours normal.
                QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
                QVERIFY(test::demoBanner(form)->isHidden());
                QVERIFY(!test::demoTimer(form)->isActive());
                for (int row = 1; row <= 2; ++row) {
                    QCOMPARE(test::colourList(form, row)->currentText(), test::ColourPrompt);
                    QCOMPARE(test::partBox(form, row)->text(), QString());
                    QCOMPARE(test::colourList(form, row)->backColour().value(), WindowBack);
                    QCOMPARE(test::partBox(form, row)->backColour().value(), WindowBack);
                }
                QCOMPARE(test::createNameButton(form)->backColour().value(), Selection);
                ++demoRuns;
                demoTicksInRun = 0;
                test::call(form, handler::HelpMe);
            }
        }
    }

    QCOMPARE(demoTicksInRun, 13); // the schedule lands where it was meant to
    QVERIFY(demoRuns > 300);

    // Nothing piled up in the window or beside it.
    QCOMPARE(countObjects(form), objectsBefore);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);

    // Title tick 17 of cycle 201: the whole banner, the second logo alone.
    QCOMPARE(test::titleCounter(form)->text(), QStringLiteral("17"));
    QCOMPARE(form->windowTitle(), Banner);
    QVERIFY(test::firstLogo(form)->isHidden());
    QVERIFY(test::secondLogo(form)->isVisible());
    QCOMPARE(test::titleTimer(form)->interval(), 150);
    QVERIFY(test::titleTimer(form)->isActive());

    // Demo tick 13: row 1 "03 yellow" with "Jack", row 2 "12 skyblue" with
    // "ASS" and lit, the banner up, the timer running.
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("13"));
    QVERIFY(test::demoBanner(form)->isVisible());
    QVERIFY(test::demoTimer(form)->isActive());
    QCOMPARE(test::demoTimer(form)->interval(), 500);
    QCOMPARE(test::colourList(form, 1)->currentText(), QStringLiteral("03 yellow"));
    QCOMPARE(test::partBox(form, 1)->text(), QStringLiteral("Jack"));
    QCOMPARE(test::colourList(form, 2)->currentText(), QStringLiteral("12 skyblue"));
    QCOMPARE(test::partBox(form, 2)->text(), QStringLiteral("ASS"));
    QCOMPARE(test::colourList(form, 1)->backColour().value(), WindowBack);
    QCOMPARE(test::partBox(form, 1)->backColour().value(), WindowBack);
    QCOMPARE(test::colourList(form, 2)->backColour().value(), WindowBack);
    QCOMPARE(test::partBox(form, 2)->backColour().value(), Highlight);
    QCOMPARE(test::createNameButton(form)->backColour().value(), Selection);
    for (int row = 3; row <= 10; ++row) {
        QCOMPARE(test::colourList(form, row)->currentText(), test::ColourPrompt);
        QCOMPARE(test::partBox(form, row)->text(), QString());
    }

    // Neither touched the other's controls, nor the menu.
    QVERIFY(test::menuPanel(form)->isVisible());
    QVERIFY(test::helpMe(form)->isVisible());
    QVERIFY(test::control<Label>(form, "shape3")->isHidden());
    QVERIFY(test::control<Label>(form, "shape4")->isHidden());
}

QTEST_MAIN(TestLongRun)
#include "tst_long_run.moc"
