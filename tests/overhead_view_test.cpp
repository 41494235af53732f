// The overhead view in the main window: its start on small hand-built mazes, the keys with
// their counting and cell bits, the level change, the treasure, the hazard with fixed draws
// and the end of a run. Sound, beeps, boxes, sleeps, random draws and the clock go through
// the platform's seams.
#include <QtTest>

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>

#include "OverheadFixture.h"
#include "ShortWaves.h"
#include "control/MazeForm.h"
#include "control/ProgressForm.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "engine/MoveCounting.h"
#include "state/OverheadState.h"

using namespace tanglery;

namespace {

constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Shift = 1;
constexpr GameColor White = 0x00FFFFFF;

struct Options {
    int depth = 1;
    bool trail = true;
    bool treasure = false;
    bool hazard = false;
};

// One main window in the navigation mode, started on a fixture maze.
struct Rig {
    MazeForm f;
    MazeModel& m = f.State.Maze;
    RunCounters& run = f.State.Run;
    CellGeometry& v = f.State.Geometry;
    int now = 10 * 3600;

    explicit Rig(Options o = {})
    {
        f.Spec.Option1->setChecked(true);
        f.Spec.Check1->setChecked(o.trail);
        f.Spec.Check2->setChecked(o.treasure);
        f.Spec.Check3->setChecked(o.hazard);
        f.Spec.Check4->setChecked(false);
        f.State.UpDownColor = GameState::DesignUpDownColor;
        f.State.WalkThruSecondsPerMove = GameState::DesignWalkThruSecondsPerMove;
        f.State.IceFlowSecondsPerMove = GameState::DesignIceFlowSecondsPerMove;
        run.TimeOfDay = [this] { return now; };
        fixture::Build(m, o.depth);
        m.MazeState = Refreshed;
        f.StopAllTimers();   // as the specification form leaves them (the clock runs in the design)
        f.show();
        f.Nav.StartNavigation();
    }
    GameColor at(int x, int y) const { return f.Picture1->Point(x, y); }
    void key(int code, int shift = 0) { f.Picture1_KeyUp(code, shift); }
    void keys(std::initializer_list<int> codes)
    {
        for (int c : codes)
            key(c);
    }
    bool has(int cell, CellFlag k) const { return HasFlag(m.Cells[cell], k); }
    float moves() const { return run.MoveCount; }
    float excess() const { return run.ExcessMoves; }
};

struct Recorder {
    RecordingSoundSink* sound = nullptr;
    int beeps = 0;
    QList<MsgBoxRequest> boxes;
    QList<int> sleeps;
    std::function<void()> onBox;
};

} // namespace

class OverheadViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir waves;
    Recorder rec;
    ScriptedRandom* draws = nullptr;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startDrawsTheSingleLevelMap();
    void startDrawsEveryLevelAndKeepsItsImage();
    void entryAndRefusals();
    void backAndForthCountsExcess();
    void cellBitsAfterEachMove();
    void levelChangeThroughTheImages();
    void exitStepEndsTheRun();
    void treasurePickUp();
    void keyReleaseOnTheCanvas();
    void finishedRunKeepsItsTime_data();
    void finishedRunKeepsItsTime();
    void hazardNeverLeavesTheOpenings();
    void hazardStaysInAClosedCell();
    void hazardCatchesThePlayer();
    void walkingIntoTheHazard();
    void resumeWhileTheRunEnds();
    void endOfRun_data();
    void endOfRun();
    void exitSequenceDrawsAndDeletes();
    void convertedAfterTheExit();
    void largeMazeDrawnBehindTheProgressWindow();
};

void OverheadViewTest::initTestCase()
{
    QVERIFY(waves.isValid());
    QVERIFY(WriteShortWaves(waves.path()));
    rec.sound = &UseRecordingSoundForTest();
    GameSound().SetFolderForTest(waves.path());
    SetBeepRecorderForTest([this] { ++rec.beeps; });
    SetSleepRecorderForTest([this](int ms) { rec.sleeps.append(ms); rec.sound->events.append("sleep"); });
    SetMsgBoxResponderForTest([this](const MsgBoxRequest& r) {
        rec.boxes.append(r);
        if (rec.onBox)
            rec.onBox();
        return r.buttons == MsgBoxButtons::YesNoQuestion ? MsgBoxResult::Yes : MsgBoxResult::Ok;
    });
}

void OverheadViewTest::init()
{
    rec.sound->events.clear();
    rec.beeps = 0;
    rec.boxes.clear();
    rec.sleeps.clear();
    rec.onBox = nullptr;
    delete draws;
    // East, south, north, west in turn for one level (k = 4).
    draws = new ScriptedRandom({0.0f, 0.3f, 0.6f, 0.9f});
    SetGameRngForTest(draws);
}

void OverheadViewTest::cleanup() { SetGameRngForTest(nullptr); }

void OverheadViewTest::cleanupTestCase()
{
    SetBeepRecorderForTest({});
    SetSleepRecorderForTest({});
    SetMsgBoxResponderForTest({});
    delete draws;
    draws = nullptr;
}

void OverheadViewTest::startDrawsTheSingleLevelMap()
{
    Rig r;
    QCOMPARE(int(r.v.MazeLeft), 299);
    QCOMPARE(int(r.v.MazeTop), 198);
    // Wall corners and the border.
    QCOMPARE(r.at(298, 197), OverheadWallColor);
    QCOMPARE(r.at(336, 235), OverheadWallColor);
    // The entrance gap in the west border (cell 4 at (299, 210)), 9 pixels, and the exit gap.
    for (int y = 212; y <= 220; ++y) {
        QCOMPARE(r.at(299, y), White);
        QCOMPARE(r.at(335, y), White);
    }
    QCOMPARE(r.at(299, 211), OverheadWallColor);
    QCOMPARE(r.at(299, 221), OverheadWallColor);
    // Cell 3 is closed to the south: the wall between 3 and 6 stays.
    QCOMPARE(r.at(329, 222), OverheadWallColor);
    // Marker outside the entrance, hazard none; no trail before the entry.
    QCOMPARE(r.f.Marker->Left(), 288);
    QCOMPARE(r.f.Marker->Top(), 214);
    QVERIFY(r.f.Marker->Visible());
    QCOMPARE(r.at(290, 216), White);
    QCOMPARE(int(r.m.ExitMarkX), 323 + 13);
    // A single-level run is timed from the display.
    QVERIFY(r.run.Timer2Enabled);
    QVERIFY(r.f.Timer2.Enabled());
    QCOMPARE(int(r.m.InputEnabled), -1);
    QVERIFY(r.f.Picture1->hasFocus() || !r.f.isActiveWindow());
}

void OverheadViewTest::startDrawsEveryLevelAndKeepsItsImage()
{
    Rig r({.depth = 2, .trail = true, .treasure = true});
    // Both levels were kept as images before any was shown.
    QVERIFY(r.f.LevelImageFiles.Store().Exists(0));
    QVERIFY(r.f.LevelImageFiles.Store().Exists(1));
    // Level 0 shown: the stair up in cell 9 (corner (323, 222)) is red; the treasure dot in cell 5.
    QCOMPARE(r.at(327, 226), StairUpColor);
    QCOMPARE(r.at(331, 230), StairUpColor);
    QCOMPARE(r.at(326, 226), White);
    QCOMPARE(int(r.v.TreasureX), 315);
    QCOMPARE(int(r.v.TreasureY), 214);
    QCOMPARE(r.at(316, 214), OverheadTreasureColor);
    QCOMPARE(r.at(315, 214), White);                  // cut corner
    // The dot is drawn on the treasure's level only.
    const QImage level1 = r.f.LevelImageFiles.Store().Load(1);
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
    QCOMPARE(r.f.Marker->Left(), 288);
    // The entry: 14 pixels, the entrance visited, the bar drawn.
    r.key(Right);
    QCOMPARE(r.f.Marker->Left(), 302);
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
    r.keys({Right, Right, Up});         // into 4, then A = 4 -> B = 5 -> C = 2
    QCOMPARE(int(r.m.PlayerCell), 2);
    QCOMPARE(r.excess(), 0.0f);
    r.key(Down);                         // back to B
    QCOMPARE(int(r.m.PlayerCell), 5);
    QCOMPARE(r.excess(), 2.0f);
    QCOMPARE(r.m.TrailColor, std::int32_t(OverheadTrailYellow));
    QVERIFY(!r.has(2, OnPath));
    r.key(Up);                           // forward again to C: none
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
    r.key(Right);                        // 4 -> 5
    QVERIFY(r.has(4, ExitedEast));
    QVERIFY(r.has(4, OnPath));
    QVERIFY(r.has(5, EnteredFromWest) && r.has(5, Visited) && r.has(5, OnPath));
    QCOMPARE(r.f.Marker->Left(), 314);
    // The box of cell 4 and the join to 5, cyan.
    QCOMPARE(r.at(301, 212), OverheadTrailCyan);
    QCOMPARE(r.at(312, 216), OverheadTrailCyan);
    r.key(Down);                         // 5 -> 8
    QVERIFY(r.has(5, ExitedSouth));
    QVERIFY(r.has(8, EnteredFromNorth));
    QCOMPARE(r.f.Marker->Top(), 226);
    r.key(Left);                         // 8 -> 7
    QVERIFY(r.has(8, ExitedWest));
    QVERIFY(r.has(7, EnteredFromEast));
    r.key(Right);                        // back 7 -> 8
    QVERIFY(r.has(7, ExitedEast));
    QVERIFY(r.has(8, EnteredFromWest));
    QVERIFY(!r.has(7, OnPath));
    r.keys({Up, Up});                    // 8 -> 5 -> 2
    QVERIFY(r.has(8, ExitedNorth));
    QVERIFY(r.has(5, EnteredFromSouth));
    for (int c = 1; c <= 9; ++c)
        QVERIFY(r.m.Cells[c] < CellValueLimit);
}

void OverheadViewTest::levelChangeThroughTheImages()
{
    Rig r({.depth = 2, .trail = true});
    r.keys({Right, Right, Down, Right});  // 4, 5, 8, 9 (the stair up)
    QCOMPARE(int(r.m.PlayerCell), 9);
    QCOMPARE(int(r.m.PlayerLevel), 0);
    const float before = r.moves();
    r.key(Up, Shift);
    QCOMPARE(int(r.m.PlayerCell), 18);
    QCOMPARE(int(r.m.PlayerLevel), 1);
    QCOMPARE(r.moves(), before + 1);
    QVERIFY(r.has(9, ExitedUp));
    QVERIFY(r.has(18, EnteredFromBelow));
    QCOMPARE(r.f.Marker->Left(), 326);    // the marker stays
    // Level 1 shown: its stair down is blue.
    QCOMPARE(r.at(327, 226), StairDownColor);
    QCOMPARE(r.at(316, 216), White);
    // Shift+Down back: level 0 again with its marks, the outline left round the stair.
    r.key(Down, Shift);
    QCOMPARE(int(r.m.PlayerLevel), 0);
    QCOMPARE(int(r.m.PlayerCell), 9);
    QCOMPARE(r.at(327, 226), StairUpColor);
    QCOMPARE(r.at(325, 224), OverheadTrailCyan);     // outline box round the stair, left when going up
    QCOMPARE(r.at(290, 216), OverheadTrailCyan);      // the entrance mark on the entrance level
    // No opening down on level 0: refused.
    r.key(Down, Shift);
    QCOMPARE(rec.beeps, 1);
}

void OverheadViewTest::exitStepEndsTheRun()
{
    Rig r;
    r.keys({Right, Right, Right});        // 4, 5, 6
    QCOMPARE(int(r.m.Exited), 0);
    r.key(Right);                          // out through the exit
    QCOMPARE(int(r.m.Exited), -1);
    QCOMPARE(int(r.m.PlayerCell), 6);
    QVERIFY(r.has(6, ExitedEast) && r.has(6, OnPath));
    QCOMPARE(r.moves(), 4.0f);
    QCOMPARE(r.excess(), 0.0f);
    QVERIFY(!r.run.Timer2Enabled);
    QVERIFY(r.f.MazeExit.Enabled());
    QCOMPARE(r.f.MazeExit.Interval(), 500);
    QCOMPARE(int(r.m.ExitPassed), 1);
    QVERIFY(!r.f.Marker->Enabled());
    QCOMPARE(r.at(335, 216), OverheadTrailCyan);     // the exit join
    QCOMPARE(int(r.f.State.RunEnding), -1);
    // Every key is ignored now.
    r.key(Left);
    QCOMPARE(r.moves(), 4.0f);
    // The end: the scored box, the fanfare, all menus back.
    r.run.ElapsedSeconds = 2;
    r.run.OverheadTime() = 2;
    bool exitStoppedAtBox = false;
    rec.onBox = [&] { exitStoppedAtBox = !r.f.MazeExit.Enabled(); };
    QVERIFY(r.f.MazeExit.FireForTest());
    QVERIFY(exitStoppedAtBox);
    QCOMPARE(rec.boxes.size(), 1);
    QCOMPARE(rec.boxes[0].title, QString("        THIS IS HOW YOU DID:"));
    const QStringList lines = rec.boxes[0].text.split('\r');
    QCOMPARE(lines[0], QString("         Your time was 2 seconds !"));
    QCOMPARE(lines[2], QString("     Your efficiency rating was 100% !"));
    QVERIFY(rec.sound->events.contains("play fanfare"));
    QCOMPARE(r.run.MoveCount, 100.0f);
    QVERIFY(!r.f.MazeExit.Enabled());
    QCOMPARE(int(r.m.InputEnabled), 0);
    QVERIFY(r.f.Menus.Help->isEnabled());
    QCOMPARE(int(r.f.State.RunEnding), 0);
}

void OverheadViewTest::treasurePickUp()
{
    Rig r({.depth = 1, .trail = true, .treasure = true});
    QCOMPARE(r.at(316, 214), OverheadTreasureColor);
    r.run.ElapsedSeconds = 0.4f;
    r.keys({Right, Right});               // onto the treasure in cell 5
    QCOMPARE(int(r.m.TreasureTime), 1);
    QVERIFY(rec.sound->events.contains("play get"));
    QCOMPARE(r.at(316, 214), White);       // the dot is covered
    QCOMPARE(r.f.Marker->Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));
    // A restart of the view keeps the orange disc and draws no dot.
    r.m.MazeState = ConvertedCurrent;
    r.f.StartOverheadView();
    QCOMPARE(r.f.Marker->Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));
    QCOMPARE(r.at(316, 214), OverheadTrailCyan);   // the trail of the player's cell, no dot
    QCOMPARE(r.f.Marker->Left(), 314);
}

void OverheadViewTest::keyReleaseOnTheCanvas()
{
    Rig r;
    // A held key repeats: only its release without auto-repeat acts.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(r.f.Picture1, &repeat);
    QCOMPARE(int(r.m.Entered), 0);
    QTest::keyRelease(r.f.Picture1, Qt::Key_Right);
    QCOMPARE(int(r.m.Entered), -1);
    QTest::keyRelease(r.f.Picture1, Qt::Key_Right);
    QCOMPARE(int(r.m.PlayerCell), 5);
    // Tab does not take the keys away from the canvas.
    r.f.Picture1->setFocus();
    QTest::keyClick(r.f.Picture1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget() == r.f.Picture1 || QApplication::focusWidget() == nullptr, true);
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
    r.f.StopAllTimers();
    r.m.Entered = std::int16_t(entered);
    r.m.Exited = std::int16_t(exited);
    r.m.Caught = std::int16_t(caught);
    r.m.PlayerCell = entered == -1 ? 5 : r.m.EntranceCell;
    r.m.MazeState = StartMode(state);
    r.f.StartOverheadView();
    QTEST(r.run.Timer2Enabled, "clock");
    QCOMPARE(r.f.HazardTimer.Enabled(), entered == -1 && exited == 0 && caught == 0);
    if (caught == -1) {
        QCOMPARE(int(r.m.InputEnabled), 0);
        QCOMPARE(r.f.Predator->Image().pixel(4, 4), qRgb(255, 0, 0));
    }
}

void OverheadViewTest::hazardNeverLeavesTheOpenings()
{
    Rig r({.depth = 2, .trail = true, .treasure = false, .hazard = true});
    r.keys({Right, Right, Down, Up});  // a trail through 4, 5 and 8, the Circletaur still in 6
    r.f.HazardTimer.SetEnabled(false);
    SeededRandom seeded(7);
    SetGameRngForTest(&seeded);
    r.m.Entered = 0;    // taken as outside the maze: the hazard never catches
    for (int i = 0; i < 300; ++i) {
        const int from = r.m.HazardCell;
        const std::int32_t value = r.m.Cells[from];
        r.f.HazardTimer_Timer();
        const int to = r.m.HazardCell;
        QVERIFY(to >= 1 && to <= r.m.CellCount);
        const int step = to - from;
        const bool through = (step == 1 && HasFlag(value, OpenEast) && from != r.m.ExitCell) ||
                             (step == -1 && HasFlag(value, OpenWest) && from != r.m.EntranceCell) ||
                             (step == 3 && HasFlag(value, OpenSouth)) || (step == -3 && HasFlag(value, OpenNorth)) ||
                             (step == 9 && HasFlag(value, OpenUp)) || (step == -9 && HasFlag(value, OpenDown));
        QVERIFY2(through, qPrintable(QString("step %1 -> %2").arg(from).arg(to)));
        QCOMPARE(int(r.m.HazardLevel), (to - 1) / 9);
        QCOMPARE(r.f.Predator->Visible(), r.m.HazardLevel == r.m.PlayerLevel);
        // Its corners take the canvas under them.
        const int pl = r.f.Predator->Left(), pt = r.f.Predator->Top();
        QCOMPARE(r.f.Predator->Image().pixel(0, 0), BgrToRgb(r.at(pl - 1, pt - 2)));
        QCOMPARE(r.f.Predator->Image().pixel(8, 8), BgrToRgb(r.at(pl + 7, pt + 6)));
        QCOMPARE(int(r.m.InputEnabled), -1);
        QCOMPARE(r.f.HazardTimer.Interval(), 1000);
    }
}

void OverheadViewTest::hazardStaysInAClosedCell()
{
    Rig r({.depth = 1, .trail = false, .treasure = false, .hazard = true});
    r.m.Cells[6] = 0;            // a damaged cell without any opening
    const int left = r.f.Predator->Left();
    r.f.HazardTimer_Timer();
    QCOMPARE(int(r.m.HazardCell), 6);
    QCOMPARE(r.f.Predator->Left(), left);
    QCOMPARE(int(r.m.InputEnabled), -1);
    QCOMPARE(draws->DrawCount(), size_t(4));   // only the two edge picks of the start
}

void OverheadViewTest::hazardCatchesThePlayer()
{
    Rig r({.depth = 1, .trail = true, .treasure = false, .hazard = true});
    QCOMPARE(r.f.Predator->Left(), 326);
    QVERIFY(r.f.Predator->Visible());
    QVERIFY(!r.f.HazardTimer.Enabled());
    r.key(Right);                      // the entry starts the hazard at once
    QVERIFY(r.f.HazardTimer.Enabled());
    QCOMPARE(r.f.HazardTimer.Interval(), 1);
    r.key(Right);                      // the player in 5
    // From the exit cell only west is allowed: the Circletaur steps into the player's cell.
    QVERIFY(r.f.HazardTimer.FireForTest());
    QCOMPARE(int(r.m.HazardCell), 5);
    QCOMPARE(r.f.Predator->Left(), 314);
    QVERIFY(!r.f.HazardTimer.Enabled());
    QVERIFY(!r.f.Menus.Help->isEnabled());           // the hazard's own catch disables every menu
    QVERIFY(!r.f.Marker->Visible());
    QCOMPARE(r.f.Predator->Image().pixel(4, 4), qRgb(255, 0, 0));
    QVERIFY(rec.sound->events.contains("play gulp"));
    QVERIFY(r.f.MazeExit.Enabled());
    QCOMPARE(r.f.MazeExit.Interval(), 1000);
    QCOMPARE(int(r.m.InputEnabled), 0);
    r.key(Left);
    QCOMPARE(int(r.m.PlayerCell), 5);
    QVERIFY(r.f.MazeExit.FireForTest());
    QCOMPARE(rec.boxes.size(), 1);
    QCOMPARE(rec.boxes[0].title, QString("        BETTER LUCK NEXT TIME!"));
    QCOMPARE(rec.boxes[0].text, QString("                            You lose!\r\r You have been devoured by the Circletaur!"));
    QCOMPARE(int(r.m.Caught), -1);
    QVERIFY(r.f.Menus.Help->isEnabled());
}

void OverheadViewTest::walkingIntoTheHazard()
{
    Rig r({.depth = 1, .trail = true, .treasure = true, .hazard = true});
    r.keys({Right, Right});           // onto the treasure in 5
    QCOMPARE(r.m.TreasureTime, std::int16_t(1));
    // Corners blended with the cell under the Circletaur (the white exit cell).
    r.key(Right);                      // into the hazard's cell 6
    QVERIFY(!r.f.Marker->Visible());
    QCOMPARE(r.f.Predator->Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));
    QVERIFY(r.f.Menus.Help->isEnabled());    // walking in leaves the menus as they are
    QVERIFY(r.f.MazeExit.Enabled());
    QCOMPARE(int(r.f.State.RunEnding), -1);
    QVERIFY(r.f.MazeExit.FireForTest());
    QCOMPARE(rec.boxes.last().text, QString("                            You lose!\r\r  You have been devoured by the "
                                            "Circletaur!\r\rWhat good will the treasure do you in its belly?"));
}

void OverheadViewTest::resumeWhileTheRunEnds()
{
    Rig r({.depth = 1, .trail = true, .treasure = false, .hazard = true});
    r.keys({Right, Right, Right});     // into the Circletaur's cell 6
    QVERIFY(r.f.MazeExit.Enabled());
    QCOMPARE(int(r.m.Caught), 0);      // set only by the end of the run, a second later
    // A pause and resume in that second restarts neither the clock nor the hazard.
    r.f.PauseMaze();
    r.f.ResumeMaze();
    QVERIFY(!r.f.HazardTimer.Enabled());
    QVERIFY(!r.run.Timer2Enabled);
    QVERIFY(r.f.MazeExit.Enabled());
}

void OverheadViewTest::endOfRun_data()
{
    QTest::addColumn<int>("viewpoint");
    QTest::addColumn<bool>("hazard");
    QTest::addColumn<bool>("treasure");
    QTest::addColumn<int>("exited");
    QTest::addColumn<int>("treasureTime");
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("input");

    QTest::newRow("A overhead") << 1 << true << false << 0 << 0 << 5.0f << QStringList{} << "        BETTER LUCK NEXT TIME!"
                                << "                            You lose!" << 0;
    QTest::newRow("A apple taken") << 2 << true << true << 0 << 3 << 5.0f << QStringList{}
                                   << "         BETTER LUCK NEXT TIME!" << "                            You lose!" << 0;
    QTest::newRow("A mist keeps keys") << 3 << true << false << 0 << 0 << 5.0f << QStringList{"play laugh", "sleep"}
                                       << "             BETTER LUCK NEXT TIME!"
                                       << "                                  You lose!" << -1;
    QTest::newRow("A ice") << 4 << true << false << 0 << 0 << 5.0f << QStringList{} << "         BETTER LUCK NEXT TIME!"
                           << "                            You lose!" << 0;
    QTest::newRow("B overhead not taken") << 1 << true << true << -1 << 0 << 5.0f << QStringList{"play laugh", "sleep"}
                                          << "        WHERE'S THE TREASURE?" << "              You eluded the Circletaur," << 0;
    QTest::newRow("B mist taken") << 3 << true << true << -1 << 4 << 5.0f << QStringList{"play fanfare"}
                                  << "          CONGRATULATIONS!" << "                        You won!" << 0;
    QTest::newRow("B ice") << 4 << true << false << -1 << 0 << 5.0f << QStringList{"play fanfare"}
                           << "        CONGRATULATIONS!" << "                     You won!" << 0;
    QTest::newRow("C 40 of 100") << 1 << false << true << -1 << 40 << 100.0f << QStringList{"play laugh", "sleep"}
                                 << "         BETTER LUCK NEXT TIME!" << "                            You lost!" << 0;
    QTest::newRow("C 40 of 80") << 2 << false << true << -1 << 40 << 80.0f << QStringList{"play fanfare"}
                                << "             CONGRATULATIONS!" << "                            You won!" << 0;
    QTest::newRow("C not taken") << 3 << false << true << -1 << 0 << 80.0f << QStringList{"play laugh", "sleep"}
                                 << "        WHERE'S THE TREASURE?" << "       You forgot to bring the treasure out!" << 0;
    QTest::newRow("C scored") << 4 << false << false << -1 << 0 << 1.0f << QStringList{"play fanfare"}
                              << "        THIS IS HOW YOU DID:" << "           Your time was 1 second !" << 0;
}

void OverheadViewTest::endOfRun()
{
    QFETCH(int, viewpoint);
    Rig r;
    r.f.StopAllTimers();
    QRadioButton* options[] = {r.f.Spec.Option1, r.f.Spec.Option2, r.f.Spec.Option3, r.f.Spec.Option4};
    options[viewpoint - 1]->setChecked(true);
    QFETCH(bool, treasure);
    QFETCH(bool, hazard);
    QFETCH(int, exited);
    QFETCH(int, treasureTime);
    QFETCH(float, elapsed);
    r.f.Spec.Check2->setChecked(treasure);
    r.f.Spec.Check3->setChecked(hazard);
    r.m.Exited = std::int16_t(exited);
    r.m.TreasureTime = std::int16_t(treasureTime);
    r.run.ElapsedSeconds = elapsed;
    r.run.MoveCount = 8;
    r.run.ViewpointScore[viewpoint].Moves = 8;
    r.run.ViewpointScore[viewpoint].Seconds = r.run.ElapsedSeconds;
    r.m.InputEnabled = -1;
    rec.sound->events.clear();
    r.f.MazeExit.SetInterval(1500);
    r.f.MazeExit.SetEnabled(true);
    QVERIFY(r.f.MazeExit.FireForTest());
    QStringList sounds = rec.sound->events;
    sounds.removeAll("play silence");
    QTEST(sounds, "sounds");
    QCOMPARE(rec.boxes.size(), 1);
    QTEST(rec.boxes[0].title, "title");
    QTEST(rec.boxes[0].text.split('\r').first(), "firstLine");
    QTEST(int(r.m.InputEnabled), "input");
    QCOMPARE(int(r.m.Caught), (r.f.Spec.Check3->isChecked() && r.m.Exited == 0) ? -1 : 0);
    QCOMPARE(r.f.MazeExit.Interval(), 500);
    QVERIFY(!r.f.MazeExit.Enabled());
    QVERIFY(r.f.Menus.File->isEnabled() && r.f.Menus.Help->isEnabled());
}

void OverheadViewTest::exitSequenceDrawsAndDeletes()
{
    Rig r({.depth = 2});
    QVERIFY(r.f.LevelImageFiles.Store().Exists(1));
    bool ended = false;
    r.f.OnProgramEnd = [&] { ended = true; };
    QVERIFY(r.f.Form_QueryUnload());
    QVERIFY(ended);
    QCOMPARE(rec.boxes.first().text, QString("Do you really want to exit Tanglery?"));
    // The 3 x 3 x 3 maze of the exit was drawn (its three images written), then all deleted.
    QCOMPARE(int(r.m.MazeDepth), 3);
    QCOMPARE(r.m.CellCount, 27);
    for (int n = 0; n < 3; ++n)
        QVERIFY(!r.f.LevelImageFiles.Store().Exists(n));
    QVERIFY(!r.f.HazardTimer.Enabled() && !r.run.Timer2Enabled);
}

void OverheadViewTest::convertedAfterTheExit()
{
    Rig r;
    r.keys({Right, Right, Right, Right});   // out through the exit
    QVERIFY(r.f.MazeExit.FireForTest());
    r.m.MazeState = ConvertedCurrent;
    r.f.StartOverheadView();
    // Just outside the exit (cell 6 at (323, 210)), and no key is taken.
    QCOMPARE(r.f.Marker->Left(), 323 + 14);
    QCOMPARE(r.f.Marker->Top(), 214);
    QCOMPARE(int(r.m.InputEnabled), 0);
    QVERIFY(!r.run.Timer2Enabled);
    const float moves = r.moves();
    r.key(Left);
    QCOMPARE(r.moves(), moves);
}

void OverheadViewTest::largeMazeDrawnBehindTheProgressWindow()
{
    // 11 x 13 x 7 = 1001 cells: drawn behind the Progress window, one bar step per cell and,
    // with Trail Marking, one more per cell; the main window comes back at the end.
    MazeForm f;
    f.Spec.Option1->setChecked(true);
    f.Spec.Check1->setChecked(true);
    f.Spec.Check4->setChecked(false);
    f.State.UpDownColor = GameState::DesignUpDownColor;
    f.State.Maze.MazeLength = 11;
    f.State.Maze.MazeWidth = 13;
    f.State.Maze.MazeDepth = 7;
    f.State.Maze.MazeState = NewMaze;
    f.StopAllTimers();
    f.show();
    SeededRandom seeded(3);
    SetGameRngForTest(&seeded);
    f.Nav.StartNavigation();
    QCOMPARE(f.State.Maze.CellCount, 1001);
    QCOMPARE(f.State.Maze.DrawProgressTotal, 2002);
    QCOMPARE(f.State.Maze.ProgressCount, 2002.0f);
    QVERIFY(f.isVisible());
    QVERIFY(!f.Progress || !f.Progress->isVisible());
    for (int n = 0; n < 7; ++n)
        QVERIFY(f.LevelImageFiles.Store().Exists(n));
    QCOMPARE(int(f.State.Maze.PlayerLevel), int(f.State.Maze.EntranceLevel));
}

QTEST_MAIN(OverheadViewTest)
#include "overhead_view_test.moc"
