#include "colors/colour_table.h"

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
};

void TestColourTable::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("code");
    QTest::addColumn<quint32>("preview");

    struct R { const char* label; const char* code; quint32 preview; };
    const R expected[26] = {
        {"01 red", "^1", 0x000000FF},       {"02 olivegreen", "^2", 0x00C0FFC0}, {"03 yellow", "^3", 0x0000FFFF},
        {"04 midnightblue", "^4", 0x00FF0000}, {"05 cyan", "^5", 0x00FFFF00},   {"06 pink", "^6", 0x00FF00FF},
        {"07 white", "^7", 0x00FFFFFF},     {"08 orange", "^b", 0x000080FF},     {"09 redorange", "^c", 0x00800080},
        {"10 dodgerblue", "^d", 0x80000001}, {"11 deeppink", "^e", 0x00C000C0},   {"12 skyblue", "^f", 0x00404000},
        {"13 limegreen", "^g", 0x0000FF00}, {"14 steelblue", "^i", 0x00800000},  {"15 lightgreen", "^j", 0x00008000},
        {"16 moccasin", "^k", 0x0080C0FF},  {"17 lightblue", "^l", 0x00FFC0C0},  {"18 magenta", "^m", 0x00400040},
        {"19 forestgreen", "^n", 0x00004040}, {"20 lightpink", "^o", 0x00000040}, {"21 whitepink", "^q", 0x00FF80FF},
        {"22 purple", "^u", 0x00400040},    {"23 black", "^w", 0x00000000},      {"24 lightblue", "^y", 0x00004000},
        {"25 darkorange", "^z", 0x00004080}, {"26 darkgray", "^-", 0x00FF8080},
    };
    for (int i = 0; i < 26; ++i)
        QTest::newRow(expected[i].label) << i + 1 << QString::fromLatin1(expected[i].label)
                                         << QString::fromLatin1(expected[i].code) << expected[i].preview;
}

void TestColourTable::rows()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, code);
    QFETCH(quint32, preview);

    const ColourRow& r = colourRow(row);
    QCOMPARE(r.label, label);
    QCOMPARE(r.caretCode, code);
    QCOMPARE(r.preview.value(), preview);
    QCOMPARE(colourLabels().at(row - 1), label);
    // The label is the key that selects its own row, and no other.
    QCOMPARE(hw::selectRow(label), std::optional<int>(row));
    QVERIFY(!isNoColourText(label));
}

void TestColourTable::selectRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row"); // 0: no row
    QTest::addColumn<bool>("noColour");

    QTest::newRow("label") << "01 red" << 1 << false;
    QTest::newRow("capital in the word") << "01 Red" << 0 << false;
    QTest::newRow("blank before") << " 01 red" << 0 << false;
    QTest::newRow("blank after") << "01 red " << 0 << false;
    QTest::newRow("no leading zero") << "1 red" << 0 << false;
    QTest::newRow("number alone") << "01" << 0 << false;
    QTest::newRow("word alone") << "red" << 0 << false;
    QTest::newRow("prefix of a label") << "01 re" << 0 << false;
    QTest::newRow("whitepink") << "21 whitepink" << 21 << false;
    QTest::newRow("lightpink") << "20 lightpink" << 20 << false;
    QTest::newRow("lightblue 17") << "17 lightblue" << 17 << false;
    QTest::newRow("lightblue 24") << "24 lightblue" << 24 << false;
    QTest::newRow("lightblue alone") << "lightblue" << 0 << false;
    QTest::newRow("dodgerblue") << "10 dodgerblue" << 10 << false;
    QTest::newRow("empty") << "" << 0 << true;
    QTest::newRow("prompt") << "- select a color -" << 0 << true;
    QTest::newRow("prompt without closing dash") << "- select a color" << 0 << false;
    QTest::newRow("prompt with capital S") << "- Select a color -" << 0 << false;
    QTest::newRow("key prompt") << "- select a key -" << 0 << false;
    QTest::newRow("cyan less a letter") << "05 cya" << 0 << false;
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
    struct Recorder {
        QStringList items;
        void addItem(const QString& text) { items << text; }
    } list;
    fillColourList(list);
    QCOMPARE(list.items.size(), 26);
    QCOMPARE(list.items.first(), QStringLiteral("01 red"));
    QCOMPARE(list.items.last(), QStringLiteral("26 darkgray"));
    QCOMPARE(list.items, colourLabels());
    QCOMPARE(colourRow(21).caretCode, QStringLiteral("^q"));
    QCOMPARE(colourRow(10).preview, colours::Desktop);
    QVERIFY(colourRow(10).preview.isSystem());
    QCOMPARE(colourRow(10).preview.systemIndex(), 1);
}

QTEST_APPLESS_MAIN(TestColourTable)
#include "tst_colour_table.moc"
