// Hard input for both composers: huge pasted parts, markup and other
// characters that must stay literal on the screen and in the file, text that
// runs right to left, and characters that the file's encoding cannot hold.
#include "app/application.h"
#include "app/window_owner.h"
#include "controls/system_colours.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/name_composer.h"
#include "support/output_file.h"
#include "support/pixels.h"
#include "support/rows.h"
#include "support/text_box.h"
#include "support/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace hw;
using test::fileOf;
namespace handler = hw::test::handler;

namespace {

constexpr quint32 Red = 0x000000FFu;
constexpr quint32 Yellow = 0x0000FFFFu;

// One million characters for part row k (0..9), its row number at both ends,
// so that a cut, a lost row or two rows swapped all show.
QString millionCharacterPart(int k)
{
    QString part(1'000'000, QChar(u'a' + k));
    part.front() = QChar(u'0' + k);
    part.back() = QChar(u'0' + k);
    return part;
}

bool isInk(const QColor& pixel, const QColor& background)
{
    const int distance = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                         + std::abs(pixel.blue() - background.blue());
    return distance > 96;
}

// The rightmost column of `area` (in window coordinates) in which `window`
// paints something that stands out from the area's background, relative to
// the area's left edge; -1 for none. `band` leaves out that many pixels at
// each edge, for the frame of a text box.
int inkRight(QWidget* window, const QRect& area, int band = 0)
{
    const QImage image = window->grab(area).toImage();
    const QColor background = test::commonestColour(image);
    return test::rightmostColumn(
        image, [&](const QColor& pixel) { return isInk(pixel, background); },
        image.rect().adjusted(band, band, -band, -band));
}

} // namespace

class TestHardInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup();

    void millionCharacterPartsPastedAndComposed();
    void charactersStayLiteral_data();
    void charactersStayLiteral();
    void messageWindowKeepsThemLiteral_data();
    void messageWindowKeepsThemLiteral();
    void markupIsDrawnNotInterpreted_data();
    void markupIsDrawnNotInterpreted();
    void eachPartShowsInItsOwnColour_data();
    void eachPartShowsInItsOwnColour();
    void unencodableCharactersAreReplaced_data();
    void unencodableCharactersAreReplaced();

private:
    static void addLiteralRows();
    bool paste(QLineEdit* box, const QString& text);
    bool pasteRows(const QStringList& colourTexts, const QStringList& parts);
    ResultWindow* createName();
    QByteArray copyIntoFile(ResultWindow* result);

    std::unique_ptr<WindowOwner> windows;
    QPointer<NameWindow> main;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestHardInput::init()
{
    windows = std::make_unique<WindowOwner>([] {});
    main = windows->nameWindow();
    test::titleTimer(main)->stop(); // the title animation plays no part here
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestHardInput::cleanup()
{
    windows.reset();
    dir.reset();
}

// Puts `text` on the clipboard and pastes it into `box` with Ctrl+V, over
// whatever the box held. Tells whether the box then holds exactly the text.
bool TestHardInput::paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    if (QGuiApplication::clipboard()->text() != text)
        return false;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return box->text() == text;
}

// Rows 1..n of the main window: colour lists set, parts pasted; the other
// rows stay as designed.
bool TestHardInput::pasteRows(const QStringList& colourTexts, const QStringList& parts)
{
    test::setRows(main, colourTexts, {});
    for (qsizetype k = 0; k < parts.size(); ++k)
        if (!parts[k].isEmpty() && !paste(test::partBox(main, k + 1), parts[k]))
            return false;
    return true;
}

// "create name" as the user clicks it, then the one-shot timer's tick.
ResultWindow* TestHardInput::createName()
{
    QTest::mouseClick(test::createNameButton(main), Qt::LeftButton);
    test::call(main, handler::PreviewTick);
    return windows->hasResultWindow() ? windows->resultWindow() : nullptr;
}

// "copy into file:" with a path in the test's own folder; what the file holds.
QByteArray TestHardInput::copyIntoFile(ResultWindow* result)
{
    const QString path = dir->filePath(QStringLiteral("hueweaver.cfg"));
    test::pathBox(result)->setText(path);
    result->setClock(test::fixedClock(test::Instant));
    QTest::mouseClick(test::copyIntoFileButton(result), Qt::LeftButton);
    return test::readAll(path);
}

void TestHardInput::millionCharacterPartsPastedAndComposed()
{
    QStringList parts;
    for (int k = 0; k < 10; ++k)
        parts << millionCharacterPart(k);
    // A colour, two rows that inherit it, the desktop colour passed down, a
    // typed text that keeps the designed colour, and a colour at the end.
    const QString& prompt = test::ColourPrompt;
    const QStringList colourTexts = {"01 red", prompt, "", "10 dodgerblue", prompt,
                                     "Red",    "24 lightblue", prompt, prompt, prompt};
    QVERIFY2(pasteRows(colourTexts, parts), "a part was not pasted whole");
    for (int k = 0; k < 10; ++k)
        QCOMPARE(test::partBox(main, k + 1)->text().size(), 1'000'000);

    ResultWindow* result = createName();
    QVERIFY(result);
    QVERIFY(result->isVisible());

    const QString command = QStringLiteral("seta name \"^1") + parts[0] + parts[1] + parts[2] + QStringLiteral("^d")
                      + parts[3] + parts[4] + parts[5] + QStringLiteral("^y") + parts[6] + parts[7] + parts[8]
                      + parts[9] + QLatin1Char('"');
    QCOMPARE(test::commandBox(result)->text().size(), 12 + 6 + 10'000'000);
    QVERIFY(test::commandBox(result)->text() == command); // QCOMPARE would print ten million characters

    const QStringList captions = test::runningCaptions(parts);
    const quint32 designed = colours::DefaultLabelText.value();
    const quint32 desktop = colours::Desktop.value();
    const quint32 colours[10] = {Red, Red, Red, desktop, desktop, designed, 0x00004000u, 0x00004000u,
                                 0x00004000u, 0x00004000u};
    for (int k = 0; k < 10; ++k) {
        QVERIFY2(test::previewLabel(result, k + 1)->caption() == captions[k],
                 qPrintable(QStringLiteral("X%1").arg(k + 1)));
        QCOMPARE(test::previewLabel(result, k + 1)->foreColour().value(), colours[k]);
    }

    // Both windows paint with all of it in their boxes and labels: each part
    // box, taken back to its start, shows its first characters where they
    // belong; the whole result window, command box included, then row 1's
    // part in red.
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(test::partBox(main, k + 1), Qt::Key_Home);
        QVERIFY2(test::showsBeginning(test::partBox(main, k + 1)), qPrintable(QStringLiteral("Text%1").arg(k + 1)));
    }
    const QImage preview = result->grab().toImage().copy(test::previewLabel(result, 1)->geometry());
    const int red = test::countPixels(preview, [](const QColor& pixel) { return pixel == QColor(255, 0, 0); });
    QVERIFY2(red > 0, "row 1's part is not painted in red");

    QVERIFY(copyIntoFile(result) == fileOf(command.toUtf8()));
}

// Parts that look like markup, access keys, caret codes or quotes, tabs,
// right-to-left text and emoji. Row 1 is red, row 2 yellow, the others have
// no colour; `body` is the quoted part of the name command.
void TestHardInput::addLiteralRows()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("body");

    QTest::newRow("bold tags") << QStringList{"<b>x</b>", "</b>"} << "\"^1<b>x</b>^3</b>\"";
    QTest::newRow("image tag") << QStringList{"<img src=\"a.png\">", "<img src=x onerror=y>"}
                               << "\"^1<img src=\"a.png\">^3<img src=x onerror=y>\"";
    QTest::newRow("ampersands") << QStringList{"&", "&&x", "&amp;", "a&b"} << "\"^1&^3&&x&amp;a&b\"";
    QTest::newRow("carets") << QStringList{"^", "^1", "^^7x^", "^"} << "\"^1^^3^1^^7x^^\"";
    QTest::newRow("double quotes") << QStringList{"\"", "a\"b\"", "\"\""} << "\"^1\"^3a\"b\"\"\"\"";
    QTest::newRow("tabs") << QStringList{"\t", "a\tb", "\t\t"} << "\"^1\t^3a\tb\t\t\"";
    QTest::newRow("hebrew and arabic")
        << QStringList{QString::fromUtf8("שלום"), QString::fromUtf8(" עולם"), QString::fromUtf8("مرحبا")}
        << QString::fromUtf8("\"^1שלום^3 עולםمرحبا\"");
    QTest::newRow("emoji") << QStringList{QString::fromUtf8("😀"), QString::fromUtf8("👍🏽"),
                                          QString::fromUtf8("👨‍👩‍👧")}
                           << QString::fromUtf8("\"^1😀^3👍🏽👨‍👩‍👧\"");
    QTest::newRow("everything in every row")
        << QStringList(10, QString::fromUtf8("<i>&\"^7\tשל😀</i>"))
        << QStringLiteral("\"^1") + QString::fromUtf8("<i>&\"^7\tשל😀</i>") + QStringLiteral("^3")
               + QString::fromUtf8("<i>&\"^7\tשל😀</i>").repeated(9) + QLatin1Char('"');
}

void TestHardInput::charactersStayLiteral_data()
{
    addLiteralRows();
}

void TestHardInput::charactersStayLiteral()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, body);

    QVERIFY2(pasteRows({"01 red", "03 yellow"}, parts), "a part was not pasted as it stands");
    ResultWindow* result = createName();
    QVERIFY(result);

    const QString command = QStringLiteral("seta name ") + body;
    QCOMPARE(test::commandBox(result)->text(), command);
    QCOMPARE(test::previewCaptions(result), test::runningCaptions(parts));
    for (qsizetype k = 0; k < parts.size(); ++k)
        QCOMPARE(test::partBox(main, k + 1)->text(), parts[k]);

    // The command goes into the file as it stands, in UTF-8, nothing escaped.
    QCOMPARE(copyIntoFile(result), fileOf(command.toUtf8()));
}

void TestHardInput::messageWindowKeepsThemLiteral_data()
{
    addLiteralRows();
}

// The message window is never shown, so nothing can be pasted into it; its
// boxes are filled directly.
void TestHardInput::messageWindowKeepsThemLiteral()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, body);

    MessageWindow* messages = windows->messageWindow();
    test::control<ComboBox>(messages, "Combo11")->setEditText(QStringLiteral("<b>F1</b>&"));
    test::setRows(messages, {"01 red", "03 yellow"}, parts);

    test::call(messages, handler::CreateMessage);
    QCOMPARE(test::previewCaptions(messages), test::runningCaptions(parts));
    QCOMPARE(test::previewLabel(messages, 1)->foreColour().value(), Red);
    QCOMPARE(test::previewLabel(messages, 2)->foreColour().value(), Yellow);

    test::call(messages, handler::BindTick);
    QCOMPARE(test::control<TextBox>(messages, "ausgabe")->text(), QStringLiteral("bind <b>F1</b>& ") + body);
}

void TestHardInput::markupIsDrawnNotInterpreted_data()
{
    QTest::addColumn<QString>("part");

    // Each would draw fewer characters than it holds if taken as rich text or
    // as an access key.
    QTest::newRow("bold tags") << "<b>x</b>";
    QTest::newRow("image tag") << "<img src=a>x";
    QTest::newRow("entity") << "&lt;x";
    QTest::newRow("access keys") << "&&&&x";
    QTest::newRow("line break tag") << "<br>x";
}

// A part "x" and the same part behind markup: every place that shows the
// part paints the markup too, so the ink reaches further right by the
// markup's own width.
void TestHardInput::markupIsDrawnNotInterpreted()
{
    QFETCH(QString, part);

    MessageWindow* messages = windows->messageWindow();
    test::colourList(messages, 1)->setEditText(QStringLiteral("01 red"));

    struct Place {
        const char* name;
        QWidget* window;
        QWidget* control;
        int band; // frame of a text box
    };
    auto placesShowing = [&](const QString& text) {
        test::partBox(main, 1)->setText(text);
        ResultWindow* result = createName();
        test::partBox(messages, 1)->setText(text);
        test::call(messages, handler::CreateMessage);
        test::commandBox(result)->setCursorPosition(0); // the cursor paints no ink at the end
        test::partBox(main, 1)->setCursorPosition(0);
        return std::vector<Place>{{"main window's part box", main, test::partBox(main, 1), 3},
                                  {"result window's command box", result, test::commandBox(result), 3},
                                  {"result window's preview", result, test::previewLabel(result, 1), 0},
                                  {"message window's preview", messages, test::previewLabel(messages, 1), 0}};
    };

    std::vector<int> plain;
    for (const Place& place : placesShowing(QStringLiteral("x")))
        plain.push_back(inkRight(place.window, place.control->geometry(), place.band));
    const std::vector<Place> places = placesShowing(part);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& place = places[i];
        const QFontMetricsF metrics(place.control->font());
        const qreal expected = metrics.horizontalAdvance(part) - metrics.horizontalAdvance(QStringLiteral("x"));
        const int reached = inkRight(place.window, place.control->geometry(), place.band) - plain[i];
        QVERIFY2(plain[i] >= 0, place.name);
        QVERIFY2(std::abs(reached - expected) <= 2,
                 qPrintable(QStringLiteral("%1: ink reaches %2 px further, the markup is %3 px wide")
                                .arg(QLatin1String(place.name))
                                .arg(reached)
                                .arg(expected)));
    }
}

void TestHardInput::eachPartShowsInItsOwnColour_data()
{
    QTest::addColumn<QString>("first");  // row 1, red
    QTest::addColumn<QString>("second"); // row 2, yellow

    QTest::newRow("latin") << "abc " << "XYZ";
    QTest::newRow("markup") << "<b>&" << "</b>";
    QTest::newRow("hebrew, then digits") << QString::fromUtf8("abc שלום") << "123";
    QTest::newRow("hebrew, then hebrew") << QString::fromUtf8("שלום") << QString::fromUtf8("עולם");
    QTest::newRow("arabic, then arabic") << QString::fromUtf8("abc مرحبا") << QString::fromUtf8(" بك");
    QTest::newRow("latin, then hebrew and latin") << "ab" << QString::fromUtf8("שלום cd");
    QTest::newRow("direction marks typed in") << QString::fromUtf8("ab שלום")
                                              << QString::fromUtf8("\u202C\u202Eעולם");
}

// The stacked labels must lay out the beginning that their captions share in
// the same way: row 1's part then shows in red over the same letters of
// label 2, and row 2's part in yellow, each in its own columns.
void TestHardInput::eachPartShowsInItsOwnColour()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    QVERIFY(pasteRows({"01 red", "03 yellow"}, {first, second}));
    ResultWindow* result = createName();
    QVERIFY(result);

    const QRect place = test::previewLabel(result, 1)->geometry();
    const QImage image = result->grab(place).toImage();
    const QFontMetricsF metrics(test::previewLabel(result, 1)->font());
    const QColor red(255, 0, 0), yellow(255, 255, 0);

    const int firstEnd = int(std::floor(metrics.horizontalAdvance(first)));
    const int secondFrom = int(std::ceil(metrics.horizontalAdvance(first))) + 1;
    const int secondEnd = int(std::floor(metrics.horizontalAdvance(first + second))) - 1;
    int reds = 0, yellows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == test::BackgroundColour)
                continue;
            const bool inFirst = x < firstEnd - 1;
            const bool inSecond = x >= secondFrom && x < secondEnd;
            if (inFirst) {
                QVERIFY2(pixel == red, qPrintable(QStringLiteral("row 1's columns show %1 at %2,%3")
                                                      .arg(pixel.name())
                                                      .arg(x)
                                                      .arg(y)));
                ++reds;
            }
            if (inSecond) {
                QVERIFY2(pixel == yellow, qPrintable(QStringLiteral("row 2's columns show %1 at %2,%3")
                                                         .arg(pixel.name())
                                                         .arg(x)
                                                         .arg(y)));
                ++yellows;
            }
        }
    QVERIFY(reds > 0);
    QVERIFY(yellows > 0);
}

void TestHardInput::unencodableCharactersAreReplaced_data()
{
    QTest::addColumn<QStringList>("colourTexts");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QByteArray>("line1");

    const QChar high(0xD83D), low(0xDE00); // the two halves of U+1F600
    // A lone half of a surrogate pair has no UTF-8 form; it is written as the
    // replacement character U+FFFD, EF BF BD.
    QTest::newRow("lone high surrogate inside a part")
        << QStringList{} << QStringList{QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")}
        << QByteArray("seta name \"a\xEF\xBF\xBD" "b\"");
    QTest::newRow("lone low surrogate") << QStringList{} << QStringList{QString(QChar(0xDC00))}
                                        << QByteArray("seta name \"\xEF\xBF\xBD\"");
    QTest::newRow("high surrogate at the end of the last part, then the quote")
        << QStringList{} << QStringList{"", "", "", "", "", "", "", "", "", QStringLiteral("z") + high}
        << QByteArray("seta name \"z\xEF\xBF\xBD\"");
    QTest::newRow("halves in two rows without colours join into one character")
        << QStringList{} << QStringList{QString(high), QString(low)} << QByteArray("seta name \"\xF0\x9F\x98\x80\"");
    QTest::newRow("halves parted by a caret code stay lone")
        << QStringList{test::ColourPrompt, "01 red"} << QStringList{QString(high), QString(low)}
        << QByteArray("seta name \"\xEF\xBF\xBD^1\xEF\xBF\xBD\"");
}

void TestHardInput::unencodableCharactersAreReplaced()
{
    QFETCH(QStringList, colourTexts);
    QFETCH(QStringList, parts);
    QFETCH(QByteArray, line1);

    QVERIFY2(pasteRows(colourTexts, parts), "a part was not pasted as it stands");
    ResultWindow* result = createName();
    QVERIFY(result);
    QCOMPARE(test::previewLabel(result, 10)->caption(), parts.join(QString()));
    // Both windows paint them: the preview's ink reaches as far as the font
    // lays out the whole caption, and each part box shows its part as a
    // plain box holding it would.
    auto* preview = test::previewLabel(result, 10);
    const qreal width = QFontMetricsF(preview->font()).horizontalAdvance(preview->caption());
    const int reached = inkRight(result, preview->geometry());
    QVERIFY2(std::abs(reached - width) <= 3,
             qPrintable(QStringLiteral("the preview's ink reaches %1 px, its caption is %2 px wide")
                            .arg(reached)
                            .arg(width)));
    for (int k = 0; k < parts.size(); ++k) {
        if (parts[k].isEmpty())
            continue;
        test::partBox(main, k + 1)->setCursorPosition(0);
        QVERIFY2(test::showsBeginning(test::partBox(main, k + 1)), qPrintable(QStringLiteral("Text%1").arg(k + 1)));
    }

    QCOMPARE(copyIntoFile(result), fileOf(line1));
}

QTEST_MAIN(TestHardInput)
#include "tst_hard_input.moc"
