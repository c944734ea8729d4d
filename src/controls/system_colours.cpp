/*
 * Holds the process-wide desktop colour and turns Colour values into QColors.
 */
#include "controls/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace hw {

SystemColours& SystemColours::instance()
{
    static SystemColours* colours = new SystemColours; // lives for the whole process
    return *colours;
}

void SystemColours::setDesktop(const QColor& colour)
{
    // Setting the same colour emits nothing, so controls are not repainted needlessly.
    if (colour == m_desktop)
        return;
    m_desktop = colour;
    emit changed();
}

QColor SystemColours::resolve(Colour colour) const
{
    // A plain colour is rebuilt from its three channels and is always opaque.
    if (!colour.isSystem())
        return QColor(colour.red(), colour.green(), colour.blue());
    // The palette is read on every call, so a change of style shows at the next paint.
    const QPalette palette = QGuiApplication::palette();
    switch (colour.systemIndex()) {
    case colours::DesktopIndex:
        return m_desktop;
    case colours::WindowIndex:
        return palette.color(QPalette::Active, QPalette::Base);
    case colours::HighlightIndex:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case colours::ButtonFaceIndex:
        return palette.color(QPalette::Active, QPalette::Button);
    default:
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
}

} // namespace hw
