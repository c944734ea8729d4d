#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace hw {

// An image box: shows its picture unscaled at its top-left corner. A
// picture of one flat colour needs no pixels: the box paints that colour
// over its whole size instead.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // The colour the box is filled with; invalid when it shows a picture.
    QColor fill() const { return m_fill; }
    void setFill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QColor m_fill;
};

} // namespace hw
