/*
 * Pins the 26-row colour table: each row's label, caret code, preview and swatch colours, the
 * lookup from an exact label to its row, which texts mean no colour was chosen, and the order in
 * which fillColourList adds labels to a list. rows_data builds one data row per entry, packing
 * each swatch's red, green and blue into one number, and rows checks the table through both
 * colourRow and colourLabels. selectRow pairs exact labels with near misses, and the last test
 * ties the program's prompt to the tests' own copy.
 */
#include "colors/colour_table.h"
#include "support/texts.h"

#include <QStringList>
#include <QTest>

using namespace hw;

class TestColourTable : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void selectRow_data();
    void selectRow();
    void fillAppendsLabelsInOrder();
    void noColourPrompt();
};

void TestColourTable::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("code");
    QTest::addColumn<quint32>("preview");
    QTest::addColumn<quint32>("swatch");

    // The swatch is the row's colour in the main window's legend, as red,
    // green and blue.
    struct R { const char* label; const char* code; quint32 preview; int swatch[3]; };
    // Rows 17 and 24 are both lightblue and rows 18 and 22 share a preview, so only the number in
    // a label tells such rows apart.
    const R expected[26] = {
        {"01 red", "^1", 0x000000FF, {247, 28, 26}},
        {"02 olivegreen", "^2", 0x00C0FFC0, {170, 191, 126}},
        {"03 yellow", "^3", 0x0000FFFF, {250, 251, 35}},
        {"04 midnightblue", "^4", 0x00FF0000, {81, 81, 231}},
        {"05 cyan", "^5", 0x00FFFF00, {27, 237, 228}},
        {"06 pink", "^6", 0x00FF00FF, {220, 13, 215}},
        {"07 white", "^7", 0x00FFFFFF, {255, 255, 255}},
        {"08 orange", "^b", 0x000080FF, {197, 141, 67}},
        {"09 redorange", "^c", 0x00800080, {151, 67, 144}},
        {"10 dodgerblue", "^d", 0x80000001, {101, 134, 165}},
        {"11 deeppink", "^e", 0x00C000C0, {175, 13, 114}},
        {"12 skyblue", "^f", 0x00404000, {56, 80, 67}},
        {"13 limegreen", "^g", 0x0000FF00, {104, 187, 35}},
        {"14 steelblue", "^i", 0x00800000, {36, 65, 125}},
        {"15 lightgreen", "^j", 0x00008000, {57, 127, 13}},
        {"16 moccasin", "^k", 0x0080C0FF, {180, 159, 116}},
        {"17 lightblue", "^l", 0x00FFC0C0, {144, 175, 178}},
        {"18 magenta", "^m", 0x00400040, {78, 43, 67}},
        {"19 forestgreen", "^n", 0x00004040, {68, 88, 37}},
        {"20 lightpink", "^o", 0x00000040, {58, 44, 31}},
        {"21 whitepink", "^q", 0x00FF80FF, {154, 135, 129}},
        {"22 purple", "^u", 0x00400040, {36, 31, 35}},
        {"23 black", "^w", 0x00000000, {0, 0, 0}},
        {"24 lightblue", "^y", 0x00004000, {38, 51, 34}},
        {"25 darkorange", "^z", 0x00004080, {101, 71, 21}},
        {"26 darkgray", "^-", 0x00FF8080, {45, 48, 67}},
    };
    for (int i = 0; i < 26; ++i) {
        const int* rgb = expected[i].swatch;
        // Row numbers start at 1, hence i + 1; red fills the low byte and blue the third, so {247,
        // 28, 26} packs to 0x001A1CF7.
        QTest::newRow(expected[i].label) << i + 1 << QString::fromLatin1(expected[i].label)
                                         << QString::fromLatin1(expected[i].code) << expected[i].preview
                                         << quint32(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
    }
}

void TestColourTable::rows()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, code);
    QFETCH(quint32, preview);
    QFETCH(quint32, swatch);

    // colourRow counts from 1, like the numbers in the labels.
    const ColourRow& r = colourRow(row);
    QCOMPARE(r.label, label);
    QCOMPARE(r.caretCode, code);
    // Compared as raw numbers, so row 10's preview is checked here by its value and in
    // fillAppendsLabelsInOrder by what it reads as.
    QCOMPARE(r.preview.value(), preview);
    QCOMPARE(r.swatch.value(), swatch); // &H00BBGGRR, never a system colour
    // colourLabels() counts from 0, hence row - 1.
    QCOMPARE(colourLabels().at(row - 1), label);
    // The label is the key that selects its own row, and no other.
    QCOMPARE(hw::selectRow(label), std::optional<int>(row));
    // No real label may be taken for the no-colour text.
    QVERIFY(!isNoColourText(label));
}

void TestColourTable::selectRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row"); // 0: no row
    // In these rows only the empty text and the prompt mean that no colour was chosen.
    QTest::addColumn<bool>("noColour");

    QTest::newRow("label") << "01 red" << 1 << false;
    // Matching is exact: a capital, a blank, a missing leading zero or partial text each find no
    // row.
    QTest::newRow("capital in the word") << "01 Red" << 0 << false;
    QTest::newRow("blank before") << " 01 red" << 0 << false;
    QTest::newRow("blank after") << "01 red " << 0 << false;
    QTest::newRow("no leading zero") << "1 red" << 0 << false;
    QTest::newRow("number alone") << "01" << 0 << false;
    QTest::newRow("word alone") << "red" << 0 << false;
    QTest::newRow("prefix of a label") << "01 re" << 0 << false;
    QTest::newRow("whitepink") << "21 whitepink" << 21 << false;
    QTest::newRow("lightpink") << "20 lightpink" << 20 << false;
    // The two lightblue rows are reached only through their numbers; the bare word finds neither.
    QTest::newRow("lightblue 17") << "17 lightblue" << 17 << false;
    QTest::newRow("lightblue 24") << "24 lightblue" << 24 << false;
    QTest::newRow("lightblue alone") << "lightblue" << 0 << false;
    QTest::newRow("dodgerblue") << "10 dodgerblue" << 10 << false;
    QTest::newRow("empty") << "" << 0 << true;
    QTest::newRow("prompt") << test::ColourPrompt << 0 << true;
    // Near copies of the prompt are neither a row nor the no-colour text.
    QTest::newRow("prompt without closing dash") << "- select a color" << 0 << false;
    QTest::newRow("prompt with capital S") << "- Select a color -" << 0 << false;
    QTest::newRow("key prompt") << "- select a key -" << 0 << false;
    QTest::newRow("cyan less a letter") << "05 cya" << 0 << false;
    // A caret code selects nothing; only labels do.
    QTest::newRow("caret code") << "^1" << 0 << false;
}

void TestColourTable::selectRow()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(bool, noColour);

    const std::optional<int> selected = hw::selectRow(text);
    QCOMPARE(selected.value_or(0), row);
    QCOMPARE(isNoColourText(text), noColour);
}

void TestColourTable::fillAppendsLabelsInOrder()
{
    // Records each addItem call in order, so the fill can be compared with colourLabels() without
    // any widget.
    struct Recorder {
        QStringList items;
        void addItem(const QString& text) { items << text; }
    } list;
    fillColourList(list);
    QCOMPARE(list.items.size(), 26);
    QCOMPARE(list.items.first(), QStringLiteral("01 red"));
    QCOMPARE(list.items.last(), QStringLiteral("26 darkgray"));
    QCOMPARE(list.items, colourLabels());
    // Row 21's code is ^q, not the letter after row 20's ^o.
    QCOMPARE(colourRow(21).caretCode, QStringLiteral("^q"));
    // Row 10's preview equals colours::Desktop and reads as system colour 1 instead of as a plain
    // colour value.
    QCOMPARE(colourRow(10).preview, colours::Desktop);
    QVERIFY(colourRow(10).preview.isSystem());
    QCOMPARE(colourRow(10).preview.systemIndex(), 1);
}

// The prompt the program puts in its lists is the text the tests expect
// there: the tests compare with their own copy, never with this constant.
void TestColourTable::noColourPrompt()
{
    // If either text changes alone this fails, so a reworded prompt has to be changed in both
    // places.
    QCOMPARE(NoColourPrompt, test::ColourPrompt);
}

// No application object is created; the table, the lookups and the fill need none here.
QTEST_APPLESS_MAIN(TestColourTable)
#include "tst_colour_table.moc"
