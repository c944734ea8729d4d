#include "app/application.h"
#include "controls/label.h"
#include "support/pixels.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QTest>

using namespace hw;

namespace {

const QColor Ink(255, 255, 255);      // the caption's colour
const QColor Swatch(255, 255, 0);     // a light background, as under a legend number
const QColor Rim(0, 0, 0);            // the outline's colour
constexpr Colour White = Colour(0x00FFFFFFu);
constexpr Colour Teal = Colour(0x00808000u); // 0, 128, 128

// A window of one colour with a label on it, the caption's letters drawn
// without smoothing, so that every pixel is ink, rim or background.
struct Stage {
    QWidget window;
    Label* label = nullptr;

    Stage()
    {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Swatch);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(80, 50);
        label = new Label(&window);
        label->setGeometry(20, 10, 40, 30);
        QFont font = label->font();
        font.setPixelSize(20);
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        label->setCaption(QStringLiteral("1Z"));
        label->setForeColour(White);
    }

    QImage shot() { return window.grab(label->geometry()).toImage(); }
};

// How many pixels of `image` are exactly `colour`.
int count(const QImage& image, const QColor& colour)
{
    return test::countPixels(image, [&](const QColor& pixel) { return pixel == colour; });
}

} // namespace

// The legend's numbers and the labels under them: an outlined caption keeps a
// black rim all round, and an opaque label covers what lies below it.
class TestLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void outlineRingsEveryLetter();
    void opaqueLabelFillsItsBox();
};

void TestLabel::outlineRingsEveryLetter()
{
    Stage stage;
    stage.label->setOutlined(true);
    const QImage image = stage.shot();

    int ink = 0, rim = 0;
    QStringList problems;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == Ink)
                ++ink;
            else if (pixel == Rim)
                ++rim;
            else if (pixel != Swatch)
                problems << QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(pixel.name());
            if (pixel != Ink)
                continue;
            // Every neighbour of a letter's pixel, diagonals included, is
            // letter or rim: no background touches the letters anywhere.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint next(x + dx, y + dy);
                    if (image.rect().contains(next) && image.pixelColor(next) == Swatch)
                        problems << QStringLiteral("%1,%2 touches the background at %3,%4")
                                        .arg(x).arg(y).arg(next.x()).arg(next.y());
                }
        }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 5).join(QLatin1Char('\n'))));
    QVERIFY(ink > 20);
    QVERIFY(rim > ink / 2);

    // Without the outline, no rim at all.
    stage.label->setOutlined(false);
    QCOMPARE(count(stage.shot(), Rim), 0);
}

void TestLabel::opaqueLabelFillsItsBox()
{
    Stage stage;
    const QColor teal(0, 128, 128);

    stage.label->setOpaque(true, Teal);
    QImage image = stage.shot();
    const int area = image.width() * image.height();
    const int letters = count(image, Ink);
    QVERIFY(letters > 0);
    QCOMPARE(count(image, teal), area - letters); // all the box but the letters
    QCOMPARE(count(image, Swatch), 0);

    // Transparent again: the window shows round the letters.
    stage.label->setOpaque(false, Teal);
    image = stage.shot();
    QCOMPARE(count(image, teal), 0);
    QCOMPARE(count(image, Swatch), area - count(image, Ink));
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
