#include "name_composer/name_window.h"

#include "colors/colour_table.h"
#include "controls/build.h"
#include "controls/fonts.h"
#include "controls/part_rows.h"
#include "controls/pictures.h"
#include "controls/system_colours.h"
#include "controls/twips.h"
#include "controls/window_setup.h"
#include "name_composer/animation_scripts.h"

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
    fillColourLists();

    // The title animation runs from the moment the window is loaded.
    m_titleTimer->start();
}

void NameWindow::buildControls()
{
    // The font of the rows' captions, lists and boxes and of the credits.
    const QFont textFont = fonts::lucidaConsole(8.25);

    // Labels, pictures and lines first, from the bottom of the stack up; the
    // text boxes, lists and buttons come after them and so lie above them all.
    makeBackground(this, QStringLiteral("Image2"));
    m_logo = makeImage(this, QStringLiteral("Image1"), QPoint(px(4800), px(120)), pictures::Logo1);

    RowLabels colourCaptions{};
    RowLabels partCaptions{};
    for (int k = 1; k <= PartRowCount; ++k) {
        colourCaptions[k - 1] = makeLabel(this, QStringLiteral("Label%1").arg(10 + k),
                                          twipsRect(2640, rowTop(k), 615, 255), QStringLiteral("color"), textFont);
        partCaptions[k - 1] = makeLabel(this, QStringLiteral("Label%1").arg(k), twipsRect(6480, rowTop(k), 615, 255),
                                        QStringLiteral("part%1").arg(k), textFont);
    }

    const QFont numberFont = fonts::microsoftSansSerif(8.25);
    for (int n = 1; n <= ColourRowCount; ++n) {
        const int left = 480 + 360 * ((n - 1) % 4);
        const int top = 2160 + 360 * ((n - 1) / 4);
        makeFill(this, QStringLiteral("Image%1").arg(2 + n), QRect(QPoint(px(left), px(top)), pictures::SwatchSize),
                 resolve(colourRow(n).swatch));
        Label* number = makeLabel(this, QStringLiteral("Label%1").arg(20 + n), twipsRect(left, top, 255, 255),
                                  QString::number(n), numberFont);
        number->setToolTip(QString::fromLatin1(LegendToolTips[n - 1]));
        number->setOutlined(true); // light digits on the yellow or white swatch would vanish
        // The numbers keep the default light grey of a label's text, but for
        // number 23, which the legend's layout has in white.
        if (n == 23)
            number->setForeColour(colours::White);
    }

    makeLine(this, QStringLiteral("Line2"), 2040, 1920, 2040, 4800); // the side menu's right edge
    makeLine(this, QStringLiteral("Line5"), 8880, 5760, 120, 5760);  // the rule above the bottom row
    Label* author = makeLabel(this, QStringLiteral("Label47"), twipsRect(360, 5880, 2415, 255),
                              QStringLiteral("by the Hueweaver crew"), textFont);
    author->setToolTip(QStringLiteral("Hueweaver Editor 1.0"));
    makeLabel(this, QStringLiteral("Label48"), twipsRect(3120, 5880, 2415, 255),
              QStringLiteral("hueweaver.example.org"), textFont);

    m_menuPanel = makeFill(this, QStringLiteral("shape2"), QRect(QPoint(px(240), px(1920)), pictures::MenuPanelSize),
                           pictures::BackgroundColour);
    m_menuPanel->hide();

    // The side menu's top, left and bottom edges.
    makeLine(this, QStringLiteral("Line3"), 360, 1920, 1920, 1920);
    makeLine(this, QStringLiteral("Line1"), 240, 1920, 240, 4800);
    makeLine(this, QStringLiteral("Line4"), 360, 4800, 1920, 4800);

    const QFont menuFont = font();
    m_serverSettingsEntry = makeLabel(this, QStringLiteral("shape3"), twipsRect(360, 2400, 1455, 255),
                                      QStringLiteral("--> serversettings"), menuFont);
    m_helpEntry = makeLabel(this, QStringLiteral("shape1"), twipsRect(360, 2040, 1455, 255),
                            QStringLiteral("--> HELP ME"), menuFont);
    makeImage(this, QStringLiteral("Image29"), QPoint(px(360), px(120)), pictures::Title);
    m_linksEntry = makeLabel(this, QStringLiteral("shape4"), twipsRect(360, 2760, 1455, 255),
                             QStringLiteral("--> links"), menuFont);
    m_helpEntry->hide();
    m_serverSettingsEntry->hide();
    m_linksEntry->hide();

    m_secondLogo = makeImage(this, QStringLiteral("Image30"), QPoint(px(4800), px(120)), pictures::Logo2);
    m_secondLogo->hide();

    m_demoBanner = makeLabel(this, QStringLiteral("help3"), twipsRect(1920, 1320, 5895, 375),
                             QStringLiteral("Autocolor... DONT MOVE YOUR MOUSE..."), fonts::arial(14.25, true));
    m_demoBanner->setForeColour(Colour(0x000000C0u));
    m_demoBanner->hide();

    // Windowed controls, above every label, picture and line.
    for (int k = 1; k <= PartRowCount; ++k) {
        ComboBox* combo = make<ComboBox>(this, QStringLiteral("Combo%1").arg(k), twipsRect(3360, rowTop(k), 2775, 285));
        combo->setFont(textFont);
        combo->setEditText(NoColourPrompt);
        combo->setBackColour(k == 1 ? colours::White : colours::WindowBackground);
        m_colourLists[k - 1] = combo;
    }
    for (int k = 1; k <= PartRowCount; ++k) {
        TextBox* text = make<TextBox>(this, QStringLiteral("Text%1").arg(k), twipsRect(7200, rowTop(k), 1575, 285));
        text->setFont(textFont);
        text->setBackColour(colours::WindowBackground);
        m_partBoxes[k - 1] = text;
    }
    setPartToolTips(m_partBoxes);
    nameRows(m_colourLists, m_partBoxes, colourCaptions, partCaptions);

    m_createName = makeButton(this, QStringLiteral("Command1"), twipsRect(7680, 5880, 1215, 285),
                              QStringLiteral("create name"));
    m_bye = makeButton(this, QStringLiteral("Command2"), twipsRect(5880, 5880, 1215, 285), QStringLiteral("bye"));
    Button* menu =
        makeButton(this, QStringLiteral("Command3"), twipsRect(480, 4920, 1335, 285), QStringLiteral("menü"));

    m_demoTicks = make<TextBox>(this, QStringLiteral("help2"), twipsRect(2760, 1320, 975, 285));
    m_demoTicks->setTextFromStart(QStringLiteral("0"));
    m_demoTicks->hide();
    m_titleTicks = make<TextBox>(this, QStringLiteral("Time"), twipsRect(1080, 1320, 735, 285));
    m_titleTicks->setTextFromStart(QStringLiteral("0"));
    m_titleTicks->hide();

    // Keyboard order: the colour lists, the part boxes, then the buttons.
    QList<QWidget*> order;
    for (ComboBox* combo : m_colourLists)
        order << combo;
    for (TextBox* text : m_partBoxes)
        order << text;
    order << m_createName << m_bye << menu;
    chainTabOrder(order);
    m_colourLists[0]->setFocus();

    m_previewTimer = makeTimer(this, QStringLiteral("Timer1"), 1);
    makeTimer(this, QStringLiteral("Timer2"), 1); // never runs
    m_titleTimer = makeTimer(this, QStringLiteral("Timer3"), animation::TitleFirstTickDelay);
    m_demoTimer = makeTimer(this, QStringLiteral("help1"), animation::DemoTickInterval);

    connect(m_createName, &QPushButton::clicked, this, &NameWindow::createNameClicked);
    connect(m_bye, &QPushButton::clicked, this, &NameWindow::byeClicked);
    connect(menu, &QPushButton::clicked, this, &NameWindow::menuClicked);
    connect(m_helpEntry, &Label::clicked, this, &NameWindow::helpEntryClicked);
    connect(m_previewTimer, &QTimer::timeout, this, &NameWindow::previewTick);
    connect(m_demoTimer, &QTimer::timeout, this, &NameWindow::demoTick);
    connect(m_titleTimer, &QTimer::timeout, this, &NameWindow::titleTick);
}

void NameWindow::fillColourLists()
{
    for (ComboBox* combo : m_colourLists)
        fillColourList(*combo);
}

PartRows NameWindow::partRows() const
{
    return readPartRows(m_colourLists, m_partBoxes);
}

void NameWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        centreOnScreen(this);
        // The first focus lands in Combo1 as Tab would put it there: with the
        // prompt selected, so that typing replaces it.
        m_colourLists[0]->lineEdit()->selectAll();
    }
}

void NameWindow::byeClicked()
{
    m_peers.endProcess();
}

} // namespace hw
