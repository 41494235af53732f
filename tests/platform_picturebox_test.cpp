// The drawing rules of picture boxes, as small pixel tables: '.' is the back colour, '#' the
// drawing colour, 'o' the fill colour.
#include "platform/PictureBox.h"
#include "platform/Sprite.h"

#include <QtTest>

namespace {

// Draws on small picture boxes and turns the pixels back into text, so that a whole expected
// picture can stand in a table. Rows translates these three colours for the drawing tests, while
// Letters and LetterRows encode and decode letters for the copying tests. Colours are 0x00BBGGRR,
// which makes the drawing colour pure red and the fill colour pure blue; a swapped byte order
// would therefore turn one into the other.
constexpr GameColor kBack = 0xFFFFFF;
constexpr GameColor kDraw = 0x0000FF;
constexpr GameColor kFill = 0xFF0000;

// Reads the surface pixel by pixel through Point. Any colour other than the three becomes '?', so
// a blended or smoothed edge fails the comparison instead of passing for a neighbour.
QStringList Rows(const PictureBox &box)
{
    QStringList rows;
    for (int y = 0; y < box.ScaleHeight(); ++y) {
        QString row;
        for (int x = 0; x < box.ScaleWidth(); ++x) {
            const GameColor c = box.Point(x, y);
            row += c == kBack   ? QLatin1Char('.')
                   : c == kDraw ? QLatin1Char('#')
                   : c == kFill ? QLatin1Char('o')
                                : QLatin1Char('?');
        }
        rows << row;
    }
    return rows;
}

// Source pictures for copies: each pixel a letter, its colour 0x10 * (letter - 'a' + 1).
QImage Letters(const QStringList &rows)
{
    // The first row sets the width, so there must be at least one row and all should be equally
    // long: a new QImage is not cleared, and missing letters would leave undefined pixels. The
    // letters 'a' to 'o' give 0x10 to 0xF0 and fit into the low byte.
    QImage image(rows[0].size(), rows.size(), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, BgrToRgb(GameColor(0x10 * (rows[y][x].unicode() - 'a' + 1))));
    return image;
}

// The reverse of Letters: 0x30 / 0x10 - 1 = 2 steps after 'a' gives 'c'. The division drops the
// remainder, so the drawing colour 0xFF reads as 'o'.
QStringList LetterRows(const PictureBox &box)
{
    QStringList rows;
    for (int y = 0; y < box.ScaleHeight(); ++y) {
        QString row;
        for (int x = 0; x < box.ScaleWidth(); ++x) {
            const GameColor c = box.Point(x, y);
            row += c == kBack ? QLatin1Char('.') : QChar(char16_t('a' + c / 0x10 - 1));
        }
        rows << row;
    }
    return rows;
}

// Makes a box without a parent that is never shown. The fill colour is set but the fill style is
// left alone, so an outlined box or circle stays hollow until a test asks for the solid style.
std::unique_ptr<PictureBox> Surface(int w, int h)
{
    auto box = std::make_unique<PictureBox>();
    box->SetBackColor(kBack);
    box->SetSurfaceSize(w, h);
    box->Cls();
    box->SetFillColor(kFill);
    return box;
}

// A canvas with the sunken border in a window, its surface size x size in the back colour.
std::unique_ptr<PictureBox> BorderedCanvas(QWidget &window, int size)
{
    // The unique_ptr owns the canvas although the window is its parent. Callers declare the window
    // first, so the canvas is destroyed before it and leaves the parent's list; the other way
    // round it would be deleted twice.
    auto canvas = std::make_unique<PictureBox>(&window);
    // This border shifts surface pixel (0, 0) to (2, 2) of the widget, an offset the screen tests
    // add by hand.
    canvas->SetBorderWidth(2);
    canvas->SetBackColor(kBack);
    canvas->SetSurfaceSize(size, size);
    return canvas;
}

} // namespace

// Most tests draw on a box that is never shown and read its surface. pointNeverSeesSprites and
// boxesReachTheScreen use a bordered canvas in a window instead, because they compare the surface
// with what is displayed. Each slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void drawing_data();
    void drawing();
    void psetMovesPrintPositionAndPointReadsIt();
    void clsKeepsPictureSetPictureDiscardsDrawing();
    void pointNeverSeesSprites();
    void boxesReachTheScreen_data();
    void boxesReachTheScreen();
    void printAdvances();
    void paintPicture_data();
    void paintPicture();
    void rasterOps_data();
    void rasterOps();
    void paintFromOwnImage();
    void rowsReadByCopy_data();
    void rowsReadByCopy();
    void drawnRowsOnly();
};

void PictureBoxTest::drawing_data()
{
    // The operation is a verb followed by its coordinates. A verb ending in 3 sets the draw width
    // to 3, and one ending in "solid" sets the solid fill style.
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("box corners inclusive")
        << "box 1 1 4 3" << QStringList{".......", ".####..", ".#..#..", ".####..", "......."};
    QTest::newRow("box corners in either order")
        << "box 4 3 1 1" << QStringList{".......", ".####..", ".#..#..", ".####..", "......."};
    QTest::newRow("filled box BF") << "bf 1 1 4 3"
                                   << QStringList{".......", ".####..", ".####..", ".####..", "......."};
    QTest::newRow("outlined box with solid fill style")
        << "boxsolid 1 1 4 3" << QStringList{".......", ".####..", ".#oo#..", ".####..", "......."};
    // Both corners belong to a box, so equal corners still give one pixel, where a line of no
    // length gives none.
    QTest::newRow("one-pixel box") << "box 2 2 2 2"
                                   << QStringList{".......", ".......", "..#....", ".......", "......."};
    // From x = 1 to x = 5 only the pixels 1 to 4 are set.
    QTest::newRow("line leaves out its last pixel")
        << "line 1 1 5 1" << QStringList{".......", ".####..", ".......", ".......", "......."};
    QTest::newRow("zero-length line draws nothing")
        << "line 2 2 2 2" << QStringList{".......", ".......", ".......", ".......", "......."};
    QTest::newRow("diagonal line") << "line 0 0 3 3"
                                   << QStringList{"#......", ".#.....", "..#....", ".......", "......."};
    // The stamps are centred on x = 2 to 4, as the end at 5 is left out, and reach one pixel
    // further on each side: columns 1 to 5, rows 1 to 3.
    QTest::newRow("width 3 line stamps 3 x 3, last pixel left out")
        << "line3 2 2 5 2" << QStringList{".......", ".#####.", ".#####.", ".#####.", "......."};
    // Only (3, 2) lies inside the outline, and the stamps of the neighbouring pixels cover it.
    QTest::newRow("width 3 outlined box")
        << "box3 2 1 4 3" << QStringList{".#####.", ".#####.", ".#####.", ".#####.", ".#####."};
    QTest::newRow("upward line leaves out its last pixel")
        << "line 1 4 1 1" << QStringList{".......", ".......", ".#.....", ".#.....", ".#....."};
    // The sides are centred on 1 and 5 and cover 0 to 2 and 4 to 6, which leaves just the pixel
    // (3, 3).
    QTest::newRow("width 3 outlined box keeps its middle")
        << "box3 1 1 5 5" << QStringList{"#######", "#######", "#######", "###.###", "#######", "#######", "#######"};
    // The top side covers rows -1 to 1 and the bottom side rows 2 to 4, so they meet without a gap
    // and the surface is full.
    QTest::newRow("width 3 outlined box clipped at the edges")
        << "box3 0 0 6 3" << QStringList{"#######", "#######", "#######", "#######", "#######"};
    QTest::newRow("pset") << "pset 3 2" << QStringList{".......", ".......", "...#...", ".......", "......."};
    QTest::newRow("width 3 pset") << "pset3 3 2" << QStringList{".......", "..###..", "..###..", "..###..", "......."};
    // A radius of 2 around (3, 3) spans 1 to 5 in both directions, with the corners of that square
    // left out.
    QTest::newRow("circle outline") << "circle 3 3 2" << QStringList{".......", "..###..", ".#...#.", ".#...#.",
                                                                     ".#...#.", "..###..", "......."};
    QTest::newRow("circle with solid fill style")
        << "circlesolid 3 3 2"
        << QStringList{".......", "..###..", ".#ooo#.", ".#ooo#.", ".#ooo#.", "..###..", "......."};
    QTest::newRow("clipped at the edges")
        << "bf -2 -2 1 1" << QStringList{"##.....", "##.....", ".......", ".......", "......."};
}

void PictureBoxTest::drawing()
{
    QFETCH(QString, op);
    QFETCH(QStringList, expected);
    // The expected picture also sets the height of the surface, so each table row chooses its own;
    // the width is 7 for all.
    auto box = Surface(7, expected.size());
    const QStringList words = op.split(' ');
    const QString verb = words[0];
    QList<double> a;
    for (int i = 1; i < words.size(); ++i) a << words[i].toDouble();
    if (verb.endsWith('3')) box->SetDrawWidth(3);
    if (verb.endsWith("solid")) box->SetFillStyle(FillStyle::Solid);
    // The prefix also matches "box3" and "boxsolid", while "bf" does not begin with "box" and
    // reaches its own branch.
    if (verb.startsWith("box"))
        box->Box(a[0], a[1], a[2], a[3], kDraw, false);
    else if (verb == "bf")
        box->Box(a[0], a[1], a[2], a[3], kDraw, true);
    else if (verb.startsWith("line"))
        box->Line(a[0], a[1], a[2], a[3], kDraw);
    else if (verb.startsWith("pset"))
        box->PSet(a[0], a[1], kDraw);
    else if (verb.startsWith("circle"))
        box->Circle(a[0], a[1], a[2], kDraw);
    QCOMPARE(Rows(*box), expected);
}

void PictureBoxTest::psetMovesPrintPositionAndPointReadsIt()
{
    auto box = Surface(5, 5);
    // Three different bytes, so that any exchange of red, green and blue shows.
    box->PSet(3, 4, 0x123456);
    QCOMPARE(box->CurrentX(), 3.0);
    QCOMPARE(box->CurrentY(), 4.0);
    QCOMPARE(box->Point(3, 4), GameColor(0x123456));
    QCOMPARE(box->Point(0, 0), kBack);
    QCOMPARE(qRed(box->Image().pixel(3, 4)), 0x56); // &H00BBGGRR: red in the low byte
    // The print position moves to the end point (2, 1), although the line leaves that pixel
    // undrawn.
    box->Line(0, 0, 2, 1, kDraw);
    QCOMPARE(box->CurrentX(), 2.0);
    QCOMPARE(box->CurrentY(), 1.0);
}

void PictureBoxTest::clsKeepsPictureSetPictureDiscardsDrawing()
{
    auto box = Surface(4, 2);
    box->SetPicture(Letters({"ab", "cd"})); // smaller than the surface: the rest is back colour
    // One stroke lies on the picture and the next beyond it, so Cls has to bring back the
    // picture's 'a' in one place and the back colour in the other.
    box->PSet(0, 0, kDraw);
    box->PSet(3, 1, kDraw);
    QCOMPARE(box->Point(0, 0), kDraw);
    box->Cls();
    QCOMPARE(LetterRows(*box), (QStringList{"ab..", "cd.."}));
    QCOMPARE(box->CurrentX(), 0.0);
    box->PSet(1, 1, kDraw);
    box->SetPicture(Letters({"ee", "ff"}));
    QCOMPARE(LetterRows(*box), (QStringList{"ee..", "ff.."}));
    // The picture keeps its own size and is not enlarged to the 4 x 2 surface.
    QCOMPARE(box->Picture().size(), QSize(2, 2));
}

void PictureBoxTest::pointNeverSeesSprites()
{
    // Declared before the canvas and the sprite, so both children are destroyed before their
    // parent.
    QWidget client;
    client.resize(40, 40);
    const auto box = BorderedCanvas(client, 30);
    PictureBox &canvas = *box;
    canvas.move(MainToClient(-1, 0)); // the canvas at (-1, 0) of the main window
    Sprite marker(&client);
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(BgrToRgb(kDraw));
    marker.SetPicture(dot);
    // The canvas surface begins at (-1 + 2, 0 + 2) = (1, 2) in main window coordinates, so (6, 7)
    // lies over its pixel (5, 5).
    marker.Move(6, 7); // covers canvas pixels from (5, 5)
    marker.raise();
    client.show();
    QCOMPARE(marker.Width(), 2);
    QCOMPARE(canvas.Point(5, 5), kBack);
    // The grab renders the window with its children, so the sprite appears here while Point above
    // still reads the bare surface.
    const QImage shot = client.grab().toImage();
    const QPoint surfaceOrigin = canvas.pos() + QPoint(2, 2);
    QCOMPARE(RgbToBgr(shot.pixel(surfaceOrigin + QPoint(5, 5))), kDraw);
    QCOMPARE(RgbToBgr(shot.pixel(surfaceOrigin + QPoint(6, 6))), kDraw);
    // The pixels just left of the sprite and just above it must show the canvas, which pins the
    // sprite's corner exactly.
    QCOMPARE(RgbToBgr(shot.pixel(surfaceOrigin + QPoint(4, 5))), kBack);
    QCOMPARE(RgbToBgr(shot.pixel(surfaceOrigin + QPoint(5, 4))), kBack);
    // The sprite's own picture can be drawn into.
    marker.PSet(0, 0, kFill);
    QCOMPARE(marker.Point(0, 0), kFill);
}

// A box repaints only the pixels it covers; what the screen then shows is the surface, with the
// outline's stamps of a wide line and the boxes beyond the edge included.
void PictureBoxTest::boxesReachTheScreen_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("box");
    // A QRect made from two points returns the second one unchanged as right and bottom, so these
    // are the inclusive corners that Box expects.
    QTest::newRow("filled") << true << 1 << QRect(QPoint(3, 4), QPoint(9, 6));
    QTest::newRow("outlined, width 3") << false << 3 << QRect(QPoint(5, 5), QPoint(12, 9));
    QTest::newRow("outlined, width 4, past the edges") << false << 4 << QRect(QPoint(-3, 20), QPoint(14, 30));
}

void PictureBoxTest::boxesReachTheScreen()
{
    QFETCH(bool, filled);
    QFETCH(int, width);
    QFETCH(QRect, box);
    QWidget window;
    window.resize(30, 30);
    const auto surface = BorderedCanvas(window, 24);
    PictureBox &canvas = *surface;
    canvas.move(1, 1);
    window.show();
    // Until the window is exposed there is nothing on the screen to grab.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Brings the whole canvas up to date first. If it were still waiting to be painted, a later
    // repaint would cover everything and hide a box that reports too small an area.
    canvas.repaint();
    canvas.SetDrawWidth(width);
    canvas.SetFillStyle(FillStyle::Solid);
    canvas.SetFillColor(kFill);
    canvas.Box(box.left(), box.top(), box.right(), box.bottom(), kDraw, filled);
    // Asks for a single pixel of the border only, so the box's pixels reach the screen through the
    // update that Box itself requested.
    canvas.repaint(0, 0, 1, 1);
    // QImage equality depends on the format, so the screen shot is converted before it is
    // compared.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // The canvas stands at (1, 1) and its border takes 2 more pixels, hence (3, 3).
    QCOMPARE(shown.copy(3, 3, 24, 24), canvas.Image());
}

void PictureBoxTest::printAdvances()
{
    auto box = Surface(100, 40);
    box->SetForeColor(kDraw);
    box->SetCurrentX(10);
    box->SetCurrentY(3);
    // The text is measured and not compared with fixed numbers, because the font differs between
    // machines.
    const int w = box->TextWidth("Hi");
    const int h = box->TextHeight();
    QVERIFY(w > 0 && h > 0);
    // With true the position stays on the line and moves right by the text width; the next call,
    // without it, returns to x = 0 one line lower.
    box->Print("Hi", true);
    QCOMPARE(box->CurrentX(), 10.0 + w);
    QCOMPARE(box->CurrentY(), 3.0);
    box->Print("x");
    QCOMPARE(box->CurrentX(), 0.0);
    QCOMPARE(box->CurrentY(), 3.0 + h);
    // The text is drawn in the fore colour, inside its line, right of CurrentX.
    bool inked = false;
    for (int y = 3; y < 3 + h; ++y)
        for (int x = 10; x < 10 + w; ++x) inked |= box->Point(x, y) == kDraw;
    QVERIFY(inked);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 100; ++x) QCOMPARE(box->Point(x, y), kBack);
}

void PictureBoxTest::paintPicture_data()
{
    QTest::addColumn<QList<int>>("args"); // dx dy dw dh sx sy sw sh (Omitted as -999)
    QTest::addColumn<QStringList>("expected");
    const int O = -999;
    QTest::newRow("own size") << QList<int>{1, 1, O, O, 0, 0, O, O}
                              << QStringList{"..........", ".abcd.....", ".efgh.....", ".........."};
    QTest::newRow("scaled twice") << QList<int>{0, 0, 8, 4, 0, 0, O, O}
                                  << QStringList{"aabbccdd..", "aabbccdd..", "eeffgghh..", "eeffgghh.."};
    QTest::newRow("source rectangle") << QList<int>{0, 0, O, O, 1, 0, 2, 1}
                                      << QStringList{"bc........", "..........", "..........", ".........."};
    // Starting at (2, 1) in a 4 x 2 source leaves 2 columns and 1 row, the letters "gh".
    QTest::newRow("source without width runs to the edge")
        << QList<int>{0, 0, O, O, 2, 1, O, O} << QStringList{"gh........", "..........", "..........", ".........."};
    // The copy covers x = 3 down to 0, with the first source column 'a' at 3.
    QTest::newRow("negative width mirrors leftward from x")
        << QList<int>{3, 0, -4, 2, 0, 0, O, O} << QStringList{"dcba......", "hgfe......", "..........", ".........."};
    QTest::newRow("negative height flips upward from y")
        << QList<int>{0, 1, 4, -2, 0, 0, O, O} << QStringList{"efgh......", "abcd......", "..........", ".........."};
    QTest::newRow("mirrored and scaled") << QList<int>{9, 0, -8, 1, 0, 0, 4, 1}
                                         << QStringList{"..ddccbbaa", "..........", "..........", ".........."};
    // Each letter is two pixels wide, so the two pixels cut off at the left are exactly "aa".
    // Fitting the source to the visible 6 pixels would spread the letters differently.
    QTest::newRow("clipped at the left keeps the scale")
        << QList<int>{-2, 0, 8, 1, 0, 0, 4, 1} << QStringList{"bbccdd....", "..........", "..........", ".........."};
    QTest::newRow("clipped at the right")
        << QList<int>{7, 3, O, O, 0, 0, 4, 1} << QStringList{"..........", "..........", "..........", ".......abc"};
    // Of the four columns asked for only 'c' and 'd' exist. They keep the scale of 2 and fill 4
    // pixels; the other 4 are left as they were.
    QTest::newRow("source past its edge keeps the scale")
        << QList<int>{0, 0, 8, 2, 2, 0, 4, 1} << QStringList{"ccdd......", "ccdd......", "..........", ".........."};
    QTest::newRow("own size clipped at the top left")
        << QList<int>{-1, -1, O, O, 0, 0, O, O} << QStringList{"fgh.......", "..........", "..........", ".........."};
    // Column -1 has no pixel, so x = 2 stays untouched and 'e' lands at x = 3.
    QTest::newRow("source rectangle starting left of the source")
        << QList<int>{2, 1, O, O, -1, 1, 3, 1} << QStringList{"..........", "...ef.....", "..........", ".........."};
    // One target pixel stands for 2 x 2 source pixels. The centre of the first, 0.5 * 2 = 1 in
    // both directions, hits 'f'; the second, at 1.5 * 2 = 3, hits 'h'.
    QTest::newRow("shrunk: the pixel under each centre")
        << QList<int>{0, 0, 2, 1, 0, 0, O, O} << QStringList{"fh........", "..........", "..........", ".........."};
}

void PictureBoxTest::paintPicture()
{
    QFETCH(QList<int>, args);
    QFETCH(QStringList, expected);
    for (int &a : args)
        if (a == -999) a = Omitted;
    auto box = Surface(10, 4);
    box->PaintPicture(Letters({"abcd", "efgh"}), args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                      args[7]);
    QCOMPARE(LetterRows(*box), expected);
}

void PictureBoxTest::rasterOps_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<uint>("dest");
    QTest::addColumn<uint>("src");
    QTest::addColumn<uint>("expected");
    QTest::newRow("SRCCOPY") << int(RasterOp::SrcCopy) << 0x123456u << 0x0F0F0Fu << 0x0F0F0Fu;
    // Byte by byte: 12 and 0F give 02, 34 and 0F give 04, 56 and F0 give 50.
    QTest::newRow("SRCAND") << int(RasterOp::SrcAnd) << 0x123456u << 0x0F0FF0u << 0x020450u;
    // The source is inverted and then combined by or: 0F becomes F0, and F0 with 12, 34 and 56
    // gives F2, F4 and F6. An inverted white is zero, which is why white keeps the target in the
    // next row.
    QTest::newRow("MERGEPAINT") << int(RasterOp::MergePaint) << 0x123456u << 0x0F0F0Fu << 0xF2F4F6u;
    QTest::newRow("MERGEPAINT of white keeps dest") << int(RasterOp::MergePaint) << 0x123456u << 0xFFFFFFu << 0x123456u;
    QTest::newRow("SRCAND of white keeps dest") << int(RasterOp::SrcAnd) << 0x123456u << 0xFFFFFFu << 0x123456u;
}

void PictureBoxTest::rasterOps()
{
    QFETCH(int, op);
    QFETCH(uint, dest);
    QFETCH(uint, src);
    QFETCH(uint, expected);
    auto box = Surface(2, 1);
    box->PSet(0, 0, dest);
    // This second pixel lies outside the copy and must keep its colour.
    box->PSet(1, 0, dest);
    QImage source(1, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, BgrToRgb(src));
    box->PaintPicture(source, 0, 0, 1, 1, 0, 0, 1, 1, RasterOp(op));
    QCOMPARE(box->Point(0, 0), GameColor(expected));
    QCOMPARE(box->Point(1, 0), GameColor(dest));
}

void PictureBoxTest::paintFromOwnImage()
{
    auto box = Surface(4, 1);
    box->PaintPicture(Letters({"abcd"}), 0, 0);
    // The source is the box's own current image: copied before it is drawn over.
    box->PaintPicture(box->Image(), 1, 0, 3, 1, 0, 0, 3, 1);
    // Copying in place from left to right would read pixels already overwritten and give "aaaa".
    QCOMPARE(LetterRows(*box), QStringList{"aabc"});
}

void PictureBoxTest::rowsReadByCopy_data()
{
    // A copy of rows (sy, sh) of an 8-row picture into rows (dy, dh) of a 4-row surface.
    QTest::addColumn<QList<int>>("args"); // dy dh sy sh
    // One digit for each of the 8 picture rows, 1 where the copy reads that row.
    QTest::addColumn<QString>("read");
    // Each surface row stands for two picture rows, and the centres 0.5, 1.5, 2.5 and 3.5 times 2
    // fall on rows 1, 3, 5 and 7.
    QTest::newRow("halved: the row under each centre") << QList<int>{0, 4, 0, 8} << "01010101";
    QTest::newRow("enlarged: a row read twice") << QList<int>{0, 4, 2, 2} << "00110000";
    // The copy would fill surface rows 2 to 5, but only 2 and 3 exist, and they read picture rows
    // 1 and 3.
    QTest::newRow("clipped by the surface") << QList<int>{2, 4, 0, 8} << "01010000";
    // The first two surface rows would read rows -2 and -1, which do not exist; the other two read
    // 0 and 1.
    QTest::newRow("a source above the picture") << QList<int>{0, 4, -2, 4} << "11000000";
    // Surface row 3 comes first and reads 4 + 1 = 5, then row 2 reads 4 + 3 = 7.
    QTest::newRow("mirrored") << QList<int>{3, -2, 4, 4} << "00000101";
}

void PictureBoxTest::rowsReadByCopy()
{
    QFETCH(QList<int>, args);
    QFETCH(QString, read);
    QString got;
    for (std::uint8_t r : RowsReadByCopy(4, args[0], args[1], args[2], args[3], 8)) got += r ? '1' : '0';
    QCOMPARE(got, read);
}

void PictureBoxTest::drawnRowsOnly()
{
    auto box = Surface(3, 4);
    // One flag for each surface row: only rows 1 and 3 accept drawing from here on.
    box->SetDrawnRows({0, 1, 0, 1});
    box->Box(0, 0, 2, 3, kDraw, true);
    box->Line(0, 2, 3, 2, kDraw);
    // Puts a column of four letters at x = 2 over the box, of which only 'b' and 'd' meet a row
    // that accepts drawing.
    box->PaintPicture(Letters({"a", "b", "c", "d"}), 2, 0, 1, 4);
    // The two columns of the box left beside the letters, in the letter that LetterRows gives the
    // drawing colour.
    const QString line = QString(2, QChar(char16_t('a' + kDraw / 0x10 - 1)));
    QCOMPARE(LetterRows(*box), (QStringList{"...", line + "b", "...", line + "d"}));
    box->DrawAllRows();
    // The same line as before, which had no effect while row 2 was shut out and now has to appear.
    box->Line(0, 2, 3, 2, kDraw);
    QCOMPARE(box->Point(1, 2), kDraw);
}

QTEST_MAIN(PictureBoxTest)
#include "platform_picturebox_test.moc"
