/*
 * Compares each of a window's colour lists, Combo1 to Combo10, entry by entry with the colour
 * table's labels and with three labels written out here. It collects one message per difference. A
 * list whose count is not 26 gets one message for its size. Only its entries up to 26 are compared
 * with the table.
 */
#include "support/colour_lists.h"

#include "colors/colour_table.h"
#include "support/controls.h"

#include <utility>

namespace hw::test {

QStringList colourListProblems(const QObject* window)
{
    // Three labels as written as well: the lists must not pass by way of a
    // table that lost or moved a row.
    const std::pair<int, QString> written[] = {
        {1, QStringLiteral("01 red")}, {21, QStringLiteral("21 whitepink")}, {26, QStringLiteral("26 darkgray")}};

    QStringList problems;
    for (int row = 1; row <= 10; ++row) {
        const ComboBox* list = colourList(window, row);
        auto expect = [&](int entry, const QString& label) {
            // Entries are numbered from 1, and the list's items from 0.
            if (list->itemText(entry - 1) != label)
                problems << QStringLiteral("%1 entry %2: \"%3\", not \"%4\"")
                                .arg(list->objectName())
                                .arg(entry)
                                .arg(list->itemText(entry - 1), label);
        };
        if (list->count() != 26)
            problems << QStringLiteral("%1: %2 entries, not 26").arg(list->objectName()).arg(list->count());
        // qMin keeps a short list from being read past its last entry.
        for (int entry = 1; entry <= qMin(list->count(), 26); ++entry)
            expect(entry, colourRow(entry).label);
        for (const auto& [entry, label] : written)
            expect(entry, label);
    }
    return problems;
}

} // namespace hw::test
