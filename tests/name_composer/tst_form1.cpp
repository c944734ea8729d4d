/*
 * Checks the name composer's main window, Form1, against a fixed layout and behaviour: sizes,
 * captions, colours, stacking, tab order, timers, colour lists and how the process ends. Each test
 * gets a fresh Windows object from init, which hands out the form, and cleanup destroys it, so no
 * state carries from one test to the next. Geometry is written in twips and turned into pixels by
 * twipsRect; the checks below bear out 15 twips to a pixel, e.g. 480,2160 twips landing at 32,144.
 * Tests that need real painting, focus or clicks first show the form and wait for it to be exposed
 * or active.
 */
#include "app/application.h"
#include "app/windows.h"
#include "colors/colour_table.h"
#include "controls/system_colours.h"
#include "controls/twips.h"
#include "name_composer/form1.h"
#include "support/controls.h"
#include "support/event_loop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace hw;

// QtTest runs the private slots in declaration order, calling init before and cleanup after each
// one; initTestCase prepares the application once before all of them.
class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void windowAtStart();
    void controlsAtStart();
    void rowGeometry();
    void legend();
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

private:
    // Looks up a control of the form by object name through test::control, typed as QWidget unless
    // another type is given.
    template <class T = QWidget>
    T* child(const char* name) const
    {
        return test::control<T>(form, QString::fromLatin1(name));
    }

    // Counts calls of the end callback handed to Windows in init; byeEndsTheProcess expects
    // exactly one.
    int ended = 0;
    // Owns every window for one test and is reset in cleanup.
    std::unique_ptr<Windows> windows;
    // Guarded pointer, so it reads null once the form is deleted, which
    // closingTheOnlyWindowEndsTheProcess waits for.
    QPointer<Form1> form;
};

void TestForm1::init()
{
    // Reset before the new Windows is built, so a count left by an earlier test cannot leak in.
    ended = 0;
    windows = std::make_unique<Windows>([this] { ++ended; });
    form = windows->form1();
}

void TestForm1::cleanup()
{
    // Destroying Windows between tests gives each test a form in its start state.
    windows.reset();
}

void TestForm1::windowAtStart()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Zyr 2 - Hueweaver Editor"));
    // Size, minimum and maximum all equal make the window fixed-size.
    QCOMPARE(form->size(), QSize(608, 426));
    QCOMPARE(form->minimumSize(), QSize(608, 426));
    QCOMPARE(form->maximumSize(), QSize(608, 426));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->windowType(), Qt::Window);
    QVERIFY(!form->isVisible()); // the load step ran before any show

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QRect screen = form->screen()->availableGeometry();
    // The frame's centre must match the centre of the screen's available area within one pixel,
    // allowing for rounding of halves.
    QVERIFY(qAbs(form->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form->frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TestForm1::controlsAtStart()
{
    // Ten rows, each with a list ComboK, a box TextK, a part label LabelK and a colour label
    // Label(10 + K).
    for (int k = 1; k <= 10; ++k) {
        auto* combo = child<ComboBox>(qPrintable(QStringLiteral("Combo%1").arg(k)));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("- select a color -"));
        QCOMPARE(combo->count(), 26);
        // Items follow the colour table in order: item i holds row i + 1, since the table's rows
        // count from 1.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(combo->itemText(i), colourRow(i + 1).label);
        QCOMPARE(combo->font().family(), QStringLiteral("Lucida Console"));
        QCOMPARE(combo->font().pointSizeF(), 8.25);
        // Only the first list has a white back; the other nine use the window background.
        QCOMPARE(combo->backColour(), k == 1 ? colours::White : colours::WindowBackground);

        auto* text = child<TextBox>(qPrintable(QStringLiteral("Text%1").arg(k)));
        QVERIFY(text);
        QVERIFY(text->text().isEmpty());
        QCOMPARE(text->backColour(), colours::WindowBackground);
        QCOMPARE(text->font().family(), QStringLiteral("Lucida Console"));

        QCOMPARE(child<Label>(qPrintable(QStringLiteral("Label%1").arg(k)))->caption(), QStringLiteral("part%1").arg(k));
        QCOMPARE(child<Label>(qPrintable(QStringLiteral("Label%1").arg(10 + k)))->caption(), QStringLiteral("color"));
    }
    // Only the first three part boxes carry a hint; Text4 to Text10 have none.
    QCOMPARE(child("Text1")->toolTip(), QStringLiteral("example: XYZ (for clan name)"));
    QCOMPARE(child("Text2")->toolTip(), QStringLiteral("example: YourNameHere (for your name)"));
    QCOMPARE(child("Text3")->toolTip(), QStringLiteral("leave blank if you don't need the rest of the fields"));
    for (int k = 4; k <= 10; ++k)
        QVERIFY(child(qPrintable(QStringLiteral("Text%1").arg(k)))->toolTip().isEmpty());

    struct ButtonSpec { const char* name; const char* caption; QRect geometry; };
    const ButtonSpec buttons[] = {
        {"Command1", "create name", twipsRect(7680, 5880, 1215, 285)},
        {"Command2", "bye", twipsRect(5880, 5880, 1215, 285)},
        {"Command3", "menü", twipsRect(480, 4920, 1335, 285)},
    };
    for (const ButtonSpec& spec : buttons) {
        auto* button = child<Button>(spec.name);
        QVERIFY(button);
        QCOMPARE(button->text(), QString::fromUtf8(spec.caption));
        QCOMPARE(button->geometry(), spec.geometry);
        QCOMPARE(button->backColour().value(), 0x8000000Du);
    }

    // Hidden and shown at the start.
    for (const char* name : {"shape1", "shape2", "shape3", "shape4", "help3", "Image30", "help2", "Time"})
        QVERIFY2(child(name)->isHidden(), name);
    for (const char* name : {"Image1", "Image2", "Image29", "Image3", "Image28", "Label21", "Label46", "Line1", "Line5"})
        QVERIFY2(!child(name)->isHidden(), name);

    // Both hidden boxes start with the text 0.
    QCOMPARE(child<QLineEdit>("help2")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>("Time")->text(), QStringLiteral("0"));
    QCOMPARE(child("help2")->geometry(), twipsRect(2760, 1320, 975, 285));
    QCOMPARE(child("Time")->geometry(), twipsRect(1080, 1320, 735, 285));

    auto* banner = child<Label>("help3");
    QCOMPARE(banner->caption(), QStringLiteral("Autocolor... DONT MOVE YOUR MOUSE..."));
    QCOMPARE(banner->foreColour().value(), 0x000000C0u);
    QCOMPARE(banner->font().family(), QStringLiteral("Arial"));
    QVERIFY(banner->font().bold());
    QCOMPARE(banner->geometry(), twipsRect(1920, 1320, 5895, 375));

    QCOMPARE(child<Label>("shape1")->caption(), QStringLiteral("--> HELP ME"));
    QCOMPARE(child<Label>("shape3")->caption(), QStringLiteral("--> serversettings"));
    QCOMPARE(child<Label>("shape4")->caption(), QStringLiteral("--> links"));
    QCOMPARE(child("shape1")->geometry(), twipsRect(360, 2040, 1455, 255));
    QCOMPARE(child("shape3")->geometry(), twipsRect(360, 2400, 1455, 255));
    QCOMPARE(child("shape4")->geometry(), twipsRect(360, 2760, 1455, 255));

    // Pictures at their places and at their own pixel sizes.
    struct Picture { const char* name; QRect geometry; };
    const Picture pictures[] = {
        {"Image2", QRect(0, 0, 1080, 828)},     {"Image29", QRect(24, 8, 224, 70)},
        {"Image1", QRect(320, 8, 262, 96)},     {"Image30", QRect(320, 8, 304, 123)},
        {"shape2", QRect(16, 128, 120, 193)},
    };
    // A box that is given a fill has no picture of its own, so only picture boxes must show their
    // image at its own pixel size.
    for (const Picture& p : pictures) {
        auto* image = child<ImageBox>(p.name);
        QCOMPARE(image->geometry(), p.geometry);
        if (!image->fill().isValid())
            QCOMPARE(image->picture().size(), p.geometry.size());
    }
    // The background and the side-menu panel are painted in their one colour.
    const QImage background = child<ImageBox>("Image2")->grab().toImage();
    // Corner pixels at 0,0 and 1079,827 cover both ends of the 1080 by 828 picture.
    QCOMPARE(background.size(), QSize(1080, 828));
    QCOMPARE(background.pixelColor(0, 0), QColor(42, 44, 64));
    QCOMPARE(background.pixelColor(1079, 827), QColor(42, 44, 64));
    QCOMPARE(child<ImageBox>("shape2")->grab().toImage().pixelColor(60, 96), QColor(42, 44, 64));

    struct LineSpec { const char* name; QPoint from, to; };
    const LineSpec lines[] = {
        {"Line1", {240, 1920}, {240, 4800}},  {"Line2", {2040, 1920}, {2040, 4800}},
        {"Line3", {360, 1920}, {1920, 1920}}, {"Line4", {360, 4800}, {1920, 4800}},
        {"Line5", {8880, 5760}, {120, 5760}},
    };
    // Endpoints stay in twips; the widget itself is one pixel thick across the line, so its width
    // or its height is 1.
    for (const LineSpec& l : lines) {
        auto* line = child<Line>(l.name);
        QCOMPARE(line->from(), l.from);
        QCOMPARE(line->to(), l.to);
        QVERIFY(line->width() == 1 || line->height() == 1);
    }

    for (const char* name : {"Label47", "Label48"}) {
        auto* foot = child<Label>(name);
        QVERIFY(!foot->caption().isEmpty());
        QCOMPARE(foot->font().family(), QStringLiteral("Lucida Console"));
    }
    QCOMPARE(child("Label47")->geometry(), twipsRect(360, 5880, 2415, 255));
    QCOMPARE(child("Label48")->geometry(), twipsRect(3120, 5880, 2415, 255));
    QVERIFY(!child("Label47")->toolTip().isEmpty());
}

void TestForm1::rowGeometry()
{
    for (int k = 1; k <= 10; ++k) {
        // Rows are 360 twips apart from 1920: row 10 starts at 1920 + 360 * 9 = 5160 twips.
        const int top = 1920 + 360 * (k - 1);
        QCOMPARE(child(qPrintable(QStringLiteral("Label%1").arg(10 + k)))->geometry(), twipsRect(2640, top, 615, 255));
        QCOMPARE(child(qPrintable(QStringLiteral("Combo%1").arg(k)))->geometry(), twipsRect(3360, top, 2775, 285));
        QCOMPARE(child(qPrintable(QStringLiteral("Label%1").arg(k)))->geometry(), twipsRect(6480, top, 615, 255));
        QCOMPARE(child(qPrintable(QStringLiteral("Text%1").arg(k)))->geometry(), twipsRect(7200, top, 1575, 285));
    }
    // 5160 / 15 = 344 pixels, the top of the last row.
    QCOMPARE(child("Combo10")->geometry().top(), 5160 / 15);
}

void TestForm1::legend()
{
    // Tool tips in legend order, one per colour row 1 to 26, compared exactly as written.
    const char* toolTips[26] = {"^1   red", "^2  olivegreen", "^3  yellow", "^4  MidnightBlue", "^5  cyan",
                                "^6  pink", "^7  white", "^b  orange", "^c  redorange", "^d  dodgerblue",
                                "^e  deeppink", "^f  skyblue", "^g  limegreen", "^i  steelblue", "^j  lightgreen",
                                "^k  moccasin", "^l  lightblue", "^m  magenta", "^n  forestgreen", "^o  lightpink",
                                "^q  whitepink", "^u  purple", "^w  black", "^y  lightblue", "^z  darkorange",
                                "^-  darkgray"};
    for (int n = 1; n <= 26; ++n) {
        // Four entries to a row, 360 twips apart each way: entry 26 has (26 - 1) % 4 = 1 and (26 -
        // 1) / 4 = 6, so left 840 and top 4320.
        const int left = 480 + 360 * ((n - 1) % 4);
        const int top = 2160 + 360 * ((n - 1) / 4);
        // Numbers are Label21..Label46 and swatches Image3..Image28, so entry n pairs Label(20 +
        // n) with Image(2 + n).
        auto* number = child<Label>(qPrintable(QStringLiteral("Label%1").arg(20 + n)));
        auto* swatch = child<ImageBox>(qPrintable(QStringLiteral("Image%1").arg(2 + n)));
        QVERIFY(number && swatch);
        QCOMPARE(number->caption(), QString::number(n));
        QCOMPARE(number->toolTip(), QString::fromLatin1(toolTips[n - 1]));
        QCOMPARE(number->geometry(), twipsRect(left, top, 255, 255));
        QCOMPARE(number->font().family(), QStringLiteral("Microsoft Sans Serif"));
        // Entry 23 alone has white digits; every other entry uses the default label text colour.
        QCOMPARE(number->foreColour(), n == 23 ? colours::White : colours::DefaultLabelText);
        QCOMPARE(swatch->geometry(), twipsRect(left, top, 225, 225));
        const QImage picture = swatch->grab().toImage();
        // 225 twips make a 15 by 15 pixel swatch, filled edge to edge with the row's colour, as
        // both corners show.
        QCOMPARE(picture.size(), QSize(15, 15));
        // The row's swatch colour, as the colour table test has it.
        QCOMPARE(picture.pixelColor(0, 0), resolve(colourRow(n).swatch));
        QCOMPARE(picture.pixelColor(14, 14), resolve(colourRow(n).swatch));
    }
    QCOMPARE(child("Image3")->pos(), QPoint(32, 144));  // entry 1 at 480,2160
    QCOMPARE(child("Image28")->pos(), QPoint(56, 288)); // entry 26 at 840,4320
}

void TestForm1::stacking()
{
    // Later siblings are painted above earlier ones: list from the bottom up.
    const QObjectList& children = form->children();
    // Position among the form's direct children, which sets the paint order.
    auto index = [&](const char* name) { return children.indexOf(child(name)); };
    const char* bottomUp[] = {"Image2", "Image1", "Label11", "Label1", "Label20", "Label10", "Image3",
                              "Label21", "Image28", "Label46", "Line2", "Line5", "Label47", "Label48",
                              "shape2", "Line3", "Line1", "Line4", "shape3", "shape1", "Image29",
                              "shape4", "Image30", "help3", "Combo1", "Text10", "Command1", "Command3"};
    // Checking each adjacent pair makes the whole list strictly ascending.
    for (std::size_t i = 1; i < std::size(bottomUp); ++i)
        QVERIFY2(index(bottomUp[i - 1]) < index(bottomUp[i]),
                 qPrintable(QStringLiteral("%1 below %2").arg(bottomUp[i - 1], bottomUp[i])));
    // Each legend number lies directly above its own swatch.
    for (int n = 1; n <= 26; ++n)
        QCOMPARE(index(qPrintable(QStringLiteral("Label%1").arg(20 + n))),
                 index(qPrintable(QStringLiteral("Image%1").arg(2 + n))) + 1);
}

void TestForm1::timersAtStart()
{
    struct TimerSpec { const char* name; int interval; bool active; };
    // Only Timer3 runs at start, every 3000 ms; the other three are set up but stopped.
    const TimerSpec timers[] = {{"Timer1", 1, false}, {"Timer2", 1, false}, {"Timer3", 3000, true}, {"help1", 500, false}};
    for (const TimerSpec& spec : timers) {
        auto* timer = form->findChild<QTimer*>(QString::fromLatin1(spec.name));
        QVERIFY2(timer, spec.name);
        QCOMPARE(timer->interval(), spec.interval);
        QCOMPARE(timer->isActive(), spec.active);
    }
}

void TestForm1::tabOrderAndInitialFocus()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Combo1 holds the focus when the window first becomes active.
    QCOMPARE(QApplication::focusWidget(), child("Combo1"));

    QStringList expected;
    // Tab from Combo1 visits the other nine lists, then the ten boxes, then the three buttons, and
    // wraps back to Combo1: 22 presses in all.
    for (int k = 2; k <= 10; ++k)
        expected << QStringLiteral("Combo%1").arg(k);
    for (int k = 1; k <= 10; ++k)
        expected << QStringLiteral("Text%1").arg(k);
    expected << "Command1" << "Command2" << "Command3" << "Combo1";
    for (const QString& name : expected) {
        // Each press goes to whatever widget holds the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable list gives the focus to its edit field.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), name);
    }
}

void TestForm1::typingAtTheStartReplacesThePrompt()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = child<ComboBox>("Combo1");
    // The prompt starts fully selected in the edit field, so the first keys replace it.
    QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("- select a color -"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(combo->currentText(), QStringLiteral("abc"));
    // Typing changes only the edit text: no item is added and the other nine lists keep their
    // prompt.
    QCOMPARE(combo->count(), 26);
    for (int k = 2; k <= 10; ++k)
        QCOMPARE(child<ComboBox>(qPrintable(QStringLiteral("Combo%1").arg(k)))->currentText(),
                 QStringLiteral("- select a color -"));
}

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminance(QColor c)
{
    // Turns an 8-bit channel into linear light: at or below 0.03928 of full scale it is scaled
    // linearly, brighter values follow the 2.4 power curve.
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least; the result runs from 0 for black to 1 for white.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter over the darker, each plus 0.05, so the ratio runs from 1 for equal colours to
    // 21 for white on black: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TestForm1::legendNumbersStandOutFromTheirSwatches()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // One shot of the whole form, so each number is seen as painted over its swatch.
    const QImage shot = form->grab().toImage();
    QStringList faint;
    for (int n = 1; n <= 26; ++n) {
        auto* number = child<Label>(qPrintable(QStringLiteral("Label%1").arg(20 + n)));
        auto* swatch = child<ImageBox>(qPrintable(QStringLiteral("Image%1").arg(2 + n)));
        QVERIFY(number->isOutlined());
        // The swatch grabbed by itself gives its plain colour to compare against.
        const QColor swatchColour = swatch->grab().toImage().pixelColor(0, 0);
        const QColor digits = resolve(number->foreColour());
        // Counts pixels in the swatch's area whose contrast with the swatch colour reaches 3.
        int standingOut = 0;
        // Smallest per-channel distance from any pixel in the area to the digit colour, starting
        // at the largest possible value, 255.
        int nearestToDigits = 255;
        const QRect area = swatch->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (contrast(pixel, swatchColour) >= 3.0)
                    ++standingOut;
                // The largest of the three channel differences.
                const int distance = std::max({std::abs(pixel.red() - digits.red()),
                                               std::abs(pixel.green() - digits.green()),
                                               std::abs(pixel.blue() - digits.blue())});
                nearestToDigits = std::min(nearestToDigits, distance);
            }
        }
        // Fewer than 5 such pixels marks the number as faint; all faint ones are gathered and
        // reported together below.
        if (standingOut < 5)
            faint << QStringLiteral("%1 (%2 pixels)").arg(n).arg(standingOut);
        // The digits keep their own colour, softened at most by the smoothing
        // of their edges; the rim lies round them, not over them.
        QVERIFY2(nearestToDigits <= 40, qPrintable(QStringLiteral("number %1 lost its colour").arg(n)));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("faint numbers: ") + faint.join(QStringLiteral(", "))));

    // No other label has the rim.
    for (Label* label : form->findChildren<Label*>()) {
        // A label must have the rim exactly when it is one of the form's legendNumber entries.
        const bool legendNumber = form->legendNumber.end()
                                  != std::find(form->legendNumber.begin(), form->legendNumber.end(), label);
        QCOMPARE(label->isOutlined(), legendNumber);
    }
}

void TestForm1::colourListKeepsTypedTextExactly_data()
{
    // Each row types a text that differs from an item only in case, or matches no item.
    QTest::addColumn<QString>("typed");
    QTest::newRow("upper case prefix") << "01 RE";
    QTest::newRow("lower case prefix") << "01 re";
    QTest::newRow("other case label") << "01 Red";
    QTest::newRow("free text") << "my colour";
}

void TestForm1::colourListKeepsTypedTextExactly()
{
    QFETCH(QString, typed);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = child<ComboBox>("Combo3");
    combo->setFocus();
    // Selecting all first makes the typed text replace the prompt.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    QCOMPARE(combo->currentText(), typed);
    // Return must neither complete the text, change its case, nor add it as a 27th item.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), 26);
    // The last item is unchanged, so nothing was inserted or replaced.
    QCOMPARE(combo->itemText(25), QStringLiteral("26 darkgray"));
}

void TestForm1::colourListPickingPutsEntryText()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* combo = child<ComboBox>("Combo2");
    // Opens the popup, scrolls the row into view, clicks its centre and waits until the popup has
    // closed.
    auto pick = [&](int index) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex item = view->model()->index(index, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QTRY_VERIFY(!view->isVisible());
    };
    // Index 4 is row 5 of the table, whose label is 05 cyan.
    pick(4);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));
    // Deleting a letter leaves a text that selects nothing; picking the same
    // entry again puts the whole label back.
    combo->setFocus();
    // Moves the cursor to the end without selecting, so Backspace removes only the last letter.
    combo->lineEdit()->end(false);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(combo->currentText(), QStringLiteral("05 cya"));
    // selectRow finds no row for the shortened text.
    QVERIFY(!selectRow(combo->currentText()));
    pick(4);
    // Picking row 5 again puts its whole label back over the edited text.
    QCOMPARE(combo->currentText(), QStringLiteral("05 cyan"));
    QCOMPARE(combo->count(), 26);
}

void TestForm1::partBoxesHaveNoLengthLimit()
{
    auto* text = child<TextBox>("Text1");
    // 100000 characters, far past QLineEdit's default limit of 32767.
    const QString longText(100000, QLatin1Char('x'));
    text->setText(longText);
    QCOMPARE(text->text().size(), longText.size());
    auto* combo = child<ComboBox>("Combo1");
    combo->setEditText(longText);
    QCOMPARE(combo->currentText().size(), longText.size());
}

void TestForm1::labelsArePlainText()
{
    // A caption is painted as the characters it holds, markup and ampersands
    // included: the same caption with and without markup-like text draws a
    // different number of ink pixels only if markup were interpreted.
    auto* label = child<Label>("Label47");
    // The caption is stored as given, entity included.
    label->setCaption(QStringLiteral("<b>&amp;</b>"));
    QCOMPARE(label->caption(), QStringLiteral("<b>&amp;</b>"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto inkWidth = [&](const QString& caption) {
        label->setCaption(caption);
        // Grabs only the label's area of the form, so the pixels are what is painted there.
        const QImage image = form->grab(label->geometry()).toImage();
        // The colour behind the label, the same as the background picture.
        const QRgb background = qRgb(42, 44, 64);
        // Rightmost x holding any non-background pixel, or -1 if there is none.
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    right = std::max(right, x);
        return right;
    };
    const int plain = inkWidth(QStringLiteral("<b>x</b>"));
    const int bare = inkWidth(QStringLiteral("x"));
    // Read as markup, both captions would draw a single x; drawn as text, the tags add more than
    // 20 pixels of ink.
    QVERIFY2(plain > bare + 20, "markup characters are drawn, not interpreted");
}

void TestForm1::byeEndsTheProcess()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Two timers that are stopped at start are started, so stopping them on bye can be seen.
    form->help1->start();
    form->Timer1->start();
    QTest::mouseClick(child("Command2"), Qt::LeftButton);
    // The end callback has run exactly once by the time the click returns.
    QCOMPARE(ended, 1);
    // At once: no tick that is already due runs after "bye".
    for (QTimer* timer : form->findChildren<QTimer*>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
}

void TestForm1::closingTheOnlyWindowEndsTheProcess()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // test::quitsAfter runs the close and must report true.
    QVERIFY(test::quitsAfter([this] { form->close(); }));
    QTRY_VERIFY(form.isNull()); // gone with its timers
}

// Expands to main, which creates the application object and runs every slot of TestForm1.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
