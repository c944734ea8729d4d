#include "message_composer/message_window.h"

#include "colors/colour_table.h"
#include "controls/accessible.h"
#include "controls/build.h"
#include "controls/fonts.h"
#include "controls/part_rows.h"
#include "controls/pictures.h"
#include "controls/system_colours.h"
#include "controls/twips.h"
#include "controls/window_setup.h"

#include <QStringList>

namespace hw {

namespace {

constexpr int rowTop(int row) { return 720 + 360 * (row - 1); } // row 1..10, twips

struct LineEnds {
    int x1, y1, x2, y2;
};

// Line1..Line10, from-point and to-point in twips.
constexpr LineEnds LineTable[10] = {
    {3840, 5880, 6480, 5880}, // Line1: right of "YOUR MESSAGE:"
    {120, 5280, 6480, 5280},  // Line2: above "reset" and "create message"
    {120, 6840, 6480, 6840},  // Line3: below the bind command box
    {2400, 480, 3000, 480},   // Line4: left of "color of the message"
    {3000, 4560, 120, 4560},  // Line5: left of "bind your message"
    {6480, 480, 5280, 480},   // Line6: right of "color of the message"
    {5040, 4560, 6480, 4560}, // Line7: right of "bind your message"
    {2280, 5880, 120, 5880},  // Line8: left of "YOUR MESSAGE:"
    {120, 6000, 120, 6720},   // Line9: left edge of the preview and the bind command box
    {6600, 360, 6600, 6960},  // Line10: between the composer and the list column
};

// What the boxes of the unfinished list column show at the start.
const QString UnderConstruction = QStringLiteral("Under Construction");

// What the key box offers, in order. The first entry is a hint, not a key,
// and there is no page-up key: the list is kept as the program has it.
const QStringList& keyList()
{
    static const QStringList keys = {
        QStringLiteral("Tasterturbefehl (ABC,123)"),
        QStringLiteral("BACKSPACE"), QStringLiteral("CAPS"),  QStringLiteral("DEL"),   QStringLiteral("END"),
        QStringLiteral("ENTER"),     QStringLiteral("F1"),    QStringLiteral("F2"),    QStringLiteral("F3"),
        QStringLiteral("F4"),        QStringLiteral("F5"),    QStringLiteral("F6"),    QStringLiteral("F7"),
        QStringLiteral("F8"),        QStringLiteral("F9"),    QStringLiteral("F10"),   QStringLiteral("F11"),
        QStringLiteral("F12"),       QStringLiteral("HOME"),  QStringLiteral("INS"),   QStringLiteral("MOUSE1"),
        QStringLiteral("MOUSE2"),    QStringLiteral("MOUSE3"), QStringLiteral("MWHEELDOWN"),
        QStringLiteral("MWHEELUP"),  QStringLiteral("PAUSE"), QStringLiteral("PGDN"),  QStringLiteral("Space"),
        QStringLiteral("TAB"),       QStringLiteral("LSHIFT"), QStringLiteral("RSHIFT"),
        QStringLiteral("LEFTARROW"), QStringLiteral("UPARROW"), QStringLiteral("RIGHTARROW"),
        QStringLiteral("DOWNARROW"),
    };
    return keys;
}

} // namespace

MessageWindow::MessageWindow()
    : QWidget(nullptr)
{
    setupFixedWindow(this, QStringLiteral("Form3"), QSize(px(9960), px(7320)), WindowKind::Message);
    setBackColour(this, colours::ButtonFace);

    buildControls();
    fillColourListsAndKeyBox();
}

void MessageWindow::buildControls()
{
    // The font of the rows' captions, lists and boxes, the key box and the
    // headings.
    const QFont textFont = fonts::lucidaConsole(8.25);
    const QFont previewFont = fonts::lucidaConsole(9.75, true);
    const QFont windowFont = font();

    // Pictures, lines and labels first, from the bottom of the stack up; the
    // boxes, lists and buttons come after them and so lie above them all.
    makeBackground(this, QStringLiteral("shape2"));
    ImageBox* title = makeImage(this, QStringLiteral("Image29"), QPoint(0, 0), pictures::MessageTitle);
    title->setToolTip(QStringLiteral("Version 1.01a"));

    for (int n = 1; n <= 10; ++n) {
        const LineEnds& ends = LineTable[n - 1];
        makeLine(this, QStringLiteral("Line%1").arg(n), ends.x1, ends.y1, ends.x2, ends.y2);
    }

    Label* colourCaption = makeLabel(this, QStringLiteral("Label23"), twipsRect(3120, 395, 2175, 255),
                                     QStringLiteral("color of the message"), textFont);
    colourCaption->setForeColour(HeadingRed);
    RowLabels colourCaptions{};
    RowLabels partCaptions{};
    for (int k = 1; k <= PartRowCount; ++k) {
        const auto row = std::size_t(k - 1);
        colourCaptions[row] = makeLabel(this, QStringLiteral("Label%1").arg(10 + k),
                                        twipsRect(240, rowTop(k), 615, 255), QStringLiteral("color"), textFont);
        partCaptions[row] = makeLabel(this, QStringLiteral("Label%1").arg(k), twipsRect(4080, rowTop(k), 615, 255),
                                      QStringLiteral("part%1").arg(k), textFont);
    }
    Label* bindCaption = makeLabel(this, QStringLiteral("Label24"), twipsRect(3120, 4485, 2175, 255),
                                   QStringLiteral("bind your message"), textFont);
    bindCaption->setForeColour(HeadingRed);
    Label* keyCaption =
        makeLabel(this, QStringLiteral("Label22"), twipsRect(360, 4800, 495, 255), QStringLiteral("key"), textFont);
    m_messageCaption = makeLabel(this, QStringLiteral("Label21"), twipsRect(2400, 5805, 1455, 255),
                                 QStringLiteral("YOUR MESSAGE:"), textFont);
    m_pickCount =
        makeLabel(this, QStringLiteral("time1"), twipsRect(8520, 5640, 375, 135), QStringLiteral("0"), textFont);

    m_previewLabels = makePreviewLabels(this, twipsRect(240, 6120, 6015, 255), previewFont);

    m_quote = makeLabel(this, QStringLiteral("Part1"), twipsRect(120, 6960, 975, 255), QStringLiteral("\""),
                        windowFont);
    m_quote->setOpaque(true, colours::ButtonFace);
    m_quote->hide();

    // Windowed controls, above every label, picture and line.
    for (int k = 1; k <= PartRowCount; ++k) {
        ComboBox* combo = make<ComboBox>(this, QStringLiteral("Combo%1").arg(k), twipsRect(960, rowTop(k), 2775, 285));
        combo->setFont(textFont);
        combo->setEditText(NoColourPrompt);
        m_colourLists[std::size_t(k - 1)] = combo;

        TextBox* text = make<TextBox>(this, QStringLiteral("Text%1").arg(k), twipsRect(4800, rowTop(k), 1575, 285));
        text->setFont(textFont);
        m_partBoxes[std::size_t(k - 1)] = text;
    }
    setPartToolTips(m_partBoxes);
    nameRows(m_colourLists, m_partBoxes, colourCaptions, partCaptions);

    m_keyBox = make<ComboBox>(this, QStringLiteral("Combo11"), twipsRect(960, 4800, 2775, 285));
    m_keyBox->setFont(textFont);
    m_keyBox->setMaxVisibleItems(35);
    m_keyBox->setEditText(NoKeyPrompt);
    nameAfterLabels(m_keyBox, {keyCaption});

    Button* reset =
        makeButton(this, QStringLiteral("Command3"), twipsRect(3840, 5400, 975, 285), QStringLiteral("reset"));
    Button* createMessage = makeButton(this, QStringLiteral("Command2"), twipsRect(4920, 5400, 1455, 285),
                                       QStringLiteral("create message"));
    m_bindCommand = make<TextBox>(this, QStringLiteral("ausgabe"), twipsRect(240, 6480, 4815, 285));
    Button* addToList = makeButton(this, QStringLiteral("Command1"), twipsRect(5160, 6480, 1215, 285),
                                   QStringLiteral("add to list"));

    // The bindings first, so that the keys lie on top of them.
    m_bindings = make<ListBox>(this, QStringLiteral("List2"), twipsRect(6840, 720, 2895, 4740));
    m_keys = make<ListBox>(this, QStringLiteral("List1"), twipsRect(6840, 720, 2895, 4740));

    Button* switchLists =
        makeButton(this, QStringLiteral("Command5"), twipsRect(9000, 5520, 735, 285), QStringLiteral("switch"));
    m_pickedKey = make<TextBox>(this, QStringLiteral("info2"), twipsRect(6840, 6120, 2895, 285));
    m_pickedKey->setTextFromStart(UnderConstruction);
    TextBox* underConstruction = make<TextBox>(this, QStringLiteral("info"), twipsRect(6840, 6480, 2895, 285));
    underConstruction->setTextFromStart(UnderConstruction);
    Button* copyIntoFile = makeButton(this, QStringLiteral("Command4"), twipsRect(6840, 6840, 1215, 285),
                                      QStringLiteral("copy into file:"));
    m_path = make<TextBox>(this, QStringLiteral("Text11"), twipsRect(8160, 6840, 1575, 285));
    m_path->setTextFromStart(UnderConstruction);
    // A screen reader names a box after the label or button that stands for
    // it: the command box under the heading of the preview, the path box
    // after the button left of it. info and info2 have none and stay unnamed.
    nameAfterLabels(m_bindCommand, {m_messageCaption});
    m_path->setAccessibleName(copyIntoFile->text());

    // Keyboard order: the part boxes and colour lists from the bottom row up,
    // then the key box, the command box and the rest.
    QList<QWidget*> order;
    for (int k = PartRowCount; k >= 1; --k)
        order << m_partBoxes[std::size_t(k - 1)];
    for (int k = PartRowCount; k >= 1; --k)
        order << m_colourLists[std::size_t(k - 1)];
    order << m_keyBox << m_bindCommand << addToList << createMessage << reset << underConstruction << copyIntoFile
          << m_path << m_keys << m_pickedKey << m_bindings << switchLists;
    chainTabOrder(order);
    m_partBoxes[PartRowCount - 1]->setFocus();

    m_bindTimer = makeTimer(this, QStringLiteral("Timer1"), 1);

    connect(createMessage, &QPushButton::clicked, this, &MessageWindow::createMessageClicked);
    connect(m_bindTimer, &QTimer::timeout, this, &MessageWindow::bindTick);
    connect(addToList, &QPushButton::clicked, this, &MessageWindow::addToListClicked);
    connect(switchLists, &QPushButton::clicked, this, &MessageWindow::switchClicked);
    // Every pick counts, also a repeated click on the same entry.
    connect(m_keys, &ListBox::clicked, this, &MessageWindow::keyPicked);
    connect(reset, &QPushButton::clicked, this, &MessageWindow::resetClicked);
    connect(copyIntoFile, &QPushButton::clicked, this, &MessageWindow::copyIntoFileClicked);
}

void MessageWindow::fillColourListsAndKeyBox()
{
    for (ComboBox* combo : m_colourLists)
        fillColourList(*combo);
    for (const QString& key : keyList())
        m_keyBox->addItem(key);
}

QString MessageWindow::quote() const
{
    return m_quote->caption();
}

PartRows MessageWindow::partRows() const
{
    return readPartRows(m_colourLists, m_partBoxes);
}

} // namespace hw
