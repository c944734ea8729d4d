// The layout table: reading a window's reference, writing a live window as
// its reference would be, and the comparison of the two.
#include "support/layout_snapshot.h"

#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/list_box.h"
#include "controls/system_colours.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "support/pixels.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>

#ifndef HUEWEAVER_SOURCE_DIR
#error "the layout references are found through HUEWEAVER_SOURCE_DIR"
#endif

namespace hw::test::layout {

namespace {

QString referencePath(const QString& windowName)
{
    // The reference for a window lies in tests/data under the source tree, named after the
    // window's objectName.
    return QStringLiteral(HUEWEAVER_SOURCE_DIR "/tests/data/") + windowName + QStringLiteral(".layout");
}

// ---- texts and values as the table writes them ----

// The characters a quoted text writes with a backslash, and the letter after it.
constexpr std::pair<char16_t, char16_t> Escapes[] = {
    {u'\\', u'\\'}, {u'"', u'"'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'},
};

QString colourText(Colour colour)
{
    // Writes eight upper-case hex digits between &H and &; a value of 0xFF gives &H000000FF&.
    return QStringLiteral("&H%1&").arg(colour.value(), 8, 16, QLatin1Char('0')).toUpper();
}

QString colourText(const QColor& painted)
{
    // Keeps only red, green and blue, so alpha never takes part in the comparison.
    return colourText(Colour::fromRgb(painted.red(), painted.green(), painted.blue()));
}

QString twipsText(const QRect& pixels)
{
    // Each of x, y, width and height is multiplied by TwipsPerPixel, so a 10-pixel width is
    // written as 10*TwipsPerPixel.
    return QStringLiteral("%1,%2 %3x%4")
        .arg(pixels.x() * TwipsPerPixel)
        .arg(pixels.y() * TwipsPerPixel)
        .arg(pixels.width() * TwipsPerPixel)
        .arg(pixels.height() * TwipsPerPixel);
}

QString pixelText(const QRect& pixels)
{
    // The " px" suffix keeps a pixel place from being read as the twips form that pixelPlace
    // parses.
    return QStringLiteral("%1,%2 %3x%4 px").arg(pixels.x()).arg(pixels.y()).arg(pixels.width()).arg(pixels.height());
}

// ---- kinds ----

template <class T>
bool isA(const QObject* object)
{
    return qobject_cast<const T*>(object) != nullptr;
}

// The kinds of control, and the classes that make them.
struct KindClass {
    const char* kind;
    bool (*is)(const QObject*);
};
// Searched in order and the first match wins; kindOf tests for a window before it looks at this
// table.
constexpr KindClass Kinds[] = {
    {"Label", isA<Label>},     {"TextBox", isA<TextBox>},       {"ComboBox", isA<ComboBox>},
    {"ListBox", isA<ListBox>}, {"CommandButton", isA<Button>},  {"Image", isA<ImageBox>},
    {"Line", isA<Line>},       {"Timer", isA<QTimer>},
};

QString kindOf(const QObject* object)
{
    // Any top-level widget is a Form, whatever its class.
    if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
        return QStringLiteral("Form");
    for (const KindClass& k : Kinds)
        if (k.is(object))
            return QString::fromLatin1(k.kind);
    // An unmatched class keeps its class name, so a kind mismatch names the real class.
    return QStringLiteral("unknown ") + QString::fromLatin1(object->metaObject()->className());
}

// The toolkit's own colour where a label or a line has none of its own.
Colour defaultFore(const QString& kind)
{
    return kind == QLatin1String("Line") ? colours::DefaultLine : colours::DefaultLabelText;
}

// ---- a live window, written as its reference would be ----

QString fontText(const QFont& font)
{
    // A font equal to the application font is written as Default. Any other font is written as
    // family, point size and " bold"; no other style is written.
    if (font == QApplication::font())
        return Default;
    QString text = font.family() + QLatin1Char(' ') + QString::number(font.pointSizeF());
    if (font.bold())
        text += QStringLiteral(" bold");
    return text;
}

// What an image box paints: "picture" for a picture of the box's own size,
// else the colour it paints all over (at its corners), as a colour value.
QString imageBack(ImageBox* image)
{
    // Without a valid fill the box shows its picture, and its size is written only when it differs
    // from the box.
    if (!image->fill().isValid()) {
        if (image->picture().size() == image->size())
            return QStringLiteral("picture");
        return QStringLiteral("picture %1x%2 px").arg(image->picture().width()).arg(image->picture().height());
    }
    const QImage painted = image->grab().toImage();
    const QColor corner = painted.pixelColor(0, 0);
    // Only the top-left and bottom-right pixels of the grab are compared.
    if (painted.pixelColor(painted.width() - 1, painted.height() - 1) != corner)
        return QStringLiteral("two colours at its corners");
    return colourText(corner);
}

// ---- the comparison ----

// A field in the form in which two fields are equal when they mean the same:
// places in pixels, painted colours as painted, texts unescaped.
QString normalised(const QString& kind, Column column, const QString& field)
{
    // None passes through unchanged, so it equals only another None.
    if (field == None)
        return field;
    switch (column) {
    case Geometry: {
        static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
        // A line's geometry is its end points, compared exactly as written.
        if (kind == QLatin1String("Line"))
            return field;
        if (kind == QLatin1String("Form")) {
            const QRegularExpressionMatch m = size.match(field);
            if (!m.hasMatch())
                return field;
            // A form's twips size becomes pixels through px. A field that does not match WxH is
            // left as written and compared literally.
            return QStringLiteral("%1x%2 px").arg(px(m.captured(1).toInt())).arg(px(m.captured(2).toInt()));
        }
        const auto place = pixelPlace(field);
        // A twips place becomes a pixel box, so places that round to the same pixels compare
        // equal.
        return place ? pixelText(*place) : field;
    }
    case Text:
    case Tip:
        // Unquoting and then quoting again gives one spelling per text. The prefix makes an
        // unreadable field differ from every readable one, since those begin with a quote.
        return unquoted(field).has_value() ? quoted(*unquoted(field)) : QStringLiteral("unreadable ") + field;
    case Fore: {
        if (field == Default)
            return colourText(defaultFore(kind));
        const auto colour = colourOf(field);
        return colour ? colourText(*colour) : field;
    }
    case Back: {
        const auto colour = colourOf(field);
        if (!colour)
            return field;
        // Colours that only show on the screen: the screen colour now.
        if (kind == QLatin1String("Form") || kind == QLatin1String("Label") || kind == QLatin1String("Image"))
            return resolve(*colour).name();
        return colourText(*colour);
    }
    default:
        // The font and shown columns are compared as written.
        return field;
    }
}

// What a control of its kind always is, whatever the reference says.
QStringList kindRules(const QObject* object, const QString& kind)
{
    QStringList broken;
    const auto* widget = qobject_cast<const QWidget*>(object);
    // Objects that are not widgets, such as timers, have no rules to break.
    if (!widget)
        return broken;
    if (!widget->isEnabled())
        broken << QStringLiteral("enabled: disabled");
    const bool painted =
        kind == QLatin1String("Label") || kind == QLatin1String("Image") || kind == QLatin1String("Line");
    if (painted && widget->focusPolicy() != Qt::NoFocus)
        broken << QStringLiteral("focus: takes the focus, as no label, image or line may");
    // These rules apply to every line edit and every combo box, whatever their kind in the table.
    if (const auto* box = qobject_cast<const QLineEdit*>(object); box && box->isReadOnly())
        broken << QStringLiteral("editable: read-only");
    if (const auto* combo = qobject_cast<const QComboBox*>(object); combo && !combo->isEditable())
        broken << QStringLiteral("editable: not editable");
    return broken;
}

} // namespace

// A reference's header must equal this list. Each name's position must match the Column value that
// indexes rows and labels messages.
const QStringList Columns = {
    QStringLiteral("name"), QStringLiteral("kind"), QStringLiteral("geometry"),
    QStringLiteral("text"), QStringLiteral("fore"), QStringLiteral("back"),
    QStringLiteral("font"), QStringLiteral("shown"), QStringLiteral("tip"),
};

QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // A character found in Escapes becomes a backslash and its letter: text a, tab, b is
        // written as "a\tb" with the quotes.
        const auto* escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                          [c](const auto& e) { return e.first == c.unicode(); });
        if (escape != std::end(Escapes))
            out += QLatin1Char('\\') + QChar(escape->second);
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

std::optional<QString> unquoted(const QString& field)
{
    // A field needs at least two characters, with a quote at each end.
    if (field.size() < 2 || !field.startsWith(QLatin1Char('"')) || !field.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString text;
    for (qsizetype i = 1; i < field.size() - 1; ++i) {
        const QChar c = field.at(i);
        if (c == QLatin1Char('"'))
            return std::nullopt; // an unescaped quote inside
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        // A backslash just before the closing quote escapes nothing and makes the field
        // unreadable.
        if (++i >= field.size() - 1)
            return std::nullopt;
        const QChar letter = field.at(i);
        const auto* escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                          [letter](const auto& e) { return e.second == letter.unicode(); });
        // Only the letters in Escapes may follow a backslash; the field "a\"b" gives a"b.
        if (escape == std::end(Escapes))
            return std::nullopt;
        text += QChar(escape->first);
    }
    return text;
}

std::optional<Colour> colourOf(const QString& field)
{
    // Exactly eight hex digits between &H and &, in either case.
    static const QRegularExpression form(QStringLiteral("^&H([0-9A-Fa-f]{8})&$"));
    const QRegularExpressionMatch m = form.match(field);
    if (!m.hasMatch())
        return std::nullopt;
    return Colour(m.captured(1).toUInt(nullptr, 16));
}

std::optional<QRect> pixelPlace(const QString& field)
{
    // x and y may be negative, width and height may not; all four are twips.
    static const QRegularExpression place(QStringLiteral("^(-?\\d+),(-?\\d+) (\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = place.match(field);
    if (!m.hasMatch())
        return std::nullopt;
    return twipsRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

QStringList describe(QObject* object)
{
    // Every column starts as None, so columns a kind does not set stay None. An object that is not
    // a widget gets only its name and kind.
    QStringList row(ColumnCount, None);
    row[Name] = object->objectName();
    row[Kind] = kindOf(object);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return row;

    row[Font] = fontText(widget->font());
    row[Shown] = widget->isHidden() ? QStringLiteral("no") : QStringLiteral("yes");
    row[Tip] = quoted(widget->toolTip());
    row[Geometry] = twipsText(widget->geometry());

    // A window writes only its size, with no place. Its text is the title and its back is the
    // palette's window colour.
    if (widget->isWindow()) {
        row[Geometry] =
            QStringLiteral("%1x%2").arg(widget->width() * TwipsPerPixel).arg(widget->height() * TwipsPerPixel);
        row[Text] = quoted(widget->windowTitle());
        row[Back] = colourText(widget->palette().color(QPalette::Window));
    } else if (auto* label = qobject_cast<Label*>(object)) {
        row[Text] = quoted(label->caption());
        row[Fore] = label->foreColour() == colours::DefaultLabelText ? Default : colourText(label->foreColour());
        // An opaque label's back is the colour most of its grab is painted with.
        row[Back] = label->isOpaque() ? colourText(commonestColour(label->grab().toImage()))
                                      : QStringLiteral("transparent");
    } else if (const auto* box = qobject_cast<const TextBox*>(object)) {
        row[Text] = quoted(box->text());
        row[Back] = colourText(box->backColour());
    } else if (const auto* combo = qobject_cast<const ComboBox*>(object)) {
        row[Text] = quoted(combo->currentText());
        row[Back] = colourText(combo->backColour());
    } else if (const auto* button = qobject_cast<const Button*>(object)) {
        row[Text] = quoted(button->text());
        row[Back] = colourText(button->backColour());
    } else if (auto* image = qobject_cast<ImageBox*>(object)) {
        row[Back] = imageBack(image);
        row[Font] = None;
    } else if (const auto* line = qobject_cast<const Line*>(object)) {
        const QPoint from = line->from(), to = line->to();
        row[Geometry] = QStringLiteral("%1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
        // The line's own box must run from end to end, one pixel wide or high.
        const QRect span(QPoint(px(std::min(from.x(), to.x())), px(std::min(from.y(), to.y()))),
                         QPoint(px(std::max(from.x(), to.x())), px(std::max(from.y(), to.y()))));
        // The actual place is added when the box differs from that span, or when the span is
        // neither 1 pixel wide nor 1 pixel high.
        if (line->geometry() != span || (span.width() != 1 && span.height() != 1))
            row[Geometry] += QStringLiteral(" placed at ") + pixelText(line->geometry());
        row[Fore] = line->colour() == colours::DefaultLine ? Default : colourText(line->colour());
        row[Font] = None;
        row[Tip] = None;
    }
    return row;
}

QList<QObject*> namedChildren(QWidget* window)
{
    QList<QObject*> named;
    // Only direct children are taken, including objects that are not widgets. Unnamed ones and
    // Qt's qt_ parts are left out.
    for (QObject* child : window->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            named << child;
    }
    return named;
}

Reference readReference(const QString& windowName)
{
    Reference reference;
    const QString path = referencePath(windowName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A missing file gives one problem and no rows, so every control is then reported as
        // absent from the reference.
        reference.problems << QStringLiteral("no reference %1").arg(path);
        return reference;
    }
    bool header = true;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Line numbers count every line, skipped ones included, so each message points at the line
        // in the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString at = QStringLiteral("%1:%2: ").arg(path).arg(lineNumber);
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The first line that is neither empty nor a comment is the header, whatever it holds.
        if (header) {
            header = false;
            if (fields != Columns)
                reference.problems << at + QStringLiteral("the header is not ") + Columns.join(u' ');
            continue;
        }
        if (fields.size() != ColumnCount) {
            reference.problems << at + QStringLiteral("%1 columns, not %2").arg(fields.size()).arg(ColumnCount);
            continue;
        }
        if (reference.rowOf.contains(fields[Name]))
            reference.problems << at + fields[Name] + QStringLiteral(" a second time");
        // A duplicate is reported but still stored, so lookups by that name find the later row.
        reference.rowOf.insert(fields[Name], reference.rows.size());
        reference.rows << fields;
    }
    return reference;
}

QStringList differences(QWidget* window)
{
    const Reference reference = readReference(window->objectName());
    QStringList found = reference.problems;

    // The window itself comes first and is compared against its own row.
    QList<QObject*> objects{window};
    objects += namedChildren(window);
    QSet<QString> seen;
    for (QObject* object : objects) {
        const QString name = object->objectName();
        seen.insert(name);
        const QStringList actual = describe(object);
        const QStringList* row = reference.row(name);
        if (!row) {
            found << QStringLiteral("%1 (%2): in the window, not in the reference").arg(name, actual[Kind]);
            continue;
        }
        const QStringList& expected = *row;
        if (expected[Kind] != actual[Kind]) {
            found << QStringLiteral("%1 kind: reference %2, window %3").arg(name, expected[Kind], actual[Kind]);
            // Once the kinds differ, no columns are compared and no kind rules are checked for
            // that object.
            continue;
        }
        for (int column = Geometry; column < ColumnCount; ++column) {
            const QString want = normalised(expected[Kind], Column(column), expected[column]);
            const QString have = normalised(actual[Kind], Column(column), actual[column]);
            if (want == have)
                continue;
            QString line = QStringLiteral("%1 %2: reference %3").arg(name, Columns[column], expected[column]);
            // The normalised form is shown in brackets only when it differs from what is written.
            if (want != expected[column])
                line += QStringLiteral(" [%1]").arg(want);
            line += QStringLiteral(", window %1").arg(actual[column]);
            if (have != actual[column])
                line += QStringLiteral(" [%1]").arg(have);
            found << line;
        }
        for (const QString& rule : kindRules(object, actual[Kind]))
            found << name + QLatin1Char(' ') + rule;
    }
    // Rows whose name no object in the window had are reported after the objects.
    for (const QStringList& row : reference.rows)
        if (!seen.contains(row[Name]))
            found << QStringLiteral("%1 (%2): in the reference, not in the window").arg(row[Name], row[Kind]);
    return found;
}

} // namespace hw::test::layout
