/*
 * Creates and sets up single controls for a window's construction code: each helper names the new
 * object, places it and sets the one property its kind needs, a caption, picture, fill, end
 * points, colour or interval.
 */
#include "controls/build.h"

#include "controls/pictures.h"

namespace hw {

Label* makeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption, const QFont& font)
{
    auto* label = make<Label>(parent, name, geometry);
    label->setCaption(caption);
    label->setFont(font);
    return label;
}

ImageBox* makeImage(QWidget* parent, const QString& name, QPoint place, const QString& picture)
{
    auto* image = new ImageBox(parent);
    image->setObjectName(name);
    image->setPicture(pictures::load(picture));
    // The picture must be set first, because the box's size is read back from it.
    image->setGeometry(QRect(place, image->picture().size()));
    return image;
}

ImageBox* makeFill(QWidget* parent, const QString& name, QRect geometry, const QColor& colour)
{
    auto* image = make<ImageBox>(parent, name, geometry);
    image->setFill(colour);
    return image;
}

ImageBox* makeBackground(QWidget* parent, const QString& name)
{
    return makeFill(parent, name, QRect(QPoint(0, 0), pictures::BackgroundSize), pictures::BackgroundColour);
}

Line* makeLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2)
{
    auto* line = new Line(parent);
    line->setObjectName(name);
    // No geometry is given here: setEnds converts the twip end points and sizes the line itself.
    line->setEnds(x1, y1, x2, y2);
    return line;
}

Button* makeButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
{
    auto* button = make<Button>(parent, name, geometry);
    button->setText(caption);
    button->setBackColour(colours::Selection);
    return button;
}

QTimer* makeTimer(QObject* parent, const QString& name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(interval);
    // PreciseTimer keeps the interval to the millisecond rather than letting Qt coarsen it.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

} // namespace hw
