// The ice-flow view's pictures: their sizes, the sky colour every sprite stands on, the night
// background's halves, the dogs' last running column, and a river that moves from frame to
// frame and meets the night at its edges.
#include "platform/Assets.h"

#include <QImage>
#include <QtTest>

namespace {
constexpr QRgb Sky = 0xFF0080FFu, Night = 0xFF000080u, Black = 0xFF000000u;

QImage Load(int n)
{
    return QImage(AssetPath(QStringLiteral("IcePicture%1.png").arg(n))).convertToFormat(QImage::Format_RGB32);
}
} // namespace

class AssetsIceTest : public QObject {
    Q_OBJECT

private slots:
    void sprites_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (int n : {2, 3, 6, 7, 8, 9, 16, 17}) QTest::newRow(qPrintable(QString("man %1").arg(n))) << n << 16 << 31;
        for (int n : {4, 5, 10, 11}) QTest::newRow(qPrintable(QString("running dog %1").arg(n))) << n << 26 << 18;
        for (int n : {18, 19, 20}) QTest::newRow(qPrintable(QString("dog in place %1").arg(n))) << n << 20 << 18;
    }
    void sprites()
    {
        QFETCH(int, n);
        QFETCH(int, width);
        QFETCH(int, height);
        const QImage img = Load(n);
        QCOMPARE(img.size(), QSize(width, height));
        int ink = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = img.pixel(x, y);
                QVERIFY2(p == Sky || p == Black, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                ink += p == Black;
            }
        QVERIFY(ink > width * height / 6); // a figure, not a speck
        if (width == 26)
            for (int y = 0; y < height; ++y) QCOMPARE(img.pixel(25, y), Sky);
        if (height == 31) {
            // His feet reach down to the ice.
            bool feet = false;
            for (int y = 28; y < 31; ++y)
                for (int x = 0; x < 16; ++x) feet = feet || img.pixel(x, y) == Black;
            QVERIFY(feet);
        }
    }

    void sinkingMan()
    {
        const QImage img = Load(13);
        QCOMPARE(img.size(), QSize(16, 32));
        // Laid on with MERGEPAINT: a black figure, the rest light enough to leave the water dark.
        int ink = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = img.pixel(x, y);
                ink += p == Black;
                if (p != Black) QVERIFY(qRed(p) >= 160 && qGreen(p) >= 128);
            }
        QVERIFY(ink > 40);
    }

    void night()
    {
        const QImage img = Load(1);
        QCOMPARE(img.size(), QSize(630, 432));
        for (int x = 0; x < 630; ++x) {
            for (int y = 215; y < 432; ++y) QCOMPARE(img.pixel(x, y), Night);
            // Where the man and the dogs walk, plain sky, so their pictures' ground never shows.
            for (int y = 176; y < 215; ++y) QCOMPARE(img.pixel(x, y), Sky);
        }
        // Under the row number's box, plain sky too; stars and a moon above.
        for (int y = 0; y <= 11; ++y)
            for (int x = 0; x <= 30; ++x) QCOMPARE(img.pixel(x, y), Sky);
        int white = 0, moon = 0;
        for (int y = 0; y < 176; ++y)
            for (int x = 0; x < 630; ++x) {
                white += img.pixel(x, y) == 0xFFFFFFFFu;
                moon += qRed(img.pixel(x, y)) > 200 && qBlue(img.pixel(x, y)) < 240;
            }
        QVERIFY(white > 200);
        QVERIFY(moon > 600);
    }

    void riverFlows()
    {
        QList<QImage> frames;
        for (int n = 21; n <= 25; ++n) {
            frames << Load(n);
            QCOMPARE(frames.last().size(), QSize(528, 168));
        }
        for (int i = 0; i < 5; ++i) {
            const QImage &a = frames[i], &b = frames[(i + 1) % 5];
            QVERIFY(a != b);
            // The water near the surface moves east: frame i + 1 is frame i shifted right
            // (some lanes faster than others), far more like it shifted than unshifted.
            int same = 0, shifted = 0;
            for (int y = 2; y < 60; ++y)
                for (int x = 40; x < 480; ++x) {
                    same += a.pixel(x, y) == b.pixel(x, y);
                    for (int s : {8, 12, 16, 20, 24})
                        if (a.pixel(x, y) == b.pixel(x + s, y)) {
                            ++shifted;
                            break;
                        }
                }
            QVERIFY2(shifted > same,
                     qPrintable(QString("frame %1: %2 shifted, %3 same").arg(i).arg(shifted).arg(same)));
            for (int y = 0; y < 168; ++y) QCOMPARE(a.pixel(0, y), Night);
        }
    }
};

QTEST_MAIN(AssetsIceTest)
#include "assets_ice_test.moc"
