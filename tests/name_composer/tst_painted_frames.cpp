// What the windows paint, compared pixel by pixel with what they painted when
// every picture was a decoded PNG: the old pictures are put back, each in a
// stand-in that paints them as the image boxes used to (the PNG decoded into
// a pixmap, drawn unscaled at the top-left corner), at the same place in the
// stack and with the same visibility, and the window is grabbed again. The
// flat pictures were one colour each (background and side-menu panel the
// background colour, each swatch its legend colour); their stand-ins are
// pixmaps of that colour, as decoding them gave. A colour list, closed and
// with its drop-down open, is compared the same way with Qt's own editable
// combo box made as the lists used to be made.
#include "app/application.h"
#include "app/window_owner.h"
#include "colors/colour_table.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/system_colours.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"
#include "support/layout_snapshot.h"
#include "support/name_composer.h"
#include "support/rows.h"
#include "support/window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

using namespace hw;
namespace handler = hw::test::handler;

namespace {

const QString PictureFolder = QStringLiteral(HUEWEAVER_SOURCE_DIR "/src/resources/");

// The image box as it was: a decoded picture, drawn at the top-left corner.
class OldImageBox : public QWidget {
public:
    OldImageBox(QWidget* parent, const QPixmap& picture)
        : QWidget(parent)
        , m_picture(picture)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// The old picture of an image box, by the box's window and name. The flat
// ones were one colour at their own size, as the window's layout reference
// gives them.
QPixmap oldPicture(const QWidget* window, const ImageBox* box)
{
    const QString name = box->objectName();
    const QString windowName = window->objectName();
    auto decoded = [](const char* file) {
        QPixmap pixmap(PictureFolder + QLatin1String(file));
        if (pixmap.isNull())
            qWarning("cannot decode %s", file);
        return pixmap;
    };
    if (windowName == QLatin1String("Form3") && name == QLatin1String("Image29"))
        return decoded("message_title.png");
    if (name == QLatin1String("Image29"))
        return decoded("title.png");
    if (name == QLatin1String("Image1"))
        return decoded("logo1.png");
    if (name == QLatin1String("Image30"))
        return decoded("logo2.png");

    // The background, the side-menu panel and the legend's swatches.
    const test::layout::Reference reference = test::layout::readReference(windowName);
    const QStringList* row = reference.row(name);
    const auto colour = row ? test::layout::colourOf(row->at(test::layout::Back)) : std::nullopt;
    const auto place = row ? test::layout::pixelPlace(row->at(test::layout::Geometry)) : std::nullopt;
    if (!colour || !place) {
        qWarning("no old picture for %s", qPrintable(name));
        return {};
    }
    QImage image(place->size(), QImage::Format_RGB32);
    image.fill(resolve(*colour));
    return QPixmap::fromImage(image);
}

// How two grabs differ, and how many image boxes were replaced.
struct Comparison {
    int boxes = 0;
    int differing = 0;
    QString firstDifference;

    QString describe() const
    {
        return QStringLiteral("%1 pixels differ, first at %2").arg(differing).arg(firstDifference);
    }
};

Comparison compareImages(const QImage& now, const QImage& before)
{
    Comparison result;
    if (now.size() != before.size()) {
        result.differing = -1;
        result.firstDifference = QStringLiteral("sizes %1x%2 and %3x%4")
                                     .arg(now.width())
                                     .arg(now.height())
                                     .arg(before.width())
                                     .arg(before.height());
        return result;
    }
    const QImage a = now.convertToFormat(QImage::Format_RGB32);
    const QImage b = before.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (result.differing++ == 0)
                    result.firstDifference = QStringLiteral("%1,%2: %3 instead of %4")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
            }
    return result;
}

// Grabs `window` as it is, then with the old pictures in place of its image
// boxes, and puts everything back.
Comparison compareWithOldPictures(QWidget* window)
{
    Comparison result;
    const QImage now = window->grab().toImage();

    std::vector<std::unique_ptr<OldImageBox>> standIns;
    std::vector<ImageBox*> hidden;
    for (ImageBox* box : window->findChildren<ImageBox*>(Qt::FindDirectChildrenOnly)) {
        auto standIn = std::make_unique<OldImageBox>(window, oldPicture(window, box));
        standIn->setGeometry(box->geometry());
        standIn->stackUnder(box);
        standIn->setVisible(!box->isHidden());
        if (!box->isHidden()) {
            box->hide();
            hidden.push_back(box);
        }
        standIns.push_back(std::move(standIn));
        ++result.boxes;
    }
    const QImage before = window->grab().toImage();
    standIns.clear();
    for (ImageBox* box : hidden)
        box->show();

    const Comparison c = compareImages(now, before);
    result.differing = c.differing;
    result.firstDifference = c.firstDifference;
    return result;
}

// A colour list as the editable drop-down boxes were made before they built
// their popup list only when it is first opened: Qt's own editable combo box,
// its completer removed, filled the same way.
QComboBox* oldColourList(QWidget* parent, const ComboBox* like)
{
    auto* old = new QComboBox(parent);
    old->setEditable(true);
    old->setCompleter(nullptr);
    old->setInsertPolicy(QComboBox::NoInsert);
    old->setMaxVisibleItems(26);
    old->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    old->setGeometry(like->geometry());
    old->setFont(like->font());
    old->setEditText(like->currentText());
    QPalette pal = old->palette();
    pal.setColor(QPalette::Base, resolve(like->backColour()));
    pal.setColor(QPalette::Button, resolve(like->backColour()));
    old->setPalette(pal);
    for (int i = 0; i < like->count(); ++i) {
        const QString shown = old->currentText();
        old->addItem(like->itemText(i));
        old->setCurrentIndex(-1);
        old->setEditText(shown);
    }
    return old;
}

QImage grabOpenPopup(QComboBox* combo)
{
    combo->showPopup();
    // The lists highlight no entry when none is current; Qt's own box
    // highlights its first.
    if (combo->currentIndex() < 0)
        combo->view()->setCurrentIndex(QModelIndex());
    QWidget* popup = combo->view()->window();
    if (!QTest::qWaitForWindowExposed(popup))
        return {};
    const QImage shot = popup->grab().toImage();
    combo->hidePopup();
    return shot;
}

} // namespace

class TestPaintedFrames : public QObject, test::WindowFixture<NameWindow> {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }
    void init();
    void cleanup() { closeAll(); }

    void mainWindow_data();
    void mainWindow();
    void resultWindow();
    void messageWindow();
    void colourList();
    void colourListDropDown();
};

void TestPaintedFrames::init()
{
    open(&WindowOwner::nameWindow);
    test::titleTimer(form)->stop();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void TestPaintedFrames::mainWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("first frame") << "start";
    QTest::newRow("side menu open") << "menu";
    QTest::newRow("second logo shown") << "logo2";
    QTest::newRow("demo banner") << "banner";
}

void TestPaintedFrames::mainWindow()
{
    QFETCH(QString, state);
    if (state == QLatin1String("menu")) {
        test::call(form, handler::Menu);
        QVERIFY(!test::menuPanel(form)->isHidden());
    } else if (state == QLatin1String("logo2")) {
        test::firstLogo(form)->hide();
        test::secondLogo(form)->show();
    } else if (state == QLatin1String("banner")) {
        test::demoBanner(form)->show();
        test::secondLogo(form)->show();
    }
    const Comparison c = compareWithOldPictures(form);
    QCOMPARE(c.boxes, 31);
    QVERIFY2(c.differing == 0, qPrintable(c.describe()));
}

void TestPaintedFrames::resultWindow()
{
    test::setRows(form, {"01 red", "03 yellow"}, {"XYZ", "YourNameHere"});
    test::call(form, handler::CreateName);
    test::call(form, handler::PreviewTick);
    ResultWindow* result = windows->resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    const Comparison c = compareWithOldPictures(result);
    QCOMPARE(c.boxes, 1);
    QVERIFY2(c.differing == 0, qPrintable(c.describe()));
}

void TestPaintedFrames::messageWindow()
{
    MessageWindow* message = windows->messageWindow();
    const Comparison c = compareWithOldPictures(message);
    QCOMPARE(c.boxes, 2);
    QVERIFY2(c.differing == 0, qPrintable(c.describe()));
}

void TestPaintedFrames::colourList()
{
    ComboBox* combo = test::colourList(form, 2);
    QComboBox* old = oldColourList(form, combo);
    old->show();
    const Comparison c = compareImages(combo->grab().toImage(), old->grab().toImage());
    QVERIFY2(c.differing == 0, qPrintable(c.describe()));
    delete old;
}

void TestPaintedFrames::colourListDropDown()
{
    ComboBox* combo = test::colourList(form, 2);
    QComboBox* old = oldColourList(form, combo);
    old->show();

    const QImage now = grabOpenPopup(combo);
    QVERIFY(!now.isNull());
    // All 26 entries, in the list's font, none of them cut off.
    QAbstractItemView* view = combo->view();
    QCOMPARE(view->model()->rowCount(), 26);
    QCOMPARE(view->font(), combo->font());
    QCOMPARE(view->font().family(), QStringLiteral("Lucida Console"));
    for (int row = 0; row < 26; ++row)
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0))));

    const QImage before = grabOpenPopup(old);
    const Comparison c = compareImages(now, before);
    QVERIFY2(c.differing == 0, qPrintable(c.describe()));

    // Opened again, it shows the same.
    const Comparison again = compareImages(grabOpenPopup(combo), now);
    QCOMPARE(again.differing, 0);
    delete old;
}

QTEST_MAIN(TestPaintedFrames)
#include "tst_painted_frames.moc"
