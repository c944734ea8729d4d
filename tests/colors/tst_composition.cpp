/*
 * Checks composeCommand and previewFill from the colours code with Qt Test data-driven cases. Each
 * case builds PartRowCount part rows with rows(), which starts every row at the colour prompt with
 * an empty part and then overrides only the rows named. composeCommand turns the rows into one
 * command placed between a prefix and a quote that the caller passes. previewFill turns the rows
 * into captions and colours, starting from a given set of current colours. Small helpers flatten a
 * preview into plain lists so QCOMPARE can print differences, and colourList pads an expected
 * colour list to the row count.
 */
#include "colors/colour_table.h"
#include "colors/composition.h"
#include "support/texts.h"

#include <QTest>

#include <initializer_list>

using namespace hw;
using test::ColourPrompt;
using test::runningCaptions;

using Colours = std::array<Colour, PartRowCount>;
// Registers the row and colour array types so QTest columns and QFETCH can carry them by value.
Q_DECLARE_METATYPE(hw::PartRows)
Q_DECLARE_METATYPE(Colours)

namespace {

// One override for rows(): a row number and the colour text and part text that row should hold.
struct RowSet {
    // 1-based; rows() indexes with row - 1 and does not check it, so the value must stay within
    // 1..PartRowCount.
    int row; // 1..10
    QString colour;
    QString part;
};

// Rows as a composer finds them untouched: the prompt and an empty part,
// except for the rows named.
PartRows rows(std::initializer_list<RowSet> set = {})
{
    PartRows result;
    // Every row is set explicitly, so each case starts from the same untouched state whatever
    // PartRows defaults to.
    for (PartRow& row : result)
        row = {ColourPrompt, QString()};
    for (const RowSet& s : set)
        result[std::size_t(s.row - 1)] = {s.colour, s.part};
    return result;
}

// Concatenates UTF-8 pieces, so an expected command can be written in the parts a reader names:
// prefix, quote, code, part, quote.
QString pieces(std::initializer_list<const char*> list)
{
    QString joined;
    for (const char* piece : list)
        joined += QString::fromUtf8(piece);
    return joined;
}

Colours allColours(quint32 value)
{
    Colours colours;
    // Every row starts at the same value, so only what previewFill changes can differ between
    // rows.
    colours.fill(Colour(value));
    return colours;
}

// Distinct colours that no fill could produce by itself.
Colours markedColours()
{
    Colours colours;
    for (std::size_t k = 0; k < colours.size(); ++k)
        colours[k] = Colour(0x00102030u + quint32(k));
    return colours;
}

// Flattens the preview to raw colour values in row order, for one list comparison.
QList<quint32> values(const Preview& preview)
{
    QList<quint32> list;
    for (const PreviewLayer& layer : preview)
        list << layer.colour.value();
    return list;
}

QStringList captions(const Preview& preview)
{
    QStringList list;
    for (const PreviewLayer& layer : preview)
        list << layer.caption;
    return list;
}

// Builds an expected colour list from the leading values, then repeats `rest` until PartRowCount
// entries; for example, ({red}, white) gives red followed by white in every later row. A `first`
// that already reaches the row count is returned as it is.
QList<quint32> colourList(std::initializer_list<quint32> first, quint32 rest)
{
    QList<quint32> list(first);
    while (list.size() < PartRowCount)
        list << rest;
    return list;
}

// The quote passed to composeCommand in most cases; the caller supplies it, so another quote can
// be tested.
const QString Quote = QStringLiteral("\"");

} // namespace

// Each _data slot fills the table that the slot of the same name reads with QFETCH.
class TestComposition : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void everyLabelAddsItsOwnCode_data();
    void everyLabelAddsItsOwnCode();
    void textsThatSelectNoRowAddNoCode_data();
    void textsThatSelectNoRowAddNoCode();
    void partsGoInUnchanged_data();
    void partsGoInUnchanged();
    void prefixAndQuoteAreTheCallers();

    void previewFill_data();
    void previewFill();
    void otherTextKeepsColoursAcrossFills();
};

void TestComposition::workedExamples_data()
{
    QTest::addColumn<PartRows>("input");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("length");

    // The length adds up as prefix "seta name " 10, two quotes 2, codes ^1 and ^7 4, XYZ 3 and
    // YourNameHere 12, giving 31.
    QTest::newRow("red and white")
        << rows({{1, "01 red", "XYZ"}, {2, "07 white", "YourNameHere"}})
        << pieces({"seta name ", "\"", "^1", "XYZ", "^7", "YourNameHere", "\""}) << 31;
    // With no row coloured or filled, only the prefix and the two quotes remain: 12 characters.
    QTest::newRow("nothing set") << rows() << pieces({"seta name ", "\"", "\""}) << 12;
    // Rows at the prompt add their parts with no code: 12 + 3 + 12 = 27.
    QTest::newRow("two parts without colour")
        << rows({{1, ColourPrompt, "XYZ"}, {2, ColourPrompt, "YourNameHere"}})
        << pieces({"seta name ", "\"", "XYZ", "YourNameHere", "\""}) << 27;
    // A colour whose part is empty still emits its code, and the prompt row after it adds only its
    // part, so ^3 precedes Jack: 12 + 2 + 4 = 18.
    QTest::newRow("colour with empty part, then part without colour")
        << rows({{3, "03 yellow", ""}, {4, ColourPrompt, "Jack"}})
        << pieces({"seta name ", "\"", "^3", "Jack", "\""}) << 18;
    // Row 10 alone shows that the untouched rows above it add nothing: 12 + 2 for ^y + 1 = 15.
    QTest::newRow("last row only") << rows({{10, "24 lightblue", "A"}})
                                   << pieces({"seta name ", "\"", "^y", "A", "\""}) << 15;
    // The labels numbered 08, 09 and 26 give ^b, ^c and ^-, so the code follows the label's table
    // row and not its digits. The length is 12 for prefix and quotes, 10 one-letter parts and ten
    // two-character codes (20).
    QTest::newRow("every row coloured, in row order")
        << rows({{1, "01 red", "a"}, {2, "02 olivegreen", "b"}, {3, "03 yellow", "c"}, {4, "04 midnightblue", "d"},
                 {5, "05 cyan", "e"}, {6, "06 pink", "f"}, {7, "07 white", "g"}, {8, "08 orange", "h"},
                 {9, "09 redorange", "i"}, {10, "26 darkgray", "j"}})
        << pieces({"seta name ", "\"", "^1a^2b^3c^4d^5e^6f^7g^bh^ci^-j", "\""}) << 12 + 10 + 20;
}

void TestComposition::workedExamples()
{
    QFETCH(PartRows, input);
    QFETCH(QString, command);
    QFETCH(int, length);

    // The length check below confirms each row's arithmetic as well as the text.
    const QString composed = composeCommand(NamePrefix, Quote, input);
    QCOMPARE(composed, command);
    QCOMPARE(composed.size(), length);
}

void TestComposition::everyLabelAddsItsOwnCode_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("code");

    // Expected codes for table rows 1 to 26, in order; each row is named by its label from
    // colourRow.
    const char* codes[26] = {"^1", "^2", "^3", "^4", "^5", "^6", "^7", "^b", "^c", "^d", "^e", "^f", "^g",
                             "^i", "^j", "^k", "^l", "^m", "^n", "^o", "^q", "^u", "^w", "^y", "^z", "^-"};
    // codes[row - 1] pairs each colourRow number with its code.
    for (int row = 1; row <= 26; ++row)
        QTest::newRow(qPrintable(colourRow(row).label)) << colourRow(row).label << QString::fromLatin1(codes[row - 1]);
}

void TestComposition::everyLabelAddsItsOwnCode()
{
    QFETCH(QString, label);
    QFETCH(QString, code);

    // In a middle row, between two rows without colour, so that its place counts.
    PartRows input = rows({{4, "", "x"}, {6, "", "y"}});
    // Index 4 is row 5, between rows 4 and 6, whose colour texts are empty, so the expected text
    // x, code, P, y pins the code directly before its own part.
    input[4] = {label, QStringLiteral("P")};
    QCOMPARE(composeCommand(NamePrefix, Quote, input), QStringLiteral("seta name \"x") + code + QStringLiteral("Py\""));
}

void TestComposition::textsThatSelectNoRowAddNoCode_data()
{
    // Only an exact label selects a colour; case, spacing, a typed caret code, a bare colour word
    // and the prompt in another case all add nothing.
    QTest::addColumn<QString>("colourText");

    QTest::newRow("prompt") << ColourPrompt;
    QTest::newRow("empty") << QString();
    QTest::newRow("other case") << "01 Red";
    QTest::newRow("extra blank") << "01  red";
    QTest::newRow("trailing blank") << "01 red ";
    QTest::newRow("caret code typed") << "^1";
    QTest::newRow("colour word alone") << "lightblue";
    QTest::newRow("prompt in other case") << "- Select a color -";
}

void TestComposition::textsThatSelectNoRowAddNoCode()
{
    QFETCH(QString, colourText);

    PartRows input = rows({{2, "05 cyan", "B"}});
    input[0] = {colourText, QStringLiteral("XYZ")};
    const QString composed = composeCommand(NamePrefix, Quote, input);
    // Row 1's text adds nothing, so the command is its part XYZ followed by row 2's ^5 and B.
    QCOMPARE(composed, QStringLiteral("seta name \"XYZ^5B\""));
    // The unmatched text never leaks into the command; the empty text is excluded because every
    // string contains it.
    QVERIFY(!composed.contains(colourText) || colourText.isEmpty());
}

void TestComposition::partsGoInUnchanged_data()
{
    // Parts with quotes, carets, blanks, markup, characters outside the BMP and 5000 characters
    // must be neither escaped, trimmed nor cut.
    QTest::addColumn<QString>("part");

    QTest::newRow("double quote") << "a\"b";
    QTest::newRow("caret code") << "^1x^";
    QTest::newRow("leading and trailing blanks") << "  x  ";
    QTest::newRow("blank only") << " ";
    QTest::newRow("ampersand and markup") << "&amp;<b>";
    QTest::newRow("unicode") << QString::fromUtf8("Ä日本😀");
    QTest::newRow("long") << QString(5000, QLatin1Char('n'));
}

void TestComposition::partsGoInUnchanged()
{
    QFETCH(QString, part);

    // Row 1 adds only ^1. The same part then follows the prompt row with no code, and row 3's ^7
    // with one, so it is checked in both positions.
    PartRows input = rows({{1, "01 red", ""}});
    input[1] = {ColourPrompt, part};
    input[2] = {QStringLiteral("07 white"), part};
    QCOMPARE(composeCommand(NamePrefix, Quote, input), QStringLiteral("seta name \"^1") + part + QStringLiteral("^7")
                                                           + part + QStringLiteral("\""));
}

void TestComposition::prefixAndQuoteAreTheCallers()
{
    const PartRows input = rows({{1, "01 red", "A"}});
    // Prefix and quote are used verbatim: another prefix with a single quote, and empty ones that
    // leave just the codes and parts.
    QCOMPARE(composeCommand(QStringLiteral("bind x "), QStringLiteral("'"), input), QStringLiteral("bind x '^1A'"));
    QCOMPARE(composeCommand(QString(), QString(), input), QStringLiteral("^1A"));
}

void TestComposition::previewFill_data()
{
    QTest::addColumn<PartRows>("input");
    QTest::addColumn<Colours>("coloursNow");
    QTest::addColumn<QStringList>("expectedCaptions");
    QTest::addColumn<QList<quint32>>("expectedColours");

    // Values the preview is expected to show for the labels named.
    const quint32 red = 0x000000FF, yellow = 0x0000FFFF, white = 0x00FFFFFF, lime = 0x0000FF00;
    const Colours marked = markedColours();

    // Row 1 is red and row 2 yellow; row 3 at the prompt copies the yellow above, and so does
    // every row below, whatever colours they started with.
    QTest::newRow("worked example")
        << rows({{1, "01 red", "XYZ"}, {2, "03 yellow", "YourNameHere"}, {3, ColourPrompt, "Jack"}})
        << allColours(0x00E6E6E6) << runningCaptions({"XYZ", "YourNameHere", "Jack"})
        << colourList({red, yellow, yellow}, yellow);
    // Row 1 without colour shows white rather than its starting value 0x00E6E6E6.
    QTest::newRow("worked example, row 1 without colour")
        << rows({{1, ColourPrompt, "XYZ"}, {2, "03 yellow", "YourNameHere"}, {3, ColourPrompt, "Jack"}})
        << allColours(0x00E6E6E6) << runningCaptions({"XYZ", "YourNameHere", "Jack"})
        << colourList({white, yellow, yellow}, yellow);
    // With every row untouched, every row is white; prompt rows do not keep their marked colours.
    QTest::newRow("all rows as designed") << rows() << marked << runningCaptions({}) << colourList({}, white);
    // An empty colour text acts like the prompt: row 1 is white and row 3 copies row 2's red.
    QTest::newRow("empty texts as no colour")
        << rows({{1, "", "a"}, {2, "01 red", "b"}, {3, "", "c"}}) << marked << runningCaptions({"a", "b", "c"})
        << colourList({white, red, red}, red);
    QTest::newRow("only row 1") << rows({{1, "13 limegreen", "A"}}) << marked << runningCaptions({"A"})
                                << colourList({lime}, lime);
    // Row 2 has no part but still passes lime green to row 3 and every row below.
    QTest::newRow("colour with empty part still passes its colour down")
        << rows({{1, "01 red", "A"}, {2, "13 limegreen", ""}, {3, ColourPrompt, "B"}}) << marked
        << runningCaptions({"A", "", "B"}) << colourList({red, lime, lime}, lime);
    // "01 Red" selects no label, so row 2 keeps its own starting colour marked[1]. Row 3 at the
    // prompt copies that colour until row 4's yellow.
    QTest::newRow("other text keeps the label's colour, and rows below copy it")
        << rows({{1, "01 red", "A"}, {2, "01 Red", "B"}, {3, ColourPrompt, "C"}, {4, "03 yellow", "D"}})
        << marked << runningCaptions({"A", "B", "C", "D"})
        << colourList({red, marked[1].value(), marked[1].value(), yellow}, yellow);
    // Unmatched text in row 1 keeps marked[0], and every row below copies it.
    QTest::newRow("other text in row 1") << rows({{1, "red", "A"}}) << marked << runningCaptions({"A"})
                                         << colourList({marked[0].value()}, marked[0].value());
    // Every row with text "x" keeps its own marked colour, so the expected list is the marked
    // colours in order.
    QTest::newRow("other text in every row keeps every colour")
        << [] {
               PartRows input;
               for (PartRow& row : input)
                   row = {QStringLiteral("x"), QStringLiteral("p")};
               return input;
           }()
        << marked << runningCaptions({"p", "p", "p", "p", "p", "p", "p", "p", "p", "p"})
        << [&] {
               QList<quint32> list;
               for (const Colour& c : marked)
                   list << c.value();
               return list;
           }();
    // This label yields 0x80000001, which is handed down as it is; row 3's empty text copies it.
    QTest::newRow("system colour handed on unresolved")
        << rows({{1, "01 red", "A"}, {2, "10 dodgerblue", "B"}, {3, "", "C"}}) << marked
        << runningCaptions({"A", "B", "C"}) << colourList({red, 0x80000001}, 0x80000001);
    // A kept starting value 0x80000005 is also copied down unchanged.
    QTest::newRow("kept system colour copied unchanged")
        << rows({{1, "dodgerblue", "A"}, {2, ColourPrompt, "B"}}) << allColours(0x80000005)
        << runningCaptions({"A", "B"}) << colourList({0x80000005, 0x80000005}, 0x80000005);
    // Carets inside parts appear in the captions as typed and do not change the row colours.
    QTest::newRow("caret codes shown as typed")
        << rows({{1, "01 red", "^3a"}, {2, "02 olivegreen", "^"}}) << marked << runningCaptions({"^3a", "^"})
        << colourList({red, 0x00C0FFC0}, 0x00C0FFC0);
    // Row 1 with no part is white, row 2's red fills rows 3 to 8, and yellow runs from row 9
    // onward.
    QTest::newRow("parts in rows far apart")
        << rows({{2, "01 red", "a"}, {9, "03 yellow", "b"}}) << marked
        << runningCaptions({"", "a", "", "", "", "", "", "", "b"})
        << colourList({white, red, red, red, red, red, red, red, yellow}, yellow);
}

void TestComposition::previewFill()
{
    QFETCH(PartRows, input);
    QFETCH(Colours, coloursNow);
    QFETCH(QStringList, expectedCaptions);
    QFETCH(QList<quint32>, expectedColours);

    // Qualified with hw:: because the slot has the same name.
    const Preview preview = hw::previewFill(input, coloursNow);
    QCOMPARE(captions(preview), expectedCaptions);
    QCOMPARE(values(preview), expectedColours);
}

void TestComposition::otherTextKeepsColoursAcrossFills()
{
    const Colours designed = allColours(0x00E6E6E6);
    // First fill from the designed colours: red, yellow, lime, then row 4's empty text and every
    // row below copy the lime.
    const Preview first = hw::previewFill(
        rows({{1, "01 red", "A"}, {2, "03 yellow", "B"}, {3, "13 limegreen", "C"}, {4, "", "D"}}), designed);
    QCOMPARE(values(first), colourList({0x000000FF, 0x0000FFFF, 0x0000FF00, 0x0000FF00}, 0x0000FF00));

    // The second fill starts from the colours the first one left.
    Colours now;
    for (std::size_t k = 0; k < now.size(); ++k)
        now[k] = first[k].colour;
    // "03 Yellow" and "nothing" select no label, so rows 2 and 4 keep what the first fill left
    // them.
    const Preview second = hw::previewFill(
        rows({{1, "03 yellow", "a"}, {2, "03 Yellow", "b"}, {3, "", "c"}, {4, "nothing", "d"}}), now);
    QCOMPARE(captions(second), runningCaptions({"a", "b", "c", "d"}));
    // Row 2 keeps its yellow from the first fill, row 3 copies it, row 4 keeps
    // the lime green that the first fill's fallback gave label 4.
    QCOMPARE(values(second), colourList({0x0000FFFF, 0x0000FFFF, 0x0000FFFF, 0x0000FF00}, 0x0000FF00));
}

// The APPLESS form creates no application object before running the slots.
QTEST_APPLESS_MAIN(TestComposition)
#include "tst_composition.moc"
