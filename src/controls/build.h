#pragma once

#include "colors/colour.h"
#include "controls/button.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QTimer>

namespace hw {

// Creating a window's controls: each carries its name as its objectName and
// takes its place. A control made later lies above the ones made before it.

template <class W>
W* make(QWidget* parent, const QString& name, QRect geometry)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

Label* makeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption, const QFont& font);

// An image box at `place`, as large as its picture.
ImageBox* makeImage(QWidget* parent, const QString& name, QPoint place, const QString& picture);

// An image box at `geometry` that paints it in one colour.
ImageBox* makeFill(QWidget* parent, const QString& name, QRect geometry, const QColor& colour);

// The windows' background picture at the top-left corner: a fill of its one
// colour at the picture's size.
ImageBox* makeBackground(QWidget* parent, const QString& name);

// A line between two points given in twips.
Line* makeLine(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2);

// A button in the system's selection colour, as every button of the program.
Button* makeButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption);

// A timer, disabled until something starts it.
QTimer* makeTimer(QObject* parent, const QString& name, int interval);

} // namespace hw
