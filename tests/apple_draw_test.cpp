// The apple view's geometry, its cross-section drawing on a bare picture box, the honey's place,
// the choice of the sprites' pictures and the fly's two flights.
#include <QtTest>

#include "AppleFixture.h"
#include "engine/Generate.h"
#include "engine/Random.h"
#include "engine/RunClock.h"
#include "platform/Assets.h"
#include "views/apple/AppleDraw.h"

using namespace tanglery;

namespace {

QImage Asset(const char *name)
{
    return QImage(AssetPath(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
}

struct ApplePictures {
    QImage inside = Asset("AppleInside.png");
    QImage outside = Asset("AppleOutside.png");
    QImage light = Asset("LightHole.png");
    QImage dark = Asset("DarkHole.png");
    GameColor lightColor = RgbToBgr(light.pixel(5, 5));
    GameColor darkColor = RgbToBgr(dark.pixel(5, 5));
};

// A cross-section drawn as the view's start draws it.
struct Section {
    ApplePictures pics;
    PictureBox canvas;
    MazeModel m;
    CellGeometry v;
    HazardState h;
    AppleState a;
    int perCell = 0;

    explicit Section(bool trail)
    {
        canvas.SetSurfaceSize(634, 436);
        applefixture::Build(m);
        SetCellGeometry(v, ComputeAppleGeometry(m.MazeLength, m.MazeDepth));
        style.TrailMarking = trail;
        style.LightHoleColor = pics.lightColor;
        style.DarkHoleColor = pics.darkColor;
    }
    void Draw(int row, bool onCutFace = false)
    {
        DrawCrossSection(
            canvas, m, v, h, a, row, {pics.inside, pics.light, pics.dark}, style, [this] { ++perCell; }, onCutFace);
    }
    GameColor At(int x, int y) const { return canvas.Point(x, y); }
    GameColor Ground(int x, int y) const { return RgbToBgr(pics.inside.pixel(x, y)); }
    CrossSectionStyle style;
};

constexpr GameColor White = 0x00FFFFFF;

} // namespace

class AppleDrawTest : public QObject {
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("mazeLeft");
        QTest::addColumn<int>("mazeTop");
        QTest::addColumn<int>("imageHeight");
        QTest::newRow("3 x 1") << 3 << 1 << 297 << 211 << 16;
        QTest::newRow("35 x 1") << 35 << 1 << 73 << 211 << 16;
        QTest::newRow("35 x 10") << 35 << 10 << 73 << 148 << 142;
        QTest::newRow("10 x 2") << 10 << 2 << 248 << 204 << 30;
        QTest::newRow("10 x 3") << 10 << 3 << 248 << 197 << 44;
    }
    void geometry()
    {
        QFETCH(int, length);
        QFETCH(int, depth);
        QFETCH(int, mazeLeft);
        QFETCH(int, mazeTop);
        QFETCH(int, imageHeight);
        const auto g = ComputeAppleGeometry(length, depth);
        QCOMPARE(int(g.CellPixelWidth), 14);
        QCOMPARE(int(g.CellPixelHeight), 14);
        QCOMPARE(int(g.MazePixelWidth), 14 * length);
        QCOMPARE(int(g.MazePixelHeight), 14 * depth);
        QCOMPARE(int(g.MazeLeft), mazeLeft);
        QCOMPARE(int(g.MazeTop), mazeTop);
        QCOMPARE(int(g.LevelImageLeft), 54);
        QCOMPARE(int(g.LevelImageTop), mazeTop);
        QCOMPARE(int(g.LevelImageWidth), 530);
        QCOMPARE(int(g.LevelImageHeight), imageHeight);
        // The level image holds the whole maze and the tunnels out to the holes in the skin.
        QVERIFY(g.LevelImageLeft + g.LevelImageWidth - 1 >= 580);
        QVERIFY(g.MazeLeft + g.MazePixelWidth <= 569);
        // Cells are placed with the top level at MazeTop.
        const int cellCount = length * 3 * depth;
        const auto top = CellToPixel(cellCount, g.MazeLeft, g.MazeTop, 14, 14, length, 3, depth, 0, true, depth);
        QCOMPARE(top.x, mazeLeft + 14 * (length - 1));
        QCOMPARE(top.y, mazeTop);
        const auto bottom = CellToPixel(1, g.MazeLeft, g.MazeTop, 14, 14, length, 3, depth, 0, true, 1);
        QCOMPARE(bottom.y, mazeTop + 14 * (depth - 1));
        QCOMPARE(AppleDrawProgressTotal(cellCount, false), 3 * cellCount);
        QCOMPARE(AppleDrawProgressTotal(cellCount, true), 4 * cellCount);
    }

    // The honey lies in the treasure's column, in the row TreasureLevel counted from the top:
    // with an even depth one level above the treasure's cell.
    void honeyPlace_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("honeyLevel"); // the level (from the bottom) whose row holds it
        QTest::newRow("depth 1") << 3 << 1 << 0;
        QTest::newRow("depth 2") << 10 << 2 << 1;
        QTest::newRow("depth 3") << 10 << 3 << 1;
        QTest::newRow("depth 4") << 7 << 4 << 2;
        QTest::newRow("depth 10") << 35 << 10 << 5;
    }
    void honeyPlace()
    {
        QFETCH(int, length);
        QFETCH(int, depth);
        QFETCH(int, honeyLevel);
        const int treasureLevel = int(depth / 2.0 + 0.5) - 1;
        const int treasureColumn = int(length / 2.0 + 0.5);
        const auto g = ComputeAppleGeometry(length, depth);
        const HoneyPlace h = AppleHoneyPlace(g.MazeLeft, g.MazeTop, treasureColumn, treasureLevel);
        const auto cell =
            CellToPixel(treasureColumn, g.MazeLeft, g.MazeTop, 14, 14, length, 3, depth, 0, true, honeyLevel + 1);
        QCOMPARE(h.X, cell.x + 4);
        QCOMPARE(h.Y, cell.y + 4);
        QCOMPARE(honeyLevel == treasureLevel, depth % 2 == 1);
    }

    // A cross-section of the 3 x 3 x 2 fixture: row 2 holds 13 14 15 over 4 5 6, with the
    // entrance at 13 and the exit at 6.
    void crossSection()
    {
        Section s(true);
        // Trail: 13 and 5 on the path, 14 visited off it.
        s.m.Cells[13] |= FlagValue(Visited) | FlagValue(OnPath);
        s.m.Cells[14] |= FlagValue(Visited);
        s.m.Cells[5] |= FlagValue(Visited) | FlagValue(OnPath);
        s.Draw(1);
        const GameColor light = s.pics.lightColor, dark = s.pics.darkColor;
        QCOMPARE(s.perCell, 4 * 6);
        // Corners: 13 (297, 204), 14 (311, 204), 15 (325, 204), 4 (297, 218), 5 (311, 218), 6 (325, 218).
        // Every cell is hollow; a corner no tunnel crosses keeps the flesh.
        QCOMPARE(s.At(297 + 2, 218 + 6), light);
        QCOMPARE(s.At(325, 204), s.Ground(325, 204));
        // The tunnel east of 13 into 14, none east of 14; 5 opens east to 6.
        QCOMPARE(s.At(309, 210), light);
        QCOMPARE(s.At(323, 210), s.Ground(323, 210));
        QCOMPARE(s.At(323, 224), light);
        QCOMPARE(s.At(309, 224), s.Ground(309, 224));
        // 14's stair down to 5; none below 13.
        QCOMPARE(s.At(316, 216), light);
        QCOMPARE(s.At(302, 216), s.Ground(302, 216));
        // Dark discs on 14, 15 and 6, which open north; the sprites' sample point (x + 2,
        // y + 6) lies on them. 13, 4 and 5 stay light.
        QCOMPARE(s.At(313, 210), dark);
        QCOMPARE(s.At(327, 210), dark);
        QCOMPARE(s.At(327, 224), dark);
        QCOMPARE(s.At(299, 210), light);
        QCOMPARE(s.At(299, 224), light);
        QCOMPARE(s.At(313, 224), light);
        // The disc of 6 is exactly the picture's disc: its top row spans x + 4 to x + 7, and
        // 5's tunnel shows beside it.
        QCOMPARE(s.At(329, 218), dark);
        QCOMPARE(s.At(332, 218), dark);
        QCOMPARE(s.At(328, 218), light);
        QCOMPARE(s.At(325, 222), dark);
        QCOMPARE(s.At(325, 221), light);
        // Trail dots (x + 4 .. x + 7): cyan on the path, yellow off it, none on 15.
        for (int d = 4; d <= 7; ++d) {
            QCOMPARE(s.At(297 + d, 204 + d), GameColor(TrailCyan));
            QCOMPARE(s.At(311 + d, 204 + d), GameColor(TrailYellow));
            QCOMPARE(s.At(311 + d, 218 + d), GameColor(TrailCyan));
        }
        QCOMPARE(s.At(297 + 8, 204 + 8), light);
        QCOMPARE(s.At(325 + 5, 204 + 5), dark);
        // The entrance tunnel and its hole in the skin.
        QCOMPARE(int(s.a.EntranceHoleY), 204);
        QCOMPARE(s.At(200, 210), light);
        QCOMPARE(s.At(54, 204), White);
        QCOMPARE(s.At(67, 215), White);
        QCOMPARE(s.At(70, 210), White);
        QCOMPARE(s.At(70, 206), White);
        QCOMPARE(s.At(69, 205), White);
        QCOMPARE(s.At(74, 210), light);
        QCOMPARE(s.At(53, 210), s.Ground(53, 210));
        // The exit tunnel from the maze's east edge (339) to the skin, and its hole.
        QCOMPARE(int(s.a.ExitHoleY), 218);
        QCOMPARE(s.At(339, 224), light);
        QCOMPARE(s.At(450, 224), light);
        QCOMPARE(s.At(569, 218), White);
        QCOMPARE(s.At(580, 229), White);
        QCOMPARE(s.At(566, 229), White);
        QCOMPARE(s.At(563, 223), White);
        QCOMPARE(s.At(558, 223), light);
        QCOMPARE(s.At(581, 224), s.Ground(581, 224));
        // The exit's mark and the worm's start place.
        QCOMPARE(int(s.m.ExitMarkX), 338);
        QCOMPARE(int(s.h.HazardLeft), 328);
        QCOMPARE(int(s.h.HazardTop), 221);
        // The drawing state the apple needs.
        QCOMPARE(s.canvas.FillStyle(), FillStyle::Solid);
        QCOMPARE(s.canvas.FillColor(), White);
        QCOMPARE(s.canvas.DrawWidth(), 1);
    }

    // The start draws the cross-sections one after the other on the cut face: each comes out
    // as if drawn on a fresh one.
    void crossSectionsInARow()
    {
        Section fresh(true), inRow(true);
        for (Section *s : {&fresh, &inRow}) {
            s->m.Cells[13] |= FlagValue(Visited) | FlagValue(OnPath);
            s->m.Cells[2] |= FlagValue(Visited);
        }
        fresh.Draw(1);
        inRow.Draw(0);
        inRow.Draw(1, true);
        QCOMPARE(inRow.canvas.Image(), fresh.canvas.Image());
    }

    // Without Trail Marking there is no fourth pass; on a suspended load the worm keeps the
    // place the file recorded.
    void crossSectionWithoutTrailKeepsLoadedWorm()
    {
        Section s(false);
        s.m.Cells[13] |= FlagValue(Visited) | FlagValue(OnPath);
        s.m.MazeState = LoadedSuspended;
        s.h.HazardLeft = 314;
        s.h.HazardTop = 207;
        s.Draw(1);
        QCOMPARE(s.perCell, 3 * 6);
        QCOMPARE(s.At(297 + 5, 204 + 5), s.pics.lightColor);
        QCOMPARE(int(s.h.HazardLeft), 314);
        QCOMPARE(int(s.h.HazardTop), 207);
        QCOMPARE(int(s.m.ExitMarkX), 338);
    }

    // The farthest cross-section of a generated maze has no dark disc: none of its cells
    // opens north. Every other one has a disc for each cell that does.
    void darkDiscsFollowNorthOpenings_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::newRow("3 x 3 x 2") << 3 << 3 << 2;
        QTest::newRow("10 x 6 x 3") << 10 << 6 << 3;
    }
    void darkDiscsFollowNorthOpenings()
    {
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, depth);
        Section s(false);
        s.m = MazeModel{};
        s.m.MazeLength = std::int16_t(length);
        s.m.MazeWidth = std::int16_t(width);
        s.m.MazeDepth = std::int16_t(depth);
        RunCounters run;
        SeededRandom rnd(7);
        QVERIFY(GenerateMaze(s.m, run, rnd));
        const auto g = ComputeAppleGeometry(length, depth);
        SetCellGeometry(s.v, g);
        for (int row = 0; row < width; ++row) {
            s.Draw(row, row > 0);
            for (int level = 1; level <= depth; ++level)
                for (int c = 1; c <= length; ++c) {
                    const int cell = row * length + length * width * (level - 1) + c;
                    const int x = g.MazeLeft + 14 * (c - 1), y = g.MazeTop + 14 * (depth - level);
                    const bool north = HasFlag(s.m.Cells[cell], OpenNorth);
                    QCOMPARE(s.At(x + 2, y + 6) == s.pics.darkColor, north);
                    if (row == 0) QVERIFY(!north);
                }
        }
    }

    void outsideOpenings_data()
    {
        QTest::addColumn<bool>("exitShown");
        QTest::newRow("entrance only") << false;
        QTest::newRow("exit in the same row") << true;
    }
    void outsideOpenings()
    {
        QFETCH(bool, exitShown);
        ApplePictures pics;
        PictureBox canvas;
        canvas.SetSurfaceSize(634, 436);
        canvas.SetPicture(pics.outside);
        DrawOutsideOpenings(canvas, 204, 218, exitShown);
        for (int x = 54; x <= 72; ++x) QCOMPARE(canvas.Point(x, 210), White);
        QCOMPARE(canvas.Point(69, 215), White);
        QVERIFY(canvas.Point(75, 210) != White);
        QCOMPARE(canvas.Point(569, 218) == White, exitShown);
        QCOMPARE(canvas.Point(566, 229) == White, exitShown);
        QCOMPARE(canvas.Point(563, 224) == White, exitShown);
    }

    void spriteGround_data()
    {
        QTest::addColumn<uint>("sampled");
        QTest::addColumn<int>("gnat");
        QTest::addColumn<int>("worm");
        const ApplePictures pics;
        QTest::newRow("white") << uint(White) << int(SpriteGround::White) << int(SpriteGround::Unmatched);
        QTest::newRow("tunnel") << uint(pics.lightColor) << int(SpriteGround::LightBrown)
                                << int(SpriteGround::LightBrown);
        QTest::newRow("back opening") << uint(pics.darkColor) << int(SpriteGround::DarkBrown)
                                      << int(SpriteGround::DarkBrown);
        QTest::newRow("flesh") << uint(RGB(224, 192, 96)) << int(SpriteGround::Unmatched)
                               << int(SpriteGround::Unmatched);
        QTest::newRow("trail cyan") << uint(TrailCyan) << int(SpriteGround::Unmatched) << int(SpriteGround::Unmatched);
        QTest::newRow("outside the canvas")
            << uint(0xFFFFFFFFu) << int(SpriteGround::Unmatched) << int(SpriteGround::Unmatched);
    }
    void spriteGround()
    {
        QFETCH(uint, sampled);
        QFETCH(int, gnat);
        QFETCH(int, worm);
        const ApplePictures pics;
        QCOMPARE(int(GnatGroundFor(sampled, pics.lightColor, pics.darkColor)), gnat);
        QCOMPARE(int(WormGroundFor(sampled, pics.lightColor, pics.darkColor)), worm);
    }

    void honeyDropBobsWithTheWings()
    {
        PictureBox fly;
        fly.SetAutoSize(true);
        fly.SetPicture(Asset("Gnat1WhiteBackground.png"));
        DrawHoneyDrop(fly, 0);
        const GameColor honey = RGB(255, 191, 56);
        QCOMPARE(fly.Point(3, 9), honey);
        QCOMPARE(fly.Point(2, 7), honey);
        QCOMPARE(fly.Point(5, 8), honey);
        QVERIFY(fly.Point(2, 9) != honey);
        fly.SetPicture(Asset("Gnat2WhiteBackground.png"));
        DrawHoneyDrop(fly, -1);
        QCOMPARE(fly.Point(3, 5), honey);
        QCOMPARE(fly.Point(4, 8), honey);
        QCOMPARE(fly.Point(2, 6), honey);
        QVERIFY(fly.Point(3, 9) != honey);
    }

    // The fly flies in 7 pixels a tick from x 12: 19, 26, ... 61, where it is inside the apple
    // at 75, then on to MazeLeft - 10.
    void approach_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("intoAppleTick");
        // 35 long: MazeLeft - 12 is 61, so the seventh tick goes in and stops at once at 63.
        QTest::newRow("35 long") << 35 << QList<int>{19, 26, 33, 40, 47, 54, 63} << 7;
        QList<int> three{19, 26, 33, 40, 47, 54, 75};
        for (int x = 82; x < 285; x += 7) three << x;
        three << 287;
        QTest::newRow("3 long") << 3 << three << 7;
    }
    void approach()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, lefts);
        QFETCH(int, intoAppleTick);
        const int mazeLeft = ComputeAppleGeometry(length, 1).MazeLeft;
        int left = 12;
        for (int i = 0; i < lefts.size(); ++i) {
            const ApproachTick t = NextApproachTick(left, mazeLeft);
            QCOMPARE(t.Left, lefts[i]);
            QCOMPARE(t.IntoApple, i + 1 == intoAppleTick);
            QCOMPARE(t.Arrived, i + 1 == lefts.size());
            left = t.Left;
        }
        QCOMPARE(left, mazeLeft - 10);
    }

    // Out from the exit cell of column L at MazeLeft + 14 L + 3 = 321 + 7 L.
    void exitFlight_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("32 long") << 32 << QList<int>{555, 566, 573, 580, 587, 594, 601};
        QTest::newRow("33 long") << 33 << QList<int>{559, 566, 573, 580, 587, 594, 601};
        QTest::newRow("35 long") << 35 << QList<int>{573, 580, 587, 594, 601};
        QTest::newRow("3 long") << 3 << QList<int>{349, 356};
    }
    void exitFlight()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, lefts);
        int left = 321 + 7 * length;
        for (int i = 0; i < lefts.size(); ++i) {
            const ExitFlightTick t = NextExitFlightTick(left);
            QCOMPARE(t.Left, lefts[i]);
            QCOMPARE(t.WhiteGround, t.Left == 573);
            QCOMPARE(t.Out, t.Left > 599);
            left = t.Left;
        }
        if (length == 3) {
            while (left <= 599) left = NextExitFlightTick(left).Left;
            QCOMPARE(left, 601);
        }
    }
};

QTEST_MAIN(AppleDrawTest)
#include "apple_draw_test.moc"
