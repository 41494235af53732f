// The walker's facing rules as tables: a cell's openings turned into the walker's frame, the two
// turns from the facing of the last view, the ring, and the end of a row.
#include <QtTest>

#include "engine/Cell.h"
#include "engine/Maze.h"
#include "views/walkthrough/Facing.h"

using namespace walkthru;

// Checks the step arithmetic behind the walker's turns in a maze 7 cells long, where a step is the
// change in cell number: 1 east, 7 south, -1 west, -7 north. Qt Test pairs a slot with the one of
// the same name ending in _data and runs it once per row; QFETCH finds a column by name and type,
// so both slots must change together. The ring test has no table: it turns a ring of facings and a
// facing step side by side and checks that they agree.
class WalkthroughRulesTest : public QObject {
    Q_OBJECT
private slots:
    void turnFlagsToFacing_data();
    void turnFlagsToFacing();
    void turns_data();
    void turns();
    void ringTurnsBack();
    void rowEnd_data();
    void rowEnd();
};

namespace {
constexpr int L = 7; // a maze 7 cells long
}

void WalkthroughRulesTest::turnFlagsToFacing_data()
{
    // A cell open east and north only (and visited): which sides are open in the walker's frame.
    QTest::addColumn<int>("facingStep");
    QTest::addColumn<QString>("aheadRightLeftBehind");
    QTest::newRow("east keeps the compass order") << 1 << "1010";
    // Ahead is now south and right is west, both shut; left is east and behind is north, both
    // open, hence 0011.
    QTest::newRow("south") << L << "0011";
    QTest::newRow("west") << -1 << "0101";
    QTest::newRow("north") << -L << "1100";
    QTest::newRow("any other step keeps the compass order") << 3 << "1010";
    QTest::newRow("no facing yet (0) keeps it too") << 0 << "1010";
}

void WalkthroughRulesTest::turnFlagsToFacing()
{
    QFETCH(int, facingStep);
    QFETCH(QString, aheadRightLeftBehind);
    MazeModel m;
    m.MazeLength = L;
    m.MazeWidth = 3;
    m.MazeDepth = 1;
    m.CellCount = 21;
    m.Cells.assign(23, 0);
    m.Cells[9] = FlagValue(OpenEast) | FlagValue(OpenNorth) | FlagValue(Visited) | FlagValue(ExitedEast);
    m.WorkCell = 9;
    // Neither 0 nor 1, so a flag written to element 0 by mistake would show in the last check.
    m.CellFlags[0] = 77;
    TurnFlagsToFacing(m, facingStep);
    QString got;
    // Relies on the four flags having consecutive indexes in the column's order: ahead, right,
    // left, behind.
    for (int k = OpenAhead; k <= OpenBehind; ++k) got += QString::number(m.CellFlags[k]);
    QCOMPARE(got, aheadRightLeftBehind);
    // The other flags keep their compass meaning; element 0 is left alone.
    QCOMPARE(m.CellFlags[Visited], 1);
    QCOMPARE(m.CellFlags[ExitedEast], 1);
    QCOMPARE(m.CellFlags[OpenUp], 0);
    QCOMPARE(m.CellFlags[0], 77);
}

void WalkthroughRulesTest::turns_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("left");
    // With no facing to turn from, either turn gives east.
    QTest::newRow("no view yet") << 0 << 1 << 1;
    QTest::newRow("east") << 1 << L << -L;
    QTest::newRow("south") << L << -1 << 1;
    QTest::newRow("west") << -1 << -L << L;
    QTest::newRow("north") << -L << 1 << -1;
    QTest::newRow("not a facing: kept") << 5 << 5 << 5;
}

void WalkthroughRulesTest::turns()
{
    QFETCH(int, last);
    QFETCH(int, right);
    QFETCH(int, left);
    QCOMPARE(TurnRightStep(last, L), right);
    QCOMPARE(TurnLeftStep(last, L), left);
}

void WalkthroughRulesTest::ringTurnsBack()
{
    const std::array<std::int16_t, 5> fresh{0, 1, 2, 3, 4};
    auto ring = fresh;
    // Element 1 is the facing: east (1) gives way to south (2) and moves to element 4, the
    // walker's new left.
    RotateRingRight(ring);
    // The old right is the facing, and the facing step follows the ring.
    QCOMPARE(ring[1], std::int16_t(2));
    QCOMPARE(ring[4], std::int16_t(1));
    std::int32_t step = TurnRightStep(1, L);
    QCOMPARE(StepOfFacing(ring[1], L), step);
    // Three more turns close the circle, from 7 through -1 and -7 back to 1, so ring and step must
    // both end where they began.
    for (int i = 0; i < 3; ++i) {
        RotateRingRight(ring);
        step = TurnRightStep(step, L);
        QCOMPARE(StepOfFacing(ring[1], L), step);
    }
    QCOMPARE(ring[1], fresh[1]);
    QCOMPARE(ring[2], fresh[2]);
    QCOMPARE(ring[3], fresh[3]);
    QCOMPARE(ring[4], fresh[4]);
    QCOMPARE(step, 1);
    RotateRingLeft(ring);
    QCOMPARE(ring[1], std::int16_t(4));
    QCOMPARE(StepOfFacing(ring[1], L), TurnLeftStep(1, L));
    RotateRingRight(ring);
    QCOMPARE(ring[1], fresh[1]);
    QCOMPARE(ring[2], fresh[2]);
    QCOMPARE(ring[3], fresh[3]);
    QCOMPARE(ring[4], fresh[4]);
}

void WalkthroughRulesTest::rowEnd_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("facingStep");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("west in the first column") << L + 1 << -1 << true;
    // Cell 14 ends the second row. Cell 15 exists, but it starts the next row, so a bounds check
    // on the cell number alone would miss this end.
    QTest::newRow("east in the last column") << 2 * L << 1 << true;
    QTest::newRow("east in the first column") << L + 1 << 1 << false;
    QTest::newRow("west in the last column") << 2 * L << -1 << false;
    QTest::newRow("north in the first column") << L + 1 << -L << false;
    QTest::newRow("south in the last column") << L << L << false;
    // Cell 22 lies one past the 21 cells of a 7 by 3 maze, but by its number it would start a row,
    // so east is no row end.
    QTest::newRow("east past the last cell") << 3 * L + 1 << 1 << false;
}

void WalkthroughRulesTest::rowEnd()
{
    QFETCH(int, cell);
    QFETCH(int, facingStep);
    QFETCH(bool, atEnd);
    QCOMPARE(AtRowEnd(cell, facingStep, L), atEnd);
}

QTEST_APPLESS_MAIN(WalkthroughRulesTest)
#include "walkthrough_rules_test.moc"
