#include "name_composer/name_window.h"

#include "colors/colour_table.h"
#include "controls/build.h"
#include "controls/fonts.h"
#include "controls/part_rows.h"
#include "controls/pictures.h"
#include "controls/system_colours.h"
#include "controls/twips.h"
#include "controls/window_setup.h"

namespace hw {

namespace {

// The tool tips of the legend's numbers, entry 1..26. (The swatches take
// their colours from the colour table.)
constexpr const char* LegendToolTips[ColourRowCount] = {
    "^1   red",       "^2  olivegreen", "^3  yellow",      "^4  MidnightBlue", "^5  cyan",
    "^6  pink",       "^7  white",      "^b  orange",      "^c  redorange",    "^d  dodgerblue",
    "^e  deeppink",   "^f  skyblue",    "^g  limegreen",   "^i  steelblue",    "^j  lightgreen",
    "^k  moccasin",   "^l  lightblue",  "^m  magenta",     "^n  forestgreen",  "^o  lightpink",
    "^q  whitepink",  "^u  purple",     "^w  black",       "^y  lightblue",    "^z  darkorange",
    "^-  darkgray",
};

constexpr int rowTop(int row) { return 1920 + 360 * (row - 1); } // row 1..10, twips

} // namespace

NameWindow::NameWindow(NameWindowPeers& peers)
    : QWidget(nullptr)
    , m_peers(peers)
{
    setupFixedWindow(this, QStringLiteral("Form1"), QSize(px(9120), px(6390)), WindowKind::Main);
    setBackColour(this, colours::White);
    // Closed is gone: its timers stop with it and nothing shows it again.
    setAttribute(Qt::WA_DeleteOnClose);

    buildControls();
    Form_Load();

    // The title animation runs from the moment the window is loaded.
    Timer3->start();
}

void NameWindow::buildControls()
{
    const QFont lc825 = fonts::lucidaConsole(8.25);

    // Labels, pictures and lines first, from the bottom of the stack up; the
    // text boxes, lists and buttons come after them and so lie above them all.
    Image2 = makeBackground(this, QStringLiteral("Image2"));
    Image1 = makeImage(this, QStringLiteral("Image1"), QPoint(px(4800), px(120)), pictures::Logo1);

    for (int k = 1; k <= PartRowCount; ++k) {
        colorLabel[k - 1] = makeLabel(this, QStringLiteral("Label%1").arg(10 + k),
                                      twipsRect(2640, rowTop(k), 615, 255), QStringLiteral("color"), lc825);
        partLabel[k - 1] = makeLabel(this, QStringLiteral("Label%1").arg(k), twipsRect(6480, rowTop(k), 615, 255),
                                     QStringLiteral("part%1").arg(k), lc825);
    }

    const QFont numberFont = fonts::microsoftSansSerif(8.25);
    for (int n = 1; n <= ColourRowCount; ++n) {
        const int left = 480 + 360 * ((n - 1) % 4);
        const int top = 2160 + 360 * ((n - 1) / 4);
        ImageBox* swatch = makeFill(this, QStringLiteral("Image%1").arg(2 + n),
                                    QRect(QPoint(px(left), px(top)), pictures::SwatchSize),
                                    resolve(colourRow(n).swatch));
        Label* number = makeLabel(this, QStringLiteral("Label%1").arg(20 + n), twipsRect(left, top, 255, 255),
                                  QString::number(n), numberFont);
        number->setToolTip(QString::fromLatin1(LegendToolTips[n - 1]));
        number->setOutlined(true); // light digits on the yellow or white swatch would vanish
        if (n == 23)
            number->setForeColour(colours::White); // a dark number would vanish on the black swatch
        legendSwatch[n - 1] = swatch;
        legendNumber[n - 1] = number;
    }

    Line2 = makeLine(this, QStringLiteral("Line2"), 2040, 1920, 2040, 4800);
    Line5 = makeLine(this, QStringLiteral("Line5"), 8880, 5760, 120, 5760);
    Label47 = makeLabel(this, QStringLiteral("Label47"), twipsRect(360, 5880, 2415, 255),
                        QStringLiteral("by the Hueweaver crew"), lc825);
    Label47->setToolTip(QStringLiteral("Hueweaver Editor 1.0"));
    Label48 = makeLabel(this, QStringLiteral("Label48"), twipsRect(3120, 5880, 2415, 255),
                        QStringLiteral("hueweaver.example.org"), lc825);

    shape2 = makeFill(this, QStringLiteral("shape2"), QRect(QPoint(px(240), px(1920)), pictures::MenuPanelSize),
                      pictures::BackgroundColour);
    shape2->hide();

    Line3 = makeLine(this, QStringLiteral("Line3"), 360, 1920, 1920, 1920);
    Line1 = makeLine(this, QStringLiteral("Line1"), 240, 1920, 240, 4800);
    Line4 = makeLine(this, QStringLiteral("Line4"), 360, 4800, 1920, 4800);

    const QFont menuFont = font();
    shape3 = makeLabel(this, QStringLiteral("shape3"), twipsRect(360, 2400, 1455, 255),
                       QStringLiteral("--> serversettings"), menuFont);
    shape1 = makeLabel(this, QStringLiteral("shape1"), twipsRect(360, 2040, 1455, 255), QStringLiteral("--> HELP ME"),
                       menuFont);
    Image29 = makeImage(this, QStringLiteral("Image29"), QPoint(px(360), px(120)), pictures::Title);
    shape4 = makeLabel(this, QStringLiteral("shape4"), twipsRect(360, 2760, 1455, 255), QStringLiteral("--> links"),
                       menuFont);
    shape1->hide();
    shape3->hide();
    shape4->hide();

    Image30 = makeImage(this, QStringLiteral("Image30"), QPoint(px(4800), px(120)), pictures::Logo2);
    Image30->hide();

    help3 = makeLabel(this, QStringLiteral("help3"), twipsRect(1920, 1320, 5895, 375),
                      QStringLiteral("Autocolor... DONT MOVE YOUR MOUSE..."), fonts::arial(14.25, true));
    help3->setForeColour(Colour(0x000000C0u));
    help3->hide();

    // Windowed controls, above every label, picture and line.
    for (int k = 1; k <= PartRowCount; ++k) {
        ComboBox* combo = make<ComboBox>(this, QStringLiteral("Combo%1").arg(k), twipsRect(3360, rowTop(k), 2775, 285));
        combo->setFont(lc825);
        combo->setEditText(NoColourPrompt);
        combo->setBackColour(k == 1 ? colours::White : colours::WindowBackground);
        Combo[k - 1] = combo;
    }
    for (int k = 1; k <= PartRowCount; ++k) {
        TextBox* text = make<TextBox>(this, QStringLiteral("Text%1").arg(k), twipsRect(7200, rowTop(k), 1575, 285));
        text->setFont(lc825);
        text->setBackColour(colours::WindowBackground);
        Text[k - 1] = text;
    }
    setPartToolTips(Text);

    Command1 = makeButton(this, QStringLiteral("Command1"), twipsRect(7680, 5880, 1215, 285),
                          QStringLiteral("create name"));
    Command2 = makeButton(this, QStringLiteral("Command2"), twipsRect(5880, 5880, 1215, 285), QStringLiteral("bye"));
    Command3 = makeButton(this, QStringLiteral("Command3"), twipsRect(480, 4920, 1335, 285), QStringLiteral("menü"));

    help2 = make<TextBox>(this, QStringLiteral("help2"), twipsRect(2760, 1320, 975, 285));
    help2->setTextFromStart(QStringLiteral("0"));
    help2->hide();
    Time = make<TextBox>(this, QStringLiteral("Time"), twipsRect(1080, 1320, 735, 285));
    Time->setTextFromStart(QStringLiteral("0"));
    Time->hide();

    // Keyboard order: the colour lists, the part boxes, then the buttons.
    QList<QWidget*> order;
    for (ComboBox* combo : Combo)
        order << combo;
    for (TextBox* text : Text)
        order << text;
    order << Command1 << Command2 << Command3;
    chainTabOrder(order);
    Combo[0]->setFocus();

    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 1);
    Timer2 = makeTimer(this, QStringLiteral("Timer2"), 1);
    Timer3 = makeTimer(this, QStringLiteral("Timer3"), 3000);
    help1 = makeTimer(this, QStringLiteral("help1"), 500);

    connect(Command1, &QPushButton::clicked, this, &NameWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &NameWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &NameWindow::Command3_Click);
    connect(shape1, &Label::clicked, this, &NameWindow::shape1_Click);
    connect(Timer1, &QTimer::timeout, this, &NameWindow::Timer1_Timer);
    connect(help1, &QTimer::timeout, this, &NameWindow::help1_Timer);
    connect(Timer3, &QTimer::timeout, this, &NameWindow::Timer3_Timer);
}

void NameWindow::Form_Load()
{
    for (ComboBox* combo : Combo)
        fillColourList(*combo);
}

PartRows NameWindow::partRows() const
{
    return readPartRows(Combo, Text);
}

void NameWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        centreOnScreen(this);
        // The first focus lands in Combo1 as Tab would put it there: with the
        // prompt selected, so that typing replaces it.
        Combo[0]->lineEdit()->selectAll();
    }
}

void NameWindow::Command2_Click()
{
    m_peers.endProcess();
}

} // namespace hw
