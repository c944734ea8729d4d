/*
 * Checks the colour value type and the way system colours become real colours. The first test pins
 * how a packed colour value maps to its channels: Colour(0x000000FF) reads as red 255, so red sits
 * in the lowest byte, then green, then blue. resolve swaps in a palette whose checked roles each
 * have their own colour, so every row can name the role it is read from. The last two tests paint
 * real widgets and count the pixels of a colour in a grab of the window.
 */
#include "app/application.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/label.h"
#include "controls/system_colours.h"
#include "controls/text_box.h"

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>

using namespace hw;

class TestSystemColours : public QObject {
    Q_OBJECT
private slots:
    // Every test needs the application set up first, so it is done once here, before any slot
    // runs.
    void initTestCase() { setupApplication(); }
    void colourValue();
    void resolve_data();
    void resolve();
    void labelFollowsDesktopColour();
    void controlsPaintTheirBackColour();
};

void TestSystemColours::colourValue()
{
    const Colour red(0x000000FFu);
    QCOMPARE(red.red(), 255);
    QCOMPARE(red.green(), 0);
    QCOMPARE(red.blue(), 0);
    QVERIFY(!red.isSystem());
    // Worked number: red 255 lands in the low byte (FF), green 128 in the next (80) and blue 0 in
    // the third, giving 0x000080FF.
    QCOMPARE(Colour::fromRgb(255, 128, 0).value(), 0x000080FFu);
    QCOMPARE(colours::Selection.value(), 0x8000000Du);
    QVERIFY(colours::Desktop.isSystem());
    QCOMPARE(colours::Desktop.systemIndex(), 1);
}

namespace {

// A palette in which every role of every group has a colour of its own, the
// four that system colours read in the active group among them.
QPalette distinctPalette()
{
    // Starting from a default palette and then writing every role of all three groups leaves no
    // colour from the platform theme, so a test cannot pass by chance.
    QPalette palette;
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    // The green channel differs by group (200, 220, 240) and the red channel by role, so no two
    // cells of the loop share a colour.
    for (int g = 0; g < 3; ++g)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(groups[g], QPalette::ColorRole(role), QColor(role * 9, 200 + g * 20, 7));
    // These four writes run after the loop and replace its colours for the active group, which is
    // the group the resolver is checked against.
    palette.setColor(QPalette::Active, QPalette::Base, QColor(0x11, 0x22, 0x33));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x44, 0x55, 0x66));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(0x77, 0x88, 0x99));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0xAA, 0xBB, 0xCC));
    return palette;
}

} // namespace

void TestSystemColours::resolve_data()
{
    // The value is the packed 32-bit colour and the expected QColor is what resolving it must
    // give.
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("plain red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("plain orange") << 0x000080FFu << QColor(255, 128, 0);
    // The desktop row expects the same colour whatever the palette holds, so this colour does not
    // come from the palette.
    QTest::newRow("desktop") << 0x80000001u << QColor(58, 110, 165);
    QTest::newRow("window background") << 0x80000005u << QColor(0x11, 0x22, 0x33);
    QTest::newRow("selection") << 0x8000000Du << QColor(0x44, 0x55, 0x66);
    QTest::newRow("button face") << 0x8000000Fu << QColor(0x77, 0x88, 0x99);
    // Index 8 gets no role of its own, so it falls back to the WindowText colour set in
    // distinctPalette.
    QTest::newRow("any other index") << 0x80000008u << QColor(0xAA, 0xBB, 0xCC);
}

// The system colours follow the application's palette, each read from its
// own role of the active group.
void TestSystemColours::resolve()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    const QPalette before = QGuiApplication::palette();
    // The guard puts back the application palette when the test returns, even after a failed
    // QCOMPARE, so the other rows and tests see the original palette.
    const auto restore = qScopeGuard([&before] { QGuiApplication::setPalette(before); });
    QGuiApplication::setPalette(distinctPalette());
    QCOMPARE(hw::resolve(Colour(value)), expected);
}

void TestSystemColours::labelFollowsDesktopColour()
{
    QWidget window;
    window.resize(200, 40);
    QPalette pal;
    // A black window background makes the caption's pixels easy to tell apart from the background
    // when they are counted.
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    Label label(&window);
    label.setGeometry(0, 0, 200, 40);
    // A 30-pixel bold "MMMM" covers far more than the 20 pixels the checks below ask for.
    QFont font = label.font();
    font.setPixelSize(30);
    font.setBold(true);
    label.setFont(font);
    label.setCaption(QStringLiteral("MMMM"));
    label.setForeColour(colours::Desktop);
    QCOMPARE(label.foreColour(), colours::Desktop); // read back as the system colour

    // Counts the pixels that exactly equal the colour in a fresh grab of the window. grab also
    // renders a window that was never shown.
    auto painted = [&](QColor colour) {
        const QImage image = window.grab().toImage();
        int hits = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                hits += image.pixelColor(x, y) == colour;
        return hits;
    };
    QVERIFY(painted(QColor::fromRgb(SystemColours::DefaultDesktop)) > 20);

    // The label is not told about the change: the grab must pick up the new desktop colour from
    // the shared instance alone.
    SystemColours::instance().setDesktop(QColor(10, 200, 30));
    QVERIFY(painted(QColor(10, 200, 30)) > 20);
    // No pixel may keep the old colour, so the whole caption was repainted.
    QCOMPARE(painted(QColor::fromRgb(SystemColours::DefaultDesktop)), 0);
    QCOMPARE(label.foreColour(), colours::Desktop);
    // Puts the default desktop colour back, so later tests paint with it.
    SystemColours::instance().setDesktop(QColor::fromRgb(SystemColours::DefaultDesktop));
}

void TestSystemColours::controlsPaintTheirBackColour()
{
    // A list, a text box and a button must show a back colour set on them.
    const QColor highlight(0xC0, 0, 0);
    QWidget window;
    window.resize(300, 100);
    ComboBox combo(&window);
    combo.setGeometry(0, 0, 185, 19);
    TextBox text(&window);
    text.setGeometry(0, 30, 105, 19);
    Button button(&window);
    button.setGeometry(0, 60, 81, 19);
    // Colour 0x000000C0 has 0xC0 in its low byte, which is red, so each control gets the same dark
    // red that highlight describes.
    for (auto set : {std::function<void()>([&] { combo.setBackColour(Colour(0x000000C0u)); }),
                     std::function<void()>([&] { text.setBackColour(Colour(0x000000C0u)); }),
                     std::function<void()>([&] { button.setBackColour(Colour(0x000000C0u)); })})
        set();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QWidget* w : std::initializer_list<QWidget*>{&combo, &text, &button}) {
        const QImage image = w->grab().toImage();
        int hits = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The test allows for antialiasing and style shading: red within 24 of 0xC0, with
                // green and blue both below 40.
                hits += qAbs(c.red() - highlight.red()) < 24 && c.green() < 40 && c.blue() < 40;
            }
        // At least a third of each control's pixels must be the back colour. The message names the
        // class of the control that failed.
        QVERIFY2(hits > image.width() * image.height() / 3, qPrintable(w->metaObject()->className()));
    }
}

// QTEST_MAIN builds the application object and runs every private slot in order.
QTEST_MAIN(TestSystemColours)
#include "tst_system_colours.moc"
