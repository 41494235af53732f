// The old fonts' stand-ins: "MS Sans Serif" 8.25 pt is 11-pixel text with the old widths,
// "Arial" is Liberation Sans, "Wingdings 3" arrows are Unicode arrows.
#include "platform/Fonts.h"
#include "platform/PictureBox.h"

#include <QtTest>
#include <QFontInfo>

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sansSerifWidths_data();
    void sansSerifWidths();
    void boldDrawsBold();
    void standIns();
    void wingdingsArrows();
    void printsInPixelSizes();
};

void FontsTest::initTestCase() { QVERIFY(LoadGameFonts()); }

void FontsTest::sansSerifWidths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("Tanglery") << "Tanglery" << 41;
    QTest::newRow("blank") << " " << 3;
}

void FontsTest::sansSerifWidths()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    PictureBox box;
    QCOMPARE(box.FontName(), QString("MS Sans Serif"));
    QCOMPARE(box.FontSize(), 8.25);
    QCOMPARE(PointsToPixels(8.25), 11);
    QCOMPARE(box.Font().pixelSize(), 11);
    QCOMPARE(box.TextWidth(text), width);
    QCOMPARE(QFontInfo(box.Font()).family(), QString("MS Sans Serif"));
    QCOMPARE(box.TextHeight(), 13);
}

void FontsTest::boldDrawsBold()
{
    PictureBox regular, bold;
    bold.SetFontBold(true);
    for (PictureBox *b : {&regular, &bold}) {
        b->SetSurfaceSize(80, 20);
        b->SetBackColor(0xFFFFFF);
        b->SetForeColor(0);
        b->Print("Tanglery");
    }
    auto ink = [](const PictureBox &b) {
        int n = 0;
        for (int y = 0; y < b.ScaleHeight(); ++y)
            for (int x = 0; x < b.ScaleWidth(); ++x) n += b.Point(x, y) == 0;
        return n;
    };
    // The bitmap font has no bold face: bold is simulated, one pixel wider per character.
    QVERIFY(ink(bold) > ink(regular));
    QCOMPARE(bold.TextWidth("Tanglery"), 41 + 8);
    QCOMPARE(bold.CurrentY(), 13.0);
    // No antialiasing: every pixel is the fore or the back colour.
    for (PictureBox *b : {&regular, &bold})
        for (int y = 0; y < b->ScaleHeight(); ++y)
            for (int x = 0; x < b->ScaleWidth(); ++x) QVERIFY(b->Point(x, y) == 0 || b->Point(x, y) == 0xFFFFFF);
}

void FontsTest::standIns()
{
    QCOMPARE(QFontInfo(GameFont("Arial", 10, false)).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(GameFont("Wingdings 3", 10, false)).family(), QString("DejaVu Sans"));
    QCOMPARE(GameFont("Arial", 12, false).pixelSize(), 16);
}

void FontsTest::wingdingsArrows()
{
    const QString codes = QString(QChar(0xE1)) + QChar(0xE2) + QChar(0xE3) + QChar(0xE4);
    QCOMPARE(MapFontText("Wingdings 3", codes), QString::fromUtf16(u"\u2190\u2192\u2191\u2193"));
    QCOMPARE(MapFontText("Arial", codes), codes);
    QVERIFY(QFontMetrics(GameFont("Wingdings 3", 12, false)).inFont(QChar(0x2190)));
}

void FontsTest::printsInPixelSizes()
{
    // The text height follows the pixel size, not the screen's dots per inch.
    PictureBox box;
    box.SetFontName("Arial");
    box.SetFontSize(12);
    QCOMPARE(box.Font().pixelSize(), 16);
    QVERIFY(box.TextHeight() >= 16 && box.TextHeight() <= 20);
}

QTEST_MAIN(FontsTest)
#include "platform_fonts_test.moc"
