/*
 * Holds a fixed table of ColourRowCount colour rows, each with a label, a short code and two
 * colour values, built once on first use and shared by every caller. selectRow turns a label into
 * a 1-based row number, and colourRow turns that number back into its row, so both use the same
 * numbering. colourLabels gives the labels in table order, for filling lists.
 */
#include "colors/colour_table.h"

namespace hw {

const std::array<ColourRow, ColourRowCount>& colourTable()
{
    // The rows are in display order, and a row's position plus one is its number for selectRow and
    // colourRow. In the fourth column fromRgb packs red into the low byte, so (247, 28, 26)
    // becomes 0x001A1CF7. Row 10 holds a system colour, which is kept as it is until it is
    // painted.
    static const std::array<ColourRow, ColourRowCount> table = {{
        {QStringLiteral("01 red"), QStringLiteral("^1"), Colour(0x000000FFu), Colour::fromRgb(247, 28, 26)},
        {QStringLiteral("02 olivegreen"), QStringLiteral("^2"), Colour(0x00C0FFC0u), Colour::fromRgb(170, 191, 126)},
        {QStringLiteral("03 yellow"), QStringLiteral("^3"), Colour(0x0000FFFFu), Colour::fromRgb(250, 251, 35)},
        {QStringLiteral("04 midnightblue"), QStringLiteral("^4"), Colour(0x00FF0000u), Colour::fromRgb(81, 81, 231)},
        {QStringLiteral("05 cyan"), QStringLiteral("^5"), Colour(0x00FFFF00u), Colour::fromRgb(27, 237, 228)},
        {QStringLiteral("06 pink"), QStringLiteral("^6"), Colour(0x00FF00FFu), Colour::fromRgb(220, 13, 215)},
        {QStringLiteral("07 white"), QStringLiteral("^7"), Colour(0x00FFFFFFu), Colour::fromRgb(255, 255, 255)},
        {QStringLiteral("08 orange"), QStringLiteral("^b"), Colour(0x000080FFu), Colour::fromRgb(197, 141, 67)},
        {QStringLiteral("09 redorange"), QStringLiteral("^c"), Colour(0x00800080u), Colour::fromRgb(151, 67, 144)},
        {QStringLiteral("10 dodgerblue"), QStringLiteral("^d"), colours::Desktop, Colour::fromRgb(101, 134, 165)},
        {QStringLiteral("11 deeppink"), QStringLiteral("^e"), Colour(0x00C000C0u), Colour::fromRgb(175, 13, 114)},
        {QStringLiteral("12 skyblue"), QStringLiteral("^f"), Colour(0x00404000u), Colour::fromRgb(56, 80, 67)},
        {QStringLiteral("13 limegreen"), QStringLiteral("^g"), Colour(0x0000FF00u), Colour::fromRgb(104, 187, 35)},
        {QStringLiteral("14 steelblue"), QStringLiteral("^i"), Colour(0x00800000u), Colour::fromRgb(36, 65, 125)},
        {QStringLiteral("15 lightgreen"), QStringLiteral("^j"), Colour(0x00008000u), Colour::fromRgb(57, 127, 13)},
        {QStringLiteral("16 moccasin"), QStringLiteral("^k"), Colour(0x0080C0FFu), Colour::fromRgb(180, 159, 116)},
        {QStringLiteral("17 lightblue"), QStringLiteral("^l"), Colour(0x00FFC0C0u), Colour::fromRgb(144, 175, 178)},
        {QStringLiteral("18 magenta"), QStringLiteral("^m"), Colour(0x00400040u), Colour::fromRgb(78, 43, 67)},
        {QStringLiteral("19 forestgreen"), QStringLiteral("^n"), Colour(0x00004040u), Colour::fromRgb(68, 88, 37)},
        {QStringLiteral("20 lightpink"), QStringLiteral("^o"), Colour(0x00000040u), Colour::fromRgb(58, 44, 31)},
        {QStringLiteral("21 whitepink"), QStringLiteral("^q"), Colour(0x00FF80FFu), Colour::fromRgb(154, 135, 129)},
        {QStringLiteral("22 purple"), QStringLiteral("^u"), Colour(0x00400040u), Colour::fromRgb(36, 31, 35)},
        {QStringLiteral("23 black"), QStringLiteral("^w"), Colour(0x00000000u), Colour::fromRgb(0, 0, 0)},
        {QStringLiteral("24 lightblue"), QStringLiteral("^y"), Colour(0x00004000u), Colour::fromRgb(38, 51, 34)},
        {QStringLiteral("25 darkorange"), QStringLiteral("^z"), Colour(0x00004080u), Colour::fromRgb(101, 71, 21)},
        {QStringLiteral("26 darkgray"), QStringLiteral("^-"), Colour(0x00FF8080u), Colour::fromRgb(45, 48, 67)},
    }};
    return table;
}

const QStringList& colourLabels()
{
    // Built once from the table, so the label at list index i belongs to row i + 1.
    static const QStringList labels = [] {
        QStringList list;
        for (const ColourRow& row : colourTable())
            list << row.label;
        return list;
    }();
    return labels;
}

std::optional<int> selectRow(const QString& text)
{
    // Each label is compared on its own, whole and case-sensitive: a prefix,
    // the number or the word alone, or a label with a blank added is no match.
    const auto& table = colourTable();
    // Returns the first match, so "03 yellow" stops at i = 2 and gives 3. Empty text matches no
    // label and gives nullopt.
    for (int i = 0; i < ColourRowCount; ++i) {
        if (table[std::size_t(i)].label == text)
            return i + 1;
    }
    return std::nullopt;
}

const ColourRow& colourRow(int row)
{
    // Precondition: row is 1-based, from 1 to ColourRowCount, as selectRow returns it.
    Q_ASSERT(row >= 1 && row <= ColourRowCount);
    return colourTable()[std::size_t(row - 1)];
}

bool isNoColourText(const QString& text)
{
    // Empty text and the prompt text both count as no colour chosen.
    return text.isEmpty() || text == NoColourPrompt;
}

} // namespace hw
