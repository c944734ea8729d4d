/*
 * Checks the name window through the shared window fixture: its layout, its fixed and centred
 * geometry, its colour lists, the stacking order of its children, its timers, tab order and focus,
 * typing and picking in the editable colour lists, the outlined legend numbers, plain-text
 * captions, and how the process ends. QtTest runs init before each test function and cleanup after
 * it, so every test gets a new window and no state passes between tests. Most checks find children
 * by object name, and several compare pixels taken from a grab of the shown form.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour_table.h"
#include "controls/system_colours.h"
#include "name_composer/name_window.h"
#include "support/centring.h"
#include "support/colour_lists.h"
#include "support/controls.h"
#include "support/event_loop.h"
#include "support/focus.h"
#include "support/layout_snapshot.h"
#include "support/pixels.h"
#include "support/texts.h"
#include "support/verify.h"
#include "support/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace hw;

class TestNameWindow : public QObject, test::WindowFixture<NameWindow> {
    Q_OBJECT
private slots:
    // Runs once, before the first test, so the application exists before any window is built.
    void initTestCase() { setupApplication(); }
    // The window is built here but not shown; windowIsFixedAndOpensCentred relies on that.
    void init() { open(&WindowOwner::nameWindow); }
    void cleanup() { closeAll(); }

    void layoutAtStart();
    void windowIsFixedAndOpensCentred();
    void colourListsOfferTheColourTable();
    void stacking();
    void timersAtStart();
    void tabOrderAndInitialFocus();
    void typingAtTheStartReplacesThePrompt();
    void legendNumbersStandOutFromTheirSwatches();
    void colourListKeepsTypedTextExactly_data();
    void colourListKeepsTypedTextExactly();
    void colourListPickingPutsEntryText();
    void partBoxesHaveNoLengthLimit();
    void labelsArePlainText();
    void byeEndsTheProcess();
    void closingTheOnlyWindowEndsTheProcess();
};

void TestNameWindow::layoutAtStart()
{
    HW_VERIFY_NONE(test::layout::differences(form));
}

void TestNameWindow::windowIsFixedAndOpensCentred()
{
    HW_VERIFY_NONE(test::fixedWindowProblems(form));
    QCOMPARE(form->windowType(), Qt::Window);
    QVERIFY(!form->isVisible()); // created and filled before any show

    form->show();
    // Waiting for exposure lets the frame geometry include the decorations, so the centring check
    // measures the real outer rectangle.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QRect screen = form->screen()->availableGeometry();
    // An empty result means centred; otherwise the text describes the offset and becomes the
    // failure message.
    const QString off = test::offCentre(form->frameGeometry(), screen);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void TestNameWindow::colourListsOfferTheColourTable()
{
    HW_VERIFY_NONE(test::colourListProblems(form));
}

void TestNameWindow::stacking()
{
    // Later siblings are painted above earlier ones: list from the bottom up.
    const QObjectList& children = form->children();
    // Position in the form's direct children; a name not among them gives -1, which places it
    // below every other entry.
    auto index = [&](const char* name) { return children.indexOf(child(name)); };
    const char* bottomUp[] = {"Image2", "Image1", "Label11", "Label1", "Label20", "Label10", "Image3",
                              "Label21", "Image28", "Label46", "Line2", "Line5", "Label47", "Label48",
                              "shape2", "Line3", "Line1", "Line4", "shape3", "shape1", "Image29",
                              "shape4", "Image30", "help3", "Combo1", "Text10", "Command1", "Command3"};
    // Only neighbours are compared, but strict order between each pair proves the whole chain: 28
    // names give 27 comparisons. The loop below pairs Label21 to Label46 with Image3 to Image28,
    // so for n = 1 Label21 must sit exactly one place above Image3.
    for (std::size_t i = 1; i < std::size(bottomUp); ++i)
        QVERIFY2(index(bottomUp[i - 1]) < index(bottomUp[i]),
                 qPrintable(QStringLiteral("%1 below %2").arg(bottomUp[i - 1], bottomUp[i])));
    // Each legend number lies directly above its own swatch.
    for (int n = 1; n <= 26; ++n)
        QCOMPARE(index(qPrintable(QStringLiteral("Label%1").arg(20 + n))),
                 index(qPrintable(QStringLiteral("Image%1").arg(2 + n))) + 1);
}

void TestNameWindow::timersAtStart()
{
    // Timer3 is the only timer expected to run at start, every 3000 ms; the others exist with
    // their intervals set but are stopped.
    struct TimerSpec { const char* name; int interval; bool active; };
    const TimerSpec timers[] = {{"Timer1", 1, false}, {"Timer2", 1, false}, {"Timer3", 3000, true}, {"help1", 500, false}};
    for (const TimerSpec& spec : timers) {
        auto* timer = child<QTimer>(spec.name);
        QCOMPARE(timer->interval(), spec.interval);
        QCOMPARE(timer->isActive(), spec.active);
    }
}

void TestNameWindow::tabOrderAndInitialFocus()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Focus lands on Combo1 once the window is active, so the tab walk below starts from there.
    QCOMPARE(QApplication::focusWidget(), child("Combo1"));

    QStringList expected;
    // The first Tab goes to Combo2. After Combo2 to Combo10, Text1 to Text10 and the three
    // buttons, focus wraps back to Combo1: 9 + 10 + 3 + 1 = 23 steps, exactly one loop.
    for (int k = 2; k <= 10; ++k)
        expected << QStringLiteral("Combo%1").arg(k);
    for (int k = 1; k <= 10; ++k)
        expected << QStringLiteral("Text%1").arg(k);
    expected << "Command1" << "Command2" << "Command3" << "Combo1";
    QCOMPARE(test::tabWalk(int(expected.size())), expected);
}

void TestNameWindow::typingAtTheStartReplacesThePrompt()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = child<ComboBox>("Combo1");
    // The prompt starts out selected, so the first key typed replaces it instead of being added to
    // it.
    QCOMPARE(combo->lineEdit()->selectedText(), test::ColourPrompt);
    // The keys go to whatever widget holds focus, so this also checks that focus is in Combo1's
    // edit field.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(combo->currentText(), QStringLiteral("abc"));
    // Typing changes only the edit text; no item is added to the 26 entries.
    QCOMPARE(combo->count(), 26);
    for (int k = 2; k <= 10; ++k)
        QCOMPARE(child<ComboBox>(qPrintable(QStringLiteral("Combo%1").arg(k)))->currentText(),
                 test::ColourPrompt);
}

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminance(QColor c)
{
    // Turns one 0 to 255 channel into linear light: 0 gives 0 and 255 gives 1.0, with the small
    // linear segment below 0.03928.
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter colour goes on top, so the ratio is at least 1 for identical colours and at
    // most 21 for black against white: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TestNameWindow::legendNumbersStandOutFromTheirSwatches()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A single grab of the whole form; each swatch's geometry is in form coordinates, so it
    // indexes this image directly.
    const QImage shot = form->grab().toImage();
    QStringList faint;
    for (int n = 1; n <= 26; ++n) {
        auto* number = child<Label>(qPrintable(QStringLiteral("Label%1").arg(20 + n)));
        auto* swatch = child<ImageBox>(qPrintable(QStringLiteral("Image%1").arg(2 + n)));
        QVERIFY(number->isOutlined());
        // The swatch's top-left pixel serves as its colour, since the digits and their rim lie
        // inside it.
        const QColor swatchColour = swatch->grab().toImage().pixelColor(0, 0);
        const QColor digits = resolve(number->foreColour());
        int standingOut = 0;
        int nearestToDigits = 255;
        const QRect area = swatch->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // A pixel counts as standing out at a contrast of 3 or more against the swatch;
                // fewer than 5 such pixels marks the number as faint.
                if (contrast(pixel, swatchColour) >= 3.0)
                    ++standingOut;
                // Distance is the largest per-channel difference, so 40 allows edge smoothing but
                // not a digit painted in the rim colour.
                const int distance = std::max({std::abs(pixel.red() - digits.red()),
                                               std::abs(pixel.green() - digits.green()),
                                               std::abs(pixel.blue() - digits.blue())});
                nearestToDigits = std::min(nearestToDigits, distance);
            }
        }
        if (standingOut < 5)
            faint << QStringLiteral("%1 (%2 pixels)").arg(n).arg(standingOut);
        // The digits keep their own colour, softened at most by the smoothing
        // of their edges; the rim lies round them, not over them.
        QVERIFY2(nearestToDigits <= 40, qPrintable(QStringLiteral("number %1 lost its colour").arg(n)));
    }
    // Faint numbers are gathered over all 26 and reported together, instead of stopping at the
    // first.
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("faint numbers: ") + faint.join(QStringLiteral(", "))));

    // No other label has the rim.
    QStringList numbers;
    for (int n = 1; n <= 26; ++n)
        numbers << QStringLiteral("Label%1").arg(20 + n);
    // The rim must appear exactly on Label21 to Label46: an outlined label outside that set fails,
    // and so does a number without one.
    for (Label* label : form->findChildren<Label*>())
        QVERIFY2(label->isOutlined() == numbers.contains(label->objectName()), qPrintable(label->objectName()));
}

void TestNameWindow::colourListKeepsTypedTextExactly_data()
{
    // Each row is typed text that resembles an entry in part or in case, or matches none; none may
    // be completed, recased or replaced by an item.
    QTest::addColumn<QString>("typed");
    QTest::newRow("upper case prefix") << "01 RE";
    QTest::newRow("lower case prefix") << "01 re";
    QTest::newRow("other case label") << "01 Red";
    QTest::newRow("free text") << "my colour";
}

void TestNameWindow::colourListKeepsTypedTextExactly()
{
    QFETCH(QString, typed);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = child<ComboBox>("Combo3");
    combo->setFocus();
    // Selecting everything first makes the typed text replace the prompt.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    QCOMPARE(combo->currentText(), typed);
    // Pressing Return must keep the text as typed and must not add it as a new item; the last item
    // stays in place.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), 26);
    QCOMPARE(combo->itemText(25), QStringLiteral("26 darkgray"));
}

void TestNameWindow::colourListPickingPutsEntryText()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = child<ComboBox>("Combo2");
    // Opens the popup, waits until it is on screen, scrolls the row into view and clicks its
    // centre, then waits for the popup to close.
    auto pick = [&](int index) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex item = view->model()->index(index, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QTRY_VERIFY(!view->isVisible());
    };
    // Row 4 counted from zero is the entry labelled "05".
    pick(4);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));
    // Deleting a letter leaves a text that selects nothing; picking the same
    // entry again puts the whole label back.
    combo->setFocus();
    // Moves the cursor to the end without selecting, so Backspace removes only the last character.
    combo->lineEdit()->end(false);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cya"));
    QVERIFY(!selectRow(combo->currentText()));
    // Row 4 was picked before, so this passes only if picking it again still rewrites the edit
    // text.
    pick(4);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));
    QCOMPARE(combo->count(), 26);
}

void TestNameWindow::partBoxesHaveNoLengthLimit()
{
    auto* text = child<TextBox>("Text1");
    // Longer than QLineEdit's default limit of 32767 characters, so any default cap would cut the
    // text and change its size.
    const QString longText(100000, QLatin1Char('x'));
    text->setText(longText);
    QCOMPARE(text->text().size(), longText.size());
    auto* combo = child<ComboBox>("Combo1");
    combo->setEditText(longText);
    QCOMPARE(combo->currentText().size(), longText.size());
}

void TestNameWindow::labelsArePlainText()
{
    // A caption is painted as the characters it holds, markup and ampersands
    // included: the same caption with and without markup-like text draws a
    // different number of ink pixels only if markup were interpreted.
    auto* label = child<Label>("Label47");
    // The caption is stored exactly as given, with no entity or tag handling.
    label->setCaption(QStringLiteral("<b>&amp;</b>"));
    QCOMPARE(label->caption(), QStringLiteral("<b>&amp;</b>"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Sets the caption and returns the rightmost column in the label's area whose pixels differ
    // from the background.
    auto inkWidth = [&](const QString& caption) {
        label->setCaption(caption);
        return test::rightmostColumn(form->grab(label->geometry()).toImage(),
                                     [](const QColor& pixel) { return pixel != test::BackgroundColour; });
    };
    const int plain = inkWidth(QStringLiteral("<b>x</b>"));
    const int bare = inkWidth(QStringLiteral("x"));
    // Drawn literally, the markup characters make "<b>x</b>" at least 20 pixels wider than "x"; if
    // the markup were interpreted, both would show a single x.
    QVERIFY2(plain > bare + 20, "markup characters are drawn, not interpreted");
}

void TestNameWindow::byeEndsTheProcess()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Both timers are started so that ticks are due when "bye" is clicked: help1 after 500 ms,
    // Timer1 after 1 ms.
    child<QTimer>("help1")->start();
    child<QTimer>("Timer1")->start();
    QTest::mouseClick(child("Command2"), Qt::LeftButton);
    // Exactly one request to end the process is recorded.
    QCOMPARE(ended, 1);
    // At once: no tick that is already due runs after "bye".
    for (QTimer* timer : form->findChildren<QTimer*>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
}

void TestNameWindow::closingTheOnlyWindowEndsTheProcess()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Closing the only window must ask the application to quit.
    QVERIFY(test::asksToQuit([this] { form->close(); }));
    // form is a guarded pointer, so it turns null once the window has been deleted.
    QTRY_VERIFY(form.isNull()); // gone with its timers
}

QTEST_MAIN(TestNameWindow)
#include "tst_name_window.moc"
