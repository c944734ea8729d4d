#include "colors/colour_table.h"

namespace hw {

const std::array<ColourRow, ColourRowCount>& colourTable()
{
    static const std::array<ColourRow, ColourRowCount> table = {{
        {QStringLiteral("01 red"), QStringLiteral("^1"), Colour(0x000000FFu)},
        {QStringLiteral("02 olivegreen"), QStringLiteral("^2"), Colour(0x00C0FFC0u)},
        {QStringLiteral("03 yellow"), QStringLiteral("^3"), Colour(0x0000FFFFu)},
        {QStringLiteral("04 midnightblue"), QStringLiteral("^4"), Colour(0x00FF0000u)},
        {QStringLiteral("05 cyan"), QStringLiteral("^5"), Colour(0x00FFFF00u)},
        {QStringLiteral("06 pink"), QStringLiteral("^6"), Colour(0x00FF00FFu)},
        {QStringLiteral("07 white"), QStringLiteral("^7"), Colour(0x00FFFFFFu)},
        {QStringLiteral("08 orange"), QStringLiteral("^b"), Colour(0x000080FFu)},
        {QStringLiteral("09 redorange"), QStringLiteral("^c"), Colour(0x00800080u)},
        {QStringLiteral("10 dodgerblue"), QStringLiteral("^d"), colours::Desktop},
        {QStringLiteral("11 deeppink"), QStringLiteral("^e"), Colour(0x00C000C0u)},
        {QStringLiteral("12 skyblue"), QStringLiteral("^f"), Colour(0x00404000u)},
        {QStringLiteral("13 limegreen"), QStringLiteral("^g"), Colour(0x0000FF00u)},
        {QStringLiteral("14 steelblue"), QStringLiteral("^i"), Colour(0x00800000u)},
        {QStringLiteral("15 lightgreen"), QStringLiteral("^j"), Colour(0x00008000u)},
        {QStringLiteral("16 moccasin"), QStringLiteral("^k"), Colour(0x0080C0FFu)},
        {QStringLiteral("17 lightblue"), QStringLiteral("^l"), Colour(0x00FFC0C0u)},
        {QStringLiteral("18 magenta"), QStringLiteral("^m"), Colour(0x00400040u)},
        {QStringLiteral("19 forestgreen"), QStringLiteral("^n"), Colour(0x00004040u)},
        {QStringLiteral("20 lightpink"), QStringLiteral("^o"), Colour(0x00000040u)},
        {QStringLiteral("21 whitepink"), QStringLiteral("^q"), Colour(0x00FF80FFu)},
        {QStringLiteral("22 purple"), QStringLiteral("^u"), Colour(0x00400040u)},
        {QStringLiteral("23 black"), QStringLiteral("^w"), Colour(0x00000000u)},
        {QStringLiteral("24 lightblue"), QStringLiteral("^y"), Colour(0x00004000u)},
        {QStringLiteral("25 darkorange"), QStringLiteral("^z"), Colour(0x00004080u)},
        {QStringLiteral("26 darkgray"), QStringLiteral("^-"), Colour(0x00FF8080u)},
    }};
    return table;
}

const QStringList& colourLabels()
{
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
    for (int i = 0; i < ColourRowCount; ++i) {
        if (table[std::size_t(i)].label == text)
            return i + 1;
    }
    return std::nullopt;
}

const ColourRow& colourRow(int row)
{
    Q_ASSERT(row >= 1 && row <= ColourRowCount);
    return colourTable()[std::size_t(row - 1)];
}

bool isNoColourText(const QString& text)
{
    return text.isEmpty() || text == NoColourPrompt;
}

} // namespace hw
