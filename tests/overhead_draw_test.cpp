// The overhead map's drawing rules on a bare picture box: walls, openings, stairs, trail, treasure.
#include <QtTest>

#include "OverheadFixture.h"
#include "state/GameState.h"
#include "views/CellGeometry.h"
#include "views/overhead/OverheadDraw.h"

using namespace tanglery;

class OverheadDrawTest : public QObject {
    Q_OBJECT
private slots:
    void openingsAreNinePixels();
    void stairSquares_data();
    void stairSquares();
    void trailBoxAndJoins();
    void treasureDotHasCutCorners();
};

namespace {
struct Canvas {
    PictureBox box;
    CellGeometry s;
    Canvas()
    {
        box.SetSurfaceSize(634, 436);
        box.SetBackColor(0xFFFFFF);
        const auto g = ComputeOverheadGeometry(3, 3);
        s.MazeLeft = g.MazeLeft;
        s.MazeTop = g.MazeTop;
        s.MazePixelWidth = g.MazePixelWidth;
        s.MazePixelHeight = g.MazePixelHeight;
    }
    GameColor at(int x, int y) const { return box.Point(x, y); }
};
FlagArray Flags(std::int32_t value)
{
    FlagArray f{};
    for (int k = 1; k <= 22; ++k) f[k] = (value >> (k - 1)) & 1;
    return f;
}
} // namespace

void OverheadDrawTest::openingsAreNinePixels()
{
    Canvas c;
    c.box.SetDrawWidth(3);
    DrawOverheadGrid(c.box, c.s, 3, 3);
    // The outer corners of the grid, both of them.
    QCOMPARE(c.at(298, 197), OverheadWallColor);
    QCOMPARE(c.at(299 + 36 + 1, 198 + 36 + 1), OverheadWallColor);
    QCOMPARE(c.at(299 + 36 + 2, 198 + 36 + 2), OverheadOpeningColor);
    // Cell 5 at (311, 210), open on all four sides.
    DrawCellOpenings(c.box, Flags(fixture::W | fixture::E | fixture::N | fixture::S), 311, 210,
                     GameState::DesignUpDownColor);
    for (int dy = 2; dy <= 10; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            QCOMPARE(c.at(311 + dx, 210 + dy), OverheadOpeningColor); // west
            QCOMPARE(c.at(323 + dx, 210 + dy), OverheadOpeningColor); // east
            QCOMPARE(c.at(311 + dy, 210 + dx), OverheadOpeningColor); // north
            QCOMPARE(c.at(311 + dy, 222 + dx), OverheadOpeningColor); // south
        }
    }
    // Three pixels of wall left at each corner.
    for (int d : {-1, 0, 1}) {
        QCOMPARE(c.at(311, 210 + d), OverheadWallColor);
        QCOMPARE(c.at(311, 222 + d), OverheadWallColor);
        QCOMPARE(c.at(323 + d, 210), OverheadWallColor);
    }
    QCOMPARE(c.at(311, 212 - 1), OverheadWallColor);
    QCOMPARE(c.at(311, 221), OverheadWallColor);
}

void OverheadDrawTest::stairSquares_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<GameColor>("color");
    QTest::newRow("down") << fixture::D << StairDownColor;
    QTest::newRow("up") << fixture::U << StairUpColor;
    QTest::newRow("both") << (fixture::D | fixture::U) << GameState::DesignUpDownColor;
}

void OverheadDrawTest::stairSquares()
{
    QFETCH(int, value);
    QFETCH(GameColor, color);
    Canvas c;
    DrawCellOpenings(c.box, Flags(value), 311, 210, GameState::DesignUpDownColor);
    QCOMPARE(c.at(315, 214), color);
    QCOMPARE(c.at(319, 218), color);
    QCOMPARE(c.at(314, 214), OverheadOpeningColor);
    QCOMPARE(c.at(320, 218), OverheadOpeningColor);
}

void OverheadDrawTest::trailBoxAndJoins()
{
    Canvas c;
    MazeModel m;
    fixture::Build(m, 1);
    // The player went 4 -> 5 -> 8, and stands in 8; 4 and 5 on the path, 8 too.
    for (int cell : {4, 5, 8}) m.Cells[cell] |= FlagValue(Visited) | FlagValue(OnPath);
    m.Entered = -1;
    m.PlayerCell = 8;
    // Cell 4 at (299, 210): box, entrance bar, east join to 5.
    m.WorkCell = 4;
    DecodeCell(m);
    DrawOverheadTrail(c.box, m, 299, 210);
    QCOMPARE(c.at(301, 212), OverheadTrailCyan);
    QCOMPARE(c.at(309, 220), OverheadTrailCyan);
    QCOMPARE(c.at(301, 211), OverheadOpeningColor);
    QCOMPARE(c.at(287, 212), OverheadTrailCyan); // the entrance bar from outside
    QCOMPARE(c.at(286, 212), OverheadOpeningColor);
    QCOMPARE(c.at(311, 216), OverheadTrailCyan); // east join
    // Before the entry the entrance bar is not drawn.
    Canvas before;
    m.Entered = 0;
    DecodeCell(m);
    DrawOverheadTrail(before.box, m, 299, 210);
    QCOMPARE(before.at(290, 212), OverheadOpeningColor);
    // The exit's east join only once the player has left.
    m.Cells[6] |= FlagValue(Visited) | FlagValue(OnPath);
    m.WorkCell = 6;
    DecodeCell(m);
    DrawOverheadTrail(before.box, m, 323, 210);
    QCOMPARE(before.at(335, 214), OverheadOpeningColor);
    m.Exited = -1;
    DrawOverheadTrail(before.box, m, 323, 210);
    QCOMPARE(before.at(335, 214), OverheadTrailCyan);
    // A yellow cell off the path, joined to the player's cell in cyan.
    Canvas y;
    m.Exited = 0;
    m.Cells[5] &= ~FlagValue(OnPath);
    m.Cells[8] &= ~FlagValue(OnPath);
    m.WorkCell = 5;
    DecodeCell(m);
    DrawOverheadTrail(y.box, m, 311, 210);
    QCOMPARE(y.at(313, 212), OverheadTrailYellow);
    QCOMPARE(y.at(316, 222), OverheadTrailCyan); // south join to the player's cell 8, off the path
}

void OverheadDrawTest::treasureDotHasCutCorners()
{
    Canvas c;
    c.box.SetDrawWidth(3);
    const GameColor under = DrawTreasureDot(c.box, 315, 214);
    QCOMPARE(under, OverheadOpeningColor);
    QCOMPARE(c.at(315, 214), OverheadOpeningColor);
    QCOMPARE(c.at(319, 218), OverheadOpeningColor);
    QCOMPARE(c.at(316, 214), OverheadTreasureColor);
    QCOMPARE(c.at(317, 216), OverheadTreasureColor);
    QCOMPARE(c.at(320, 216), OverheadOpeningColor);
    QCOMPARE(c.box.DrawWidth(), 3);
}

QTEST_MAIN(OverheadDrawTest)
#include "overhead_draw_test.moc"
