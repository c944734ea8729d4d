#include "app/application.h"

#include <QLoggingCategory>
#include <QTest>

using namespace hw;

namespace {

Q_LOGGING_CATEGORY(platformCategory, "hueweaver.test.platform")

QStringList seen;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    seen << QStringLiteral("%1 %2 %3").arg(int(type)).arg(QString::fromLatin1(context.category), text);
}

} // namespace

// What Qt says while the program starts is held back and then passed on
// unchanged; only a fatal message (no display) ends the program, which the
// e2e script no_display.sh checks on the real program.
class TestStartGuard : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        seen.clear();
        previous = qInstallMessageHandler(collect);
    }
    void cleanup() { qInstallMessageHandler(previous); }

    void heldMessagesPassOnInOrder();
    void endOfTheGuardReleases();

private:
    QtMessageHandler previous = nullptr;
};

void TestStartGuard::heldMessagesPassOnInOrder()
{
    StartGuard guard;
    qWarning("first");
    qCWarning(platformCategory, "second");
    qCDebug(platformCategory, "third");
    QVERIFY(seen.isEmpty());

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
    QCOMPARE(seen, QStringList{QStringLiteral("%1 default held").arg(int(QtWarningMsg))});
    qWarning("direct");
    QCOMPARE(seen.size(), 2);
}

QTEST_MAIN(TestStartGuard)
#include "tst_start_guard.moc"
