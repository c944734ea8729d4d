// The pictures the program carries: each the same pixels as its PNG in
// src/resources, shown from the program's own memory without a copy.
#include "controls/pictures.h"

#include <QImage>
#include <QResource>
#include <QTest>

using namespace hw;

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsThePng_data();
    void samePixelsAsThePng();
};

void TestPictures::samePixelsAsThePng_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("title") << pictures::Title << QSize(224, 70);
    QTest::newRow("first logo") << pictures::Logo1 << QSize(262, 96);
    QTest::newRow("second logo") << pictures::Logo2 << QSize(304, 123);
    QTest::newRow("message title") << pictures::MessageTitle << QSize(150, 45);
    QTest::newRow("icon") << pictures::Icon << QSize(64, 64);
}

void TestPictures::samePixelsAsThePng()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage picture = pictures::load(name);
    const QImage png(QStringLiteral(HUEWEAVER_SOURCE_DIR "/src/resources/%1.png").arg(name));
    QVERIFY(!png.isNull());
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), png.format());
    QCOMPARE(picture, png);

    // Wrapped, not copied: the pixels are the resource's own bytes.
    const QResource resource(QStringLiteral(":/pictures/") + name);
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const uchar* begin = resource.data();
    QVERIFY(picture.constBits() > begin && picture.constBits() < begin + resource.size());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
