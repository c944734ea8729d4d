/*
 * Checks two parts of start-up: a StartGuard that holds back Qt's log messages until it is
 * released or destroyed and then hands them on in their first order, and startFailureLine, which
 * turns the display, the platform asked for and Qt's messages into the one line printed when no
 * window can be opened. init installs collect before any guard exists, so whatever a guard passes
 * on lands in the shared list seen, and cleanup puts the earlier handler back. Each test compares
 * seen in the exact "type category text" form that collect writes.
 */
#include "app/application.h"

#include <QLoggingCategory>
#include <QTest>

using namespace hw;

namespace {

// A category of its own, so the tests can show that held messages keep their category name and do
// not all come out as default.
Q_LOGGING_CATEGORY(platformCategory, "hueweaver.test.platform")

QStringList seen;

// The handler for each test: it records instead of printing, so whatever reaches Qt's output can
// be read back as strings.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The type goes in as its number, which is why the expected strings build it with
    // int(QtWarningMsg); a plain qWarning carries the category "default", so it gives "<warning
    // number> default first".
    seen << QStringLiteral("%1 %2 %3").arg(int(type)).arg(QString::fromLatin1(context.category), text);
}

} // namespace

// What Qt says while the program starts is held back and then passed on
// unchanged; only a fatal message (no window can be opened) ends the
// program, with one line that says why, which the e2e script no_display.sh
// checks on the real program.
class TestStartGuard : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        seen.clear();
        // The returned handler is kept so that cleanup can restore it; without that, later tests
        // and the framework's own output would keep going into seen.
        previous = qInstallMessageHandler(collect);
    }
    void cleanup() { qInstallMessageHandler(previous); }

    void heldMessagesPassOnInOrder();
    void endOfTheGuardReleases();
    void failureLineSaysWhatWasTriedAndWhy_data();
    void failureLineSaysWhatWasTriedAndWhy();

private:
    QtMessageHandler previous = nullptr;
};

void TestStartGuard::heldMessagesPassOnInOrder()
{
    StartGuard guard;
    qWarning("first");
    qCWarning(platformCategory, "second");
    qCDebug(platformCategory, "third");
    // Nothing has reached the handler yet: plain warnings, category warnings and a category debug
    // message are all held alike.
    QVERIFY(seen.isEmpty());

    // Released in arrival order, each with its own type and category; the debug line is among
    // them, so release passes on more than warnings.
    guard.release();
    const QStringList expected = {
        QStringLiteral("%1 default first").arg(int(QtWarningMsg)),
        QStringLiteral("%1 hueweaver.test.platform second").arg(int(QtWarningMsg)),
        QStringLiteral("%1 hueweaver.test.platform third").arg(int(QtDebugMsg)),
    };
    QCOMPARE(seen, expected);

    // Released: messages go straight through again, and a second release
    // repeats nothing.
    qWarning("after");
    guard.release();
    // Three released lines plus the direct one, so the second release neither replays the held
    // messages nor adds anything.
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.last(), QStringLiteral("%1 default after").arg(int(QtWarningMsg)));
}

void TestStartGuard::endOfTheGuardReleases()
{
    {
        StartGuard guard;
        qWarning("held");
        QVERIFY(seen.isEmpty());
    }
    // Leaving the scope destroys the guard, and that passes on what it held just as release()
    // does.
    QCOMPARE(seen, QStringList{QStringLiteral("%1 default held").arg(int(QtWarningMsg))});
    qWarning("direct");
    // After that, messages reach the handler at once.
    QCOMPARE(seen.size(), 2);
}

// Each row gives the display name, the platform asked for (empty when none), Qt's messages in
// order, and the one line expected for them.
void TestStartGuard::failureLineSaysWhatWasTriedAndWhy_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QList<QtMessage>>("said");
    QTest::addColumn<QString>("line");

    // What Qt says, as it says it, when it cannot start.
    const QtMessage closing{QStringLiteral("default"),
                            QStringLiteral("This application failed to start because no Qt platform plugin could be "
                                           "initialized. Reinstalling the application may fix this problem.\n\n"
                                           "Available platform plugins are: minimal, offscreen, xcb.\n")};
    const auto notLoaded = [](const char* plugin) {
        return QtMessage{QStringLiteral("qt.qpa.plugin"),
                         QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.")
                             .arg(QLatin1String(plugin))};
    };
    const auto notFound = [](const char* plugin) {
        return QtMessage{QStringLiteral("qt.qpa.plugin"),
                         QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(QLatin1String(plugin))};
    };
    const auto noConnection = [](const char* display) {
        return QtMessage{QStringLiteral("qt.qpa.xcb"),
                         QStringLiteral("could not connect to display %1").arg(QLatin1String(display))};
    };
    // An unrelated warning mixed into some rows; it never shows in an expected line, so it must
    // not be taken for the cause.
    const QtMessage noise{QStringLiteral("default"),
                          QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'")};

    // Expected for every row with no display named, whichever platforms were tried.
    const QString noSession = QStringLiteral(
        "hueweaver: cannot open a window: it needs a graphical (X11) session; run it from the desktop, or set DISPLAY "
        "to a running X server (for example DISPLAY=:0)");
    QTest::newRow("no display named") << "" << "" << QList<QtMessage>{noConnection(""), notLoaded("xcb"), closing}
                                      << noSession;
    QTest::newRow("xcb asked for, no display named")
        << "" << "xcb" << QList<QtMessage>{noConnection(""), notLoaded("xcb"), closing} << noSession;
    QTest::newRow("wayland, then xcb, no display named")
        << "" << "wayland;xcb"
        << QList<QtMessage>{notFound("wayland"), noConnection(""), notLoaded("xcb"), closing} << noSession;
    // With a display named, the line names it and blames the server there instead of asking for a
    // graphical session.
    QTest::newRow("a display nobody answers at, or that refuses")
        << ":77" << "" << QList<QtMessage>{noise, noConnection(":77"), notLoaded("xcb"), closing}
        << "hueweaver: cannot open a window on display :77: the X server there could not be reached, or it refused "
           "this user";
    // An unknown platform is named together with the QT_QPA_PLATFORM setting that asked for it;
    // Qt's closing message is not quoted.
    QTest::newRow("a platform Qt has not got")
        << ":0" << "bogus" << QList<QtMessage>{notFound("bogus"), closing}
        << "hueweaver: cannot open a window: Qt has no platform plugin \"bogus\" (asked for with "
           "QT_QPA_PLATFORM=bogus)";
    // Here a qt.qpa.plugin message other than the "could not load" one is quoted in parentheses as
    // Qt's reason.
    QTest::newRow("the xcb plugin, a library missing, Qt's reason")
        << ":0" << ""
        << QList<QtMessage>{noise,
                            {QStringLiteral("qt.qpa.plugin"),
                             QStringLiteral("From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb "
                                            "platform plugin.")},
                            notLoaded("xcb"), closing}
        << "hueweaver: cannot open a window: Qt's platform plugin \"xcb\" could not be loaded; a library it needs may "
           "be missing (Qt: From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.)";
    // Without such a message the same line ends with no parenthesis.
    QTest::newRow("the xcb plugin, a library missing, no reason")
        << ":0" << "" << QList<QtMessage>{noise, notLoaded("xcb"), closing}
        << "hueweaver: cannot open a window: Qt's platform plugin \"xcb\" could not be loaded; a library it needs may "
           "be missing";
    // A single default-category message with no closing message, yet it is quoted as the reason,
    // and the platform asked for is named.
    QTest::newRow("a platform that fails in its own words")
        << ":0" << "eglfs" << QList<QtMessage>{{QStringLiteral("default"), QStringLiteral("Could not find DRM device!")}}
        << "hueweaver: cannot open a window: Qt could not start its platform (asked for with QT_QPA_PLATFORM=eglfs) "
           "(Qt: Could not find DRM device!)";
}

void TestStartGuard::failureLineSaysWhatWasTriedAndWhy()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QList<QtMessage>, said);
    QFETCH(QString, line);
    // Called directly with the row's inputs, so no platform has to fail for real.
    QCOMPARE(startFailureLine(display, platform, said), line);
}

QTEST_MAIN(TestStartGuard)
#include "tst_start_guard.moc"
