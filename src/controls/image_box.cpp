/*
 * Shows either a picture or a flat colour: setting one clears the other, and paintEvent fills with
 * the colour whenever it is valid and otherwise draws the picture.
 */
#include "controls/image_box.h"

#include <QPainter>

namespace hw {

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_fill = QColor();
    update();
}

void ImageBox::setFill(const QColor& colour)
{
    m_picture = QImage();
    m_fill = colour;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    else
        painter.drawImage(0, 0, m_picture);
}

} // namespace hw
