// The old fonts' stand-ins: "MS Sans Serif" 8.25 pt is 11-pixel text with the old widths,
// "Arial" is Liberation Sans, "Wingdings 3" arrows are Unicode arrows.
#include "platform/Fonts.h"
#include "platform/PictureBox.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QtTest>

namespace {

const char *const kStrikeFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Every printable character the 11-pixel strike has up to the letter-like signs (not its
// private-use signs, nor the invisible format characters such as the soft hyphen, which text
// layout drops), in lines of 32.
QStringList StrikeCharacters()
{
    const QRawFont strike(QString::fromLatin1(kStrikeFile), 11, QFont::PreferFullHinting);
    QStringList lines{QString()};
    for (char32_t c = 0x20; c < 0x2200; ++c) {
        if ((c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c < 0xE000) || !strike.supportsCharacter(c) ||
            QChar::category(c) == QChar::Other_Format)
            continue;
        if (lines.last().size() == 32) lines.append(QString());
        lines.last() += QString::fromUcs4(&c, 1);
    }
    return lines;
}

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The strike itself, as fonts-wine draws it; bold the old way: each character twice, one
// pixel apart, and one pixel further on.
QImage DrawStrike(const QString &family, const QString &text, bool bold)
{
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    const QFontMetrics fm(font);
    QImage image = Blank(fm.horizontalAdvance(text) + text.size() + 16, 13);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    qreal x = 0;
    for (const QChar c : text) {
        p.drawText(QPointF(x, 11), QString(c));
        if (bold) p.drawText(QPointF(x + 1, 11), QString(c));
        x += fm.horizontalAdvance(c) + (bold ? 1 : 0);
    }
    return image;
}

QImage DrawGame(const QString &text, bool bold, int width)
{
    QImage image = Blank(width, 13);
    QPainter p(&image);
    p.setPen(Qt::black);
    DrawGameText(p, "MS Sans Serif", GameFont("MS Sans Serif", 8.25, bold), QPointF(0, 0), text);
    return image;
}

// A widget drawn at a screen scale (as into its window's backing store).
QImage Render(QWidget &w, qreal scale)
{
    QImage image(QSize(qRound(w.width() * scale), qRound(w.height() * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    w.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The dark pixels' bounding box, in logical pixels.
QRectF InkBox(const QImage &image, qreal scale)
{
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return QRectF(x0 / scale, y0 / scale, (x1 + 1 - x0) / scale, (y1 + 1 - y0) / scale);
}

} // namespace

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
    void drawsTheStrikeExactly_data();
    void drawsTheStrikeExactly();
    void wholeScalesMultiplyPixels_data();
    void wholeScalesMultiplyPixels();
    void otherScalesKeepTheLayout_data();
    void otherScalesKeepTheLayout();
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
    QVERIFY(QFontInfo(box.Font()).family().contains("MS Sans Serif"));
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
    // Bold is the old display's emboldening: one pixel wider per character.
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

void FontsTest::drawsTheStrikeExactly_data()
{
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
}

void FontsTest::drawsTheStrikeExactly()
{
    // At its own size the game's "MS Sans Serif" is the 11-pixel strike, glyph for glyph, with
    // the same widths: marks placed after words by pixel land where they did.
    QFETCH(bool, bold);
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kStrikeFile));
    QVERIFY(id >= 0);
    const QString strikeFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    QVERIFY(strikeFamily != QFontInfo(GameFont("MS Sans Serif", 8.25, false)).family());
    const QFont game = GameFont("MS Sans Serif", 8.25, bold);
    QCOMPARE(QFontMetrics(game).ascent(), 11);
    QCOMPARE(QFontMetrics(game).height(), 13);
    const QStringList lines = StrikeCharacters();
    QVERIFY(lines.size() > 10);
    for (const QString &line : lines) {
        const QImage expected = DrawStrike(strikeFamily, line, bold);
        QCOMPARE(DrawGame(line, bold, expected.width()), expected);
        QFont strike(strikeFamily);
        strike.setPixelSize(11);
        QCOMPARE(GameTextWidth("MS Sans Serif", game, line),
                 QFontMetrics(strike).horizontalAdvance(line) + (bold ? int(line.size()) : 0));
    }
    QFontDatabase::removeApplicationFont(id);
}

void FontsTest::wholeScalesMultiplyPixels_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("bold");
    QTest::newRow("2x") << 2 << false;
    QTest::newRow("2x bold") << 2 << true;
    QTest::newRow("3x") << 3 << false;
}

void FontsTest::wholeScalesMultiplyPixels()
{
    // On a screen scaled by 2 or 3, a caption and a picture box's printed text are the 1x
    // pixels, each drawn as a 2 x 2 or 3 x 3 square: sharp, same place, same length.
    QFETCH(int, scale);
    QFETCH(bool, bold);
    QLabel label("2-D Side (Type 1)");
    label.setFont(GameFont("MS Sans Serif", 8.25, bold));
    label.setAutoFillBackground(true);
    label.setGeometry(0, 0, 103, 13);
    PictureBox box;
    box.SetSurfaceSize(60, 16);
    box.SetBorderWidth(2);
    box.SetFontBold(bold);
    box.Print("Tanglery");
    box.Line(0, 14, 59, 14, 0x0000FF);
    for (QWidget *w : {static_cast<QWidget *>(&label), static_cast<QWidget *>(&box)}) {
        const QImage one = Render(*w, 1);
        QCOMPARE(Render(*w, scale), one.scaled(one.size() * scale));
    }
}

void FontsTest::otherScalesKeepTheLayout_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("1.75") << 1.75;
}

void FontsTest::otherScalesKeepTheLayout()
{
    // Between whole scales the text is the strike's outline at that size: it is as long and as
    // high as at 1x (to a device pixel), so nothing is cut off or moved, and it has real strokes.
    QFETCH(qreal, scale);
    for (const QString text : {"2-D Overhead", "(1 to 10 Levels)", "Select Viewpoint"}) {
        QLabel label(text);
        label.setFont(GameFont("MS Sans Serif", 8.25, false));
        label.setAutoFillBackground(true);
        label.setGeometry(0, 0, 100, 13);
        const QRectF at1 = InkBox(Render(label, 1), 1);
        const QImage scaled = Render(label, scale);
        const QRectF atScale = InkBox(scaled, scale);
        const qreal device = 1 / scale;
        QVERIFY2(std::abs(atScale.left() - at1.left()) <= device + 0.01 &&
                     std::abs(atScale.right() - at1.right()) <= 1 + device + 0.01 &&
                     std::abs(atScale.top() - at1.top()) <= device + 0.01 &&
                     std::abs(atScale.bottom() - at1.bottom()) <= device + 0.01,
                 qPrintable(QString("%1: %2,%3 %4x%5 at %6 against %7,%8 %9x%10")
                                .arg(text)
                                .arg(atScale.x())
                                .arg(atScale.y())
                                .arg(atScale.width())
                                .arg(atScale.height())
                                .arg(scale)
                                .arg(at1.x())
                                .arg(at1.y())
                                .arg(at1.width())
                                .arg(at1.height())));
        int ink1 = 0, inkScaled = 0;
        const QImage one = Render(label, 1);
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) ink1 += qGray(one.pixel(x, y)) < 100;
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x) inkScaled += qGray(scaled.pixel(x, y)) < 100;
        QVERIFY(inkScaled >= ink1 * scale * scale * 0.7);
    }
}

QTEST_MAIN(FontsTest)
#include "platform_fonts_test.moc"
