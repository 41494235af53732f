// The overhead view without a main window, in the view rig (tests/ViewFixture.h): its start on
// small hand-built mazes, the keys with their counting and cell bits, the level change, the
// treasure, the hazard with fixed draws and the end of a run. Beeps, boxes and the clock go
// through the platform's seams; sounds, menus and random draws through the rig. The view in the
// main window is tested in overhead_game_test.cpp.
#include <QtTest>

#include "OverheadFixture.h"
#include "ViewFixture.h"
#include "engine/MoveCounting.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "state/OverheadState.h"
#include "views/RunEvents.h"

using namespace tanglery;

namespace {

constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Shift = 1;
constexpr GameColor White = 0x00FFFFFF;

using Options = fixture::OverheadOptions;

// The overhead view in a view rig, started on a fixture maze as the navigation window starts it;
// the shared timers tick as the main window's do.
struct Rig {
    fixture::ViewRig vr;
    MazeModel &m = vr.State.Maze;
    RunCounters &run = vr.State.Run;
    CellGeometry &v = vr.State.Geometry;
    Sprite &Marker = *vr.Marker;
    Sprite &Predator = *vr.Predator;
    GameTimer &HazardTimer = vr.HazardTimer;
    GameTimer &MazeExit = vr.MazeExit;
    int now = 10 * 3600;

    explicit Rig(Options o = {})
    {
        PlayerChoices &c = vr.State.Choices;
        c.TrailMarking = o.trail ? 1 : 0;
        c.HiddenTreasure = o.treasure ? 1 : 0;
        c.Hazard = o.hazard ? 1 : 0;
        c.ViewNumbering = 0;
        run.TimeOfDay = [this] { return now; };
        fixture::Build(m, o.depth);
        m.MazeState = Refreshed;
        vr.Menus.State = &vr.State;
        m.InputEnabled = 0; // as the navigation window leaves it before a start
        HazardTimer.SetHandler([this] { hazardTick(); });
        MazeExit.SetHandler([this] { MazeExitTick(*vr.Context, *vr.View); });
        vr.StartThroughHost();
    }
    GameColor at(int x, int y) const { return vr.At(x, y); }
    // A key released on the canvas, after the main window's common test.
    void key(int code, int shift = 0)
    {
        if (m.Exited != -1) vr.View->KeyUp(code, shift);
    }
    void keys(std::initializer_list<int> codes)
    {
        for (int c : codes) key(c);
    }
    void hazardTick() { HazardTimerTick(*vr.Context, *vr.View); }
    // What the main window's StopAllTimers stops that the overhead view sees.
    void stopAllTimers()
    {
        HazardTimer.SetEnabled(false);
        Predator.SetEnabled(false);
        MazeExit.SetEnabled(false);
        SetTimer2Enabled(run, false);
    }
    // The random draws from here on: those of a seeded source.
    void useSeededDraws(std::uint32_t seed)
    {
        SeededRandom seeded(seed);
        std::vector<float> draws(100000);
        for (float &r : draws) r = seeded.Rnd();
        vr.Random = ScriptedRandom(std::move(draws));
    }
    bool has(int cell, CellFlag k) const { return HasFlag(m.Cells[cell], k); }
    float moves() const { return run.MoveCount; }
    float excess() const { return run.ExcessMoves; }
};

struct Recorder {
    int beeps = 0;
    QList<MsgBoxRequest> boxes;
    std::function<void()> onBox;
};

} // namespace

class OverheadViewTest : public QObject {
    Q_OBJECT
    Recorder rec;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startDrawsEveryLevelAndKeepsItsImage();
    void entryAndRefusals();
    void backAndForthCountsExcess();
    void cellBitsAfterEachMove();
    void levelChangeThroughTheImages();
    void exitStepEndsTheRun();
    void treasurePickUp();
    void finishedRunKeepsItsTime_data();
    void finishedRunKeepsItsTime();
    void hazardNeverLeavesTheOpenings();
    void hazardStaysInAClosedCell();
    void hazardCatchesThePlayer();
    void walkingIntoTheHazard();
    void convertedAfterTheExit();
};

void OverheadViewTest::initTestCase()
{
    SetBeepRecorderForTest([this] { ++rec.beeps; });
    SetSleepRecorderForTest([](int) {});
    SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
        rec.boxes.append(r);
        if (rec.onBox) rec.onBox();
        return r.buttons == MsgBoxButtons::YesNoQuestion ? MsgBoxResult::Yes : MsgBoxResult::Ok;
    });
}

void OverheadViewTest::init()
{
    rec.beeps = 0;
    rec.boxes.clear();
    rec.onBox = nullptr;
}

void OverheadViewTest::cleanupTestCase()
{
    SetBeepRecorderForTest({});
    SetSleepRecorderForTest({});
    SetMsgBoxResponderForTest({});
}

void OverheadViewTest::startDrawsEveryLevelAndKeepsItsImage()
{
    Rig r({.depth = 2, .trail = true, .treasure = true});
    // Both levels were kept as images before any was shown.
    QVERIFY(r.vr.Host.Store.Exists(0));
    QVERIFY(r.vr.Host.Store.Exists(1));
    // Level 0 shown: the stair up in cell 9 (corner (323, 222)) is red; the treasure dot in cell 5.
    QCOMPARE(r.at(327, 226), StairUpColor);
    QCOMPARE(r.at(331, 230), StairUpColor);
    QCOMPARE(r.at(326, 226), White);
    QCOMPARE(int(r.v.TreasureX), 315);
    QCOMPARE(int(r.v.TreasureY), 214);
    QCOMPARE(r.at(316, 214), OverheadTreasureColor);
    QCOMPARE(r.at(315, 214), White); // cut corner
    // The dot is drawn on the treasure's level only.
    const QImage level1 = r.vr.Host.Store.Load(1);
    QVERIFY(!level1.isNull());
    QVERIFY(level1.pixel(316 - r.v.LevelImageLeft, 216 - r.v.LevelImageTop) != BgrToRgb(OverheadTreasureColor));
    // A deeper run is timed from the entry.
    QVERIFY(!r.run.Timer2Enabled);
    r.key(Right);
    QVERIFY(r.run.Timer2Enabled);
}

void OverheadViewTest::entryAndRefusals()
{
    Rig r;
    // Before the entry only Right acts: Up is refused, counted, never excess.
    r.key(Up);
    QCOMPARE(rec.beeps, 1);
    QCOMPARE(r.moves(), 1.0f);
    QCOMPARE(r.excess(), 0.0f);
    QCOMPARE(r.Marker.Left(), 288);
    // The entry: 14 pixels, the entrance visited, the bar drawn.
    r.key(Right);
    QCOMPARE(r.Marker.Left(), 302);
    QCOMPARE(int(r.m.Entered), -1);
    QVERIFY(r.has(4, Visited));
    QVERIFY(r.has(4, EnteredFromWest));
    QVERIFY(!r.has(4, OnPath));
    QCOMPARE(r.at(290, 216), OverheadTrailCyan);
    QCOMPARE(r.moves(), 2.0f);
    // Left in the entrance after the entry: refused, one move and one excess move.
    r.key(Left);
    QCOMPARE(rec.beeps, 2);
    QCOMPARE(r.moves(), 3.0f);
    QCOMPARE(r.excess(), 1.0f);
    // Shift+Up in a single-level maze: refused and excess.
    r.key(Up, Shift);
    QCOMPARE(rec.beeps, 3);
    QCOMPARE(r.excess(), 2.0f);
    // Shift with Left, Ctrl, other keys: not handled, not counted.
    r.key(Left, Shift);
    r.key(Right, 2);
    r.key(65);
    QCOMPARE(r.moves(), 4.0f);
    QCOMPARE(r.run.OverheadMoves(), 4.0f);
    QCOMPARE(r.run.OverheadTimedMoves(), 4.0f);
    QCOMPARE(r.run.OverheadExcessMoves(), 2.0f);
}

void OverheadViewTest::backAndForthCountsExcess()
{
    Rig r;
    r.keys({Right, Right, Up}); // into 4, then A = 4 -> B = 5 -> C = 2
    QCOMPARE(int(r.m.PlayerCell), 2);
    QCOMPARE(r.excess(), 0.0f);
    r.key(Down); // back to B
    QCOMPARE(int(r.m.PlayerCell), 5);
    QCOMPARE(r.excess(), 2.0f);
    QCOMPARE(r.m.TrailColor, std::int32_t(OverheadTrailYellow));
    QVERIFY(!r.has(2, OnPath));
    r.key(Up); // forward again to C: none
    QCOMPARE(r.excess(), 2.0f);
    QCOMPARE(r.moves(), 5.0f);
    // Going forward again from B: its box and the join to C in cyan.
    QCOMPARE(r.at(316, 210), OverheadTrailCyan);
    QCOMPARE(r.at(316, 216), OverheadTrailCyan);
}

void OverheadViewTest::cellBitsAfterEachMove()
{
    Rig r;
    r.key(Right);
    r.key(Right); // 4 -> 5
    QVERIFY(r.has(4, ExitedEast));
    QVERIFY(r.has(4, OnPath));
    QVERIFY(r.has(5, EnteredFromWest) && r.has(5, Visited) && r.has(5, OnPath));
    QCOMPARE(r.Marker.Left(), 314);
    // The box of cell 4 and the join to 5, cyan.
    QCOMPARE(r.at(301, 212), OverheadTrailCyan);
    QCOMPARE(r.at(312, 216), OverheadTrailCyan);
    r.key(Down); // 5 -> 8
    QVERIFY(r.has(5, ExitedSouth));
    QVERIFY(r.has(8, EnteredFromNorth));
    QCOMPARE(r.Marker.Top(), 226);
    r.key(Left); // 8 -> 7
    QVERIFY(r.has(8, ExitedWest));
    QVERIFY(r.has(7, EnteredFromEast));
    r.key(Right); // back 7 -> 8
    QVERIFY(r.has(7, ExitedEast));
    QVERIFY(r.has(8, EnteredFromWest));
    QVERIFY(!r.has(7, OnPath));
    r.keys({Up, Up}); // 8 -> 5 -> 2
    QVERIFY(r.has(8, ExitedNorth));
    QVERIFY(r.has(5, EnteredFromSouth));
    for (int c = 1; c <= 9; ++c) QVERIFY(r.m.Cells[c] < CellValueLimit);
}

void OverheadViewTest::levelChangeThroughTheImages()
{
    Rig r({.depth = 2, .trail = true});
    r.keys({Right, Right, Down, Right}); // 4, 5, 8, 9 (the stair up)
    QCOMPARE(int(r.m.PlayerCell), 9);
    QCOMPARE(int(r.m.PlayerLevel), 0);
    const float before = r.moves();
    r.key(Up, Shift);
    QCOMPARE(int(r.m.PlayerCell), 18);
    QCOMPARE(int(r.m.PlayerLevel), 1);
    QCOMPARE(r.moves(), before + 1);
    QVERIFY(r.has(9, ExitedUp));
    QVERIFY(r.has(18, EnteredFromBelow));
    QCOMPARE(r.Marker.Left(), 326); // the marker stays
    // Level 1 shown: its stair down is blue.
    QCOMPARE(r.at(327, 226), StairDownColor);
    QCOMPARE(r.at(316, 216), White);
    // Shift+Down back: level 0 again with its marks, the outline left round the stair.
    r.key(Down, Shift);
    QCOMPARE(int(r.m.PlayerLevel), 0);
    QCOMPARE(int(r.m.PlayerCell), 9);
    QCOMPARE(r.at(327, 226), StairUpColor);
    QCOMPARE(r.at(325, 224), OverheadTrailCyan); // outline box round the stair, left when going up
    QCOMPARE(r.at(290, 216), OverheadTrailCyan); // the entrance mark on the entrance level
    // No opening down on level 0: refused.
    r.key(Down, Shift);
    QCOMPARE(rec.beeps, 1);
}

void OverheadViewTest::exitStepEndsTheRun()
{
    Rig r;
    r.keys({Right, Right, Right}); // 4, 5, 6
    QCOMPARE(int(r.m.Exited), 0);
    r.key(Right); // out through the exit
    QCOMPARE(int(r.m.Exited), -1);
    QCOMPARE(int(r.m.PlayerCell), 6);
    QVERIFY(r.has(6, ExitedEast) && r.has(6, OnPath));
    QCOMPARE(r.moves(), 4.0f);
    QCOMPARE(r.excess(), 0.0f);
    QVERIFY(!r.run.Timer2Enabled);
    QVERIFY(r.MazeExit.Enabled());
    QCOMPARE(r.MazeExit.Interval(), 500);
    QCOMPARE(int(r.m.ExitPassed), 1);
    QVERIFY(!r.Marker.Enabled());
    QCOMPARE(r.at(335, 216), OverheadTrailCyan); // the exit join
    QCOMPARE(int(r.vr.State.RunEnding), -1);
    // Every key is ignored now.
    r.key(Left);
    QCOMPARE(r.moves(), 4.0f);
    // The end: the scored box, the fanfare, all menus back.
    r.run.ElapsedSeconds = 2;
    r.run.OverheadTime() = 2;
    bool exitStoppedAtBox = false;
    rec.onBox = [&] { exitStoppedAtBox = !r.MazeExit.Enabled(); };
    QVERIFY(r.MazeExit.FireForTest());
    QVERIFY(exitStoppedAtBox);
    QCOMPARE(rec.boxes.size(), 1);
    QCOMPARE(rec.boxes[0].title, QString("        THIS IS HOW YOU DID:"));
    const QStringList lines = rec.boxes[0].text.split('\r');
    QCOMPARE(lines[0], QString("         Your time was 2 seconds !"));
    QCOMPARE(lines[2], QString("     Your efficiency rating was 100% !"));
    QVERIFY(r.vr.Sound.events.contains("play fanfare"));
    QCOMPARE(r.run.MoveCount, 100.0f);
    QVERIFY(!r.MazeExit.Enabled());
    QCOMPARE(int(r.m.InputEnabled), 0);
    QVERIFY(r.vr.Menus.HelpOpen);
    QCOMPARE(int(r.vr.State.RunEnding), 0);
}

void OverheadViewTest::treasurePickUp()
{
    Rig r({.depth = 1, .trail = true, .treasure = true});
    QCOMPARE(r.at(316, 214), OverheadTreasureColor);
    r.run.ElapsedSeconds = 0.4f;
    r.keys({Right, Right}); // onto the treasure in cell 5
    QCOMPARE(int(r.m.TreasureTime), 1);
    QVERIFY(r.vr.Sound.events.contains("play get"));
    QCOMPARE(r.at(316, 214), White); // the dot is covered
    QCOMPARE(r.Marker.Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));
    // A restart of the view keeps the orange disc and draws no dot.
    r.m.MazeState = ConvertedCurrent;
    r.vr.View->Start();
    QCOMPARE(r.Marker.Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));
    QCOMPARE(r.at(316, 214), OverheadTrailCyan); // the trail of the player's cell, no dot
    QCOMPARE(r.Marker.Left(), 314);
}

void OverheadViewTest::finishedRunKeepsItsTime_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("exited");
    QTest::addColumn<int>("caught");
    QTest::addColumn<bool>("clock");
    QTest::newRow("under way") << 1 << int(LoadedSuspended) << -1 << 0 << 0 << true;
    QTest::newRow("left the maze") << 1 << int(LoadedSuspended) << -1 << -1 << 0 << false;
    QTest::newRow("caught") << 1 << int(LoadedSuspended) << -1 << 0 << -1 << false;
    // A deeper run is timed from the entry; one restarted inside the maze goes on timing.
    QTest::newRow("2 levels, loaded inside") << 2 << int(LoadedSuspended) << -1 << 0 << 0 << true;
    QTest::newRow("2 levels, converted inside") << 2 << int(ConvertedCurrent) << -1 << 0 << 0 << true;
    QTest::newRow("2 levels, loaded outside") << 2 << int(LoadedSuspended) << 0 << 0 << 0 << false;
    QTest::newRow("2 levels, loaded past the exit") << 2 << int(LoadedSuspended) << -1 << -1 << 0 << false;
    QTest::newRow("2 levels, converted caught") << 2 << int(ConvertedCurrent) << -1 << 0 << -1 << false;
}

void OverheadViewTest::finishedRunKeepsItsTime()
{
    QFETCH(int, depth);
    QFETCH(int, state);
    QFETCH(int, entered);
    QFETCH(int, exited);
    QFETCH(int, caught);
    Rig r({.depth = depth, .trail = true, .treasure = false, .hazard = true});
    r.stopAllTimers();
    r.m.Entered = std::int16_t(entered);
    r.m.Exited = std::int16_t(exited);
    r.m.Caught = std::int16_t(caught);
    r.m.PlayerCell = entered == -1 ? 5 : r.m.EntranceCell;
    r.m.MazeState = StartMode(state);
    r.vr.View->Start();
    QTEST(r.run.Timer2Enabled, "clock");
    QCOMPARE(r.HazardTimer.Enabled(), entered == -1 && exited == 0 && caught == 0);
    if (caught == -1) {
        QCOMPARE(int(r.m.InputEnabled), 0);
        QCOMPARE(r.Predator.Image().pixel(4, 4), qRgb(255, 0, 0));
    }
}

void OverheadViewTest::hazardNeverLeavesTheOpenings()
{
    Rig r({.depth = 2, .trail = true, .treasure = false, .hazard = true});
    r.keys({Right, Right, Down, Up}); // a trail through 4, 5 and 8, the Circletaur still in 6
    r.HazardTimer.SetEnabled(false);
    r.useSeededDraws(7);
    r.m.Entered = 0; // taken as outside the maze: the hazard never catches
    for (int i = 0; i < 300; ++i) {
        const int from = r.m.HazardCell;
        const std::int32_t value = r.m.Cells[from];
        r.hazardTick();
        const int to = r.m.HazardCell;
        QVERIFY(to >= 1 && to <= r.m.CellCount);
        const int step = to - from;
        const bool through = (step == 1 && HasFlag(value, OpenEast) && from != r.m.ExitCell) ||
                             (step == -1 && HasFlag(value, OpenWest) && from != r.m.EntranceCell) ||
                             (step == 3 && HasFlag(value, OpenSouth)) || (step == -3 && HasFlag(value, OpenNorth)) ||
                             (step == 9 && HasFlag(value, OpenUp)) || (step == -9 && HasFlag(value, OpenDown));
        QVERIFY2(through, qPrintable(QString("step %1 -> %2").arg(from).arg(to)));
        QCOMPARE(int(r.m.HazardLevel), (to - 1) / 9);
        QCOMPARE(r.Predator.Visible(), r.m.HazardLevel == r.m.PlayerLevel);
        // Its corners take the canvas under them.
        const int pl = r.Predator.Left(), pt = r.Predator.Top();
        QCOMPARE(r.Predator.Image().pixel(0, 0), BgrToRgb(r.at(pl - 1, pt - 2)));
        QCOMPARE(r.Predator.Image().pixel(8, 8), BgrToRgb(r.at(pl + 7, pt + 6)));
        QCOMPARE(int(r.m.InputEnabled), -1);
        QCOMPARE(r.HazardTimer.Interval(), 1000);
    }
}

void OverheadViewTest::hazardStaysInAClosedCell()
{
    Rig r({.depth = 1, .trail = false, .treasure = false, .hazard = true});
    r.m.Cells[6] = 0; // a damaged cell without any opening
    const int left = r.Predator.Left();
    r.hazardTick();
    QCOMPARE(int(r.m.HazardCell), 6);
    QCOMPARE(r.Predator.Left(), left);
    QCOMPARE(int(r.m.InputEnabled), -1);
    QCOMPARE(r.vr.Random.DrawCount(), size_t(4)); // only the two edge picks of the start
}

void OverheadViewTest::hazardCatchesThePlayer()
{
    Rig r({.depth = 1, .trail = true, .treasure = false, .hazard = true});
    QCOMPARE(r.Predator.Left(), 326);
    QVERIFY(r.Predator.Visible());
    QVERIFY(!r.HazardTimer.Enabled());
    r.key(Right); // the entry starts the hazard at once
    QVERIFY(r.HazardTimer.Enabled());
    QCOMPARE(r.HazardTimer.Interval(), 1);
    r.key(Right); // the player in 5
    // From the exit cell only west is allowed: the Circletaur steps into the player's cell.
    QVERIFY(r.HazardTimer.FireForTest());
    QCOMPARE(int(r.m.HazardCell), 5);
    QCOMPARE(r.Predator.Left(), 314);
    QVERIFY(!r.HazardTimer.Enabled());
    QVERIFY(!r.vr.Menus.HelpOpen); // the hazard's own catch disables every menu
    QVERIFY(!r.Marker.Visible());
    QCOMPARE(r.Predator.Image().pixel(4, 4), qRgb(255, 0, 0));
    QVERIFY(r.vr.Sound.events.contains("play gulp"));
    QVERIFY(r.MazeExit.Enabled());
    QCOMPARE(r.MazeExit.Interval(), 1000);
    QCOMPARE(int(r.m.InputEnabled), 0);
    r.key(Left);
    QCOMPARE(int(r.m.PlayerCell), 5);
    QVERIFY(r.MazeExit.FireForTest());
    QCOMPARE(rec.boxes.size(), 1);
    QCOMPARE(rec.boxes[0].title, QString("        BETTER LUCK NEXT TIME!"));
    QCOMPARE(rec.boxes[0].text,
             QString("                            You lose!\r\r You have been devoured by the Circletaur!"));
    QCOMPARE(int(r.m.Caught), -1);
    QVERIFY(r.vr.Menus.HelpOpen);
}

void OverheadViewTest::walkingIntoTheHazard()
{
    Rig r({.depth = 1, .trail = true, .treasure = true, .hazard = true});
    r.keys({Right, Right}); // onto the treasure in 5
    QCOMPARE(r.m.TreasureTime, std::int16_t(1));
    // Corners blended with the cell under the Circletaur (the white exit cell).
    r.key(Right); // into the hazard's cell 6
    QVERIFY(!r.Marker.Visible());
    QCOMPARE(r.Predator.Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));
    QVERIFY(r.vr.Menus.HelpOpen); // walking in leaves the menus as they are
    QVERIFY(r.MazeExit.Enabled());
    QCOMPARE(int(r.vr.State.RunEnding), -1);
    QVERIFY(r.MazeExit.FireForTest());
    QCOMPARE(rec.boxes.last().text, QString("                            You lose!\r\r  You have been devoured by the "
                                            "Circletaur!\r\rWhat good will the treasure do you in its belly?"));
}

void OverheadViewTest::convertedAfterTheExit()
{
    Rig r;
    r.keys({Right, Right, Right, Right}); // out through the exit
    QVERIFY(r.MazeExit.FireForTest());
    r.m.MazeState = ConvertedCurrent;
    r.vr.View->Start();
    // Just outside the exit (cell 6 at (323, 210)), and no key is taken.
    QCOMPARE(r.Marker.Left(), 323 + 14);
    QCOMPARE(r.Marker.Top(), 214);
    QCOMPARE(int(r.m.InputEnabled), 0);
    QVERIFY(!r.run.Timer2Enabled);
    const float moves = r.moves();
    r.key(Left);
    QCOMPARE(r.moves(), moves);
}

QTEST_MAIN(OverheadViewTest)
#include "overhead_view_test.moc"
