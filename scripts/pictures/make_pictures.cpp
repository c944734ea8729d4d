// Draws the pictures that Hueweaver shows: the titles, the two logos and the
// window icon. (The background, the side-menu panel and the colour swatches
// are flat colours that the program paints itself.)
//
// Usage: make_pictures OUTPUT_FOLDER   (run with QT_QPA_PLATFORM=offscreen)
//
// Everything is drawn from code rather than kept as hand-made artwork, so a
// colour or a size can be changed here and the whole set redrawn alike.

#include "colors/colour_table.h"
#include "controls/pictures.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The window's own background: every opaque picture is painted on it so
// that it blends into the window without a visible edge.
const QColor kBackground = hw::pictures::BackgroundColour;
const QColor kShadow(12, 13, 22, 170);

// A colour of the table by its row number (1..26), as the player sees it:
// the colour of its swatch in the legend.
QColor pal(int n) {
    const hw::Colour c = hw::colourRow(n).swatch;
    return QColor(c.red(), c.green(), c.blue());
}

// The bright palette colours that read well as letters on the dark
// background, in an order where neighbours always contrast.
const std::vector<int> kLetterColours{1, 3, 5, 13, 6, 8, 7, 2, 17, 4, 16};

QString gOutDir;
bool gFailed = false;

void save(const QImage &img, const QString &name) {
    const QString path = QDir(gOutDir).filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        gFailed = true;
    }
}

QImage flat(int w, int h, const QColor &c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QFont boldFont(const char *family, qreal pixelSize) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(QFont::Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void smooth(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Draws text with each letter in its own colour, as a coloured game name
// shows, with a soft drop shadow under it. `baseline` is where the text
// sits; x positions come from the whole string's metrics so kerning holds.
// Returns the width drawn.
qreal drawColouredWord(QPainter &p, const QString &text, const QFont &font,
                       QPointF baseline, const std::vector<QColor> &colours,
                       qreal shadowOffset) {
    const QFontMetricsF fm(font);
    p.setFont(font);

    // Shadow first, as one blurred-looking smear of a few offset copies.
    for (int i = 0; i < 3; ++i) {
        const qreal d = shadowOffset * (0.6 + 0.4 * i);
        QColor s = kShadow;
        s.setAlpha(kShadow.alpha() / (i + 1));
        p.setPen(s);
        p.drawText(baseline + QPointF(d, d), text);
    }

    std::size_t letter = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const qreal x = fm.horizontalAdvance(text.left(i));
        if (ch.isSpace())
            continue;
        p.setPen(colours.at(letter % colours.size()));
        p.drawText(baseline + QPointF(x, 0), QString(ch));
        ++letter;
    }
    return fm.horizontalAdvance(text);
}

std::vector<QColor> letterColours(std::size_t first = 0) {
    std::vector<QColor> out;
    for (std::size_t i = 0; i < kLetterColours.size(); ++i)
        out.push_back(pal(kLetterColours[(first + i) % kLetterColours.size()]));
    return out;
}

// A thin run of little rounded colour bars: the palette as a ribbon.
void drawRibbon(QPainter &p, QRectF area, const std::vector<int> &numbers,
                qreal gap) {
    const qreal n = static_cast<qreal>(numbers.size());
    const qreal w = (area.width() - gap * (n - 1)) / n;
    const qreal r = std::min(w, area.height()) / 2.5;
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const QRectF bar(area.left() + static_cast<qreal>(i) * (w + gap),
                         area.top(), w, area.height());
        p.setBrush(pal(numbers[i]));
        p.drawRoundedRect(bar, r, r);
    }
}

// The caret that switches colours in the game's console, drawn as a
// chevron so it stays crisp at any size.
void drawCaret(QPainter &p, QPointF tip, qreal halfWidth, qreal height,
               qreal stroke, const QColor &colour) {
    QPainterPath path;
    path.moveTo(tip.x() - halfWidth, tip.y() + height);
    path.lineTo(tip);
    path.lineTo(tip.x() + halfWidth, tip.y() + height);
    QPen pen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(path);
}

// Centre of the ink of `text` (not its advance box), so words sit visually
// centred whatever their ascenders and descenders.
QRectF inkRect(const QString &text, const QFont &font) {
    return QFontMetricsF(font).tightBoundingRect(text);
}

// The title and the message title share one look: coloured letters over a
// short palette ribbon, with a small caret leading the word.
void drawTitleWord(QImage &img, const QString &word, qreal pixelSize,
                   qreal ribbonHeight, std::size_t firstColour) {
    QPainter p(&img);
    smooth(p);

    // Shrink the type until caret and word leave a margin on both sides.
    const qreal margin = img.width() * 0.06;
    QFont font = boldFont("DejaVu Sans", pixelSize);
    QRectF ink = inkRect(word, font);
    while (pixelSize > 8 &&
           pixelSize * 0.58 + ink.width() > img.width() - 2 * margin) {
        pixelSize -= 1;
        font = boldFont("DejaVu Sans", pixelSize);
        ink = inkRect(word, font);
    }

    const qreal caretW = pixelSize * 0.42;   // room the caret takes
    const qreal caretGap = pixelSize * 0.16;
    const qreal ribbonGap = pixelSize * 0.22;
    const qreal totalW = caretW + caretGap + ink.width();
    const qreal totalH = ink.height() + ribbonGap + ribbonHeight;

    const qreal left = (img.width() - totalW) / 2.0;
    const qreal top = (img.height() - totalH) / 2.0;

    // Baseline such that the ink's top lands on `top`.
    const QPointF baseline(left + caretW + caretGap - ink.left(),
                           top - ink.top());

    // Caret in the leading letter colour's neighbour, up at cap height.
    const qreal caretH = pixelSize * 0.22;
    const QPointF tip(left + caretW / 2.0, top + pixelSize * 0.02);
    drawCaret(p, tip + QPointF(1.2, 1.2), caretW / 2.0 - 1, caretH,
              pixelSize * 0.085, kShadow);
    drawCaret(p, tip, caretW / 2.0 - 1, caretH, pixelSize * 0.085,
              pal(7));

    drawColouredWord(p, word, font, baseline, letterColours(firstColour),
                     std::max<qreal>(1.0, pixelSize / 18.0));

    // Ribbon under the word, as wide as the word's ink.
    std::vector<int> bars;
    for (std::size_t i = 0; i < static_cast<std::size_t>(word.size()); ++i)
        bars.push_back(kLetterColours[(firstColour + i) % kLetterColours.size()]);
    const QRectF ribbon(baseline.x() + ink.left(),
                        top + ink.height() + ribbonGap, ink.width(),
                        ribbonHeight);
    drawRibbon(p, ribbon, bars, std::max<qreal>(1.5, ribbonHeight * 0.6));
}

void makeTitle() {
    QImage img = flat(224, 70, kBackground);
    drawTitleWord(img, QStringLiteral("Hueweaver"), 33, 4, 0);
    save(img, "title.png");
}

void makeMessageTitle() {
    QImage img = flat(150, 45, kBackground);
    drawTitleWord(img, QStringLiteral("message"), 22, 3, 2);
    save(img, "message_title.png");
}

// First logo: a bold "ZYR 2" wordmark with the caret codes that would
// colour it shown beneath, each on a bar of its colour.
void makeLogo1() {
    QImage img = flat(262, 96, kBackground);
    QPainter p(&img);
    smooth(p);

    const QFont big = boldFont("DejaVu Sans", 50);
    const QString zyr = QStringLiteral("ZYR");
    const QString two = QStringLiteral("2");
    const QRectF inkZyr = inkRect(zyr, big);
    const QRectF inkTwo = inkRect(two, big);
    const qreal gap = 12;
    const qreal wordW = inkZyr.width() + gap + inkTwo.width();

    const qreal codesH = 14;
    const qreal codesGap = 9;
    const qreal blockH = inkZyr.height() + codesGap + codesH;
    const qreal left = (img.width() - wordW) / 2.0;
    const qreal top = (img.height() - blockH) / 2.0;

    // "ZYR" with a cool vertical sheen, so the coloured "2" stands out.
    const QPointF baseZyr(left - inkZyr.left(), top - inkZyr.top());
    QPainterPath zyrPath;
    zyrPath.addText(baseZyr, big, zyr);
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawPath(zyrPath.translated(2.5, 2.5));
    QLinearGradient sheen(0, top, 0, top + inkZyr.height());
    sheen.setColorAt(0.0, QColor(250, 251, 255));
    sheen.setColorAt(1.0, pal(17));
    p.setBrush(sheen);
    p.drawPath(zyrPath);

    // "2" in a warm red-to-yellow, boxed in a rounded tag.
    const qreal twoLeft = left + inkZyr.width() + gap;
    const QPointF baseTwo(twoLeft - inkTwo.left(), top - inkTwo.top());
    QPainterPath twoPath;
    twoPath.addText(baseTwo, big, two);
    p.setBrush(kShadow);
    p.drawPath(twoPath.translated(2.5, 2.5));
    QLinearGradient fire(0, top, 0, top + inkTwo.height());
    fire.setColorAt(0.0, pal(3));
    fire.setColorAt(1.0, pal(1));
    p.setBrush(fire);
    p.drawPath(twoPath);

    // The caret codes, one per colour, centred under the wordmark.
    const std::vector<int> codes{1, 8, 3, 2, 5, 4, 6};
    const QFont mono = boldFont("DejaVu Sans Mono", 10);
    const QFontMetricsF fm(mono);
    const qreal chipGap = 4;
    const qreal chipW = (wordW - chipGap * (codes.size() - 1)) / codes.size();
    const qreal chipTop = top + inkZyr.height() + codesGap;
    p.setFont(mono);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const QRectF chip(left + static_cast<qreal>(i) * (chipW + chipGap),
                          chipTop, chipW, codesH);
        const QColor c = pal(codes[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(chip, 3, 3);
        // Dark text on light chips, light text on dark ones, judged by
        // perceived brightness so yellow and cyan count as light.
        const bool light =
            0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 140;
        p.setPen(light ? QColor(28, 29, 42) : QColor(250, 250, 255));
        // The chip shows the game's own caret code of that colour.
        const QString label = hw::colourRow(codes[i]).caretCode;
        const qreal tw = fm.horizontalAdvance(label);
        p.drawText(QPointF(chip.center().x() - tw / 2.0,
                           chip.center().y() + (fm.ascent() - fm.descent()) / 2.0),
                   label);
    }
    save(img, "logo1.png");
}

// Penguin emblem for the second logo, centred on `c` with body height `h`.
void drawPenguin(QPainter &p, QPointF c, qreal h) {
    const qreal w = h * 0.66;
    p.setPen(Qt::NoPen);

    // Ground shadow.
    p.setBrush(QColor(12, 13, 22, 120));
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.5), w * 0.55, h * 0.06);

    // Feet, behind the body.
    p.setBrush(QColor(245, 160, 40));
    p.drawEllipse(QPointF(c.x() - w * 0.2, c.y() + h * 0.47), w * 0.17, h * 0.05);
    p.drawEllipse(QPointF(c.x() + w * 0.2, c.y() + h * 0.47), w * 0.17, h * 0.05);

    // Flippers.
    p.setBrush(QColor(22, 24, 34));
    for (int side : {-1, 1}) {
        p.save();
        p.translate(c.x() + side * w * 0.44, c.y() + h * 0.08);
        p.rotate(side * -18);
        p.drawEllipse(QPointF(0, 0), w * 0.12, h * 0.28);
        p.restore();
    }

    // Body with a slight sheen so it doesn't read as a flat blob.
    QRadialGradient body(QPointF(c.x() - w * 0.15, c.y() - h * 0.2), h * 0.7);
    body.setColorAt(0.0, QColor(70, 74, 98));
    body.setColorAt(1.0, QColor(18, 19, 28));
    p.setBrush(body);
    p.drawEllipse(c, w / 2.0, h / 2.0);

    // Belly and face.
    p.setBrush(QColor(244, 245, 250));
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.1), w * 0.33, h * 0.36);
    p.drawEllipse(QPointF(c.x() - w * 0.12, c.y() - h * 0.25), w * 0.14, h * 0.12);
    p.drawEllipse(QPointF(c.x() + w * 0.12, c.y() - h * 0.25), w * 0.14, h * 0.12);

    // Eyes.
    p.setBrush(QColor(18, 19, 28));
    p.drawEllipse(QPointF(c.x() - w * 0.1, c.y() - h * 0.25), w * 0.05, h * 0.045);
    p.drawEllipse(QPointF(c.x() + w * 0.1, c.y() - h * 0.25), w * 0.05, h * 0.045);

    // Beak.
    QPainterPath beak;
    beak.moveTo(c.x() - w * 0.1, c.y() - h * 0.16);
    beak.lineTo(c.x() + w * 0.1, c.y() - h * 0.16);
    beak.lineTo(c.x(), c.y() - h * 0.06);
    beak.closeSubpath();
    p.setBrush(QColor(250, 175, 45));
    p.drawPath(beak);
}

// Second logo: a penguin in a round badge beside "SiLk PeNgUiNs", whose
// alternating case is echoed by alternating colours, like a clan tag.
void makeLogo2() {
    QImage img = flat(304, 123, kBackground);
    QPainter p(&img);
    smooth(p);

    // The window cuts off the right 16 px, so lay out within 288 px.
    const qreal usable = 288;

    // Badge.
    const QPointF badgeC(58, 61.5);
    const qreal badgeR = 46;
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawEllipse(badgeC + QPointF(2.5, 2.5), badgeR, badgeR);
    QRadialGradient ice(badgeC + QPointF(-12, -16), badgeR * 1.3);
    ice.setColorAt(0.0, QColor(120, 200, 235));
    ice.setColorAt(1.0, pal(14));
    p.setBrush(ice);
    p.drawEllipse(badgeC, badgeR, badgeR);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal(5), 3));
    p.drawEllipse(badgeC, badgeR - 1.5, badgeR - 1.5);
    drawPenguin(p, badgeC + QPointF(0, 3), 62);

    // Words, two lines, left-aligned to the right of the badge.
    const QFont font = boldFont("DejaVu Sans", 30);
    const QString line1 = QStringLiteral("SiLk");
    const QString line2 = QStringLiteral("PeNgUiNs");
    const QRectF ink1 = inkRect(line1, font);
    const QRectF ink2 = inkRect(line2, font);
    const qreal textLeft = badgeC.x() + badgeR + 16;
    const qreal lineGap = 10;
    const qreal blockH = ink1.height() + lineGap + ink2.height();
    const qreal top = badgeC.y() - blockH / 2.0;

    const std::vector<QColor> ice2{pal(5), QColor(244, 245, 250)};
    const std::vector<QColor> ice3{QColor(244, 245, 250), pal(5)};
    drawColouredWord(p, line1, font,
                     QPointF(textLeft - ink1.left(), top - ink1.top()), ice2, 1.8);
    drawColouredWord(p, line2, font,
                     QPointF(textLeft - ink2.left(),
                             top + ink1.height() + lineGap - ink2.top()),
                     ice3, 1.8);

    // A short palette ribbon finishing the first line, where there is room.
    const qreal ribbonLeft = textLeft + ink1.width() + 12;
    const qreal ribbonRight = std::min(usable - 4, textLeft + ink2.width());
    if (ribbonRight - ribbonLeft > 30)
        drawRibbon(p,
                   QRectF(ribbonLeft, top + ink1.height() / 2.0 - 2,
                          ribbonRight - ribbonLeft, 5),
                   {5, 17, 7, 10, 4}, 3);
    save(img, "logo2.png");
}

// Window icon: a white caret over upright colour stripes in a rounded
// tile; the corners are transparent so it sits well on any title bar.
void makeIcon() {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);

    const QRectF tile(2, 2, 60, 60);
    QPainterPath clip;
    clip.addRoundedRect(tile, 13, 13);

    p.setPen(Qt::NoPen);
    p.setBrush(kBackground);
    p.drawPath(clip);

    // Stripes fill the lower part of the tile; the caret stands above them.
    p.save();
    p.setClipPath(clip);
    const std::vector<int> stripes{1, 8, 3, 13, 5, 4, 6};
    const qreal stripeTop = 36;
    const qreal sw = tile.width() / static_cast<qreal>(stripes.size());
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        p.setBrush(pal(stripes[i]));
        p.drawRect(QRectF(tile.left() + static_cast<qreal>(i) * sw, stripeTop,
                          sw + 0.5, tile.bottom() - stripeTop));
    }
    p.restore();

    drawCaret(p, QPointF(33.5, 10.5), 15, 17, 7, kShadow);
    drawCaret(p, QPointF(32, 9), 15, 17, 7, pal(7));

    // A faint rim keeps the tile's edge visible on dark title bars.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 12.5, 12.5);

    save(img, "icon.png");
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    gOutDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(gOutDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    makeTitle();
    makeMessageTitle();
    makeLogo1();
    makeLogo2();
    makeIcon();
    return gFailed ? 1 : 0;
}
