#pragma once

#include "colors/colour.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QPushButton>
#include <QWidget>

namespace hw {

// A label with a transparent background: it paints only its caption, as plain
// text from its left edge, on one line, clipped to its fixed size. An
// ampersand is just an ampersand. Its fore colour reads back exactly as it was
// set, a system colour as that system colour.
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

// A single-line text box with no length limit and a back colour that may be
// a system colour.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The program's way to set the text: shown from its first character,
    // like a text the user has not touched yet, not scrolled to its end.
    void setTextFromStart(const QString& text);

    Colour backColour() const { return m_backColour; }
    void setBackColour(Colour colour);

private:
    void applyBackColour();
    Colour m_backColour;
};

// An editable drop-down box. Only the typed or picked text counts, exactly as
// it stands: no completion and no entry added by pressing Enter. Its position
// in the list follows the text, however the text came: the entry that equals
// it exactly is current, and where none does, no entry is.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Appends an entry and leaves the edit text alone.
    void addItem(const QString& text);

    Colour backColour() const { return m_backColour; }
    void setBackColour(Colour colour);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void followText(const QString& text);
    void applyBackColour();
    Colour m_backColour;
    // Whether the popup list has been given the box's font: it is built
    // when it is first needed and takes the font when it is first opened.
    bool m_popupHasFont = false;
};

// A command button whose face is painted flat in its back colour, with a
// raised (or, while pressed, sunken) edge, whatever the style. With the focus,
// Space and Enter click it.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    Colour backColour() const { return m_backColour; }
    void setBackColour(Colour colour);

    // Room kept free on each side of the caption, in pixels.
    static constexpr int TextMargin = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyBackColour();
    Colour m_backColour;
};

// A list box that reports a click once for every user action that picks an
// entry or takes the pick away: a mouse press until its release (a click, a
// drag from entry to entry, any button), or a key (arrows, Space, Ctrl+Space,
// a typed letter). A click on an entry counts also when it was picked
// already; an action that leaves the pick as it was, and is no click on an
// entry, counts nothing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void beginMouseAction(const QMouseEvent* event);
    QModelIndexList picked() const;

    bool m_mouseAction = false;       // between the first press and the last release
    QModelIndexList m_pickedBefore;   // the pick when the mouse action began
    QPersistentModelIndex m_pressedEntry;
};

} // namespace hw
