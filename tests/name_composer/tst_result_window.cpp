/*
 * Tests the result window, with the fixture opening a fresh hidden one from the window owner
 * before each test and closing every window after it. The checks cover its layout, its window
 * kind, its preview font and its children's stacking and tab order. They also check that its text
 * boxes take long texts and that closing it deletes it, so the next request builds a new window
 * with default contents. The last test grabs the painted band around the first preview label and
 * scans its pixels to see how captions are drawn and clipped.
 */
#include "app/application.h"
#include "app/window_owner.h"
#include "controls/system_colours.h"
#include "name_composer/result_window.h"
#include "support/controls.h"
#include "support/focus.h"
#include "support/layout_snapshot.h"
#include "support/pixels.h"
#include "support/verify.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include <memory>

using namespace hw;

class TestResultWindow : public QObject, test::WindowFixture<ResultWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init() { open(&WindowOwner::resultWindow); }
    void cleanup() { closeAll(); }

    void layoutAtStart();
    void fixedToolWindowWithoutOwner();
    void previewFontIsMonospaced();
    void stacking();
    void tabOrderAndInitialFocus();
    void textBoxesHaveNoLengthLimit();
    void closingForgetsTheWindow();
    void previewLabelsDrawPlainTextClipped();
};

void TestResultWindow::layoutAtStart()
{
    HW_VERIFY_NONE(test::layout::differences(form));
}

void TestResultWindow::fixedToolWindowWithoutOwner()
{
    HW_VERIFY_NONE(test::fixedWindowProblems(form));
    QCOMPARE(form->windowType(), Qt::Tool); // narrow title bar, no taskbar entry
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!form->parentWidget());
    QVERIFY(!form->isVisible()); // created hidden
    // Opening the result window on its own must create neither of the other two windows.
    QVERIFY(!windows->hasNameWindow() && !windows->hasMessageWindow());
}

void TestResultWindow::previewFontIsMonospaced()
{
    // The stacked labels rely on it: a letter stands at the same place in
    // every label that shows it.
    for (int k = 1; k <= 10; ++k)
        QVERIFY2(QFontInfo(test::previewLabel(form, k)->font()).fixedPitch(), qPrintable(QStringLiteral("X%1").arg(k)));
}

void TestResultWindow::stacking()
{
    // Later siblings are painted above earlier ones: listed from the bottom up.
    QStringList bottomUp{"Image2", "Label1", "Line1"};
    // X10 goes in first and X1 last, so X1 lies above every other preview label.
    for (int k = 10; k >= 1; --k)
        bottomUp << QStringLiteral("X%1").arg(k);
    bottomUp << "Label3" << "Text1" << "path" << "Command1";

    QStringList actual;
    // For widgets, Qt keeps children() in stacking order, with raise and lower moving entries, so
    // the list reads bottom-up; non-widget children are skipped.
    for (QObject* object : form->children())
        if (object->isWidgetType())
            actual << object->objectName();
    QCOMPARE(actual, bottomUp);
}

void TestResultWindow::tabOrderAndInitialFocus()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Text1 gets the focus first although it comes last in the walk, because a walk starting from
    // it goes to path and Command1 and then wraps back to it.
    QCOMPARE(QApplication::focusWidget(), child("Text1"));
    const QStringList expected = {"path", "Command1", "Text1"};
    QCOMPARE(test::tabWalk(int(expected.size())), expected);
}

void TestResultWindow::textBoxesHaveNoLengthLimit()
{
    // Comparing the whole string afterwards catches any truncation, whatever limit the box might
    // have had.
    const QString longText(100000, QLatin1Char('x'));
    for (TextBox* box : {child<TextBox>("Text1"), child<TextBox>("path")}) {
        box->setText(longText);
        QCOMPARE(box->text(), longText);
    }
}

void TestResultWindow::closingForgetsTheWindow()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Text, path, caption and colour are all changed, so the checks below see defaults only if a
    // new window was built.
    child<TextBox>("Text1")->setText(QStringLiteral("typed"));
    child<TextBox>("path")->setText(QStringLiteral("/elsewhere.cfg"));
    test::previewLabel(form, 1)->setCaption(QStringLiteral("old"));
    test::previewLabel(form, 1)->setForeColour(colours::White);
    QVERIFY(windows->resultWindow() == form);

    QVERIFY(form->close());
    // The window is deleted later, on close, so the guarded pointer turns null only once the event
    // loop has run; QTRY_VERIFY keeps it running until then.
    QTRY_VERIFY(form.isNull());
    QVERIFY(!windows->hasResultWindow());

    ResultWindow* again = windows->resultWindow();
    QVERIFY(!again->isVisible());
    QVERIFY(test::control<TextBox>(again, "Text1")->text().isEmpty());
    QCOMPARE(test::control<TextBox>(again, "path")->text(), QStringLiteral("C:\\hueweaver.cfg"));
    QVERIFY(test::previewLabel(again, 1)->caption().isEmpty());
    QCOMPARE(test::previewLabel(again, 1)->foreColour(), colours::DefaultLabelText);
}

void TestResultWindow::previewLabelsDrawPlainTextClipped()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Label* x1 = test::previewLabel(form, 1);
    const QRect place = x1->geometry();
    x1->setForeColour(colours::White);

    // Where the caption's ink ends, in the preview's place, and whether any
    // pixel around that place changed (the band between "your name looks
    // like:" and the rule, over the whole width of the window).
    const QRect above = child("Label3")->geometry();
    // The band runs from the row below Label3 to the row above Line1: with Label3 ending at y 40
    // and Line1 starting at 100, it covers y 41 to 98 (height 58).
    const QRect band(0, above.bottom() + 1, form->width(), child("Line1")->geometry().top() - above.bottom() - 1);
    QVERIFY(band.contains(place));
    // Reference picture of the band with X1 as it is now, against which every later grab is
    // compared outside the label.
    const QImage blank = form->grab(band).toImage();
    auto rightmostInk = [&](const QString& caption, bool* outsideChanged) {
        x1->setCaption(caption);
        const QImage image = form->grab(band).toImage();
        // place is in window coordinates, but the grabbed image starts at the band's top-left
        // corner.
        const QRect inside = place.translated(-band.topLeft());
        *outsideChanged = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y) && image.pixel(x, y) != blank.pixel(x, y))
                    *outsideChanged = true;
        const int right = test::rightmostColumn(
            image, [](const QColor& pixel) { return pixel != test::BackgroundColour; }, inside);
        // Returns -1 when nothing is inked, otherwise the column measured from the label's own
        // left edge.
        return right < 0 ? -1 : right - inside.left();
    };

    bool outside = false;
    // In a monospaced font every character advances this far.
    const qreal cell = QFontMetricsF(x1->font()).horizontalAdvance(QLatin1Char('M'));
    const int two = rightmostInk(QStringLiteral("ab"), &outside);
    QVERIFY(!outside);
    // An ampersand is drawn as a character of its own, and markup as text.
    const int three = rightmostInk(QStringLiteral("a&b"), &outside);
    // If the ampersand were taken as a mnemonic only "ab" would show and the ink would end where
    // it did before; as a third character it reaches at least one cell further (2 pixels of
    // slack).
    QVERIFY2(three >= two + cell - 2, qPrintable(QStringLiteral("%1 vs %2").arg(three).arg(two)));
    const int markup = rightmostInk(QStringLiteral("<b>a</b>"), &outside);
    // "<b>a</b>" has eight characters, and drawn literally its last one starts seven cells in;
    // drawn as rich text, only "a" would show.
    QVERIFY2(markup >= 7 * cell - 2, qPrintable(QString::number(markup)));

    // A name wider than the labels is cut at their right edge, on one line.
    const int wide = rightmostInk(QString(200, QLatin1Char('W')), &outside);
    QVERIFY(!outside);
    // 200 W's are far wider than the label, so ink within two cells of its right edge shows that
    // the text runs up to the edge and stops there.
    QVERIFY(wide >= place.width() - 2 * cell);
    QCOMPARE(x1->size(), place.size());
}

QTEST_MAIN(TestResultWindow)
#include "tst_result_window.moc"
