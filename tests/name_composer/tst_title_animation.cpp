/*
 * Drives the name window's title animation by calling its TitleTick handler directly, then checks
 * the title, the two logos, the counter label and the title timer. The data rows trace one cycle
 * of 102 ticks. Ticks 1 to 16 type the banner a piece at a time. Tick 17 shows the whole banner
 * and swaps the first logo for the second. Tick 51 puts the caption back with the first logo, and
 * tick 102 sets the counter to 0 so that tick 103 starts over. Only realTimers lets the timers run
 * by themselves.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "name_composer/name_window.h"
#include "support/name_composer.h"
#include "support/window_fixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hw;
namespace handler = hw::test::handler;

namespace {

// The whole title from tick 17 of each cycle through tick 50.
const QString Banner = QStringLiteral("SiLk PeNgUiNs Rulez");
// The title before any tick and from tick 51 to the end of the cycle; realTimers expects it while
// no title tick has come.
const QString Caption = QStringLiteral("Zyr 2 - Hueweaver Editor");

// Notes every showing and hiding of the two logos, and whether both stood
// shown at any of those moments.
class LogoWatch : public QObject {
public:
    // The watch sees only the events that come after it is built, so a test builds it right before
    // the tick it checks.
    LogoWatch(QWidget* first, QWidget* second)
        : m_first(first)
        , m_second(second)
    {
        first->installEventFilter(this);
        second->installEventFilter(this);
    }

    // One entry per Show or Hide, in arrival order: the logo's objectName followed by " shown" or
    // " hidden".
    QStringList events;
    bool bothShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both logos are tested at each Show or Hide of either one, so a moment mid-swap when both
        // are visible sets bothShown.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            events << watched->objectName() + (event->type() == QEvent::Show ? " shown" : " hidden");
            if (!m_first->isHidden() && !m_second->isHidden())
                bothShown = true;
        }
        // Returning false passes the event on to the logo, so watching does not change what the
        // logo does.
        return false;
    }

private:
    QWidget* m_first;
    QWidget* m_second;
};

} // namespace

class TestTitleAnimation : public QObject, test::WindowFixture<NameWindow> {
    Q_OBJECT
private slots:
    // init runs before every test function and every data row, and cleanup runs after it, so each
    // row counts from tick zero.
    void initTestCase() { setupApplication(); }
    void init() { open(&WindowOwner::nameWindow); }
    void cleanup() { closeAll(); }

    void ticks_data();
    void ticks();
    void onlyScriptedTicksChangeTitleAndLogos();
    void logosNeverShowTogether_data();
    void logosNeverShowTogether();
    void realTimers();

private:
    void tick(int count);

};

// Calls the handler synchronously, one call per tick, with no event loop and no timer involved, so
// a count of ticks is exact.
void TestTitleAnimation::tick(int count)
{
    for (int i = 0; i < count; ++i)
        test::call(form, handler::TitleTick);
}

void TestTitleAnimation::ticks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("firstLogo");
    QTest::addColumn<QString>("counter");

    // The title after ticks 1 to 16. Tick 5 adds the space and the P together, and tick 13 adds
    // the space and the R, so 16 ticks reach the banner without its last letter.
    const char* typed[] = {"S",          "Si",          "SiL",          "SiLk",
                           "SiLk P",     "SiLk Pe",     "SiLk PeN",     "SiLk PeNg",
                           "SiLk PeNgU", "SiLk PeNgUi", "SiLk PeNgUiN", "SiLk PeNgUiNs",
                           "SiLk PeNgUiNs R", "SiLk PeNgUiNs Ru", "SiLk PeNgUiNs Rul", "SiLk PeNgUiNs Rule"};
    // Rows 1 to 16 keep the first logo, and the counter shows the tick number.
    for (int t = 1; t <= 16; ++t)
        QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(t)))
            << t << QString::fromLatin1(typed[t - 1]) << true << QString::number(t);

    QTest::newRow("tick 17") << 17 << Banner << false << "17";
    QTest::newRow("tick 18") << 18 << Banner << false << "18";
    QTest::newRow("tick 50") << 50 << Banner << false << "50";
    QTest::newRow("tick 51") << 51 << Caption << true << "51";
    QTest::newRow("tick 101") << 101 << Caption << true << "101";
    // Tick 102 ends the cycle: the title stays on the caption, and the counter reads 0 instead of
    // 102.
    QTest::newRow("tick 102") << 102 << Caption << true << "0";
    // The second cycle repeats the first: 103 is in-cycle tick 1, 107 is 5, 119 is 17, 153 is 51
    // and 204 is 102.
    QTest::newRow("tick 103, second cycle") << 103 << "S" << true << "1";
    QTest::newRow("tick 107, second cycle") << 107 << "SiLk P" << true << "5";
    QTest::newRow("tick 119, second cycle") << 119 << Banner << false << "17";
    QTest::newRow("tick 153, second cycle") << 153 << Caption << true << "51";
    QTest::newRow("tick 204, second cycle") << 204 << Caption << true << "0";
}

void TestTitleAnimation::ticks()
{
    QFETCH(int, count);
    QFETCH(QString, title);
    QFETCH(bool, firstLogo);
    QFETCH(QString, counter);

    tick(count);
    QCOMPARE(form->windowTitle(), title);
    // Exactly one logo is visible after any tick: the second logo's state is always the opposite
    // of the first's.
    QCOMPARE(!test::firstLogo(form)->isHidden(), firstLogo);
    QCOMPARE(!test::secondLogo(form)->isHidden(), !firstLogo);
    QCOMPARE(test::titleCounter(form)->text(), counter);
    // After any tick the interval is 150; realTimers shows 3000 before the first one.
    QCOMPARE(test::titleTimer(form)->interval(), 150);
    QVERIFY(test::titleTimer(form)->isActive());
}

void TestTitleAnimation::onlyScriptedTicksChangeTitleAndLogos()
{
    // Cleared before each tick, so its size is the number of title changes that single tick made.
    QSignalSpy titleChanges(form.data(), &QWidget::windowTitleChanged);
    for (int t = 1; t <= 204; ++t) {
        // Maps t to its place in the cycle: t=103 gives 102%102+1=1, and t=204 gives
        // 101%102+1=102.
        const int inCycle = (t - 1) % 102 + 1;
        const QString title = form->windowTitle();
        const bool first = test::firstLogo(form)->isHidden();
        const bool second = test::secondLogo(form)->isHidden();
        titleChanges.clear();
        tick(1);
        // Only ticks 1 to 17 and 51 of a cycle change the title, each exactly once. Ticks 18 to 50
        // and 52 to 102 leave it alone and emit no signal.
        const bool scripted = inCycle <= 17 || inCycle == 51;
        const QString what = QStringLiteral("tick %1").arg(t);
        QVERIFY2((form->windowTitle() != title) == scripted, qPrintable(what));
        QVERIFY2(titleChanges.size() == (scripted ? 1 : 0), qPrintable(what));
        // The logos trade places only at ticks 17 and 51.
        const bool logosSwap = inCycle == 17 || inCycle == 51;
        QVERIFY2((test::firstLogo(form)->isHidden() != first) == logosSwap, qPrintable(what));
        QVERIFY2((test::secondLogo(form)->isHidden() != second) == logosSwap, qPrintable(what));
        QCOMPARE(test::titleCounter(form)->text(), QString::number(inCycle == 102 ? 0 : inCycle));
    }
}

void TestTitleAnimation::logosNeverShowTogether_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("tick 17") << 17 << QStringList{"Image1 hidden", "Image30 shown"};
    QTest::newRow("tick 51") << 51 << QStringList{"Image30 hidden", "Image1 shown"};
}

void TestTitleAnimation::logosNeverShowTogether()
{
    QFETCH(int, count);
    QFETCH(QStringList, events);

    // With the timer stopped, only the test's own ticks act while the window is being exposed.
    test::titleTimer(form)->stop();
    // The window is shown so that the logos get Show and Hide events when their visibility
    // changes.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Ticks up to one before the swap happen before the watch exists, so it records only the
    // swapping tick.
    tick(count - 1);
    LogoWatch watch(test::firstLogo(form), test::secondLogo(form));
    tick(1);
    // Each swap hides the outgoing logo before it shows the incoming one, in both directions.
    QCOMPARE(watch.events, events);
    QVERIFY(!watch.bothShown);
}

// The real timers: intervals and the order of events, never durations.
void TestTitleAnimation::realTimers()
{
    // The spies are made before anything happens, so they count every timeout from the start.
    QSignalSpy titleTicks(test::titleTimer(form), &QTimer::timeout);
    QSignalSpy demoTicks(test::demoTimer(form), &QTimer::timeout);
    QVERIFY(test::titleTimer(form)->isActive());
    // The first title tick waits 3000, and the demo timer stays idle until Help is chosen.
    QCOMPARE(test::titleTimer(form)->interval(), 3000);
    QCOMPARE(test::titleCounter(form)->text(), QStringLiteral("0"));
    QVERIFY(!test::demoTimer(form)->isActive());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Opening the menu and then clicking Help starts the demo timer.
    QTest::mouseClick(test::menuButton(form), Qt::LeftButton);
    QTest::mouseClick(test::helpMe(form), Qt::LeftButton);
    QVERIFY(test::demoTimer(form)->isActive());
    QCOMPARE(test::demoTimer(form)->interval(), 500);
    QCOMPARE(test::demoCounter(form)->text(), QStringLiteral("0"));
    QVERIFY(test::demoBanner(form)->isHidden());

    // The demo's first tick comes on its own.
    QVERIFY(demoTicks.wait(20000));
    // The demo counter equals the number of demo timeouts seen so far, and the banner shows from
    // the first one on.
    QCOMPARE(test::demoCounter(form)->text(), QString::number(demoTicks.size()));
    QVERIFY(!test::demoBanner(form)->isHidden());
    QCOMPARE(test::demoTimer(form)->interval(), 500);
    // Until its own first tick the title timer keeps its long first wait.
    if (titleTicks.isEmpty()) {
        // Reached only when no title tick came during the demo wait, so the title timer's first
        // state still holds.
        QCOMPARE(test::titleTimer(form)->interval(), 3000);
        QCOMPARE(test::titleCounter(form)->text(), QStringLiteral("0"));
        QCOMPARE(form->windowTitle(), Caption);
        QVERIFY(titleTicks.wait(30000));
    }
    // After one or more title ticks the interval is the short one, and the counter equals the
    // number of ticks seen.
    QCOMPARE(test::titleTimer(form)->interval(), 150);
    QCOMPARE(test::titleCounter(form)->text(), QString::number(titleTicks.size()));
    // The title is checked only after exactly one tick, because more ticks may have come during
    // the wait.
    if (titleTicks.size() == 1)
        QCOMPARE(form->windowTitle(), QStringLiteral("S"));

    // Later ticks keep coming at the short interval.
    const qsizetype before = titleTicks.size();
    // Another title tick must come at the short interval, and the counter follows it.
    QVERIFY(titleTicks.wait(20000));
    QCOMPARE(test::titleTimer(form)->interval(), 150);
    QCOMPARE(test::titleCounter(form)->text(), QString::number(titleTicks.size()));
    QVERIFY(titleTicks.size() > before);

    // The demo keeps ticking at its own interval beside the title.
    const qsizetype demoBefore = demoTicks.size();
    // The demo timer keeps firing at 500 while the title timer runs.
    QVERIFY(demoTicks.wait(20000));
    QVERIFY(demoTicks.size() > demoBefore);
    QCOMPARE(test::demoTimer(form)->interval(), 500);
    if (demoTicks.size() < 20)
        QCOMPARE(test::demoCounter(form)->text(), QString::number(demoTicks.size()));
}

QTEST_MAIN(TestTitleAnimation)
#include "tst_title_animation.moc"
