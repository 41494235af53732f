// Every picture and wave file the game reads: sizes, the pixels the game reads back, and the
// wave format the sound layer expects.
#include "platform/Assets.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstring>

namespace {

// qRgb sets alpha to 255, and a Format_RGB32 pixel reads back with alpha 255 too, so the two
// compare equal as whole numbers: Rgb(200, 100, 0) is 0xFFC86400.
QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

// The 9 x 9 disc of the overhead sprites ('.' white corner, '#' ring, 'o' centre).
const char *const Disc[9] = {"..#####..", ".#######.", "###ooo###", "##ooooo##", "##ooooo##",
                             "##ooooo##", "###ooo###", ".#######.", "..#####.."};

// The 12 x 12 hole disc: first and last covered column of each row.
const int HoleSpans[12][2] = {{4, 7},  {2, 9},  {1, 10}, {1, 10}, {0, 11}, {0, 11},
                              {0, 11}, {0, 11}, {1, 10}, {1, 10}, {2, 9},  {4, 7}};

// Brings each picture to one pixel format, so a palette or another depth in the file makes no
// difference to the colour checks. The conversion drops alpha. A file that cannot be loaded gives
// a null image, which pictureSizes tests for.
QImage Load(const QString &name)
{
    QImage img(AssetPath(name));
    return img.convertToFormat(QImage::Format_RGB32);
}

// What ReadWave found. The samples of all channels lie interleaved, so one frame takes as many
// entries as there are channels. The other fields count only when ok is true, since a failed read
// may leave some of them filled.
struct WaveInfo {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    QVector<qint16> samples;
};

// Walks the file chunk by chunk up to the "data" chunk. Each early return before that leaves ok
// false. Samples are copied as 16-bit values whatever the header says, so the caller must check
// bits itself.
WaveInfo ReadWave(const QString &path)
{
    WaveInfo w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray b = f.readAll();
    // 44 bytes is the smallest plain PCM file: 12 for the RIFF header, 8 + 16 for "fmt " and 8 for
    // the header of an empty "data" chunk.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return w;
    // memcpy because the offset need not be aligned for a quint16. The bytes are taken in the
    // machine's own order, which matches the file on a little-endian machine.
    auto u16 = [&](int at) {
        quint16 v;
        std::memcpy(&v, b.constData() + at, 2);
        return int(v);
    };
    // Returned as 64 bits, so a length of 2^31 or more stays positive and the bounds sum below
    // cannot overflow.
    auto u32 = [&](int at) {
        quint32 v;
        std::memcpy(&v, b.constData() + at, 4);
        return qint64(v);
    };
    int at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qint64 len = u32(at + 4);
        // A chunk that claims more bytes than the file holds ends the walk before anything is
        // copied from it.
        if (at + 8 + len > b.size()) return w;
        if (id == "fmt ") {
            // The payload starts at at + 8: format tag at +0, channels at +2, rate at +4, bits at
            // +14. The byte rate and block size between them are skipped.
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data") {
            // An odd last byte is dropped: a length of 5 gives 2 samples and copies 4 bytes.
            w.samples.resize(int(len / 2));
            std::memcpy(w.samples.data(), b.constData() + at + 8, size_t(w.samples.size()) * 2);
            // Format is still 0 if no "fmt " chunk came first, so "data" ahead of "fmt " counts as
            // a failure.
            w.ok = w.format != 0;
            return w;
        }
        // RIFF pads an odd chunk to an even length: a chunk at 36 with 5 bytes puts the next one
        // at 36 + 8 + 5 + 1 = 50.
        at += 8 + int(len) + int(len & 1);
    }
    return w;
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot with the same name plus _data exists, it
// is called first to fill a table, and the test then runs once per row. QFETCH finds a column by
// name, so its name and type must match the addColumn call.
class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("title") << "title.png" << 485 << 269;
        QTest::newRow("progress") << "progress.png" << 422 << 180;
        QTest::newRow("LightHole") << "LightHole.png" << 12 << 12;
        QTest::newRow("DarkHole") << "DarkHole.png" << 12 << 12;
        QTest::newRow("Picture2") << "Picture2.png" << 9 << 9;
        QTest::newRow("TreasureMarker") << "TreasureMarker.png" << 9 << 9;
        QTest::newRow("Picture4") << "Picture4.png" << 9 << 9;
        QTest::newRow("PredatorFull") << "PredatorFull.png" << 9 << 9;
        QTest::newRow("PredatorFullWithTreasure") << "PredatorFullWithTreasure.png" << 9 << 9;
        QTest::newRow("AppleInside") << "AppleInside.png" << 630 << 436;
        QTest::newRow("AppleOutside") << "AppleOutside.png" << 630 << 432;
        for (const char *n :
             {"Gnat1WhiteBackground", "Gnat1LightBrownBackground", "Gnat1DarkBrownBackground", "Gnat2WhiteBackground",
              "Gnat2LightBrownBackground", "Gnat2DarkBrownBackground", "Worm1LightBrownBackground",
              "Worm1DarkBrownBackground", "Worm2LightBrownBackground", "Worm2DarkBrownBackground",
              "WormFullLightBrownBackground", "WormFullDarkBrownBackground"})
            QTest::newRow(n) << QString(n) + ".png" << 8 << 10;
    }
    void pictureSizes()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QImage img = Load(name);
        // Checked before the size, so that a missing file reports its path and not just a wrong
        // size.
        QVERIFY2(!img.isNull(), qPrintable(AssetPath(name)));
        QCOMPARE(img.size(), QSize(width, height));
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void icons()
    {
        // Every size the desktop asks for, transparent around the tile, opaque inside it.
        QFETCH(int, size);
        // Read without Load, whose RGB32 conversion would make the corners opaque.
        const QImage icon(AssetPath(QStringLiteral("icon-%1.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // A second point near the top of the tile: (8, 3) at size 16, (128, 51) at size 256.
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 5)), 255);
    }
    void scalableIcon()
    {
        QFile file(AssetPath(QStringLiteral("icon.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
        QCOMPARE(xml.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
        // Counts the start elements below the root at any depth, groups and definitions included;
        // the root was already consumed above.
        int shapes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) ++shapes;
        }
        // atEnd() is also true after a parse error, so the loop ends on broken XML as well, and
        // only this check tells the two apart.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(shapes >= 4);
    }

    void titleHasSixteenColoursAtMost()
    {
        const QImage img = Load("title.png");
        // A set keeps each colour once. An empty image would pass the upper limit but fail the
        // check for the four named colours.
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y));
        QVERIFY(colours.size() <= 16);
        QVERIFY(colours.contains(Rgb(255, 0, 0)) && colours.contains(Rgb(0, 255, 255)) &&
                colours.contains(Rgb(255, 255, 0)) && colours.contains(Rgb(0, 0, 0)));
    }

    void holes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("disc");
        QTest::addColumn<uint>("corner");
        // QRgb is an unsigned int, so the colours travel through uint columns. The two disc
        // colours are the light and dark grounds of appleSpriteGrounds_data, and this corner is
        // the flesh colour that appleBand expects.
        QTest::newRow("LightHole") << "LightHole.png" << uint(Rgb(200, 100, 0)) << uint(Rgb(224, 192, 96));
        QTest::newRow("DarkHole") << "DarkHole.png" << uint(Rgb(136, 68, 0)) << uint(Rgb(255, 255, 255));
    }
    void holes()
    {
        QFETCH(QString, name);
        QFETCH(uint, disc);
        QFETCH(uint, corner);
        const QImage img = Load(name);
        QCOMPARE(img.pixel(5, 5), QRgb(disc));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                // Both ends of a span count as covered: in row 0, columns 4 to 7 are disc, 0 to 3
                // and 8 to 11 are corner.
                const bool in = x >= HoleSpans[y][0] && x <= HoleSpans[y][1];
                QCOMPARE(img.pixel(x, y), QRgb(in ? disc : corner));
            }
    }

    void discSprites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("ring");
        QTest::addColumn<uint>("centre");
        QTest::newRow("Picture2") << "Picture2.png" << uint(Rgb(0, 152, 0)) << uint(Rgb(255, 0, 0));
        // Ring and centre are the same here, so the whole disc is one colour.
        QTest::newRow("TreasureMarker") << "TreasureMarker.png" << uint(Rgb(255, 128, 64)) << uint(Rgb(255, 128, 64));
        QTest::newRow("Picture4") << "Picture4.png" << uint(Rgb(0, 0, 0)) << uint(Rgb(255, 255, 255));
        QTest::newRow("PredatorFull") << "PredatorFull.png" << uint(Rgb(0, 0, 0)) << uint(Rgb(255, 0, 0));
        QTest::newRow("PredatorFullWithTreasure")
            << "PredatorFullWithTreasure.png" << uint(Rgb(0, 0, 0)) << uint(Rgb(255, 128, 64));
    }
    void discSprites()
    {
        QFETCH(QString, name);
        QFETCH(uint, ring);
        QFETCH(uint, centre);
        const QImage img = Load(name);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const char c = Disc[y][x];
                // In row 2, "###ooo###", x 0 to 2 and 6 to 8 must have the ring colour and x 3 to
                // 5 the centre colour. The corners are white in every sprite.
                const QRgb want = c == '.' ? Rgb(255, 255, 255) : c == '#' ? QRgb(ring) : QRgb(centre);
                QCOMPARE(img.pixel(x, y), want);
            }
    }

    // The apple view picks the fly's and the worm's picture by the colour under them, so each
    // picture's ground must be that colour exactly (checked where the creature leaves it bare).
    void appleSpriteGrounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("ground");
        const uint white = Rgb(255, 255, 255), light = Rgb(200, 100, 0), dark = Rgb(136, 68, 0);
        for (const char *frame : {"Gnat1", "Gnat2"}) {
            QTest::addRow("%s white", frame) << QString(frame) + "WhiteBackground" << white;
            QTest::addRow("%s light", frame) << QString(frame) + "LightBrownBackground" << light;
            QTest::addRow("%s dark", frame) << QString(frame) + "DarkBrownBackground" << dark;
        }
        // The worm has no white row, unlike the fly. The names leave out ".png", which the test
        // adds.
        for (const char *frame : {"Worm1", "Worm2", "WormFull"}) {
            QTest::addRow("%s light", frame) << QString(frame) + "LightBrownBackground" << light;
            QTest::addRow("%s dark", frame) << QString(frame) + "DarkBrownBackground" << dark;
        }
    }
    void appleSpriteGrounds()
    {
        QFETCH(QString, name);
        QFETCH(uint, ground);
        const QImage img = Load(name + ".png");
        if (name.startsWith("Gnat")) {
            // The two bottom rows stay bare (the honey drop is drawn there while carried).
            for (int x = 0; x < 8; ++x) {
                QCOMPARE(img.pixel(x, 8), QRgb(ground));
                QCOMPARE(img.pixel(x, 9), QRgb(ground));
            }
            QCOMPARE(img.pixel(7, 0), QRgb(ground));
        } else {
            // Three corners are tested for the worm; the top right one is left free.
            QCOMPARE(img.pixel(0, 0), QRgb(ground));
            QCOMPARE(img.pixel(7, 9), QRgb(ground));
            QCOMPARE(img.pixel(0, 9), QRgb(ground));
        }
        // The creature itself is drawn in other colours.
        int figure = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 8; ++x) figure += img.pixel(x, y) != QRgb(ground);
        // At least a quarter of the 80 pixels must differ from the ground, so a blank picture
        // fails.
        QVERIFY(figure >= 20);
    }

    // Where the cross-sections lie (y 148 to 290), the apple fills x 59 to 575 and leaves all
    // white left of 54 and right of 580, where the fly flies in and out; inside the skin the
    // flesh has its exact colour where the tunnels cross into it.
    void appleBand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("inside") << "AppleInside.png";
        QTest::newRow("outside") << "AppleOutside.png";
    }
    void appleBand()
    {
        QFETCH(QString, name);
        const QImage img = Load(name);
        const QRgb white = Rgb(255, 255, 255);
        for (int y = 148; y <= 290; ++y) {
            for (int x = 0; x < 54; ++x) QCOMPARE(img.pixel(x, y), white);
            for (int x = 581; x < 630; ++x) QCOMPARE(img.pixel(x, y), white);
            // Steps of 4 from 59 land exactly on 575, so both ends are probed. Columns 54 to 58
            // and 576 to 580 are left unchecked, as room for the apple's edge.
            for (int x = 59; x <= 575; x += 4) QVERIFY(img.pixel(x, y) != white);
            if (name == "AppleInside.png") {
                QCOMPARE(img.pixel(72, y), Rgb(224, 192, 96));
                QCOMPARE(img.pixel(562, y), Rgb(224, 192, 96));
            }
        }
    }

    void progressPicture()
    {
        const QImage img = Load("progress.png");
        const QRgb white = Rgb(255, 255, 255), darkBlue = Rgb(0, 0, 128);
        // The probes that tell the window its picture is still painted.
        QVERIFY(img.pixel(130, 23) != white);
        // This probe may have any colour but white; the other two are pinned to exact colours
        // below.
        QVERIFY(img.pixel(291, 23) != white);
        QVERIFY(img.pixel(78, 62) != white);
        QCOMPARE(img.pixel(130, 23), Rgb(255, 0, 0));
        QCOMPARE(img.pixel(78, 62), Rgb(0, 0, 0));
        // The outline around the bar, and the bar's own place left white.
        for (int x = 30; x <= 391; ++x) {
            QCOMPARE(img.pixel(x, 100), darkBlue);
            QCOMPARE(img.pixel(x, 126), darkBlue);
        }
        for (int y = 100; y <= 126; ++y) {
            QCOMPARE(img.pixel(30, y), darkBlue);
            QCOMPARE(img.pixel(391, y), darkBlue);
        }
        // One pixel in from the outline on each side, which leaves a white space of 360 by 25
        // pixels.
        for (int y = 101; y <= 125; ++y)
            for (int x = 31; x <= 390; ++x) QCOMPARE(img.pixel(x, y), white);
        // Where the status texts are printed.
        for (int y = 70; y <= 96; ++y)
            for (int x = 150; x <= 280; ++x) QCOMPARE(img.pixel(x, y), white);
    }

    void waves_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"oh", "dog1", "dog2", "bark1", "bark2", "gulp", "steps", "silence", "fanfare", "get",
                              "laugh", "buzz", "splash", "swoop"})
            QTest::newRow(n) << QString(n);
    }
    void waves()
    {
        QFETCH(QString, name);
        const WaveInfo w = ReadWave(AssetPath(name + ".wav"));
        QVERIFY(w.ok);
        // Format 1 is uncompressed PCM. Together with the 16-bit check it makes the reading of the
        // samples as qint16 valid.
        QCOMPARE(w.format, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.rate == 22050 || w.rate == 44100);
        QVERIFY(w.channels == 1 || w.channels == 2);
        // A failed QVERIFY leaves the test, so channels is 1 or 2 by now and the division is
        // sound.
        const int frames = w.samples.size() / w.channels;
        // More than 0.2 s, 4410 frames at 22050 Hz, so the 150 ms tail below always leaves some
        // sound before it.
        QVERIFY(frames > w.rate / 5);
        // At least 150 ms of silence at the end, and sound before it (but in "silence").
        const int tail = w.rate * 15 / 100 * w.channels;
        // Frames are rounded down before the channels are multiplied in, so the tail holds whole
        // frames: 22050 * 15 / 100 = 3307, or 6614 samples in stereo.
        int peak = 0, tailPeak = 0;
        for (int i = 0; i < w.samples.size(); ++i) {
            // Widened to int first, so that -32768 gives 32768, which a qint16 cannot hold.
            const int v = std::abs(int(w.samples[i]));
            peak = std::max(peak, v);
            if (i >= w.samples.size() - tail) tailPeak = std::max(tailPeak, v);
        }
        // Allows a trace of noise, 16 out of 32768. As the tail stays this low, a peak above 3000
        // must come from before it.
        QVERIFY(tailPeak <= 16);
        if (name == "silence")
            QCOMPARE(peak, 0);
        else
            QVERIFY(peak > 3000);
    }
};

// QImage needs no GUI application object, so these tests run without a display.
QTEST_GUILESS_MAIN(AssetsTest)
#include "assets_test.moc"
