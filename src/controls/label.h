#pragma once

#include "colors/colour.h"

#include <QWidget>

namespace hw {

// A label with a transparent background: it paints only its caption, as plain
// text from its left edge, on one line, clipped to its fixed size. An
// ampersand is just an ampersand. Its fore colour reads back exactly as it was
// set, a system colour as that system colour. A screen reader reads it as
// static text named by its caption (controls/accessible.h).
class Label : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    Colour foreColour() const { return m_foreColour; }
    void setForeColour(Colour colour);

    // An outlined caption has a one-pixel dark rim round its letters, so it
    // reads on a background of any colour, light ones too.
    bool isOutlined() const { return m_outlined; }
    void setOutlined(bool outlined);

    // An opaque label fills its box with its back colour before the caption.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque, Colour backColour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    Colour m_foreColour;
    Colour m_backColour;
    bool m_opaque = false;
    bool m_outlined = false;
    bool m_pressed = false;
};

} // namespace hw
