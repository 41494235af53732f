// The walkthrough on its own (see WalkFixture.h): the approach and the entry, the step animation,
// the counting of each kind of move, which depths a view draws and where, which pieces make a
// cell's image for each wall case and facing, the approach views, the mist and the capture, the
// pick-up and the carried pot, the floor arrows, the exit, resumed runs and the mist's sight test.
// The Walk timer is driven tick by tick; sound, sleeps, the clock and the hazard's timer are
// recorded by the host.
#include <QtTest>

#include "HallSeams.h"
#include "WalkFixture.h"
#include "engine/Generate.h"
#include "engine/Random.h"
#include "views/walkthrough/CarriedPot.h"
#include "views/walkthrough/Facing.h"
#include "views/walkthrough/HallColours.h"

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
const Rect StandingRect[8] = {{0, 0, 630, 432},   {129, 89, 376, 260}, {224, 155, 186, 128}, {271, 187, 92, 64},
                              {294, 203, 46, 32}, {305, 211, 23, 16},  {310, 215, 12, 7},    {313, 217, 5, 3}};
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

// --- The pieces of a cell image, as the hall view's tables write them ---------------------------
// A picture copied as destination (x, y, w, h) <- source (x, y, w, h), a filled box between two
// corners, or a fan of plain lines from one point to (x, y) for y in a range. Some pieces are drawn
// only in one case: with the way ahead shut, by the look-ahead flag of the side's table, or on the
// entrance cell.
enum class When { Always, AheadShut, LookAheadShut, LookAheadOpen, OnEntrance };
constexpr int Edge = Omitted; // a source that runs to the picture's right or bottom edge
using HallImage = QImage HallPictures::*;

struct Piece {
    enum Kind { Copy, Fill, Fan } kind = Copy;
    HallImage picture = nullptr;
    int x = 0, y = 0, w = Omitted, h = Omitted;
    int sx = 0, sy = 0, sw = Omitted, sh = Omitted;
    GameColor colour = 0;
    When when = When::Always;
};
using Pieces = QList<Piece>;

Piece Pic(HallImage p, int x, int y, int w, int h, int sx, int sy, int sw, int sh, When when = When::Always)
{
    return {Piece::Copy, p, x, y, w, h, sx, sy, sw, sh, 0, when};
}
// Scaled into (x, y, w, h) from the whole picture.
Piece Whole(HallImage p, int x, int y, int w, int h, When when = When::Always)
{
    return {Piece::Copy, p, x, y, w, h, 0, 0, Omitted, Omitted, 0, when};
}
// At (x, y), own size.
Piece Own(HallImage p, int x, int y, When when = When::Always)
{
    return {Piece::Copy, p, x, y, Omitted, Omitted, 0, 0, Omitted, Omitted, 0, when};
}
Piece Fill(int x1, int y1, int x2, int y2, GameColor c)
{
    return {Piece::Fill, nullptr, x1, y1, x2, y2, 0, 0, 0, 0, c};
}
// Lines from (x, y) to (toX, t) for t = first to last.
Piece Fan(int x, int y, int toX, int first, int last, GameColor c)
{
    return {Piece::Fan, nullptr, x, y, toX, first, last, 0, 0, 0, c};
}

void DrawPieces(PictureBox &box, const HallPictures &pics, const Pieces &pieces, bool aheadOpen, bool lookAheadOpen,
                bool onEntrance)
{
    for (const Piece &p : pieces) {
        if ((p.when == When::AheadShut && aheadOpen) || (p.when == When::LookAheadShut && lookAheadOpen) ||
            (p.when == When::LookAheadOpen && !lookAheadOpen) || (p.when == When::OnEntrance && !onEntrance))
            continue;
        if (p.kind == Piece::Fill)
            box.Box(p.x, p.y, p.w, p.h, p.colour, true);
        else if (p.kind == Piece::Fan)
            for (int t = p.h; t <= p.sx; ++t) box.Line(p.x, p.y, p.w, t, p.colour);
        else
            box.PaintPicture(pics.*p.picture, p.x, p.y, p.w, p.h, p.sx, p.sy, p.sw, p.sh);
    }
}

const HallImage P2 = &HallPictures::Picture2, P3 = &HallPictures::Picture3, P4 = &HallPictures::Picture4,
                P5 = &HallPictures::Picture5, P6 = &HallPictures::Picture6, P7 = &HallPictures::Picture7,
                Shadow1 = &HallPictures::Shadow1, Shadow2 = &HallPictures::Shadow2, Shadow3 = &HallPictures::Shadow3;

// A side's pieces by its case and the facing (E S W N); "open" rows hold only with the way ahead
// open, and with it shut an open side draws nothing.
struct SideRow {
    bool open;
    char facing;
    Pieces pieces;
};

// The left side (flag 3), drawn first; its look-ahead flag is AheadOpenEast.
const QList<SideRow> &LeftSideTable()
{
    static const QList<SideRow> rows{
        {false,
         'E',
         {Pic(P2, 0, 0, 94, 438, 0, 0, 94, 439), Pic(P2, 94, 65, 66, 310, 0, 0, 94, 441),
          Pic(P4, 69, 17, 25, 407, 0, 0, 28, 442, When::AheadShut)}},
        {false, 'N', {Pic(P2, 0, 0, 94, 438, 0, 0, 94, 439), Pic(P2, 94, 65, 66, 310, 0, 0, 94, 441)}},
        {false,
         'S',
         {Pic(P3, -1, 0, 95, 538, 0, 0, 95, 540), Pic(P3, 94, 65, 66, 380, 2, 0, 94, 542),
          Own(Shadow1, 154, 327, When::LookAheadShut), Whole(Shadow3, 196, 329, -40, 49, When::LookAheadOpen)}},
        {false,
         'W',
         {Pic(P3, -1, 0, 95, 538, 0, 0, 95, 540), Pic(P3, 94, 65, 66, 380, 2, 0, 94, 542), Own(Shadow1, 154, 327),
          Whole(Shadow2, 160, 309, 67, 18, When::OnEntrance)}},
        {true,
         'E',
         {Pic(P6, 0, 65, 94, 326, 0, 0, 99, 463), Pic(P2, 94, 65, 66, 309, 0, 0, 94, Edge),
          Fill(46, 374, 93, 390, FloorBrown), Fan(92, 374, -1, 374, 405, ShadowRed),
          Fill(0, 391, 42, 407, FloorBrown)}},
        {true,
         'S',
         {Pic(P6, 0, 65, 94, 326, 0, 0, 99, 463), Pic(P3, 94, 65, 67, 380, 2, 0, 94, 542),
          Own(Shadow1, 154, 327, When::LookAheadShut), Whole(Shadow3, 197, 329, -40, 49, When::LookAheadOpen),
          Fill(94, 391, 144, 441, FloorBrown)}},
        {true,
         'W',
         {Pic(P5, 0, 65, 94, 308, 0, 0, 99, 439), Pic(P3, 94, 65, 66, 380, 1, 0, 94, 542),
          Fill(0, 373, 162, 442, FloorBrown), Fan(207, 327, 159, 327, 377, ShadowRed),
          Fan(95, 373, 197, 339, 377, FloorBrown), Own(Shadow2, 0, 401),
          Whole(Shadow2, 160, 309, 67, 18, When::OnEntrance)}},
        {true, 'N', {Pic(P5, 0, 65, 94, 308, 0, 0, 99, 439), Pic(P2, 94, 65, 66, 308, 0, 0, 94, Edge)}},
    };
    return rows;
}

// The right side (flag 2), drawn second; its look-ahead flag is AheadOpenSouth.
const QList<SideRow> &RightSideTable()
{
    static const QList<SideRow> rows{
        {false,
         'E',
         {Pic(P3, 633, 0, -94, 538, 0, 0, 94, 540), Pic(P3, 539, 65, -66, 380, 2, 0, 94, 540),
          Whole(Shadow1, 478, 327, -54, 54, When::LookAheadShut),
          Whole(Shadow3, 436, 329, 40, 49, When::LookAheadOpen)}},
        {false,
         'N',
         {Pic(P3, 633, 0, -94, 538, 0, 0, 94, 540), Pic(P3, 539, 65, -66, 380, 2, 0, 94, 540),
          Whole(Shadow1, 478, 327, -54, 54)}},
        {false,
         'S',
         {Pic(P2, 633, 0, -94, 438, 0, 0, 94, 439), Pic(P2, 539, 65, -66, 310, 0, 0, 94, 442),
          Pic(P4, 564, 17, -25, 407, 0, 0, 28, 442, When::AheadShut)}},
        {false, 'W', {Pic(P2, 633, 0, -94, 438, 0, 0, 94, 439), Pic(P2, 539, 65, -66, 310, 0, 0, 94, 442)}},
        {true,
         'E',
         {Pic(P6, 633, 65, -94, 326, 0, 0, 99, 463), Pic(P3, 539, 65, -66, 380, 1, 0, 94, 542),
          Whole(Shadow1, 478, 327, -54, 54, When::LookAheadShut), Own(Shadow3, 436, 329, When::LookAheadOpen),
          Fill(489, 391, 539, 441, FloorBrown)}},
        {true,
         'S',
         {Pic(P6, 633, 65, -94, 326, 0, 0, 99, 463), Pic(P2, 539, 65, -66, 308, 0, 0, 94, Edge),
          Fill(588, 374, 540, 390, FloorBrown), Fan(541, 374, 633, 374, 406, ShadowRed),
          Fill(633, 391, 589, 407, FloorBrown)}},
        {true, 'W', {Pic(P5, 633, 65, -94, 308, 0, 0, 99, 439), Pic(P2, 539, 65, -66, 308, 0, 0, 94, Edge)}},
        {true,
         'N',
         {Pic(P5, 633, 65, -94, 308, 0, 0, 99, 439), Pic(P3, 539, 65, -66, 380, 1, 0, 94, 542),
          Fill(633, 373, 472, 442, FloorBrown), Fan(425, 327, 474, 327, 376, ShadowRed),
          Fan(538, 373, 436, 339, 377, FloorBrown), Whole(Shadow2, 633, 401, -135, 37)}},
    };
    return rows;
}

// The far wall, drawn third and only with the way ahead shut, by the open sides ("LR" both, "L"
// left only, "R" right only, "" neither) and the facings it holds for.
struct FarWallRow {
    const char *open;
    const char *facings;
    Pieces pieces;
};
const QList<FarWallRow> &FarWallTable()
{
    static const QList<FarWallRow> rows{
        {"LR", "ES", {Pic(P6, 0, 65, 634, 325, 0, 0, Edge, 463)}},
        {"LR", "W", {Pic(P5, 0, 65, 634, 325, 0, 0, Edge, 463), Own(Shadow2, 0, 401)}},
        {"LR", "N", {Pic(P5, 0, 65, 634, 325, 0, 0, Edge, 463), Whole(Shadow2, 633, 401, -135, 37)}},
        {"L", "ES", {Pic(P6, 0, 65, 540, 325, 0, 0, 540, 463)}},
        {"L", "W", {Pic(P5, 0, 65, 540, 325, 0, 0, 540, 463), Own(Shadow2, 0, 401)}},
        {"L", "N", {Pic(P7, 0, 65, 540, 380, 0, 0, Edge, 540), Whole(Shadow1, 539, 389, -54, 54)}},
        {"R", "E", {Pic(P6, 633, 65, -540, 325, 0, 0, 540, 463)}},
        {"R", "S", {Pic(P6, 633, 65, -540, 325, 0, 0, 540, 463), Own(Shadow1, 93, 389)}},
        {"R", "W", {Pic(P7, 633, 65, -540, 380, 0, 0, Edge, 540), Own(Shadow1, 93, 389)}},
        {"R", "N", {Pic(P5, 633, 65, -540, 325, 0, 0, 540, 463), Whole(Shadow2, 633, 401, -135, 37)}},
        {"", "E", {Pic(P6, 94, 65, 446, 325, 0, 0, 446, 463), Whole(Shadow1, 539, 389, -54, 54)}},
        {"", "S", {Pic(P6, 94, 65, 446, 325, 0, 0, 446, 463), Own(Shadow1, 93, 389)}},
        {"", "W", {Pic(P7, 539, 65, -446, 380, 130, 0, Edge, 540), Own(Shadow1, 93, 389)}},
        {"", "N", {Pic(P7, 94, 64, 446, 380, 130, -1, Edge, 540), Whole(Shadow1, 539, 389, -54, 54)}},
    };
    return rows;
}

const char FacingLetter[] = "?ESWN";

const Pieces &SidePieces(const QList<SideRow> &table, bool open, int facing)
{
    for (const SideRow &row : table)
        if (row.open == open && row.facing == FacingLetter[facing]) return row.pieces;
    static const Pieces none;
    return none;
}

// The walker's left, right and ahead as compass openings, by facing (E S W N), and behind.
struct Frame {
    std::int32_t ahead, right, left, behind;
};
const Frame CompassFrame[5] = {{}, {E, S, N, W}, {S, W, E, N}, {W, N, S, E}, {N, E, W, S}};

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
    void hallCellPieces_data();
    void hallCellPieces();
    void approachViews_data();
    void approachViews();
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
    QCOMPARE(r.w.ViewDepth, std::int16_t(7)); // the entrance cell at depth 3 and the hall beyond it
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
    QCOMPARE(r.m.PlayerCell, from); // the mid-step view is still drawn from the old cell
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
    r.Step(); // into the second cell of row 2, closed to the north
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
        if (move == "bump on path") r.Key(Right); // south, a wall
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
    QTest::addColumn<int>("column"); // where the walker stands in row 2, facing east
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
        r->m.HazardCell = 38; // in sight of many views, never the walker's own cell
    }
    for (int cell = 1; cell <= fast.m.CellCount; ++cell) {
        const std::int32_t trail = std::int32_t(random.Rnd() * 0x4000) & 0x3FC0;
        for (WalkRig *r : {&fast, &full}) r->m.Cells[cell] |= trail | (trail ? FlagValue(Visited) : 0);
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
    r.m.HazardCell = static_cast<std::int16_t>(r.Cell(5, 2)); // three cells ahead
    Redraw(r);
    const QImage clear = r.canvas.Image().copy();
    QCOMPARE(r.w.MistShown, std::int16_t(0)); // the hazard is not in play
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
    QCOMPARE(r.m.ClosedCellValue, before | FlagValue(Visited)); // no entered-from bit, no path mark
    QCOMPARE(r.m.Cells[into], 0);
    QCOMPARE(r.run.MoveCount, moves);
    const QStringList e = r.host.Take();
    QVERIFY(e.contains("all menus off"));
    QVERIFY(e.contains("exit 0"));
    QCOMPARE(e.last(), QStringLiteral("exit 0")); // and the hazard stays still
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
    QCOMPARE(r.m.TreasureTime, std::int16_t(1)); // at least 1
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
    QTest::newRow("passed east, seen facing east")
        << eastThrough << int(FacingEast) << true << QStringList{"up far", "up near"};
    QTest::newRow("passed east, seen facing west")
        << eastThrough << int(FacingWest) << true << QStringList{"down far", "down near"};
    QTest::newRow("in from the west, out north, seen facing north")
        << (FlagValue(EnteredFromWest) | FlagValue(ExitedNorth)) << int(FacingNorth) << true
        << QStringList{"up far", "lower left"};
    QTest::newRow("in from the south, out east, seen facing east")
        << (FlagValue(EnteredFromSouth) | FlagValue(ExitedEast)) << int(FacingEast) << true
        << QStringList{"up far", "upper right"};
    QTest::newRow("out north, in from the north, seen facing east")
        << (FlagValue(EnteredFromNorth) | FlagValue(ExitedNorth)) << int(FacingEast) << true
        << QStringList{"lower left", "upper left"};
    QTest::newRow("out south, seen facing east")
        << int(FlagValue(ExitedSouth)) << int(FacingEast) << true << QStringList{"lower right"};
    QTest::newRow("without trail marking") << eastThrough << int(FacingEast) << false << QStringList{};
    QTest::newRow("in a cell not visited") << (eastThrough | 0x10000000) << int(FacingEast) << true << QStringList{};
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
    const struct {
        const char *name;
        int x, y;
        const QImage *picture;
    } placed[] = {{"down far", 212, 371, &r.pictures.DownArrow}, {"up far", 351, 371, &r.pictures.UpArrow}};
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
    const struct {
        const char *name;
        int row, first, last;
    } runs[] = {{"upper left", 387, 73, 187},   {"upper left", 383, 124, 130},  {"upper left", 394, 114, 120},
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
    QCOMPARE(r.w.ViewDepth, std::int16_t(0)); // the row ends: only the entrance cell is drawn
    r.host.Take();
    for (int i = 0; i < 2; ++i) {
        const quint64 drawn = r.canvas.Revision();
        const Counters c0 = Read(r);
        r.Key(Up);
        QCOMPARE(r.canvas.Revision(), drawn); // no view is drawn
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
    const int inside = r.Cell(1, 1); // row 1, first column: reached from the entrance going north
    if (run == "inside" || run == "mid step") {
        PlaceInside(r, inside, FacingNorth);
        r.w.PriorFacingStep = 1;
        r.m.Cells[inside] |= FlagValue(Visited) | FlagValue(OnPath);
        if (run == "mid step") {
            r.w.Walking = -1; // the conversion stops the Walk timer and its tick count, not this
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
        QCOMPARE(r.m.PlayerCell, std::int16_t(inside)); // no step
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
    QCOMPARE(r.view.HazardStep(), true); // the step over, the mist in view again: a redraw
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
    QTest::addColumn<int>("step"); // -3 to 0: outside, 1: inside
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
                r.w.LastFacingStep = 1; // turned west there (facing west still, no view is drawn)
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

void WalkthroughViewTest::hallCellPieces_data()
{
    // One cell seen from afar, its openings in the walker's frame, and what the cell beyond it
    // opens to (the look-ahead: east only or south only); on the entrance cell; with the pot in
    // it, standing or half-way through a step.
    QTest::addColumn<int>("facing");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("ahead");
    QTest::addColumn<bool>("beyondEast");
    QTest::addColumn<bool>("entrance");
    QTest::addColumn<bool>("pot");
    QTest::addColumn<int>("frame");
    const char *names[] = {"", "east", "south", "west", "north"};
    const auto open = [](bool o) { return o ? "open" : "shut"; };
    for (int facing = FacingEast; facing <= FacingNorth; ++facing)
        for (int sides = 0; sides < 8; ++sides) {
            const bool left = sides & 1, right = sides & 2, ahead = sides & 4;
            for (bool beyondEast : {true, false})
                QTest::addRow("facing %s, left %s, right %s, ahead %s, beyond open %s", names[facing], open(left),
                              open(right), open(ahead), beyondEast ? "east" : "south")
                    << facing << left << right << ahead << beyondEast << false << false << int(Standing);
            if (!right)
                QTest::addRow("facing %s, left %s, ahead %s, on the entrance", names[facing], open(left), open(ahead))
                    << facing << left << right << ahead << true << true << false << int(Standing);
            if (!left && !right)
                for (int frame : {int(Standing), int(MidStep)})
                    QTest::addRow("facing %s, ahead %s, the pot, %s", names[facing], open(ahead),
                                  frame == Standing ? "standing" : "mid-step")
                        << facing << left << right << ahead << true << false << true << frame;
        }
}

void WalkthroughViewTest::hallCellPieces()
{
    // The cell is the last one in sight (depth 7 standing, 8 half-way through a step) at the end
    // of a straight corridor, so the staging picture keeps its image: exactly the pieces of the
    // side and far-wall tables, then the pot, over sky and floor.
    QFETCH(int, facing);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, ahead);
    QFETCH(bool, beyondEast);
    QFETCH(bool, entrance);
    QFETCH(bool, pot);
    QFETCH(int, frame);
    static const HallPictures pictures = HallPictures::Load();
    WalkRig r(19, pictures);
    MazeModel &m = r.m;
    m.MazeWidth = 19;
    m.CellCount = m.CellsPerLevel = 19 * 19;
    m.Cells.assign(std::size_t(m.CellCount) + 2, 0);
    const Frame &f = CompassFrame[facing];
    const int cell = 9 * 19 + 10; // column 10, row 10
    const int step = StepOfFacing(facing, 19);
    const int depth = frame == Standing ? 7 : 8;
    for (int d = 1; d <= depth; ++d) m.Cells[cell - d * step] = f.ahead | f.behind;
    m.Cells[cell] = f.behind | (left ? f.left : 0) | (right ? f.right : 0) | (ahead ? f.ahead : 0);
    m.Cells[cell + step] = beyondEast ? E : S;
    m.EntranceCell = static_cast<std::int16_t>(entrance ? cell : 1);
    m.ExitCell = 19;
    m.HazardCell = 1;
    m.TreasureCell = static_cast<std::int16_t>(pot ? cell : 2);
    r.host.trail = false;
    r.host.treasure = pot;
    r.view.SetFullStaging(true);
    PlaceInside(r, cell - depth * step, facing);
    Redraw(r, frame);
    QCOMPARE(int(r.w.ViewDepth), depth);

    PictureBox expected;
    expected.SetSurfaceSize(634, 536);
    expected.SetPicture(pictures.StagingArea);
    expected.Box(0, 0, 634, 218, SkyCyan, true);
    expected.Box(0, 219, 634, 536, FloorBrown, true);
    const bool lookAheadEast = !ahead || beyondEast, lookAheadSouth = !ahead || !beyondEast;
    if (!left || ahead)
        DrawPieces(expected, pictures, SidePieces(LeftSideTable(), left, facing), ahead, lookAheadEast, entrance);
    if (!right || ahead)
        DrawPieces(expected, pictures, SidePieces(RightSideTable(), right, facing), ahead, lookAheadSouth, entrance);
    if (!ahead) {
        const QString open = QString(left ? "L" : "") + (right ? "R" : "");
        int found = 0;
        for (const FarWallRow &row : FarWallTable())
            if (open == row.open && QByteArray(row.facings).contains(FacingLetter[facing])) {
                DrawPieces(expected, pictures, row.pieces, ahead, true, entrance);
                ++found;
            }
        QCOMPARE(found, 1);
    }
    if (pot) {
        // The pot in front of a shut shaded far wall (facing east or south) is the shadowed one.
        const bool shadowed = !ahead && (facing == FacingEast || facing == FacingSouth);
        expected.PaintPicture(shadowed ? pictures.TreasurePotShadow : pictures.TreasurePot,
                              frame == MidStep ? 295 : 294, 381, 48, 37);
    }
    const QImage &seen = r.staging.Image(), &want = expected.Image();
    QCOMPARE(seen.size(), want.size());
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (seen.pixel(x, y) != want.pixel(x, y) && wrong++ == 0) first = QPoint(x, y);
    QVERIFY2(
        wrong == 0,
        qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3").arg(wrong).arg(first.x()).arg(first.y())));
}

void WalkthroughViewTest::approachViews_data()
{
    // Outside the entrance: where the porch goes on the canvas and from which part of its staging
    // image, the two side panels of the outer wall (the whole of Picture6, or the part given), and
    // the depth at which the entrance cell is seen; with the entrance's south side open or shut.
    // Three cells out the porch is 186 wide, as wide as a cell drawn two cells away: one pixel
    // wider, its far opening would leave a column of sky beside the entrance cell (noSeams).
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QList<int>>("porch");  // x, y, w, h <- x, y, w, h; empty: no porch
    QTest::addColumn<QList<int>>("panels"); // x, y, w, h for the left, then the right (+ its source)
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("southOpen");
    struct Row {
        const char *name;
        int step, frame;
        QList<int> porch, panels;
        int depth;
    };
    const QList<Row> rows{
        {"three cells out",
         -3,
         Standing,
         {224, 154, 186, 131, 0, 0, 634, 440},
         {0, 173, 224, 97, 409, 173, 224, 97},
         3},
        {"three cells out, mid-step",
         -3,
         MidStep,
         {224, 154, 186, 131, 0, 0, 634, 440},
         {0, 173, 224, 97, 409, 173, 224, 97},
         3},
        {"two cells out, mid-step",
         -2,
         MidStep,
         {186, 127, 264, 182, 0, 0, 633, 438},
         {0, 154, 186, 135, 448, 154, 185, 135},
         3},
        {"two cells out", -2, Standing, {129, 89, 377, 260, 0, 0, 634, 438}, {0, 127, 130, 194, 504, 127, 130, 194}, 2},
        {"one cell out, mid-step",
         -1,
         MidStep,
         {53, 35, 530, 366, 0, 0, 633, 438},
         {0, 89, 53, 273, 581, 89, 52, 273, 1, 0, 626, 463},
         2},
        {"one cell out", -1, Standing, {0, 0, 634, 437, 52, 36, 531, 367}, {}, 1},
        {"stepping in, mid-step", 0, MidStep, {0, 0, 634, 434, 128, 89, 378, 260}, {}, 1},
        {"arrived", 0, Standing, {}, {}, 0},
    };
    for (const Row &row : rows)
        for (bool south : {true, false})
            QTest::addRow("%s, south %s", row.name, south ? "open" : "shut")
                << row.step << row.frame << row.porch << row.panels << row.depth << south;
}

void WalkthroughViewTest::approachViews()
{
    QFETCH(int, step);
    QFETCH(int, frame);
    QFETCH(QList<int>, porch);
    QFETCH(QList<int>, panels);
    QFETCH(int, depth);
    QFETCH(bool, southOpen);
    WalkRig r(6);
    MazeModel &m = r.m;
    const int entrance = m.EntranceCell;
    // The entrance shut ahead, so the hall stops at the entrance cell and shows at which depth
    // it was drawn.
    m.Cells[entrance] &= ~E;
    m.Cells[entrance + 1] &= ~W;
    if (!southOpen) {
        m.Cells[entrance] &= ~S;
        m.Cells[entrance + 6] &= ~N;
    }
    PlaceInside(r, entrance, FacingEast);
    m.Entered = step == 0 ? -1 : 0;
    m.ApproachStep = static_cast<std::int16_t>(step);
    r.host.Take();
    Redraw(r, frame);
    QCOMPARE(int(r.w.ViewDepth), depth);
    QCOMPARE(r.host.events.contains("clock on"), step == 0 && frame == Standing);
    if (porch.isEmpty()) return;

    // The porch: a cell seen facing east with both sides and the way ahead open, the entrance
    // cell's south side choosing the shadow at its far right.
    PictureBox staging;
    staging.SetSurfaceSize(634, 536);
    staging.SetPicture(r.pictures.StagingArea);
    staging.Box(0, 0, 634, 219, SkyCyan, true);
    staging.Box(0, 220, 634, 536, FloorBrown, true);
    DrawPieces(staging, r.pictures,
               {Pic(P2, 94, 65, 66, 309, 0, 0, 94, Edge), Pic(P6, 0, 65, 94, 326, 0, 0, 99, 463),
                Pic(P3, 538, 65, -66, 380, 1, 0, 94, 542), Pic(P6, 632, 65, -94, 326, 0, 0, 99, 463),
                Whole(Shadow1, 477, 327, -54, 54, When::LookAheadShut),
                Whole(Shadow3, 435, 329, 40, 49, When::LookAheadOpen), Fill(486, 391, 539, 441, FloorBrown),
                Fill(46, 374, 93, 390, FloorBrown), Fan(92, 374, -1, 374, 405, ShadowRed),
                Fill(0, 391, 42, 407, FloorBrown)},
               true, southOpen, false);
    PictureBox expected;
    expected.SetBorderWidth(2);
    expected.SetSurfaceSize(630, 432);
    expected.SetPicture(r.pictures.MazeFloor);
    expected.PaintPicture(staging.Image(), porch[0], porch[1], porch[2], porch[3], porch[4], porch[5], porch[6],
                          porch[7]);
    if (!panels.isEmpty()) {
        expected.PaintPicture(r.pictures.Picture6, panels[0], panels[1], panels[2], panels[3]);
        if (panels.size() == 8)
            expected.PaintPicture(r.pictures.Picture6, panels[4], panels[5], panels[6], panels[7]);
        else
            expected.PaintPicture(r.pictures.Picture6, panels[4], panels[5], panels[6], panels[7], panels[8], panels[9],
                                  panels[10], panels[11]);
    }
    // Everything but the entrance cell's own rectangle, which the hall view draws over the porch.
    const Rect &cellRect = frame == Standing ? StandingRect[depth] : MidStepRect[depth];
    const QImage &seen = r.canvas.Image(), &want = expected.Image();
    QCOMPARE(seen.size(), want.size());
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const bool inCell =
                x >= cellRect.x && x < cellRect.x + cellRect.w && y >= cellRect.y && y < cellRect.y + cellRect.h;
            if (!inCell && seen.pixel(x, y) != want.pixel(x, y) && wrong++ == 0) first = QPoint(x, y);
        }
    QVERIFY2(
        wrong == 0,
        qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3").arg(wrong).arg(first.x()).arg(first.y())));
}

QTEST_MAIN(WalkthroughViewTest)
#include "walkthrough_view_test.moc"
