/*
 * Tests the "create name" click in the name window and what the result window shows after it. The
 * click fills the command box at once, but the ten preview labels are filled only on the next tick
 * of the name window's preview timer. Most tests drive the handlers directly through test::call,
 * and one lets the real timer fire. Each test gets a fresh WindowOwner from init that holds the
 * name, result and message windows, and cleanup destroys it, so every test starts with no result
 * or message window. The checks cover the command text, the preview captions and colours, the
 * painted pixels, window reuse and re-creation, quitting, and the command box's scroll position.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour_table.h"
#include "controls/system_colours.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/event_loop.h"
#include "support/name_composer.h"
#include "support/pixels.h"
#include "support/rows.h"
#include "support/text_box.h"
#include "support/texts.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace hw;
namespace handler = hw::test::handler;

// A preview label's colour before a tick gives it one: light grey.
constexpr quint32 DefaultLabelText = 0x00E6E6E6;

// Every test runs against the name window opened in init; cleanup tears all windows down again.
class TestCreateName : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void commandBeforeTheTickPreviewAfter_data();
    void commandBeforeTheTickPreviewAfter();
    void firstClickCreatesTheMessageWindowHidden();
    void laterClicksReplaceCommandAndPreviewButNotThePath();
    void everyClickBringsTheResultWindowForwardWithTheKeyboard();
    void closedResultWindowComesBackWithItsInitialContents();
    void resultWindowClosedBetweenClickAndTick();
    void realTimerFillsThePreviewOnceAfterTheClick();
    void eachPartIsPaintedInItsRowsColour_data();
    void eachPartIsPaintedInItsRowsColour();
    void resultWindowOutlivesTheMainWindow();
    void longCommandShowsItsBeginning();

private:
    // Owns every window of a test; resetting it in cleanup closes whatever the test left open.
    std::unique_ptr<WindowOwner> windows;
    // A QPointer rather than a raw pointer, so a test that closes the main window can check that
    // it went null.
    QPointer<NameWindow> main;
};

void TestCreateName::init()
{
    // The callback given to WindowOwner does nothing here.
    windows = std::make_unique<WindowOwner>([] {});
    main = windows->nameWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestCreateName::cleanup()
{
    // Destroying the owner here is what lets the next test assert that no result window exists
    // yet.
    windows.reset();
}

void TestCreateName::commandBeforeTheTickPreviewAfter_data()
{
    QTest::addColumn<QStringList>("colourTexts");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("wholeName");
    QTest::addColumn<QList<quint32>>("previewColours");

    // Colours are in 0x00BBGGRR order: red has its 0xFF in the lowest byte, and yellow sets both
    // red and green.
    const quint32 white = 0x00FFFFFF, red = 0x000000FF, yellow = 0x0000FFFF, designed = DefaultLabelText;
    // The third row has no colour chosen, so its label copies the yellow of the row before; label
    // 1 is red and labels 2 to 10 are yellow. The command gets no colour code before "Jack".
    QTest::newRow("red and yellow, then no colour")
        << QStringList{"01 red", "03 yellow", test::ColourPrompt} << QStringList{"XYZ", "YourNameHere", "Jack"}
        << "seta name \"^1XYZ^3YourNameHereJack\"" << "XYZYourNameHereJack"
        << QList<quint32>{red, yellow, yellow, yellow, yellow, yellow, yellow, yellow, yellow, yellow};
    // With no rows set, the command holds empty quotes, and after the tick all ten labels turn
    // white rather than staying grey.
    QTest::newRow("rows as designed") << QStringList{} << QStringList{} << "seta name \"\"" << ""
                                      << QList<quint32>(10, white);
    // "01 Red" (wrong case), an empty text and "^7" each select no colour. The command therefore
    // carries no "^" codes, and every label keeps its grey from before the tick.
    QTest::newRow("typed colour texts")
        << QStringList{"01 Red", "", "^7"} << QStringList{"a", "b", "c"} << "seta name \"abc\"" << "abc"
        << QList<quint32>{designed, designed, designed, designed, designed, designed, designed, designed, designed,
                          designed};
}

void TestCreateName::commandBeforeTheTickPreviewAfter()
{
    QFETCH(QStringList, colourTexts);
    QFETCH(QStringList, parts);
    QFETCH(QString, command);
    QFETCH(QString, wholeName);
    QFETCH(QList<quint32>, previewColours);

    test::setRows(main, colourTexts, parts);
    QVERIFY(!windows->hasResultWindow());
    QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);

    // After the click: the window shows the command, the timer waits.
    QVERIFY(windows->hasResultWindow());
    ResultWindow* result = windows->resultWindow();
    QVERIFY(result->isVisible());
    QCOMPARE(test::commandBox(result)->text(), command);
    QVERIFY(test::previewTimer(main)->isActive());
    // The timer is armed for 1 ms, so the preview follows almost at once but never inside the
    // click itself.
    QCOMPARE(test::previewTimer(main)->interval(), 1);
    // Before the tick, all ten labels are still empty and grey.
    QCOMPARE(test::previewCaptions(result), QStringList(10, QString()));
    QCOMPARE(test::previewColours(result), QList<quint32>(10, DefaultLabelText));

    // The tick fills the preview and stops the timer.
    test::call(main, handler::PreviewTick);
    QVERIFY(!test::previewTimer(main)->isActive());
    QCOMPARE(test::previewLabel(result, 10)->caption(), wholeName);
    QCOMPARE(test::previewColours(result), previewColours);
    // The tick fills only the preview; the command box is left as the click wrote it.
    QCOMPARE(test::commandBox(result)->text(), command);

    // The rows are only read.
    for (qsizetype k = 0; k < parts.size(); ++k)
        QCOMPARE(test::partBox(main, k + 1)->text(), parts[k]);
    for (qsizetype k = 0; k < colourTexts.size(); ++k)
        QCOMPARE(test::colourList(main, k + 1)->currentText(), colourTexts[k]);
}

void TestCreateName::firstClickCreatesTheMessageWindowHidden()
{
    QVERIFY(!windows->hasMessageWindow());
    test::call(main, handler::CreateName);
    QVERIFY(windows->hasMessageWindow());
    QPointer<MessageWindow> messages = windows->messageWindow();
    QVERIFY(messages->isHidden());
    // The message window is created hidden by the first click, and its first label holds a double
    // quote.
    QCOMPARE(test::control<Label>(messages, "Part1")->caption(), QStringLiteral("\""));

    test::call(main, handler::PreviewTick);
    test::partBox(main, 1)->setText(QStringLiteral("again"));
    test::call(main, handler::CreateName);
    test::call(main, handler::PreviewTick);
    // A second click reuses the same message window instead of making another one.
    QVERIFY(!messages.isNull());
    QCOMPARE(windows->messageWindow(), messages.data());
    QVERIFY(messages->isHidden());
    // Counting the MessageWindows among the top-level widgets proves that exactly one was ever
    // created.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(topLevels.begin(), topLevels.end(),
                           [](QWidget* w) { return qobject_cast<MessageWindow*>(w) != nullptr; }),
             1);
    QCOMPARE(test::commandBox(windows->resultWindow())->text(), QStringLiteral("seta name \"again\""));

    // The quote is read from the message window's label at every click.
    test::control<Label>(messages, "Part1")->setCaption(QStringLiteral("'"));
    test::call(main, handler::CreateName);
    QCOMPARE(test::commandBox(windows->resultWindow())->text(), QStringLiteral("seta name 'again'"));
}

void TestCreateName::laterClicksReplaceCommandAndPreviewButNotThePath()
{
    test::setRows(main, {"01 red", "03 yellow", "13 limegreen"}, {"A", "B", "C"});
    test::call(main, handler::CreateName);
    test::call(main, handler::PreviewTick);
    ResultWindow* result = windows->resultWindow();
    test::commandBox(result)->setText(QStringLiteral("typed by the user"));
    test::pathBox(result)->setText(QStringLiteral("/my/own.cfg"));

    // Row 2 now holds a text that selects no row: its label keeps the colour
    // of the first fill, and row 3 (no colour) copies it.
    test::setRows(main, {"07 white", "03 Yellow", ""}, {"a", "b", "c"});
    test::call(main, handler::CreateName);
    QCOMPARE(windows->resultWindow(), result);
    // Only "07 white" yields a code (^7); "03 Yellow" fails on case, and the empty third row adds
    // none.
    QCOMPARE(test::commandBox(result)->text(), QStringLiteral("seta name \"^7abc\""));
    QCOMPARE(test::pathBox(result)->text(), QStringLiteral("/my/own.cfg"));
    // Until the tick, label 3 still shows "ABC" from the first fill.
    QCOMPARE(test::previewLabel(result, 3)->caption(), QStringLiteral("ABC")); // until the tick
    test::call(main, handler::PreviewTick);
    QCOMPARE(test::previewCaptions(result),
             QStringList({"a", "ab", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc"}));
    // Label 1 is white, label 2 keeps the yellow of the first fill, and label 3 copies label 2.
    QCOMPARE(test::previewColours(result).mid(0, 4),
             QList<quint32>({0x00FFFFFF, 0x0000FFFF, 0x0000FFFF, 0x0000FFFF}));
    QCOMPARE(test::pathBox(result)->text(), QStringLiteral("/my/own.cfg"));
}

// On a desktop the result window may lie under the main window or be left
// inactive; each click asks for it in front and active, its command box with
// the keyboard. (What a real window manager makes of it: e2e/desktop.)
void TestCreateName::everyClickBringsTheResultWindowForwardWithTheKeyboard()
{
    // Two rounds: the first creates the window, and the second checks that a window which already
    // exists is also brought forward.
    for (int click = 1; click <= 2; ++click) {
        main->activateWindow();
        // Activation arrives through the event loop, so it is retried until it happens.
        QTRY_VERIFY(main->isActiveWindow());
        QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);
        ResultWindow* result = windows->resultWindow();
        QVERIFY(result->isVisible());
        QTRY_VERIFY2(result->isActiveWindow(), qPrintable(QStringLiteral("click %1").arg(click)));
        QCOMPARE(QApplication::focusWidget(), test::commandBox(result));
    }
}

void TestCreateName::closedResultWindowComesBackWithItsInitialContents()
{
    test::setRows(main, {"01 red"}, {"XYZ"});
    test::call(main, handler::CreateName);
    test::call(main, handler::PreviewTick);
    QPointer<ResultWindow> first = windows->resultWindow();
    test::pathBox(first)->setText(QStringLiteral("/my/own.cfg"));
    // Closing deletes the window, possibly later on, hence the retry until the QPointer goes null.
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    QVERIFY(!windows->hasResultWindow());

    test::partBox(main, 1)->setText(QStringLiteral("New"));
    test::call(main, handler::CreateName);
    ResultWindow* second = windows->resultWindow();
    QVERIFY(second->isVisible());
    // The new window starts from its initial path; the path typed into the closed window is lost.
    QCOMPARE(test::pathBox(second)->text(), QStringLiteral("C:\\hueweaver.cfg"));
    QCOMPARE(test::commandBox(second)->text(), QStringLiteral("seta name \"^1New\""));
    QCOMPARE(test::previewCaptions(second), QStringList(10, QString()));
    QCOMPARE(test::previewColours(second), QList<quint32>(10, DefaultLabelText));
    test::call(main, handler::PreviewTick);
    QCOMPARE(test::previewLabel(second, 1)->caption(), QStringLiteral("New"));
    // 0x000000FF is red in the 0x00BBGGRR order used above.
    QCOMPARE(test::previewLabel(second, 1)->foreColour().value(), 0x000000FFu);
}

void TestCreateName::resultWindowClosedBetweenClickAndTick()
{
    test::setRows(main, {"01 red"}, {"XYZ"});
    test::call(main, handler::CreateName);
    QPointer<ResultWindow> shown = windows->resultWindow();
    QVERIFY(shown->close());
    QTRY_VERIFY(shown.isNull());

    // The tick creates the window again, hidden, and fills it.
    test::call(main, handler::PreviewTick);
    QVERIFY(!test::previewTimer(main)->isActive());
    QVERIFY(windows->hasResultWindow());
    QPointer<ResultWindow> hidden = windows->resultWindow();
    QVERIFY(!hidden->isVisible());
    QCOMPARE(test::previewLabel(hidden, 1)->caption(), QStringLiteral("XYZ"));
    QCOMPARE(test::previewLabel(hidden, 1)->foreColour().value(), 0x000000FFu);
    // A window made by the tick gets only the preview; its command box stays empty.
    QVERIFY(test::commandBox(hidden)->text().isEmpty());

    // The next click shows that very window; its preview stays until the tick.
    test::partBox(main, 1)->setText(QStringLiteral("Next"));
    test::call(main, handler::CreateName);
    // The next click finds that hidden window in the owner and shows it rather than creating a new
    // one.
    QCOMPARE(windows->resultWindow(), hidden.data());
    QVERIFY(hidden->isVisible());
    QCOMPARE(test::commandBox(hidden)->text(), QStringLiteral("seta name \"^1Next\""));
    QCOMPARE(test::previewLabel(hidden, 1)->caption(), QStringLiteral("XYZ"));
    test::call(main, handler::PreviewTick);
    QCOMPARE(test::previewLabel(hidden, 1)->caption(), QStringLiteral("Next"));
}

void TestCreateName::realTimerFillsThePreviewOnceAfterTheClick()
{
    test::setRows(main, {"01 red", "03 yellow"}, {"XYZ", "Jack"});
    // Counts the real timeouts; the lambda below records what the window held at each one.
    QSignalSpy ticks(test::previewTimer(main), &QTimer::timeout);

    // What the window holds at the tick, seen right after the handler ran.
    QString commandAtTick;
    QString previewAtTick;
    connect(test::previewTimer(main), &QTimer::timeout, this, [&] {
        commandAtTick = test::commandBox(windows->resultWindow())->text();
        previewAtTick = test::previewLabel(windows->resultWindow(), 10)->caption();
    });

    QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);
    // mouseClick returns without running the event loop, so a 1 ms timer cannot have fired yet.
    QCOMPARE(ticks.count(), 0); // the tick comes after the click has returned
    QVERIFY(test::previewLabel(windows->resultWindow(), 10)->caption().isEmpty());

    // QTRY_COMPARE spins the event loop until the single tick arrives.
    QTRY_COMPARE(ticks.count(), 1);
    QCOMPARE(commandAtTick, QStringLiteral("seta name \"^1XYZ^3Jack\""));
    QCOMPARE(previewAtTick, QStringLiteral("XYZJack"));
    // One tick per click: with what the tick posted done, the timer has
    // stopped, so no second tick can come.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!test::previewTimer(main)->isActive());
    QCOMPARE(ticks.count(), 1);
}

void TestCreateName::eachPartIsPaintedInItsRowsColour_data()
{
    QTest::addColumn<QStringList>("colourTexts");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<QColor>>("partColours"); // one for each part, in row order

    // With these rows, the expected colours are plain RGB values that get compared with grabbed
    // pixels.
    const QColor red(255, 0, 0), yellow(255, 255, 0), white(255, 255, 255), lime(0, 255, 0);
    const QColor desktop(58, 110, 165), labelText(230, 230, 230); // the desktop's and a label's defaults
    // "Jack" has no colour chosen, so it is painted in the yellow of the row before.
    QTest::newRow("red, yellow, yellow by fallback")
        << QStringList{"01 red", "03 yellow", test::ColourPrompt} << QStringList{"XYZ", "YourNameHere", "Jack"}
        << QList<QColor>{red, yellow, yellow};
    // The first row has nothing before it to copy, so its part falls back to white.
    QTest::newRow("white by fallback, then yellow")
        << QStringList{test::ColourPrompt, "03 yellow", test::ColourPrompt}
        << QStringList{"XYZ", "YourNameHere", "Jack"} << QList<QColor>{white, yellow, yellow};
    // The "10" row paints in the desktop colour (58, 110, 165), and the empty second row passes
    // that same colour down to "CD".
    QTest::newRow("desktop colour, passed down")
        << QStringList{"10 dodgerblue", "", "13 limegreen"} << QStringList{"AB", "CD", "EF"}
        << QList<QColor>{desktop, desktop, lime};
    // The empty part is skipped by the loop below, so only two colours are listed; lime, chosen on
    // the empty row, lands on "CD".
    QTest::newRow("colour with empty part colours the next part")
        << QStringList{"01 red", "13 limegreen", test::ColourPrompt} << QStringList{"AB", "", "CD"}
        << QList<QColor>{red, lime};
    // "01 Red" matches no row, so "MM" keeps the label's grey text colour.
    QTest::newRow("other text keeps the default colour")
        << QStringList{"01 Red", "01 red"} << QStringList{"MM", "WW"}
        << QList<QColor>{labelText, red};
}

void TestCreateName::eachPartIsPaintedInItsRowsColour()
{
    QFETCH(QStringList, colourTexts);
    QFETCH(QStringList, parts);
    QFETCH(QList<QColor>, partColours);

    test::setRows(main, colourTexts, parts);
    test::call(main, handler::CreateName);
    test::call(main, handler::PreviewTick);
    ResultWindow* result = windows->resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));

    // The image covers label 1's rectangle; the part columns are measured from its left edge with
    // label 1's font.
    const QRect place = test::previewLabel(result, 1)->geometry();
    const QImage image = result->grab(place).toImage();
    const QFontMetricsF metrics(test::previewLabel(result, 1)->font());
    // Label 10 holds the whole name, and the final compare checks that the parts joined in order
    // make it.
    const QString name = test::previewLabel(result, 10)->caption();

    QString before;
    qsizetype colourIndex = 0;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        const QColor expected = partColours[colourIndex++];
        // The columns of this part's letters, a pixel in from each side.
        const int from = int(std::ceil(metrics.horizontalAdvance(before))) + 1;
        before += part;
        // For example, if "XYZ" is 25.4 pixels wide, it is checked over columns 1 to 23, since the
        // loop stops before `to` = 24.
        const int to = int(std::floor(metrics.horizontalAdvance(before))) - 1;
        QVERIFY(to > from);

        // Every pixel there is the background or that colour: nothing of the
        // labels below, in their colours, shows around the letters.
        int own = 0;
        QStringList strangers;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == expected)
                    ++own;
                else if (pixel != test::BackgroundColour)
                    strangers << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(pixel.name());
            }
        // At least ten pixels of the part's colour per letter shows that the letters were really
        // drawn, not just background.
        QVERIFY2(own >= 10 * part.size(), qPrintable(QStringLiteral("%1: %2 pixels").arg(part).arg(own)));
        QVERIFY2(strangers.isEmpty(), qPrintable(part + QStringLiteral(": ") + strangers.join(QLatin1Char(' '))));
    }
    QCOMPARE(before, name);
}

void TestCreateName::resultWindowOutlivesTheMainWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::setRows(main, {"01 red"}, {"XYZ"});
    QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);
    QPointer<ResultWindow> result = windows->resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QPointer<MessageWindow> messages = windows->messageWindow();

    // Closing the main window leaves the result window running; the hidden
    // message window does not count.
    QVERIFY(!test::asksToQuit([this] { main->close(); }));
    QVERIFY(main.isNull());
    QVERIFY(result && result->isVisible());
    QVERIFY(messages && messages->isHidden());

    // "copy into file:" still works.
    const QString path = dir.filePath(QStringLiteral("after.cfg"));
    test::pathBox(result)->setText(path);
    QTest::mouseClick(test::copyIntoFileButton(result), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The command is written as one line ending in CR LF.
    QCOMPARE(file.readLine(), QByteArray("seta name \"^1XYZ\"\r\n"));

    // Closing the last visible window ends the program.
    QVERIFY(test::asksToQuit([&] { result->close(); }));
}

void TestCreateName::longCommandShowsItsBeginning()
{
    QStringList colourTexts, parts;
    for (int k = 1; k <= 10; ++k) {
        // Row k takes the k-th colour label, so every row carries a code and the command starts
        // "^1MM^2MM".
        colourTexts << colourLabels()[k - 1];
        parts << QStringLiteral("MM");
    }
    test::setRows(main, colourTexts, parts);
    QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);
    TextBox* box = test::commandBox(windows->resultWindow());
    QVERIFY(QTest::qWaitForWindowExposed(windows->resultWindow()));
    QVERIFY(box->text().startsWith(QLatin1String("seta name \"^1MM^2MM")));
    // The text is wider than the box, so only part of it can show.
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->text()) > box->width());
    // After the click the cursor is at 0, which keeps the start of the command in view.
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(test::showsBeginning(box));

    // Typing by the user works as ever: the text goes in at the cursor,
    // which stays behind it, and the box follows it to the end.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QVERIFY(box->text().endsWith(QLatin1String("\"xyz")));
    QCOMPARE(box->cursorPosition(), int(box->text().size()));
    QVERIFY(!test::showsBeginning(box));

    // The next "create name" shows the beginning again.
    QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);
    // A new command puts the cursor back at 0, whatever the user had scrolled to.
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(test::showsBeginning(box));
}

QTEST_MAIN(TestCreateName)
#include "tst_create_name.moc"
