// The overhead view in the main window: its start as the window shows it (the canvas focused, the
// window's clock), the keys through the canvas's own key handler, a pause and resume while a run
// ends, the end of a run in every viewpoint with its box and sounds, the exit sequence, and a
// large maze drawn behind the Progress window. Sound, beeps, boxes, sleeps, random draws and the
// clock go through the platform's seams. The view alone is tested in overhead_view_test.cpp.
#include <QtTest>

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTemporaryDir>

#include "MazeFormProbe.h"
#include "OverheadFixture.h"
#include "ShortWaves.h"
#include "control/MazeForm.h"
#include "control/ProgressForm.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "state/OverheadState.h"

using namespace tanglery;

namespace {

constexpr int Right = 39;
constexpr GameColor White = 0x00FFFFFF;

using Options = fixture::OverheadOptions;

// One main window in the navigation mode, started on a fixture maze.
struct Rig {
    MazeForm f;
    MazeModel &m = f.State.Maze;
    RunCounters &run = f.State.Run;
    CellGeometry &v = f.State.Geometry;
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
        f.StopAllTimers(); // as the specification form leaves them (the clock runs in the design)
        f.show();
        f.Nav.StartNavigation();
    }
    GameColor at(int x, int y) const { return MazeFormProbe::Picture1(f)->Point(x, y); }
    void key(int code, int shift = 0) { f.Picture1_KeyUp(code, shift); }
    void keys(std::initializer_list<int> codes)
    {
        for (int c : codes) key(c);
    }
};

struct Recorder {
    RecordingSoundSink *sound = nullptr;
    int beeps = 0;
    QList<MsgBoxRequest> boxes;
    QList<int> sleeps;
    std::function<void()> onBox;
};

} // namespace

class OverheadGameTest : public QObject {
    Q_OBJECT
    QTemporaryDir waves;
    Recorder rec;
    ScriptedRandom *draws = nullptr;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startDrawsTheSingleLevelMap();
    void keyReleaseOnTheCanvas();
    void resumeWhileTheRunEnds();
    void endOfRun_data();
    void endOfRun();
    void exitSequenceDrawsAndDeletes();
    void largeMazeDrawnBehindTheProgressWindow();
};

void OverheadGameTest::initTestCase()
{
    QVERIFY(waves.isValid());
    QVERIFY(WriteShortWaves(waves.path()));
    rec.sound = &UseRecordingSoundForTest();
    GameSound().SetFolderForTest(waves.path());
    SetBeepRecorderForTest([this] { ++rec.beeps; });
    SetSleepRecorderForTest([this](int ms) {
        rec.sleeps.append(ms);
        rec.sound->events.append("sleep");
    });
    SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
        rec.boxes.append(r);
        if (rec.onBox) rec.onBox();
        return r.buttons == MsgBoxButtons::YesNoQuestion ? MsgBoxResult::Yes : MsgBoxResult::Ok;
    });
}

void OverheadGameTest::init()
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

void OverheadGameTest::cleanup() { SetGameRngForTest(nullptr); }

void OverheadGameTest::cleanupTestCase()
{
    SetBeepRecorderForTest({});
    SetSleepRecorderForTest({});
    SetMsgBoxResponderForTest({});
    delete draws;
    draws = nullptr;
}

void OverheadGameTest::startDrawsTheSingleLevelMap()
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
    QCOMPARE(MazeFormProbe::Marker(r.f)->Left(), 288);
    QCOMPARE(MazeFormProbe::Marker(r.f)->Top(), 214);
    QVERIFY(MazeFormProbe::Marker(r.f)->Visible());
    QCOMPARE(r.at(290, 216), White);
    QCOMPARE(int(r.m.ExitMarkX), 323 + 13);
    // A single-level run is timed from the display.
    QVERIFY(r.run.Timer2Enabled);
    QVERIFY(MazeFormProbe::Timer2(r.f).Enabled());
    QCOMPARE(int(r.m.InputEnabled), -1);
    QVERIFY(MazeFormProbe::Picture1(r.f)->hasFocus() || !r.f.isActiveWindow());
}

void OverheadGameTest::keyReleaseOnTheCanvas()
{
    Rig r;
    // A held key repeats: only its release without auto-repeat acts.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(MazeFormProbe::Picture1(r.f), &repeat);
    QCOMPARE(int(r.m.Entered), 0);
    QTest::keyRelease(MazeFormProbe::Picture1(r.f), Qt::Key_Right);
    QCOMPARE(int(r.m.Entered), -1);
    QTest::keyRelease(MazeFormProbe::Picture1(r.f), Qt::Key_Right);
    QCOMPARE(int(r.m.PlayerCell), 5);
    // Tab does not take the keys away from the canvas.
    MazeFormProbe::Picture1(r.f)->setFocus();
    QTest::keyClick(MazeFormProbe::Picture1(r.f), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget() == MazeFormProbe::Picture1(r.f) || QApplication::focusWidget() == nullptr,
             true);
}

void OverheadGameTest::resumeWhileTheRunEnds()
{
    Rig r({.depth = 1, .trail = true, .treasure = false, .hazard = true});
    r.keys({Right, Right, Right}); // into the Circletaur's cell 6
    QVERIFY(MazeFormProbe::MazeExit(r.f).Enabled());
    QCOMPARE(int(r.m.Caught), 0); // set only by the end of the run, a second later
    // A pause and resume in that second restarts neither the clock nor the hazard.
    r.f.PauseMaze();
    r.f.ResumeMaze();
    QVERIFY(!MazeFormProbe::HazardTimer(r.f).Enabled());
    QVERIFY(!r.run.Timer2Enabled);
    QVERIFY(MazeFormProbe::MazeExit(r.f).Enabled());
}

void OverheadGameTest::endOfRun_data()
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

    QTest::newRow("A overhead") << 1 << true << false << 0 << 0 << 5.0f << QStringList{}
                                << "        BETTER LUCK NEXT TIME!"
                                << "                            You lose!" << 0;
    QTest::newRow("A apple taken") << 2 << true << true << 0 << 3 << 5.0f << QStringList{}
                                   << "         BETTER LUCK NEXT TIME!"
                                   << "                            You lose!" << 0;
    QTest::newRow("A mist keeps keys") << 3 << true << false << 0 << 0 << 5.0f << QStringList{"play laugh", "sleep"}
                                       << "             BETTER LUCK NEXT TIME!"
                                       << "                                  You lose!" << -1;
    QTest::newRow("A ice") << 4 << true << false << 0 << 0 << 5.0f << QStringList{} << "         BETTER LUCK NEXT TIME!"
                           << "                            You lose!" << 0;
    QTest::newRow("B overhead not taken")
        << 1 << true << true << -1 << 0 << 5.0f << QStringList{"play laugh", "sleep"} << "        WHERE'S THE TREASURE?"
        << "              You eluded the Circletaur," << 0;
    QTest::newRow("B mist taken") << 3 << true << true << -1 << 4 << 5.0f << QStringList{"play fanfare"}
                                  << "          CONGRATULATIONS!"
                                  << "                        You won!" << 0;
    QTest::newRow("B ice") << 4 << true << false << -1 << 0 << 5.0f << QStringList{"play fanfare"}
                           << "        CONGRATULATIONS!"
                           << "                     You won!" << 0;
    QTest::newRow("C 40 of 100") << 1 << false << true << -1 << 40 << 100.0f << QStringList{"play laugh", "sleep"}
                                 << "         BETTER LUCK NEXT TIME!"
                                 << "                            You lost!" << 0;
    QTest::newRow("C 40 of 80") << 2 << false << true << -1 << 40 << 80.0f << QStringList{"play fanfare"}
                                << "             CONGRATULATIONS!"
                                << "                            You won!" << 0;
    QTest::newRow("C not taken") << 3 << false << true << -1 << 0 << 80.0f << QStringList{"play laugh", "sleep"}
                                 << "        WHERE'S THE TREASURE?"
                                 << "       You forgot to bring the treasure out!" << 0;
    QTest::newRow("C scored") << 4 << false << false << -1 << 0 << 1.0f << QStringList{"play fanfare"}
                              << "        THIS IS HOW YOU DID:"
                              << "           Your time was 1 second !" << 0;
}

void OverheadGameTest::endOfRun()
{
    QFETCH(int, viewpoint);
    Rig r;
    r.f.StopAllTimers();
    QRadioButton *options[] = {r.f.Spec.Option1, r.f.Spec.Option2, r.f.Spec.Option3, r.f.Spec.Option4};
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
    MazeFormProbe::MazeExit(r.f).SetInterval(1500);
    MazeFormProbe::MazeExit(r.f).SetEnabled(true);
    QVERIFY(MazeFormProbe::MazeExit(r.f).FireForTest());
    QStringList sounds = rec.sound->events;
    sounds.removeAll("play silence");
    QTEST(sounds, "sounds");
    QCOMPARE(rec.boxes.size(), 1);
    QTEST(rec.boxes[0].title, "title");
    QTEST(rec.boxes[0].text.split('\r').first(), "firstLine");
    QTEST(int(r.m.InputEnabled), "input");
    QCOMPARE(int(r.m.Caught), (r.f.Spec.Check3->isChecked() && r.m.Exited == 0) ? -1 : 0);
    QCOMPARE(MazeFormProbe::MazeExit(r.f).Interval(), 500);
    QVERIFY(!MazeFormProbe::MazeExit(r.f).Enabled());
    QVERIFY(r.f.Menus.File->isEnabled() && r.f.Menus.Help->isEnabled());
}

void OverheadGameTest::exitSequenceDrawsAndDeletes()
{
    Rig r({.depth = 2});
    QVERIFY(MazeFormProbe::LevelImageFiles(r.f).Store().Exists(1));
    bool ended = false;
    r.f.OnProgramEnd = [&] { ended = true; };
    QVERIFY(r.f.Form_QueryUnload());
    QVERIFY(ended);
    QCOMPARE(rec.boxes.first().text, QString("Do you really want to exit Tanglery?"));
    // The 3 x 3 x 3 maze of the exit was drawn (its three images written), then all deleted.
    QCOMPARE(int(r.m.MazeDepth), 3);
    QCOMPARE(r.m.CellCount, 27);
    for (int n = 0; n < 3; ++n) QVERIFY(!MazeFormProbe::LevelImageFiles(r.f).Store().Exists(n));
    QVERIFY(!MazeFormProbe::HazardTimer(r.f).Enabled() && !r.run.Timer2Enabled);
}

void OverheadGameTest::largeMazeDrawnBehindTheProgressWindow()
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
    QVERIFY(!MazeFormProbe::Progress(f) || !MazeFormProbe::Progress(f)->isVisible());
    for (int n = 0; n < 7; ++n) QVERIFY(MazeFormProbe::LevelImageFiles(f).Store().Exists(n));
    QCOMPARE(int(f.State.Maze.PlayerLevel), int(f.State.Maze.EntranceLevel));
}

QTEST_MAIN(OverheadGameTest)
#include "overhead_game_test.moc"
