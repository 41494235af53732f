// The walkthrough on its own (see WalkFixture.h): the approach and the entry, the step animation,
// the counting of each kind of move, which depths a view draws and where, the mist and the
// capture, the pick-up and the carried pot, the floor arrows, the exit, resumed runs and the
// mist's sight test. The Walk timer is driven tick by tick; sound, sleeps, the clock and the
// hazard's timer are recorded by the host.
#include <QtTest>

#include "HallSeams.h"
#include "WalkFixture.h"
#include "engine/Generate.h"
#include "engine/Random.h"
#include "walkthrough/CarriedPot.h"
#include "walkthrough/Facing.h"
#include "walkthrough/HallColours.h"

using namespace walkfixture;
using namespace walkthru;

namespace {

constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr GameColor White = 0x00FFFFFF;

// Puts the walker inside the maze in a cell, facing a compass direction (1 east .. 4 north), as
// the views between two keys leave it.
void PlaceInside(WalkRig &r, int cell, int facing)
{
    MazeModel &m = r.m;
    WalkThruState &w = r.w;
    m.Entered = -1;
    m.ApproachStep = 1;
    m.PlayerCell = m.WorkCell = static_cast<std::int16_t>(cell);
    m.MazeState = Generated;
    w.FacingRing = {0, 1, 2, 3, 4};
    while (w.FacingRing[1] != facing) RotateRingRight(w.FacingRing);
    w.FacingStep = StepOfFacing(facing, m.MazeLength);
    w.LastFacingStep = static_cast<std::int16_t>(w.FacingStep);
    w.WalkFrame = Standing;
    w.WalkTick = 0;
    w.MoveBlocked = 0;
    m.InputEnabled = -1;
    TurnFlagsToFacing(m, w.FacingStep);
}

// Draws the view as the hazard's timer asks for it (no move).
void Redraw(WalkRig &r, int frame = Standing)
{
    r.w.WalkMove = HazardRedraw;
    r.w.WalkFrame = static_cast<std::int16_t>(frame);
    r.view.DrawWalkThruView();
    r.w.WalkFrame = Standing;
}

struct Rect {
    int x, y, w, h;
};
// The canvas rectangles of depths 1 to 8 of a standing (s) and a mid-step (m) view.
const Rect StandingRect[8] = {{0, 0, 630, 432},     {129, 89, 376, 260}, {224, 155, 186, 128}, {271, 187, 92, 64},
                              {294, 203, 46, 32},   {305, 211, 23, 16},  {310, 215, 12, 7},    {313, 217, 5, 3}};
const Rect MidStepRect[9] = {{0, 0, 630, 432},    {52, 35, 529, 366}, {186, 127, 264, 182},
                             {252, 173, 131, 90}, {284, 195, 67, 45}, {300, 206, 34, 23},
                             {308, 212, 17, 11},  {312, 215, 8, 5},   {314, 216, 3, 2}};

struct Counters {
    float moves, excess, timed, viewMoves, viewExcess;
};
Counters Read(const WalkRig &r)
{
    const auto &v = r.run.ViewpointScore[WalkThruView];
    return {r.run.MoveCount, r.run.ExcessMoves, v.TimedMoves, v.Moves, v.ExcessMoves};
}

} // namespace

class WalkthroughViewTest : public QObject {
    Q_OBJECT
private slots:
    void approachAndEntry_data();
    void approachAndEntry();
    void stepAnimation();
    void wallAheadIsOneViewAtOnce();
    void counting_data();
    void counting();
    void depthsDrawn_data();
    void depthsDrawn();
    void composingOnlyTheRowsShownChangesNothing();
    void mistVeilsFromTheHazardsDepth();
    void capture();
    void pickUpAndCarriedPot();
    void carriedPotRuns_data();
    void carriedPotRuns();
    void floorArrows_data();
    void floorArrows();
    void exitStep();
    void entranceWestIsABump();
    void resumedRuns_data();
    void resumedRuns();
    void entryAfterTheFlyWaited();
    void freshStartGivesAShutCellItsOpeningsBack();
    void sightTest_data();
    void sightTest();
    void noSeams_data();
    void noSeams();
};

void WalkthroughViewTest::approachAndEntry_data()
{
    QTest::addColumn<bool>("hazard");
    QTest::newRow("without the hazard") << false;
    QTest::newRow("with the hazard") << true;
}

void WalkthroughViewTest::approachAndEntry()
{
    QFETCH(bool, hazard);
    WalkRig r;
    r.host.hazard = hazard;
    r.view.StartWalkThruView();
    QCOMPARE(r.m.ApproachStep, std::int16_t(-3));
    QCOMPARE(r.m.Entered, std::int16_t(0));
    QCOMPARE(r.w.FacingRing[1], std::int16_t(FacingEast));
    QCOMPARE(r.w.ViewDepth, std::int16_t(7));  // the entrance cell at depth 3 and the hall beyond it
    QCOMPARE(r.host.Take(), (QStringList{"main menus on", "focus", "play steps", "arrow"}));
    QCOMPARE(r.m.InputEnabled, std::int16_t(-1));

    // Left and Right outside only laugh: nothing turns, nothing is drawn or counted.
    const quint64 drawn = r.canvas.Revision();
    r.Key(Left);
    r.Key(Right);
    QCOMPARE(r.host.Take(), (QStringList{"play laugh", "sleep 1000", "play laugh", "sleep 1000"}));
    QCOMPARE(r.canvas.Revision(), drawn);
    QCOMPARE(r.w.FacingStep, 1);
    QCOMPARE(r.w.MoveBlocked, std::int16_t(0));
    QCOMPARE(r.run.ViewpointScore[WalkThruView].TimedMoves, 0.0f);

    // Three Up presses, each a step of two views, bring the walker in.
    const std::int16_t expected[3] = {-2, -1, 1};
    for (int i = 0; i < 3; ++i) {
        r.Key(Up);
        QCOMPARE(r.walk.Enabled(), true);
        QCOMPARE(r.walk.Interval(), 1);
        QCOMPARE(r.m.Entered, std::int16_t(i == 2 ? -1 : 0));
        r.walk.FireForTest();
        QCOMPARE(r.walk.Interval(), 800);
        QCOMPARE(r.w.WalkFrame, std::int16_t(MidStep));
        QVERIFY(!r.host.events.contains("clock on"));
        r.walk.FireForTest();
        QCOMPARE(r.m.ApproachStep, expected[i]);
        r.walk.FireForTest();
        QCOMPARE(r.walk.Enabled(), false);
    }
    QStringList e = r.host.Take();
    QCOMPARE(e.count("clock on"), 1);
    QCOMPARE(e.count("play steps"), 6);
    // The hazard's timer starts at the entry only when the hazard is in play.
    QCOMPARE(e.contains("hazard on"), hazard);
    QCOMPARE(r.host.hazardTimer, hazard);
    QCOMPARE(r.m.PlayerCell, r.m.EntranceCell);
    QCOMPARE(r.run.MoveCount, 1.0f);
    QCOMPARE(r.run.ViewpointScore[WalkThruView].TimedMoves, 1.0f);
    // The entrance cell: visited and entered from the west, but not yet on the path.
    QVERIFY(r.Has(r.m.EntranceCell, Visited));
    QVERIFY(r.Has(r.m.EntranceCell, EnteredFromWest));
    QVERIFY(!r.Has(r.m.EntranceCell, OnPath));
    // Its next forward step puts it on the path.
    r.Step();
    QVERIFY(r.Has(r.m.EntranceCell, OnPath));
    QVERIFY(r.Has(r.m.EntranceCell, ExitedEast));
    QCOMPARE(r.m.PlayerCell, std::int16_t(r.m.EntranceCell + 1));
}

void WalkthroughViewTest::stepAnimation()
{
    WalkRig r;
    r.view.StartWalkThruView();
    r.Enter();
    r.host.Take();
    const std::int16_t from = r.m.PlayerCell;
    r.Key(Up);
    QCOMPARE(r.m.InputEnabled, std::int16_t(0));
    QCOMPARE(r.walk.RemainingTimeForTest() <= 1, true);
    r.walk.FireForTest();
    QCOMPARE(r.w.Walking, std::int16_t(-1));
    QCOMPARE(r.w.WalkFrame, std::int16_t(MidStep));
    QCOMPARE(r.m.PlayerCell, from);  // the mid-step view is still drawn from the old cell
    // A key during the step is lost.
    r.Key(Left);
    QCOMPARE(r.w.FacingStep, 1);
    r.walk.FireForTest();
    QCOMPARE(r.w.WalkFrame, std::int16_t(Standing));
    QCOMPARE(r.m.PlayerCell, std::int16_t(from + 1));
    QCOMPARE(r.m.InputEnabled, std::int16_t(0));
    r.Key(Left);
    QCOMPARE(r.w.FacingStep, 1);
    r.walk.FireForTest();
    QCOMPARE(r.walk.Enabled(), false);
    QCOMPARE(r.walk.Interval(), 1);
    QCOMPARE(r.w.Walking, std::int16_t(0));
    QCOMPARE(r.w.WalkTick, std::int16_t(0));
    QCOMPARE(r.m.InputEnabled, std::int16_t(-1));
    QCOMPARE(r.host.Take(), (QStringList{"play steps", "play steps"}));
    // Down does nothing in this view.
    r.Key(Down);
    QCOMPARE(r.walk.Enabled(), false);
    QVERIFY(r.host.events.isEmpty());
}

void WalkthroughViewTest::wallAheadIsOneViewAtOnce()
{
    WalkRig r;
    r.view.StartWalkThruView();
    r.Enter();
    r.Step();  // into the second cell of row 2, closed to the north
    r.Key(Left);
    r.host.Take();
    const quint64 before = r.canvas.Revision();
    r.Key(Up);
    QCOMPARE(r.walk.Enabled(), false);
    QVERIFY(r.canvas.Revision() != before);
    QCOMPARE(r.w.ViewDepth, std::int16_t(0));
    QCOMPARE(r.host.Take(), (QStringList{"play laugh", "sleep 1000"}));
    QCOMPARE(r.m.InputEnabled, std::int16_t(-1));
    QCOMPARE(r.w.MoveBlocked, std::int16_t(0));
}

void WalkthroughViewTest::counting_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<float>("moves");
    QTest::addColumn<float>("excess");
    QTest::addColumn<float>("timed");
    QTest::newRow("step into a cell not on the path") << "step" << 1.f << 0.f << 2.f;
    QTest::newRow("step back onto the path") << "back" << 1.f << 2.f << 2.f;
    QTest::newRow("bump, own cell on the path") << "bump on path" << 1.f << 3.f << 1.f;
    QTest::newRow("bump on the entrance cell right after entry") << "bump at entrance" << 1.f << 1.f << 1.f;
    QTest::newRow("turn") << "turn" << 0.f << 0.f << 1.f;
    QTest::newRow("hazard redraw") << "redraw" << 0.f << 0.f << 1.f;
    QTest::newRow("step into the entrance cell") << "entry" << 1.f << 0.f << 1.f;
    QTest::newRow("step outside") << "outside" << 0.f << 0.f << 0.f;
    QTest::newRow("step out through the exit") << "exit" << 1.f << 0.f << 2.f;
    QTest::newRow("step into the hazard's cell") << "into hazard" << 0.f << 0.f << 2.f;
}

void WalkthroughViewTest::counting()
{
    QFETCH(QString, move);
    QFETCH(float, moves);
    QFETCH(float, excess);
    QFETCH(float, timed);
    WalkRig r(5);
    const int entrance = r.m.EntranceCell;
    r.host.hazard = move == "into hazard";
    r.m.HazardCell = static_cast<std::int16_t>(move == "into hazard" ? entrance + 2 : 3);
    r.view.StartWalkThruView();
    if (move == "outside") {
    } else if (move == "entry") {
        r.Step();
        r.Step();
    } else {
        r.Enter();
        if (move == "back" || move == "bump on path" || move == "into hazard") r.Step();
        if (move == "back") {
            r.Step();
            r.Key(Right);
            r.Key(Right);
        }
        if (move == "bump on path") r.Key(Right);  // south, a wall
        if (move == "bump at entrance") {
            r.Key(Left);
            r.Key(Left);
        }
        if (move == "exit")
            for (int i = 0; i < 4; ++i) r.Step();
    }
    const Counters before = Read(r);
    if (move == "turn")
        r.Key(Left);
    else if (move == "redraw")
        Redraw(r);
    else
        r.Step();
    const Counters after = Read(r);
    QCOMPARE(after.moves - before.moves, moves);
    QCOMPARE(after.viewMoves - before.viewMoves, moves);
    QCOMPARE(after.excess - before.excess, excess);
    QCOMPARE(after.viewExcess - before.viewExcess, excess);
    QCOMPARE(after.timed - before.timed, timed);
}

void WalkthroughViewTest::depthsDrawn_data()
{
    QTest::addColumn<int>("column");    // where the walker stands in row 2, facing east
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("lastDepth");
    QTest::newRow("a long corridor standing: 8 cells") << 2 << int(Standing) << 7;
    QTest::newRow("a long corridor half-way through a step: 9") << 2 << int(MidStep) << 8;
    QTest::newRow("the row ends at the exit three cells ahead") << 17 << int(Standing) << 3;
    QTest::newRow("standing in the exit cell") << 20 << int(Standing) << 0;
}

void WalkthroughViewTest::depthsDrawn()
{
    QFETCH(int, column);
    QFETCH(int, frame);
    QFETCH(int, lastDepth);
    WalkRig r(20, SolidPictures());
    PlaceInside(r, r.Cell(column, 2), FacingEast);
    Redraw(r, frame);
    QCOMPARE(int(r.w.ViewDepth), lastDepth);
    // Each depth drawn shows its lit left wall (Picture2) at the near left of its rectangle.
    const GameColor leftWall = RgbToBgr(r.pictures.Picture2.pixel(0, 0));
    const Rect *rects = frame == Standing ? StandingRect : MidStepRect;
    QCOMPARE(r.At(9, 200), leftWall);
    for (int d = 1; d <= lastDepth; ++d)
        QVERIFY2(r.At(rects[d].x, rects[d].y + rects[d].h / 2) == leftWall, qPrintable(QString::number(d)));
    // Beyond the last depth drawn: the plain sky and floor of the last cell's far opening.
    if (lastDepth < 7) {
        const Rect &next = rects[lastDepth + 1];
        QCOMPARE(r.At(next.x + next.w / 2, next.y + next.h / 4), SkyCyan);
        QCOMPARE(r.At(next.x + next.w / 2, next.y + 3 * next.h / 4), FloorBrown);
    }
}

void WalkthroughViewTest::composingOnlyTheRowsShownChangesNothing()
{
    // Every view of a generated maze with trail marks, the pot and the mist in it, drawn with
    // only the staging rows each copy reads and with all of them: the same canvas, pixel for
    // pixel. Also the approach.
    WalkRig fast(10), full(10);
    full.view.SetFullStaging(true);
    SeededRandom random(4711);
    for (WalkRig *r : {&fast, &full}) {
        r->m.MazeLength = 10;
        r->m.MazeWidth = 8;
        r->m.MazeDepth = 1;
        GenerationOptions options;
        options.HiddenTreasure = true;
        SeededRandom same(99);
        QVERIFY(GenerateMaze(r->m, r->run, same, options));
        r->host.treasure = r->host.hazard = true;
        r->m.HazardCell = 38;  // in sight of many views, never the walker's own cell
    }
    for (int cell = 1; cell <= fast.m.CellCount; ++cell) {
        const std::int32_t trail = std::int32_t(random.Rnd() * 0x4000) & 0x3FC0;
        for (WalkRig *r : {&fast, &full})
            r->m.Cells[cell] |= trail | (trail ? FlagValue(Visited) : 0);
    }
    int views = 0, differing = 0;
    auto compare = [&](int frame) {
        for (WalkRig *r : {&fast, &full}) Redraw(*r, frame);
        ++views;
        if (fast.canvas.Image() != full.canvas.Image()) ++differing;
    };
    for (int cell = 1; cell <= fast.m.CellCount; cell += 3)
        for (int facing = 1; facing <= 4; ++facing)
            for (int frame : {int(Standing), int(MidStep)}) {
                for (WalkRig *r : {&fast, &full}) PlaceInside(*r, cell, facing);
                compare(frame);
            }
    for (int step = -3; step <= 0; ++step)
        for (int frame : {int(Standing), int(MidStep)}) {
            for (WalkRig *r : {&fast, &full}) {
                PlaceInside(*r, r->m.EntranceCell, FacingEast);
                r->m.Entered = step == 0 ? -1 : 0;
                r->m.ApproachStep = static_cast<std::int16_t>(step);
            }
            compare(frame);
        }
    QCOMPARE(differing, 0);
    QVERIFY(views > 200);
}

void WalkthroughViewTest::mistVeilsFromTheHazardsDepth()
{
    WalkRig r(20);
    PlaceInside(r, r.Cell(2, 2), FacingEast);
    r.m.HazardCell = static_cast<std::int16_t>(r.Cell(5, 2));  // three cells ahead
    Redraw(r);
    const QImage clear = r.canvas.Image().copy();
    QCOMPARE(r.w.MistShown, std::int16_t(0));  // the hazard is not in play
    r.host.hazard = true;
    Redraw(r);
    QCOMPARE(r.w.MistShown, std::int16_t(-1));
    QCOMPARE(r.m.Caught, std::int16_t(0));
    // Depth 3 and everything within its rectangle: every pixel whose x + y is odd turned white,
    // the others as they were; depths 0 to 2 untouched.
    const Rect &veiled = StandingRect[3];
    const QImage &seen = r.canvas.Image();
    int wrong = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const bool inside = x >= veiled.x && x < veiled.x + veiled.w && y >= veiled.y && y < veiled.y + veiled.h;
            const QRgb expected = inside && (x + y) % 2 == 1 ? qRgb(255, 255, 255) : clear.pixel(x, y);
            if (seen.pixel(x, y) != expected) ++wrong;
        }
    QCOMPARE(wrong, 0);
}

void WalkthroughViewTest::capture()
{
    WalkRig r(6);
    r.host.hazard = true;
    const int into = r.m.EntranceCell + 2;
    r.m.HazardCell = static_cast<std::int16_t>(into);
    r.view.StartWalkThruView();
    r.Enter();
    r.Step();
    const std::int32_t before = r.m.Cells[into];
    const float moves = r.run.MoveCount;
    r.host.Take();
    r.Step();
    QCOMPARE(r.m.Caught, std::int16_t(-1));
    QCOMPARE(r.m.PlayerCell, std::int16_t(into));
    QCOMPARE(r.m.ClosedCell, std::int16_t(into));
    QCOMPARE(r.m.ClosedCellValue, before | FlagValue(Visited));  // no entered-from bit, no path mark
    QCOMPARE(r.m.Cells[into], 0);
    QCOMPARE(r.run.MoveCount, moves);
    const QStringList e = r.host.Take();
    QVERIFY(e.contains("all menus off"));
    QVERIFY(e.contains("exit 0"));
    QCOMPARE(e.last(), QStringLiteral("exit 0"));  // and the hazard stays still
    QCOMPARE(r.host.hazardTimer, false);
    // The whole view is veiled.
    QCOMPARE(r.At(101, 100), White);
    QCOMPARE(r.At(2, 431), White);
    QVERIFY(r.At(100, 100) != White);
    // The walker can still turn and look about, veiled; every Up is a bump.
    r.Key(Left);
    QCOMPARE(r.At(101, 100), White);
    QCOMPARE(r.w.FacingRing[1], std::int16_t(FacingNorth));
    r.host.Take();
    const Counters c0 = Read(r);
    r.Key(Up);
    QCOMPARE(r.walk.Enabled(), false);
    QCOMPARE(r.host.Take(), (QStringList{"play laugh", "sleep 1000"}));
    QCOMPARE(Read(r).moves - c0.moves, 1.f);
    QCOMPARE(Read(r).excess - c0.excess, 1.f);
    QCOMPARE(r.m.InputEnabled, std::int16_t(-1));
}

void WalkthroughViewTest::pickUpAndCarriedPot()
{
    WalkRig r(8);
    r.host.treasure = true;
    r.m.TreasureCell = static_cast<std::int16_t>(r.m.EntranceCell + 3);
    r.view.StartWalkThruView();
    r.Enter();
    r.Step();
    // Two cells ahead, the pot at half size in that cell's image (depth 2).
    const GameColor potBody = RgbToBgr(r.pictures.TreasurePot.pixel(48, 45));
    QCOMPARE(r.At(224 + 318 * 186 / 634, 155 + 402 * 128 / 438), potBody);
    r.Step();
    r.run.ElapsedSeconds = 0.4f;
    r.host.Take();
    r.Step();
    QCOMPARE(r.m.TreasureTime, std::int16_t(1));  // at least 1
    QCOMPARE(r.host.Sounds(), (QStringList{"play steps", "play swoop", "sleep 550", "play get"}));
    // The same view already shows the pot carried.
    QCOMPARE(r.At(CarriedPotLeft + 40, CarriedPotTop + 20), RgbToBgr(r.pictures.TreasurePot.pixel(40, 20)));
    // Rounding halves to even.
    WalkRig s(8);
    s.host.treasure = true;
    s.m.TreasureCell = static_cast<std::int16_t>(s.m.EntranceCell + 1);
    s.view.StartWalkThruView();
    s.Enter();
    s.run.ElapsedSeconds = 2.5f;
    s.Step();
    QCOMPARE(s.m.TreasureTime, std::int16_t(2));
}

void WalkthroughViewTest::carriedPotRuns_data()
{
    QTest::addColumn<int>("facing");
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("veiled");
    QTest::newRow("standing, facing east") << int(FacingEast) << int(Standing) << false;
    QTest::newRow("standing, facing south") << int(FacingSouth) << int(Standing) << false;
    QTest::newRow("standing, facing west") << int(FacingWest) << int(Standing) << false;
    QTest::newRow("half-way through a step") << int(FacingEast) << int(MidStep) << false;
    QTest::newRow("half-way through a step in the mist") << int(FacingEast) << int(MidStep) << true;
}

void WalkthroughViewTest::carriedPotRuns()
{
    QFETCH(int, facing);
    QFETCH(int, frame);
    QFETCH(bool, veiled);
    WalkRig r(12);
    PlaceInside(r, r.Cell(6, 2), facing);
    if (veiled) {
        r.host.hazard = true;
        r.m.HazardCell = static_cast<std::int16_t>(r.Cell(7, 2));
    }
    Redraw(r, frame);
    const QImage without = r.canvas.Image().copy();
    r.m.TreasureTime = 5;
    r.host.treasure = true;
    Redraw(r, frame);
    const QImage &pot = r.pictures.TreasurePot;
    const QImage &seen = r.canvas.Image();
    // Which pot pixels are painted: the runs, or rows 0 to 35 whole half-way through a step over
    // a view that is not white at (267, 398).
    const bool runs = frame == Standing || without.pixel(267, 398) == qRgb(255, 255, 255);
    QCOMPARE(runs, frame == Standing || veiled);
    auto inRuns = [facing](int x, int y) {
        for (const PixelRun &p : CarriedPotHeapRuns)
            if (p.Row == y && x >= p.First && x <= p.Last) return true;
        if (facing == FacingEast || facing == FacingSouth) {
            for (const PixelRun &p : CarriedPotEastSouthRuns)
                if (p.Row == y && x >= p.First && x <= p.Last) return true;
            return false;
        }
        return y >= CarriedPotWholeFirstRow && y <= CarriedPotWholeLastRow;
    };
    int wrong = 0;
    for (int y = 0; y < seen.height() - CarriedPotTop; ++y)
        for (int x = 0; x < TreasurePotWidth; ++x) {
            const bool painted = runs ? inRuns(x, y) : y <= 35;
            const QRgb expected = painted ? pot.pixel(x, y) : without.pixel(CarriedPotLeft + x, CarriedPotTop + y);
            if (seen.pixel(CarriedPotLeft + x, CarriedPotTop + y) != expected) ++wrong;
        }
    QCOMPARE(wrong, 0);
    // Nothing else changed.
    QCOMPARE(seen.pixel(CarriedPotLeft - 1, CarriedPotTop), without.pixel(CarriedPotLeft - 1, CarriedPotTop));
    QCOMPARE(seen.pixel(CarriedPotLeft + 96, 431), without.pixel(CarriedPotLeft + 96, 431));
}

void WalkthroughViewTest::floorArrows_data()
{
    // A shut cell (no openings) seen from inside, so the staging picture keeps its image; the
    // trail bits, the facing, and which arrows show.
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("facing");
    QTest::addColumn<bool>("trail");
    QTest::addColumn<QStringList>("arrows");
    const int eastThrough = FlagValue(EnteredFromWest) | FlagValue(ExitedEast);
    QTest::newRow("passed east, seen facing east") << eastThrough << int(FacingEast) << true
                                                   << QStringList{"up far", "up near"};
    QTest::newRow("passed east, seen facing west") << eastThrough << int(FacingWest) << true
                                                   << QStringList{"down far", "down near"};
    QTest::newRow("in from the west, out north, seen facing north")
        << (FlagValue(EnteredFromWest) | FlagValue(ExitedNorth)) << int(FacingNorth) << true
        << QStringList{"up far", "lower left"};
    QTest::newRow("in from the south, out east, seen facing east")
        << (FlagValue(EnteredFromSouth) | FlagValue(ExitedEast)) << int(FacingEast) << true
        << QStringList{"up far", "upper right"};
    QTest::newRow("out north, in from the north, seen facing east")
        << (FlagValue(EnteredFromNorth) | FlagValue(ExitedNorth)) << int(FacingEast) << true
        << QStringList{"lower left", "upper left"};
    QTest::newRow("out south, seen facing east") << int(FlagValue(ExitedSouth)) << int(FacingEast) << true
                                                 << QStringList{"lower right"};
    QTest::newRow("without trail marking") << eastThrough << int(FacingEast) << false << QStringList{};
    QTest::newRow("in a cell not visited") << (eastThrough | 0x10000000) << int(FacingEast) << true
                                           << QStringList{};
}

void WalkthroughViewTest::floorArrows()
{
    QFETCH(int, bits);
    QFETCH(int, facing);
    QFETCH(bool, trail);
    QFETCH(QStringList, arrows);
    WalkRig r(12);
    const int cell = r.Cell(6, 2);
    const bool visited = !(bits & 0x10000000);
    r.m.Cells[cell] = (bits & 0x0FFFFFFF) | (visited ? FlagValue(Visited) : 0);
    r.host.trail = trail;
    r.view.SetFullStaging(true);
    PlaceInside(r, cell, facing);
    Redraw(r);
    const QImage &s = r.staging.Image();
    const struct { const char *name; int x, y; const QImage *picture; } placed[] = {
        {"down far", 212, 371, &r.pictures.DownArrow}, {"up far", 351, 371, &r.pictures.UpArrow}};
    for (const auto &p : placed) {
        int same = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 71; ++x)
                if (s.pixel(p.x + x, p.y + y) == p.picture->pixel(x, y)) ++same;
        QCOMPARE(same == 71 * 13, arrows.contains(p.name));
    }
    // The scaled arrows behind the walker: white in the middle of their place or not.
    QCOMPARE(s.pixel(366 + 41, 417 + 12) == qRgb(255, 255, 255), arrows.contains("up near"));
    QCOMPARE(s.pixel(185 + 41, 417 + 12) == qRgb(255, 255, 255), arrows.contains("down near"));
    // The arrows drawn run by run: white on every run, and the floor just beyond the runs' ends.
    const struct { const char *name; int row, first, last; } runs[] = {
        {"upper left", 387, 73, 187},   {"upper left", 383, 124, 130},  {"upper left", 394, 114, 120},
        {"upper right", 388, 448, 561}, {"upper right", 383, 486, 492}, {"upper right", 394, 498, 504},
        {"lower right", 413, 467, 601}, {"lower right", 407, 535, 539}, {"lower right", 421, 551, 555},
        {"lower left", 414, 33, 166},   {"lower left", 407, 115, 120},  {"lower left", 421, 101, 108}};
    for (const auto &run : runs) {
        int white = 0;
        for (int x = run.first; x <= run.last; ++x)
            if (s.pixel(x, run.row) == qRgb(255, 255, 255)) ++white;
        QCOMPARE(white == run.last - run.first + 1, arrows.contains(run.name));
        QVERIFY(s.pixel(run.first - 1, run.row) != qRgb(255, 255, 255));
        QVERIFY(s.pixel(run.last + 1, run.row) != qRgb(255, 255, 255));
    }
}

void WalkthroughViewTest::exitStep()
{
    WalkRig r(4);
    r.host.treasure = true;
    r.m.TreasureCell = static_cast<std::int16_t>(r.m.EntranceCell + 1);
    r.view.StartWalkThruView();
    r.Enter();
    for (int i = 0; i < 3; ++i) r.Step();
    QCOMPARE(r.m.PlayerCell, r.m.ExitCell);
    r.run.ElapsedSeconds = 10.0f;
    r.run.ViewpointScore[WalkThruView].Seconds = 10.0f;
    r.host.Take();
    r.Step();
    QCOMPARE(r.m.Exited, std::int16_t(-1));
    QCOMPARE(r.m.PlayerCell, r.m.ExitCell);
    QCOMPARE(r.iceColumnBase, std::int16_t(99));
    QVERIFY(r.Has(r.m.ExitCell, OnPath));
    QCOMPARE(r.run.ElapsedSeconds, 8.0f);
    QCOMPARE(r.run.ViewpointScore[WalkThruView].Seconds, 8.0f);
    const QStringList e = r.host.Take();
    QVERIFY(e.indexOf("clock off") < e.indexOf("exit 1500"));
    QVERIFY(e.contains("exit 1500"));
    QCOMPARE(e.count("hazard on"), 0);
    QCOMPARE(r.run.Timer2Enabled, false);
    // The empty floor with the pot carried out.
    QCOMPARE(r.At(10, 10), RgbToBgr(r.pictures.MazeFloor.pixel(10, 10)));
    QCOMPARE(r.At(10, 300), FloorBrown);
    QCOMPARE(r.At(CarriedPotLeft + 48, CarriedPotTop + 30), RgbToBgr(r.pictures.TreasurePot.pixel(48, 30)));
}

void WalkthroughViewTest::entranceWestIsABump()
{
    WalkRig r;
    r.view.StartWalkThruView();
    r.Enter();
    r.Key(Right);
    r.Key(Right);
    QCOMPARE(r.w.FacingStep, -1);
    QCOMPARE(r.w.ViewDepth, std::int16_t(0));  // the row ends: only the entrance cell is drawn
    r.host.Take();
    for (int i = 0; i < 2; ++i) {
        const quint64 drawn = r.canvas.Revision();
        const Counters c0 = Read(r);
        r.Key(Up);
        QCOMPARE(r.canvas.Revision(), drawn);  // no view is drawn
        QCOMPARE(r.m.PlayerCell, r.m.EntranceCell);
        QCOMPARE(r.host.Take(), (QStringList{"play laugh", "sleep 1000"}));
        QCOMPARE(Read(r).moves - c0.moves, 1.f);
        QCOMPARE(Read(r).excess - c0.excess, 1.f);
        QCOMPARE(r.m.InputEnabled, std::int16_t(-1));
    }
}

void WalkthroughViewTest::resumedRuns_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("loaded inside, walking north") << "inside";
    QTest::newRow("converted half-way through a step") << "mid step";
    QTest::newRow("saved during the step into the entrance cell") << "entering";
    QTest::newRow("loaded outside, one step from the entrance") << "outside";
    QTest::newRow("converted outside with a clock running") << "outside, clock on";
    QTest::newRow("loaded after the exit") << "exited";
}

void WalkthroughViewTest::resumedRuns()
{
    QFETCH(QString, run);
    WalkRig r(12);
    r.host.treasure = true;
    r.m.TreasureTime = 3;
    const int inside = r.Cell(1, 1);  // row 1, first column: reached from the entrance going north
    if (run == "inside" || run == "mid step") {
        PlaceInside(r, inside, FacingNorth);
        r.w.PriorFacingStep = 1;
        r.m.Cells[inside] |= FlagValue(Visited) | FlagValue(OnPath);
        if (run == "mid step") {
            r.w.Walking = -1;  // the conversion stops the Walk timer and its tick count, not this
            r.w.FacingStep = 1;
            r.w.LastFacingStep = 0;
            r.w.FacingRing = {0, 1, 2, 3, 4};
        }
    } else if (run == "entering") {
        r.m.Entered = -1;
        r.m.ApproachStep = 0;
        r.m.PlayerCell = r.m.WorkCell = r.m.EntranceCell;
        r.w.FacingStep = 1;
        r.w.LastFacingStep = 1;
    } else if (run == "outside") {
        r.m.ApproachStep = -1;
    } else if (run == "outside, clock on") {
        r.m.ApproachStep = -3;
        StartClock(r.run);
        r.run.ElapsedSeconds = 5;
    } else {
        r.m.Entered = -1;
        r.m.Exited = -1;
        r.m.ApproachStep = 1;
        r.m.PlayerCell = r.m.ExitCell;
    }
    r.m.MazeState = run == "mid step" || run == "outside, clock on" ? ConvertedCurrent : LoadedSuspended;
    const Counters c0 = Read(r);
    r.view.StartWalkThruView();
    const QStringList e = r.host.Take();
    if (run == "exited") {
        QCOMPARE(e, (QStringList{"main menus on", "focus", "arrow"}));
        QCOMPARE(r.At(10, 300), FloorBrown);
        QCOMPARE(r.At(CarriedPotLeft + 48, CarriedPotTop + 30), RgbToBgr(r.pictures.TreasurePot.pixel(48, 30)));
        QCOMPARE(r.m.InputEnabled, std::int16_t(0));
        return;
    }
    if (run == "outside, clock on") {
        // Not timed before the walker enters.
        QCOMPARE(r.run.Timer2Enabled, false);
        QCOMPARE(r.run.ElapsedSeconds, 0.0f);
        QCOMPARE(r.m.ApproachStep, std::int16_t(-3));
        return;
    }
    if (run == "outside") {
        QCOMPARE(r.m.ApproachStep, std::int16_t(-1));
        QCOMPARE(r.m.Entered, std::int16_t(0));
        QVERIFY(!e.contains("clock on"));
        return;
    }
    // An entered run goes on timing, inside the maze, with keys and the view of its facing.
    QCOMPARE(e.count("clock on"), 1);
    QCOMPARE(r.m.ApproachStep, std::int16_t(1));
    QCOMPARE(r.m.MazeState, std::int16_t(Generated));
    QCOMPARE(r.m.InputEnabled, std::int16_t(-1));
    QCOMPARE(r.w.Walking, std::int16_t(0));
    if (run == "inside") {
        QCOMPARE(r.m.PlayerCell, std::int16_t(inside));  // no step
        QCOMPARE(r.w.FacingStep, -12);
        QCOMPARE(r.w.LastFacingStep, std::int16_t(-12));
        QCOMPARE(r.w.PriorFacingStep, std::int16_t(1));
        QCOMPARE(Read(r).moves, c0.moves);
        QCOMPARE(Read(r).timed - c0.timed, 1.f);
    }
    if (run == "mid step") {
        // The mist is not ignored for ever: the sight test acts on the view again.
        r.host.hazard = true;
        r.w.MistShown = -1;
        QVERIFY(r.view.HazardStep());
    }
    if (run == "entering") {
        // The step into the entrance cell is finished: marks, count and clock as on its arrival.
        QCOMPARE(r.m.PlayerCell, r.m.EntranceCell);
        QVERIFY(r.Has(r.m.EntranceCell, Visited));
        QVERIFY(r.Has(r.m.EntranceCell, EnteredFromWest));
        QVERIFY(!r.Has(r.m.EntranceCell, OnPath));
        QCOMPARE(Read(r).moves - c0.moves, 1.f);
        r.Step();
        QCOMPARE(r.m.PlayerCell, std::int16_t(r.m.EntranceCell + 1));
    }
}

void WalkthroughViewTest::entryAfterTheFlyWaited()
{
    // Converted from the apple view while the fly waited in the entrance tunnel: its key handler
    // had begun a move there, so the cell left is the entrance cell, off the path.
    WalkRig r(6);
    r.m.ApproachStep = -1;
    r.m.PreviousCell = r.m.EntranceCell;
    r.m.PreviousOnPath = 0;
    r.m.MazeState = ConvertedCurrent;
    r.view.StartWalkThruView();
    QCOMPARE(r.m.ApproachStep, std::int16_t(-1));
    r.Step();
    QCOMPARE(r.m.ApproachStep, std::int16_t(1));
    const std::int32_t value = r.m.Cells[r.m.EntranceCell];
    QCOMPARE(value & ~OpeningsMask, FlagValue(Visited) | FlagValue(EnteredFromWest));
    QVERIFY(value < CellValueLimit);
}

void WalkthroughViewTest::freshStartGivesAShutCellItsOpeningsBack()
{
    WalkRig r(6);
    const int shut = r.Cell(3, 2);
    const std::int32_t value = r.m.Cells[shut] | FlagValue(Visited);
    r.m.ClosedCell = static_cast<std::int16_t>(shut);
    r.m.ClosedCellValue = value;
    r.m.Cells[shut] = 0;
    r.m.ApproachStep = -3;
    r.m.MazeState = LoadedSuspended;
    r.view.StartWalkThruView();
    QCOMPARE(r.m.ClosedCell, std::int16_t(0));
    QCOMPARE(r.m.Cells[shut], value);
}

void WalkthroughViewTest::sightTest_data()
{
    QTest::addColumn<int>("hazardColumn");
    QTest::addColumn<int>("hazardRow");
    QTest::addColumn<int>("facing");
    QTest::addColumn<bool>("redrawn");
    // The walker stands in row 2, column 3.
    QTest::newRow("two cells ahead") << 5 << 2 << int(FacingEast) << true;
    QTest::newRow("in the walker's own cell") << 3 << 2 << int(FacingEast) << true;
    QTest::newRow("behind the walker") << 1 << 2 << int(FacingEast) << false;
    QTest::newRow("in the same column behind a wall") << 3 << 1 << int(FacingNorth) << false;
    QTest::newRow("seven cells ahead") << 10 << 2 << int(FacingEast) << true;
    QTest::newRow("eight cells ahead") << 11 << 2 << int(FacingEast) << false;
    QTest::newRow("in another row and column") << 6 << 3 << int(FacingEast) << false;
}

void WalkthroughViewTest::sightTest()
{
    QFETCH(int, hazardColumn);
    QFETCH(int, hazardRow);
    QFETCH(int, facing);
    QFETCH(bool, redrawn);
    WalkRig r(12);
    r.host.hazard = true;
    const int cell = r.Cell(3, 2);
    PlaceInside(r, cell, facing);
    Redraw(r);
    r.m.HazardCell = static_cast<std::int16_t>(r.Cell(hazardColumn, hazardRow));
    const quint64 drawn = r.canvas.Revision();
    QCOMPARE(r.view.HazardStep(), redrawn);
    QCOMPARE(r.canvas.Revision() != drawn, redrawn);
    QCOMPARE(r.m.WorkCell, std::int16_t(cell));
    if (redrawn) {
        QCOMPARE(r.w.MistShown, std::int16_t(-1));
        QCOMPARE(r.m.Caught, std::int16_t(hazardColumn == 3 ? -1 : 0));
        return;
    }
    // When the test finds nothing, the walker's cell is in the facing frame as before: Up
    // steps through the opening ahead, never through a wall.
    MazeModel expect = r.m;
    TurnFlagsToFacing(expect, r.w.FacingStep);
    for (int k = 1; k <= 22; ++k) QCOMPARE(r.m.CellFlags[k], expect.CellFlags[k]);
    r.Step();
    QCOMPARE(r.m.PlayerCell, std::int16_t(facing == FacingEast ? cell + 1 : cell));
    // While a step is on its way, from the key to its last tick, the hazard's tick leaves the
    // view alone and ends without giving the keys back.
    if (facing != FacingEast) return;
    r.w.MistShown = -1;
    r.Key(Up);
    for (int tick = 0; tick < 3; ++tick) {
        const quint64 before = r.canvas.Revision();
        QCOMPARE(r.view.HazardStep(), true);
        QCOMPARE(r.canvas.Revision(), before);
        r.walk.FireForTest();
    }
    QCOMPARE(r.m.PlayerCell, std::int16_t(cell + 2));
    r.w.MistShown = -1;
    QCOMPARE(r.view.HazardStep(), true);  // the step over, the mist in view again: a redraw
}

void WalkthroughViewTest::noSeams_data()
{
    // A kind of view, drawn over generated mazes: the approach at one of its steps and frames
    // (the entrance's south side open in some mazes, shut in others), or every cell seen in one
    // facing and frame (corridors, junctions, dead ends, the entrance and the exit).
    // leftByTheCopies: the canvas columns where the copy rectangles themselves leave a slit: the
    // column just outside a cell's rectangle takes a column of the far opening of the cell before
    // it (near the vanishing point, depths 6 to 8 of
    // a mid-step view and depth 7 of a standing one). Nothing a picture holds can fill those.
    QTest::addColumn<int>("step");  // -3 to 0: outside, 1: inside
    QTest::addColumn<int>("facing");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QList<int>>("leftByTheCopies");
    QTest::newRow("three cells out") << -3 << int(FacingEast) << int(Standing) << QList<int>{};
    QTest::newRow("three cells out, mid-step") << -3 << int(FacingEast) << int(MidStep) << QList<int>{};
    QTest::newRow("two cells out") << -2 << int(FacingEast) << int(Standing) << QList<int>{};
    QTest::newRow("two cells out, mid-step") << -2 << int(FacingEast) << int(MidStep) << QList<int>{};
    QTest::newRow("one cell out") << -1 << int(FacingEast) << int(Standing) << QList<int>{};
    QTest::newRow("one cell out, mid-step") << -1 << int(FacingEast) << int(MidStep) << QList<int>{};
    QTest::newRow("stepping in, mid-step") << 0 << int(FacingEast) << int(MidStep) << QList<int>{};
    QTest::newRow("in the entrance cell") << 0 << int(FacingEast) << int(Standing) << QList<int>{};
    const char *names[] = {"", "east", "south", "west", "north"};
    for (int facing = FacingEast; facing <= FacingNorth; ++facing) {
        QTest::addRow("inside facing %s", names[facing]) << 1 << facing << int(Standing) << QList<int>{318};
        QTest::addRow("inside facing %s, mid-step", names[facing])
            << 1 << facing << int(MidStep) << QList<int>{317, 320, 325};
    }
}

void WalkthroughViewTest::noSeams()
{
    // No sky shows through between two pieces of a view (see HallSeams.h), beyond the slits the
    // copy rectangles leave.
    QFETCH(int, step);
    QFETCH(int, facing);
    QFETCH(int, frame);
    QFETCH(QList<int>, leftByTheCopies);
    struct Maze {
        int length, width;
        std::uint32_t seed;
    };
    // The approach with and without an opening south of the entrance; inside, a maze with long
    // corridors every way.
    const QList<Maze> mazes = step < 1 ? QList<Maze>{{6, 5, 1}, {6, 5, 2}, {15, 12, 2}} : QList<Maze>{{15, 12, 2}};
    QStringList seams;
    for (const Maze &maze : mazes) {
        WalkRig r(maze.length);
        r.m.MazeLength = static_cast<std::int16_t>(maze.length);
        r.m.MazeWidth = static_cast<std::int16_t>(maze.width);
        r.m.MazeDepth = 1;
        SeededRandom random(maze.seed);
        QVERIFY(GenerateMaze(r.m, r.run, random));
        const int first = step < 1 ? r.m.EntranceCell : 1, last = step < 1 ? r.m.EntranceCell : r.m.CellCount;
        for (int cell = first; cell <= last; ++cell) {
            PlaceInside(r, cell, facing);
            if (step < 1) {
                r.m.Entered = step == 0 ? -1 : 0;
                r.m.ApproachStep = static_cast<std::int16_t>(step);
            } else if (cell == r.m.EntranceCell && facing == FacingWest) {
                r.w.LastFacingStep = 1;  // turned west there (facing west still, no view is drawn)
            }
            Redraw(r, frame);
            // The last cell in sight, where the hall runs on: its far opening shows the sky.
            QRect skip;
            if (frame == Standing && r.w.ViewDepth == 7)
                skip = QRect(StandingRect[7].x, StandingRect[7].y, StandingRect[7].w, StandingRect[7].h);
            if (frame == MidStep && r.w.ViewDepth == 8)
                skip = QRect(MidStepRect[8].x, MidStepRect[8].y, MidStepRect[8].w, MidStepRect[8].h);
            for (const hallseams::Seam &s : hallseams::FindSeams(r.canvas.Image(), skip))
                if (!leftByTheCopies.contains(s.X))
                    seams << QStringLiteral("%1 x %2 maze %3, cell %4: %5")
                                 .arg(maze.length)
                                 .arg(maze.width)
                                 .arg(maze.seed)
                                 .arg(cell)
                                 .arg(s.Text());
        }
    }
    QVERIFY2(seams.isEmpty(), qPrintable(seams.join('\n')));
}

QTEST_MAIN(WalkthroughViewTest)
#include "walkthrough_view_test.moc"
