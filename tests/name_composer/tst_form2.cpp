/*
 * Checks the name preview window, Form2, which Windows creates on request: a fixed-size tool
 * window with no parent that deletes itself when closed. Each test starts from a fresh Windows
 * with a no-op end callback, so nothing carries over between tests. Layout is checked in twips
 * through twipsRect, stacking through the order of the form's children, and painting by grabbing
 * pixels. Ten preview labels share one place and must draw their captions as plain text, clipped
 * to that place.
 */
#include "app/application.h"
#include "app/windows.h"
#include "controls/system_colours.h"
#include "controls/twips.h"
#include "name_composer/form1.h"
#include "name_composer/form2.h"
#include "support/controls.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace hw;

// QtTest runs the slots in declaration order, with init before and cleanup after each.
class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void windowAtStart();
    void controls_data();
    void controls();
    void previewLabels();
    void lineAndPicture();
    void stacking();
    void tabOrderAndInitialFocus();
    void textBoxesHaveNoLengthLimit();
    void opensOverTheMainWindowOrTheScreen_data();
    void opensOverTheMainWindowOrTheScreen();
    void closingForgetsTheWindow();
    void previewLabelsDrawPlainTextClipped();

private:
    // Looks up a control by object name through test::control, typed as QWidget unless another
    // type is given.
    template <class T = QWidget>
    T* child(const QString& name) const
    {
        return test::control<T>(form, name);
    }

    std::unique_ptr<Windows> windows;
    // Reads null once the form deletes itself on close.
    QPointer<Form2> form;
};

void TestForm2::init()
{
    // The end callback does nothing here; these tests do not count ends.
    windows = std::make_unique<Windows>([] {});
    form = windows->form2();
}

void TestForm2::cleanup()
{
    windows.reset();
}

void TestForm2::windowAtStart()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Zyr 2 - Hueweaver Editor"));
    QCOMPARE(form->size(), QSize(385, 244));
    QCOMPARE(form->minimumSize(), QSize(385, 244));
    QCOMPARE(form->maximumSize(), QSize(385, 244));
    QCOMPARE(form->windowType(), Qt::Tool); // narrow title bar, no taskbar entry
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!form->parentWidget());
    QVERIFY(!form->isVisible()); // created hidden
    // Asking for Form2 alone does not create the other two windows.
    QVERIFY(!windows->hasForm1() && !windows->hasForm3());

    // Back colour &H00C0C0FF, where no control lies.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(255, 192, 192));
}

void TestForm2::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Chooses the font check: Lucida Console at 9.75 points, or the application's default font.
    QTest::addColumn<bool>("lucidaConsole975");

    QTest::newRow("Label1") << "Label1" << twipsRect(120, 240, 2175, 255) << "this is your name:" << true;
    QTest::newRow("Text1") << "Text1" << twipsRect(120, 600, 5535, 285) << "" << true;
    QTest::newRow("Label3") << "Label3" << twipsRect(120, 1560, 2535, 255) << "your name looks like:" << true;
    QTest::newRow("Command1") << "Command1" << twipsRect(2160, 3120, 1335, 285) << "copy into file:" << false;
    // The path box starts with this default file name.
    QTest::newRow("path") << "path" << twipsRect(3720, 3120, 1815, 285) << "C:\\hueweaver.cfg" << false;
}

void TestForm2::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, lucidaConsole975);

    QWidget* control = child(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(!control->isHidden());
    QVERIFY(control->isEnabled());
    // Each kind of control gets its own text and colour checks; any other kind fails the row.
    if (auto* label = qobject_cast<Label*>(control)) {
        QCOMPARE(label->caption(), text);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* box = qobject_cast<TextBox*>(control)) {
        QCOMPARE(box->text(), text);
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->backColour(), colours::WindowBackground);
    } else if (auto* button = qobject_cast<Button*>(control)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->backColour().value(), 0x8000000Du);
    } else {
        QFAIL("unexpected kind of control");
    }
    if (lucidaConsole975) {
        QCOMPARE(control->font().family(), QStringLiteral("Lucida Console"));
        QCOMPARE(control->font().pointSizeF(), 9.75);
        QVERIFY(!control->font().bold());
    } else {
        QCOMPARE(control->font(), QApplication::font()); // the toolkit's default
    }
}

void TestForm2::previewLabels()
{
    // All ten preview labels lie at one place, 120,1920 twips and 5535 by 375.
    for (int k = 1; k <= 10; ++k) {
        auto* label = child<Label>(QStringLiteral("X%1").arg(k));
        QVERIFY(label);
        // The form's X array holds them in order, X1 at index 0.
        QCOMPARE(label, form->X[std::size_t(k - 1)]);
        QCOMPARE(label->geometry(), twipsRect(120, 1920, 5535, 375));
        QVERIFY(label->caption().isEmpty());
        QCOMPARE(label->foreColour(), colours::DefaultLabelText);
        // Transparent, so labels stacked at one place do not hide one another.
        QVERIFY(!label->isOpaque());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->font().family(), QStringLiteral("Lucida Console"));
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QVERIFY(label->font().bold());
        // A fixed-pitch font, which previewLabelsDrawPlainTextClipped relies on to measure text in
        // character cells.
        QVERIFY(QFontInfo(label->font()).fixedPitch());
        QVERIFY(!label->isHidden());
    }
}

void TestForm2::lineAndPicture()
{
    auto* line = child<Line>(QStringLiteral("Line1"));
    // Endpoints in twips: 120 to 5640 across at 3000 give x 8, y 200 and width 5640 / 15 - 8 + 1 =
    // 369 pixels.
    QCOMPARE(line->from(), QPoint(120, 3000));
    QCOMPARE(line->to(), QPoint(5640, 3000));
    QCOMPARE(line->geometry(), QRect(8, 200, 369, 1));
    QCOMPARE(line->colour(), colours::DefaultLine);

    auto* image = child<ImageBox>(QStringLiteral("Image2"));
    QCOMPARE(image->geometry(), QRect(0, 0, 1080, 828)); // larger than the window
    const QImage picture = image->grab().toImage();
    QCOMPARE(picture.size(), QSize(1080, 828));
    QCOMPARE(picture.pixelColor(0, 0), QColor(42, 44, 64));
    // 384,243 is the window's last pixel, since the window is 385 by 244.
    QCOMPARE(picture.pixelColor(384, 243), QColor(42, 44, 64));
}

void TestForm2::stacking()
{
    // Later siblings are painted above earlier ones: listed from the bottom up.
    QStringList bottomUp{"Image2", "Label1", "Line1"};
    // X10 lies lowest and X1 on top.
    for (int k = 10; k >= 1; --k)
        bottomUp << QStringLiteral("X%1").arg(k);
    bottomUp << "Label3" << "Text1" << "path" << "Command1";

    QStringList actual;
    for (QObject* object : form->children())
        if (object->isWidgetType())
            actual << object->objectName();
    // Non-widget children are left out of the comparison.
    QCOMPARE(actual, bottomUp);
}

void TestForm2::tabOrderAndInitialFocus()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), child("Text1"));
    // Tab cycles Text1, path, Command1 and back to Text1; the labels take no focus.
    for (const char* name : {"path", "Command1", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(QString::fromLatin1(name)));
    }
}

void TestForm2::textBoxesHaveNoLengthLimit()
{
    const QString longText(100000, QLatin1Char('x'));
    // Both boxes keep all 100000 characters.
    for (TextBox* box : {form->Text1, form->path}) {
        box->setText(longText);
        QCOMPARE(box->text(), longText);
    }
}

void TestForm2::opensOverTheMainWindowOrTheScreen_data()
{
    QTest::addColumn<bool>("mainWindowShown");
    QTest::newRow("over the main window") << true;
    QTest::newRow("main window gone") << false;
}

void TestForm2::opensOverTheMainWindowOrTheScreen()
{
    QFETCH(bool, mainWindowShown);

    if (mainWindowShown) {
        Form1* main = windows->form1();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // Moved off centre, so centring over the main window differs from centring on the screen.
        main->move(20, 30); // away from the centre of the screen
        QTRY_COMPARE(main->frameGeometry().topLeft(), QPoint(20, 30));
    }
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // The reference is the main window's frame when it is shown, otherwise the screen's available
    // area.
    const QRect around = mainWindowShown ? windows->form1()->frameGeometry() : form->screen()->availableGeometry();
    const QPoint offset = form->frameGeometry().center() - around.center();
    // The centres must agree within one pixel on each axis.
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));

    // A later show leaves it where it is.
    form->hide();
    // Centring happens only on the first show; a position set afterwards is kept.
    form->move(5, 6);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(5, 6));
}

void TestForm2::closingForgetsTheWindow()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Changes each kind of state, so the new window can be checked for every one.
    form->Text1->setText(QStringLiteral("typed"));
    form->path->setText(QStringLiteral("/elsewhere.cfg"));
    form->X[0]->setCaption(QStringLiteral("old"));
    form->X[0]->setForeColour(colours::White);
    QVERIFY(windows->form2() == form);

    QVERIFY(form->close());
    QTRY_VERIFY(form.isNull());
    // Windows no longer reports a Form2 once the form is gone.
    QVERIFY(!windows->hasForm2());

    // A new request builds a new hidden form with start values and none of the old text or colour.
    Form2* again = windows->form2();
    QVERIFY(!again->isVisible());
    QVERIFY(again->Text1->text().isEmpty());
    QCOMPARE(again->path->text(), QStringLiteral("C:\\hueweaver.cfg"));
    QVERIFY(again->X[0]->caption().isEmpty());
    QCOMPARE(again->X[0]->foreColour(), colours::DefaultLabelText);
}

void TestForm2::previewLabelsDrawPlainTextClipped()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Label* x1 = form->X[0];
    const QRect place = x1->geometry();
    const QColor background(42, 44, 64);
    x1->setForeColour(colours::White);

    // Where the caption's ink ends, in the preview's place, and whether any
    // pixel around that place changed (the band between "your name looks
    // like:" and the rule, over the whole width of the window).
    const QRect band(0, form->Label3->geometry().bottom() + 1, form->width(),
                     form->Line1->geometry().top() - form->Label3->geometry().bottom() - 1);
    // The preview place must lie inside the band for the outside check to cover everything around
    // it.
    QVERIFY(band.contains(place));
    // The band as painted before any caption, the reference for changes outside the place.
    const QImage blank = form->grab(band).toImage();
    // Sets the caption, then returns the rightmost inked x inside the place relative to its left
    // edge, and reports whether any pixel outside the place differs from blank.
    auto rightmostInk = [&](const QString& caption, bool* outsideChanged) {
        x1->setCaption(caption);
        const QImage image = form->grab(band).toImage();
        int right = -1;
        *outsideChanged = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QPoint at = QPoint(x, y) + band.topLeft();
                const bool inside = place.contains(at);
                if (inside && image.pixelColor(x, y) != background)
                    right = std::max(right, at.x());
                if (!inside && image.pixel(x, y) != blank.pixel(x, y))
                    *outsideChanged = true;
            }
        return right - place.left();
    };

    bool outside = false;
    // Width of one character cell; in a fixed-pitch font every character advances by this much.
    const qreal cell = QFontMetricsF(x1->font()).horizontalAdvance(QLatin1Char('M'));
    const int two = rightmostInk(QStringLiteral("ab"), &outside);
    QVERIFY(!outside);
    // An ampersand is drawn as a character of its own, and markup as text.
    const int three = rightmostInk(QStringLiteral("a&b"), &outside);
    // Three characters reach about one cell further than two, less 2 pixels of slack; an ampersand
    // taken as a mnemonic would leave two visible characters.
    QVERIFY2(three >= two + cell - 2, qPrintable(QStringLiteral("%1 vs %2").arg(three).arg(two)));
    const int markup = rightmostInk(QStringLiteral("<b>a</b>"), &outside);
    // All eight characters of <b>a</b> are drawn: the last one starts 7 cells in.
    QVERIFY2(markup >= 7 * cell - 2, qPrintable(QString::number(markup)));

    // A name wider than the labels is cut at their right edge, on one line.
    const int wide = rightmostInk(QString(200, QLatin1Char('W')), &outside);
    QVERIFY(!outside);
    // Ink reaches within two cells of the right edge, so the text is cut there rather than wrapped
    // or shrunk.
    QVERIFY(wide >= place.width() - 2 * cell);
    // The label has not grown to fit its caption.
    QCOMPARE(x1->size(), place.size());
}

// Expands to main, which creates the application object and runs every slot of TestForm2.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
