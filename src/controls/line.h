#pragma once

#include "colors/colour.h"

#include <QPoint>
#include <QWidget>

namespace hw {

// A straight horizontal or vertical line, one pixel wide.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    // End points in twips, relative to the parent's client area.
    void setEnds(int x1, int y1, int x2, int y2);
    QPoint from() const { return m_from; } // in twips
    QPoint to() const { return m_to; }     // in twips

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from;
    QPoint m_to;
    Colour m_colour;
};

} // namespace hw
