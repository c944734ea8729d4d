#include "colors/composition.h"

#include "colors/colour_table.h"

namespace hw {

QString composeCommand(const QString& prefix, const QString& quote, const PartRows& rows)
{
    qsizetype length = prefix.size() + 2 * quote.size();
    for (const PartRow& row : rows)
        length += 2 + row.part.size();

    QString command;
    command.reserve(length);
    command += prefix;
    command += quote;
    for (const PartRow& row : rows) {
        if (const auto tableRow = selectRow(row.colourText))
            command += colourRow(*tableRow).caretCode;
        command += row.part;
    }
    command += quote;
    return command;
}

QString bindPrefix(const QString& key)
{
    return QStringLiteral("bind ") + key + QLatin1Char(' ');
}

Preview previewFill(const PartRows& rows, const std::array<Colour, PartRowCount>& coloursNow)
{
    Preview preview;

    // Captions first: each label repeats the one above it and adds its own
    // part. Each is built at its exact size, as the ten together hold the
    // name's text ten times over.
    QString above;
    for (int k = 0; k < PartRowCount; ++k) {
        const QString& part = rows[std::size_t(k)].part;
        QString caption;
        caption.reserve(above.size() + part.size());
        caption += above;
        caption += part;
        preview[std::size_t(k)].caption = caption;
        above = caption;
    }

    // Then colours, row by row, each row seeing the colour just settled above it.
    for (int k = 0; k < PartRowCount; ++k) {
        const QString& text = rows[std::size_t(k)].colourText;
        Colour& colour = preview[std::size_t(k)].colour;
        if (const auto tableRow = selectRow(text))
            colour = colourRow(*tableRow).preview;
        else if (isNoColourText(text))
            colour = k == 0 ? colours::White : preview[std::size_t(k - 1)].colour;
        else
            colour = coloursNow[std::size_t(k)];
    }
    return preview;
}

} // namespace hw
