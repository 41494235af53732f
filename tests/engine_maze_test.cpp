// The maze model: cell numbering and neighbour steps, each viewpoint's limits, the decode of a
// cell, the trail rule, and random walks that keep the path the tree path.
#include <QtTest>

#include <deque>
#include <set>

#include "engine/Generate.h"
#include "engine/Maze.h"

namespace {

constexpr std::int32_t V(CellFlag k) { return FlagValue(k); }

// Parent of every cell in the maze's tree, seen from the entrance.
std::vector<int> TreeParents(const MazeModel &m)
{
    std::vector<int> parent(m.CellCount + 1, -1);
    std::deque<int> queue{m.EntranceCell};
    parent[m.EntranceCell] = 0;
    const MoveDirection all[] = {MoveDirection::East,  MoveDirection::West, MoveDirection::South,
                                 MoveDirection::North, MoveDirection::Up,   MoveDirection::Down};
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        for (MoveDirection d : all) {
            const int n = NeighbourOf(c, d, m.MazeLength, m.MazeWidth, m.MazeDepth);
            if (n && HasFlag(m.Cells[c], MoveRuleFor(d).OpeningLeft) && parent[n] < 0) {
                parent[n] = c;
                queue.push_back(n);
            }
        }
    }
    return parent;
}

} // namespace

class EngineMazeTest : public QObject {
    Q_OBJECT
private slots:
    void numbering_data();
    void numbering();
    void neighbourSteps();
    void limits();
    void decode_data();
    void decode();
    void trailRule_data();
    void trailRule();
    void walksKeepThePath_data();
    void walksKeepThePath();
};

void EngineMazeTest::numbering_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    QTest::newRow("3x3x1 centre") << 3 << 3 << 1 << 5 << 2 << 2 << 0;
    QTest::newRow("3x3x1 last") << 3 << 3 << 1 << 9 << 3 << 3 << 0;
    // Four levels of 1750 cells, 17 full rows of 50, and column 25: 7000 + 850 + 25 = 7875.
    // Columns and rows count from 1, levels from 0.
    QTest::newRow("50x35x10 treasure") << 50 << 35 << 10 << 7875 << 25 << 18 << 4;
    QTest::newRow("50x35x10 last") << 50 << 35 << 10 << 17500 << 50 << 35 << 9;
    QTest::newRow("4x4x10 first of level 1") << 4 << 4 << 10 << 17 << 1 << 1 << 1;
}

void EngineMazeTest::numbering()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(int, cell);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, level);
    QCOMPARE(CellNumber(length, width, column, row, level), cell);
    const CellPosition p = LocateCell(cell, length, width);
    QCOMPARE(p.Column, column);
    QCOMPARE(p.Row, row);
    QCOMPARE(p.Level, level);
    // The inverse holds for every cell of the maze.
    for (int k = 1; k <= length * width * depth; ++k) {
        const CellPosition q = LocateCell(k, length, width);
        QCOMPARE(CellNumber(length, width, q.Column, q.Row, q.Level), k);
        // Ties the columns to plain remainders, so an error made alike in both conversions would
        // still show.
        QCOMPARE(k % length == 1 || length == 1, q.Column == 1);
        QCOMPARE(k % length == 0, q.Column == length);
    }
}

void EngineMazeTest::neighbourSteps()
{
    // 4 x 3 x 2: cell 6 is column 2, row 2, level 0.
    QCOMPARE(NeighbourOf(6, MoveDirection::East, 4, 3, 2), 7);
    QCOMPARE(NeighbourOf(6, MoveDirection::West, 4, 3, 2), 5);
    QCOMPARE(NeighbourOf(6, MoveDirection::South, 4, 3, 2), 10);
    QCOMPARE(NeighbourOf(6, MoveDirection::North, 4, 3, 2), 2);
    QCOMPARE(NeighbourOf(6, MoveDirection::Up, 4, 3, 2), 18);
    QCOMPARE(NeighbourOf(6, MoveDirection::Down, 4, 3, 2), 0);
    // The east step of a last column and the west step of a first column wrap: no neighbour.
    QCOMPARE(NeighbourOf(8, MoveDirection::East, 4, 3, 2), 0);
    QCOMPARE(NeighbourOf(9, MoveDirection::West, 4, 3, 2), 0);
    QCOMPARE(NeighbourOf(13, MoveDirection::North, 4, 3, 2), 0); // row 1 of level 1
    QCOMPARE(NeighbourOf(24, MoveDirection::Up, 4, 3, 2), 0);
    QCOMPARE(MoveRuleFor(MoveDirection::Up).ExitedBit, ExitedUp);
    QCOMPARE(MoveRuleFor(MoveDirection::Down).EnteredBit, EnteredFromAbove);
    QCOMPARE(MoveRuleFor(MoveDirection::North).OpeningEntered, OpenSouth);
}

void EngineMazeTest::limits()
{
    // The limits depend on the view: a length of 50 fits OverheadView, while 36 is too long for
    // AppleView and 17 for IceFlowView.
    QVERIFY(DimensionsFit(OverheadView, 50, 35, 10));
    QVERIFY(!DimensionsFit(AppleView, 36, 35, 1));
    QVERIFY(!DimensionsFit(WalkThruView, 50, 35, 2));
    QVERIFY(DimensionsFit(IceFlowView, 16, 3, 1));
    QVERIFY(!DimensionsFit(IceFlowView, 17, 3, 1));
    QVERIFY(!DimensionsFit(OverheadView, 2, 35, 1));
    // Flag k has the value 2 to the power k - 1, so flag 22 is 0x200000 and flag 19 is 0x40000.
    QCOMPARE(FlagValue(OnPath), 0x200000);
    QCOMPARE(FlagValue(Visited), 0x40000);
    QCOMPARE(FlagValue(ExitedUp), 131072);
}

void EngineMazeTest::decode_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QList<int>>("set");
    QTest::newRow("nothing") << qint32(0) << QList<int>{};
    QTest::newRow("OnPath, Visited, OpenEast") << qint32(V(OnPath) | V(Visited) | V(OpenEast)) << QList<int>{1, 19, 22};
    QTest::newRow("all 22 flags") << qint32(0x3FFFFF) << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    QTest::newRow("bits above 22 are no flags") << qint32(0x7FC00000 | V(OpenUp)) << QList<int>{6};
}

void EngineMazeTest::decode()
{
    QFETCH(qint32, value);
    QFETCH(QList<int>, set);
    MazeModel m;
    m.CellCount = 1;
    m.Cells = {0, value, 0};
    // Filled with 7, which is neither 0 nor 1, so a flag that the decoder skips is noticed.
    m.CellFlags.fill(7);
    m.HazardCellFlags.fill(7);
    // Flags count from 1. Element 0 is no flag, and decoding must leave it alone.
    m.CellFlags[0] = 12345;
    m.HazardCellFlags[0] = 54321;
    m.WorkCell = 1;
    m.HazardCell = 1;
    DecodeCell(m);
    DecodeHazardCell(m);
    QCOMPARE(m.CellFlags[0], 12345);
    QCOMPARE(m.HazardCellFlags[0], 54321);
    for (int k = 1; k <= 32; ++k) {
        QCOMPARE(m.CellFlags[k], set.contains(k) ? 1 : 0);
        QCOMPARE(m.HazardCellFlags[k], set.contains(k) ? 1 : 0);
    }
    // A cell number outside the array decodes as an empty cell.
    m.WorkCell = 40;
    DecodeCell(m);
    // The flags of the earlier cell must be cleared even though 40 lies outside this three-element
    // array. Otherwise a caller would act on stale openings.
    QCOMPARE(std::count(m.CellFlags.begin() + 1, m.CellFlags.end(), 0), 32);
}

void EngineMazeTest::trailRule_data()
{
    QTest::addColumn<bool>("walkThru");
    QTest::addColumn<int>("previousCell");
    QTest::addColumn<qint32>("entered"); // Cells(1), the cell entered
    QTest::addColumn<qint32>("left");    // Cells(previousCell)
    QTest::addColumn<qint32>("decoded"); // walkthrough: what the caller decoded
    QTest::addColumn<qint32>("enteredAfter");
    QTest::addColumn<qint32>("leftAfter");
    QTest::addColumn<qint32>("color");

    const qint32 e = V(OpenEast), w = V(OpenWest), vis = V(Visited), on = V(OnPath);
    QTest::newRow("a new cell extends the path")
        << false << 2 << e << (w | vis | on) << 0 << (e | vis | on) << (w | vis | on) << TrailCyan;
    QTest::newRow("a step back onto the path takes the cell left off")
        << false << 2 << (e | vis | on) << (w | vis | on) << 0 << (e | vis | on) << (w | vis) << TrailYellow;
    QTest::newRow("a visited cell off the path stays off")
        << false << 2 << (e | vis) << (w | vis | on) << 0 << (e | vis) << (w | vis | on) << TrailCyan;
    QTest::newRow("a step forward out of an off-path cell puts it back")
        << false << 2 << e << (w | vis) << 0 << (e | vis | on) << (w | vis | on) << TrailCyan;
    QTest::newRow("a step back from an off-path cell removes nothing")
        << false << 2 << (e | vis | on) << (w | vis) << 0 << (e | vis | on) << (w | vis) << TrailYellow;
    QTest::newRow("walkthrough uses the flags decoded by the caller")
        << true << 2 << e << (w | vis | on) << (vis | on) << e << (w | vis) << TrailYellow;
    // Before the first move of a run the cell left is element 0: it already
    // carries OnPath from an earlier run, and setting it again must not carry.
    QTest::newRow("PreviousCell 0") << true << 0 << e << (UncarvedValue | on) << e << (e | vis | on)
                                    << (UncarvedValue | on) << TrailCyan;
}

void EngineMazeTest::trailRule()
{
    QFETCH(bool, walkThru);
    QFETCH(int, previousCell);
    QFETCH(qint32, entered);
    QFETCH(qint32, left);
    QFETCH(qint32, decoded);
    QFETCH(qint32, enteredAfter);
    QFETCH(qint32, leftAfter);
    QFETCH(qint32, color);

    MazeModel m;
    m.CellCount = 3;
    m.Cells = {0, 0, 0, 0, 0};
    m.Cells[previousCell] = left;
    m.Cells[1] = entered;
    m.WorkCell = static_cast<std::int16_t>(previousCell);
    BeginMove(m);
    QCOMPARE(m.PreviousCell, previousCell);
    QCOMPARE(m.PreviousOnPath, HasFlag(left, OnPath) ? 1 : 0);
    if (previousCell == 0) m.PreviousOnPath = 0; // no move has begun in this run

    m.PlayerCell = 3;
    m.WorkCell = 1;
    if (walkThru) {
        // The walkthrough's caller decoded the cell entered itself; here the
        // flags differ from Cells(1), so a decode inside the rule would show.
        for (int k = 1; k <= 22; ++k) m.CellFlags[k] = HasFlag(decoded, CellFlag(k)) ? 1 : 0;
    }
    const FlagArray before = m.CellFlags;
    UpdateTrail(m, walkThru);

    QCOMPARE(m.TrailColor, color);
    QCOMPARE(m.Cells[1], enteredAfter);
    QCOMPARE(m.Cells[previousCell], leftAfter);
    QCOMPARE(m.PlayerCell, walkThru ? 3 : 1);
    if (walkThru)
        QCOMPARE(m.CellFlags, before); // nothing decoded
    else
        QCOMPARE(m.CellFlags[Visited], HasFlag(entered, Visited) ? 1 : 0); // as before the marks
}

void EngineMazeTest::walksKeepThePath_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("checkEvery");
    QTest::newRow("3x3x1") << 3 << 3 << 1 << 400 << 1;
    QTest::newRow("12x9x3") << 12 << 9 << 3 << 4000 << 1;
    // A check scans all 17500 cells, so it is made every 500 steps. The small mazes are checked
    // after every step.
    QTest::newRow("50x35x10") << 50 << 35 << 10 << 20000 << 500;
}

// Random legal walks from the entrance, every move as the 2-D views make it:
// the values stay below 2^22, and the cells on the path are the tree path from
// the entrance to the player (the player's own cell may be off it after a
// return into a cell that had been left behind).
void EngineMazeTest::walksKeepThePath()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(int, steps);
    QFETCH(int, checkEvery);
    const MoveDirection all[] = {MoveDirection::East,  MoveDirection::West, MoveDirection::South,
                                 MoveDirection::North, MoveDirection::Up,   MoveDirection::Down};
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        MazeModel m;
        RunCounters counters;
        m.MazeLength = static_cast<std::int16_t>(length);
        m.MazeWidth = static_cast<std::int16_t>(width);
        m.MazeDepth = static_cast<std::int16_t>(depth);
        SeededRandom rnd(seed);
        QVERIFY(GenerateMaze(m, counters, rnd));
        const std::vector<int> parent = TreeParents(m);

        // Entering the maze.
        m.Cells[m.EntranceCell] |= V(Visited) | V(EnteredFromWest);
        m.WorkCell = m.PlayerCell = m.EntranceCell;
        std::mt19937 walk(seed);
        for (int step = 1; step <= steps; ++step) {
            BeginMove(m);
            std::vector<MoveDirection> open;
            for (MoveDirection d : all) {
                const int n = NeighbourOf(m.WorkCell, d, length, width, depth);
                if (n && m.CellFlags[MoveRuleFor(d).OpeningLeft]) open.push_back(d);
            }
            QVERIFY(!open.empty());
            const MoveRule rule = MoveRuleFor(open[walk() % open.size()]);
            if (!m.CellFlags[rule.ExitedBit]) m.Cells[m.WorkCell] += FlagValue(rule.ExitedBit);
            m.WorkCell = static_cast<std::int16_t>(NeighbourOf(m.WorkCell, rule.Direction, length, width, depth));
            UpdateTrail(m, false);
            if (!m.CellFlags[rule.EnteredBit]) m.Cells[m.WorkCell] += FlagValue(rule.EnteredBit);

            if (step % checkEvery != 0 && step != steps) continue;
            std::set<int> path;
            for (int c = m.PlayerCell; c != 0; c = parent[c]) path.insert(c);
            std::set<int> onPath;
            for (int c = 1; c <= m.CellCount; ++c) {
                QVERIFY(m.Cells[c] >= 0 && m.Cells[c] < CellValueLimit);
                if (m.Cells[c] >= FlagValue(OnPath)) onPath.insert(c);
            }
            onPath.insert(m.PlayerCell);
            QCOMPARE(onPath, path);
        }
    }
}

QTEST_APPLESS_MAIN(EngineMazeTest)
#include "engine_maze_test.moc"
