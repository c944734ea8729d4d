#pragma once

// A window's layout as a small text table, compared with the window's
// reference under tests/data/ (one file per window, named for its
// objectName). Every named child of the window must have a line there and
// every line a child, so that no control comes or goes unchecked.
//
// The columns, separated by one tab:
//   name      the objectName
//   kind      Form (the window itself), Label, TextBox, ComboBox, ListBox,
//             CommandButton, Image, Line or Timer
//   geometry  left,top widthxheight in twips (15 to a pixel); the window
//             gives its client area widthxheight, a line its end points
//             x1,y1 to x2,y2
//   text      the caption or text, quoted: "", "\"", "a\tb", "menü"
//   fore      the text or line colour: &H00BBGGRR&, &H800000nn& for a system
//             colour, default for the toolkit's label text or line colour
//   back      a colour as above; transparent for a label that paints only
//             its letters; picture for an image box with a picture of its
//             own size
//   font      family, point size and bold, as "Lucida Console 9.75 bold";
//             default for the application's font
//   shown     yes, or no for a control hidden at the start
//   tip       the tool tip, quoted
// A - stands where a column does not apply to the kind. Lines starting
// with # are comments.
//
// The references are kept by hand: a comparison only reads them and never
// writes a file.

#include "colors/colour.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace hw::test::layout {

// The header line's column names, in order.
extern const QStringList Columns;
enum Column { Name, Kind, Geometry, Text, Fore, Back, Font, Shown, Tip, ColumnCount };

inline const QString None = QStringLiteral("-");
inline const QString Default = QStringLiteral("default");

// A text as the table writes it, and a quoted field read back; nullopt for
// a field that is no well-formed quoted text.
QString quoted(const QString& text);
std::optional<QString> unquoted(const QString& field);

// A colour field's value; nullopt for a field that is no colour.
std::optional<Colour> colourOf(const QString& field);

// A control's place and size, left,top widthxheight in twips, in pixels as
// the windows convert them.
std::optional<QRect> pixelPlace(const QString& field);

// A window or one of its children written as its reference row would be.
QStringList describe(QObject* object);

// The window's named children: its controls and timers, not Qt's own parts.
QList<QObject*> namedChildren(QWidget* window);

// A window's reference as read: its rows in file order, each row found by
// its name, and what could not be read.
struct Reference {
    QList<QStringList> rows;
    QHash<QString, qsizetype> rowOf;
    QStringList problems;

    const QStringList* row(const QString& name) const
    {
        return rowOf.contains(name) ? &rows[rowOf.value(name)] : nullptr;
    }
};

Reference readReference(const QString& windowName);

// Every way the window differs from its reference, one line each: the
// control, the column, what the reference says and what the window has.
// Empty when they agree.
//
// Places are compared in pixels, converted as the windows convert them.
// Colours that only show on the screen (the window's background, an image
// box's fill, an opaque label's back) are compared as the screen colours they
// resolve to; colours that a control keeps are compared as kept, so a system
// colour must stay that system colour. Beside the columns, every control
// must be enabled, labels, images and lines must take no focus, and text
// boxes and drop-down boxes must be editable.
QStringList differences(QWidget* window);

} // namespace hw::test::layout
