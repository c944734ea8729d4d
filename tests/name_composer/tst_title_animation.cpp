#include "app/application.h"
#include "app/windows.h"
#include "name_composer/form1.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hw;

namespace {

const QString Banner = QStringLiteral("SiLk PeNgUiNs Rulez");
const QString Caption = QStringLiteral("Zyr 2 - Hueweaver Editor");

// Notes every showing and hiding of the two logos, and whether both stood
// shown at any of those moments.
class LogoWatch : public QObject {
public:
    LogoWatch(QWidget* first, QWidget* second)
        : m_first(first)
        , m_second(second)
    {
        first->installEventFilter(this);
        second->installEventFilter(this);
    }

    QStringList events;
    bool bothShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            events << watched->objectName() + (event->type() == QEvent::Show ? " shown" : " hidden");
            if (!m_first->isHidden() && !m_second->isHidden())
                bothShown = true;
        }
        return false;
    }

private:
    QWidget* m_first;
    QWidget* m_second;
};

} // namespace

class TestTitleAnimation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void ticks_data();
    void ticks();
    void onlyScriptedTicksChangeTitleAndLogos();
    void logosNeverShowTogether_data();
    void logosNeverShowTogether();
    void realTimers();

private:
    void tick(int count);

    std::unique_ptr<Windows> windows;
    QPointer<Form1> form;
};

void TestTitleAnimation::init()
{
    windows = std::make_unique<Windows>([] {});
    form = windows->form1();
}

void TestTitleAnimation::cleanup()
{
    windows.reset();
}

void TestTitleAnimation::tick(int count)
{
    for (int i = 0; i < count; ++i)
        form->Timer3_Timer();
}

void TestTitleAnimation::ticks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("firstLogo");
    QTest::addColumn<QString>("counter");

    const char* typed[] = {"S",          "Si",          "SiL",          "SiLk",
                           "SiLk P",     "SiLk Pe",     "SiLk PeN",     "SiLk PeNg",
                           "SiLk PeNgU", "SiLk PeNgUi", "SiLk PeNgUiN", "SiLk PeNgUiNs",
                           "SiLk PeNgUiNs R", "SiLk PeNgUiNs Ru", "SiLk PeNgUiNs Rul", "SiLk PeNgUiNs Rule"};
    for (int t = 1; t <= 16; ++t)
        QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(t)))
            << t << QString::fromLatin1(typed[t - 1]) << true << QString::number(t);

    QTest::newRow("tick 17") << 17 << Banner << false << "17";
    QTest::newRow("tick 18") << 18 << Banner << false << "18";
    QTest::newRow("tick 50") << 50 << Banner << false << "50";
    QTest::newRow("tick 51") << 51 << Caption << true << "51";
    QTest::newRow("tick 101") << 101 << Caption << true << "101";
    QTest::newRow("tick 102") << 102 << Caption << true << "0";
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
    QCOMPARE(!form->Image1->isHidden(), firstLogo);
    QCOMPARE(!form->Image30->isHidden(), !firstLogo);
    QCOMPARE(form->Time->text(), counter);
    QCOMPARE(form->Timer3->interval(), 150);
    QVERIFY(form->Timer3->isActive());
}

void TestTitleAnimation::onlyScriptedTicksChangeTitleAndLogos()
{
    QSignalSpy titleChanges(form.data(), &QWidget::windowTitleChanged);
    for (int t = 1; t <= 204; ++t) {
        const int inCycle = (t - 1) % 102 + 1;
        const QString title = form->windowTitle();
        const bool first = form->Image1->isHidden();
        const bool second = form->Image30->isHidden();
        titleChanges.clear();
        tick(1);
        const bool scripted = inCycle <= 17 || inCycle == 51;
        const QString what = QStringLiteral("tick %1").arg(t);
        QVERIFY2((form->windowTitle() != title) == scripted, qPrintable(what));
        QVERIFY2(titleChanges.size() == (scripted ? 1 : 0), qPrintable(what));
        const bool logosSwap = inCycle == 17 || inCycle == 51;
        QVERIFY2((form->Image1->isHidden() != first) == logosSwap, qPrintable(what));
        QVERIFY2((form->Image30->isHidden() != second) == logosSwap, qPrintable(what));
        QCOMPARE(form->Time->text(), QString::number(inCycle == 102 ? 0 : inCycle));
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

    form->Timer3->stop();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    tick(count - 1);
    LogoWatch watch(form->Image1, form->Image30);
    tick(1);
    QCOMPARE(watch.events, events);
    QVERIFY(!watch.bothShown);
}

// The real timers: intervals and the order of events, never durations.
void TestTitleAnimation::realTimers()
{
    QSignalSpy titleTicks(form->Timer3, &QTimer::timeout);
    QSignalSpy demoTicks(form->help1, &QTimer::timeout);
    QVERIFY(form->Timer3->isActive());
    QCOMPARE(form->Timer3->interval(), 3000);
    QCOMPARE(form->Time->text(), QStringLiteral("0"));
    QVERIFY(!form->help1->isActive());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    QTest::mouseClick(form->shape1, Qt::LeftButton);
    QVERIFY(form->help1->isActive());
    QCOMPARE(form->help1->interval(), 500);
    QCOMPARE(form->help2->text(), QStringLiteral("0"));
    QVERIFY(form->help3->isHidden());

    // The demo's first tick comes on its own.
    QVERIFY(demoTicks.wait(20000));
    QCOMPARE(form->help2->text(), QString::number(demoTicks.size()));
    QVERIFY(!form->help3->isHidden());
    QCOMPARE(form->help1->interval(), 500);
    // Until its own first tick the title timer keeps its long first wait.
    if (titleTicks.isEmpty()) {
        QCOMPARE(form->Timer3->interval(), 3000);
        QCOMPARE(form->Time->text(), QStringLiteral("0"));
        QCOMPARE(form->windowTitle(), Caption);
        QVERIFY(titleTicks.wait(30000));
    }
    QCOMPARE(form->Timer3->interval(), 150);
    QCOMPARE(form->Time->text(), QString::number(titleTicks.size()));
    if (titleTicks.size() == 1)
        QCOMPARE(form->windowTitle(), QStringLiteral("S"));

    // Later ticks keep coming at the short interval.
    const qsizetype before = titleTicks.size();
    QVERIFY(titleTicks.wait(20000));
    QCOMPARE(form->Timer3->interval(), 150);
    QCOMPARE(form->Time->text(), QString::number(titleTicks.size()));
    QVERIFY(titleTicks.size() > before);

    // The demo keeps ticking at its own interval beside the title.
    const qsizetype demoBefore = demoTicks.size();
    QVERIFY(demoTicks.wait(20000));
    QVERIFY(demoTicks.size() > demoBefore);
    QCOMPARE(form->help1->interval(), 500);
    if (demoTicks.size() < 20)
        QCOMPARE(form->help2->text(), QString::number(demoTicks.size()));
}

QTEST_MAIN(TestTitleAnimation)
#include "tst_title_animation.moc"
