/*
 * Builds the program's named fonts: each asks for its named face first, then a list of substitutes
 * ending in a generic family, with a style hint so that a face can still be chosen when none of
 * them is installed.
 */
#include "controls/fonts.h"

#include <QStringList>

namespace hw::fonts {

QFont lucidaConsole(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Lucida Console"));
    // setFamilies replaces the single family from the constructor with the whole ordered list, and
    // the first of them that is present is used.
    font.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// Liberation Sans has Arial's metrics, so captions sized for Arial fit.
static const QStringList sansFallbacks = {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                          QStringLiteral("sans-serif")};

QFont microsoftSansSerif(qreal pointSize)
{
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setFamilies(QStringList{QStringLiteral("Microsoft Sans Serif")} + sansFallbacks);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

QFont arial(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setFamilies(QStringList{QStringLiteral("Arial")} + sansFallbacks);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont applicationDefault()
{
    QFont font(sansFallbacks.first());
    font.setFamilies(sansFallbacks);
    font.setStyleHint(QFont::SansSerif);
    // 8.25 points is 11 pixels at 96 dots per inch.
    font.setPointSizeF(8.25);
    return font;
}

} // namespace hw::fonts
