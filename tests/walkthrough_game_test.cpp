// The walkthrough in the main window: the keys through the canvas's handler, the Walk timer and
// the hazard's timer interleaved, the end of a run in the mist and through the exit with their
// boxes, the conversions into and out of the view, and a run saved and loaded in its suspended
// state. Sound, sleeps, boxes, the random draws and the clock go through the platform's seams.
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>

#include "MazeFormProbe.h"
#include "WalkFixture.h"
#include "control/MazeFiles.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"

using namespace walkfixture;

namespace {

constexpr int Left = 37, Up = 38, Right = 39;
constexpr GameColor White = 0x00FFFFFF;

struct Options {
    bool treasure = false;
    bool hazard = false;
};

// The main window in navigation mode on the corridor maze (6 x 3: the entrance is cell 7, the
// exit cell 12), in the walkthrough, from a fresh start.
struct Game {
    MazeForm f;
    MazeModel &m = f.State.Maze;
    RunCounters &run = f.State.Run;
    WalkThruState &w = f.State.WalkThru;
    GameTimer &walk = *MazeFormProbe::TimerNamed(f, QStringLiteral("Walk"));
    int now = 10 * 3600;

    explicit Game(Options o = {})
    {
        f.Spec.Option3->setChecked(true);
        f.Spec.Check1->setChecked(true);
        f.Spec.Check2->setChecked(o.treasure);
        f.Spec.Check3->setChecked(o.hazard);
        f.State.PaletteDisplay = -1;
        f.State.WalkThruSecondsPerMove = GameState::DesignWalkThruSecondsPerMove;
        run.TimeOfDay = [this] { return now; };
        BuildCorridor(m, 6);
        m.MazeState = Refreshed;
        f.StopAllTimers();
        f.show();
        f.Nav.StartNavigation();
    }
    ~Game() { f.StopAllTimers(); }
    void Key(int code) { f.Picture1_KeyUp(code, 0); }
    void Step()
    {
        Key(Up);
        for (int i = 0; i < 3 && walk.Enabled(); ++i) walk.FireForTest();
    }
    void Enter()
    {
        for (int i = 0; i < 3; ++i) Step();
    }
};

// Reads a saved run into the game's window through a file, and starts it in its suspended state.
void LoadSuspended(Game &g, const MazeFileRecord &saved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("walk.maz"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string text = WriteMazeFileText(saved);
    file.write(text.data(), qint64(text.size()));
    file.close();
    g.f.StopAllTimers();
    g.f.State.MazeFileName = path;
    MazeFileError err;
    QVERIFY2(ReadMazeFile(g.f, err), err.Description.c_str());
    g.m.MazeState = LoadedSuspended;
    g.f.Nav.StartNavigation();
}

} // namespace

class WalkthroughGameTest : public QObject {
    Q_OBJECT
    RecordingSoundSink *sound = nullptr;
    QList<MsgBoxRequest> boxes;
    QStringList keysInBox; // what the game's state was when a box came up

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void theViewOwnsItsTimer();
    void keysWalkTheHalls();
    void hazardTicksDuringAStep();
    void lostInTheMist_data();
    void lostInTheMist();
    void outThroughTheExit();
    void conversionsInAndOut();
    void savedAndLoadedSuspended();
    void resumedFacingWestOnTheEntrance();
    void sightTestKeepsTheColumns();
};

void WalkthroughGameTest::initTestCase()
{
    sound = &UseRecordingSoundForTest();
    SetSleepRecorderForTest([this](int ms) { sound->events.append(QStringLiteral("sleep %1").arg(ms)); });
    SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
        boxes.append(r);
        return MsgBoxResult::Ok;
    });
}

void WalkthroughGameTest::init()
{
    sound->events.clear();
    boxes.clear();
}

void WalkthroughGameTest::cleanupTestCase()
{
    SetSleepRecorderForTest({});
    SetMsgBoxResponderForTest({});
}

void WalkthroughGameTest::theViewOwnsItsTimer()
{
    Game g;
    g.Enter();
    g.Key(Up);
    QVERIFY(g.walk.Enabled());
    QCOMPARE(g.walk.Interval(), 1); // set when a step starts: the design's 1250 is never used
    g.f.StopAllTimers();
    QVERIFY(!g.walk.Enabled());
    QCOMPARE(g.f.Views.Get(WalkThruView).HazardInterval(), 4000);
}

void WalkthroughGameTest::keysWalkTheHalls()
{
    Game g;
    QCOMPARE(g.m.ApproachStep, std::int16_t(-3));
    QVERIFY(!MazeFormProbe::Marker(g.f)->Visible() && !MazeFormProbe::Predator(g.f)->Visible());
    // Shift with a key, and Down, do nothing; Left outside only laughs.
    g.f.Picture1_KeyUp(Up, 1);
    g.Key(40);
    QVERIFY(!g.walk.Enabled());
    sound->events.clear();
    g.Key(Left);
    QCOMPARE(sound->events, (QStringList{"play laugh", "sleep 1000"}));
    g.Enter();
    QCOMPARE(g.m.ApproachStep, std::int16_t(1));
    QVERIFY(g.run.Timer2Enabled);
    g.Step();
    QCOMPARE(g.m.PlayerCell, std::int16_t(8));
    g.Key(Left); // north: a wall
    QCOMPARE(g.w.FacingRing[1], std::int16_t(4));
    sound->events.clear();
    g.Key(Up);
    QCOMPARE(sound->events, (QStringList{"play laugh", "sleep 1000"}));
    QCOMPARE(g.m.PlayerCell, std::int16_t(8));
    // The canvas shows a hall: the sky above, the floor below, walls at the sides.
    QCOMPARE(MazeFormProbe::Picture1(g.f)->Point(315, 5), 0x00FFFF00u);
    QCOMPARE(MazeFormProbe::Picture1(g.f)->Point(315, 428) == 0x00FFFF00u, false);
}

void WalkthroughGameTest::hazardTicksDuringAStep()
{
    Game g({false, true});
    g.m.HazardCell = 3; // far off, in row 1
    g.Enter();
    QVERIFY(MazeFormProbe::HazardTimer(g.f).Enabled());
    // A tick between the key and each of the step's ticks leaves the view and the keys alone.
    g.Key(Up);
    for (int i = 0; i < 3; ++i) {
        const quint64 drawn = MazeFormProbe::Picture1(g.f)->Revision();
        QVERIFY(MazeFormProbe::HazardTimer(g.f).FireForTest());
        QCOMPARE(g.m.InputEnabled, std::int16_t(0));
        QCOMPARE(MazeFormProbe::Picture1(g.f)->Revision(), drawn);
        g.walk.FireForTest();
    }
    QCOMPARE(g.m.PlayerCell, std::int16_t(8));
    QCOMPARE(g.m.InputEnabled, std::int16_t(-1));
    // Between keys a tick moves the hazard and gives the keys back.
    QVERIFY(MazeFormProbe::HazardTimer(g.f).FireForTest());
    QCOMPARE(g.m.InputEnabled, std::int16_t(-1));
    QCOMPARE(MazeFormProbe::HazardTimer(g.f).Interval(), 4000);
}

void WalkthroughGameTest::lostInTheMist_data()
{
    QTest::addColumn<bool>("treasure");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("without the treasure in play")
        << false << "             BETTER LUCK NEXT TIME!"
        << "                                  You lose!\r\r You have been trapped forever in the Mystical Mist!";
    QTest::newRow("the treasure not taken")
        << true << "             BETTER LUCK NEXT TIME!"
        << "                                  You lose!\r\r You have been trapped forever in the Mystical Mist\r"
           "     through your unsuccessful greed for treasure!";
}

void WalkthroughGameTest::lostInTheMist()
{
    QFETCH(bool, treasure);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Game g({treasure, true});
    g.m.TreasureCell = 2;
    g.m.HazardCell = 9;
    g.Enter();
    g.Step();
    g.Step(); // into the mist
    QCOMPARE(g.m.Caught, std::int16_t(-1));
    QCOMPARE(g.m.ClosedCell, std::int16_t(9));
    QVERIFY(!g.f.Menus.Help->isEnabled());
    QVERIFY(MazeFormProbe::MazeExit(g.f).Enabled());
    QCOMPARE(MazeFormProbe::MazeExit(g.f).Interval(), 500); // as it holds
    QVERIFY(!MazeFormProbe::HazardTimer(g.f).Enabled());
    sound->events.clear();
    QVERIFY(MazeFormProbe::MazeExit(g.f).FireForTest());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(sound->events.mid(0, 2), (QStringList{"play laugh", "sleep 1000"}));
    QVERIFY(g.f.Menus.Help->isEnabled());
    // Inside the mist the keys still act: the walker turns and sees veiled walls.
    g.Key(Left);
    QCOMPARE(g.w.FacingRing[1], std::int16_t(4));
    QCOMPARE(MazeFormProbe::Picture1(g.f)->Point(101, 100), White);
    sound->events.clear();
    g.Key(Up);
    QCOMPARE(sound->events, (QStringList{"play laugh", "sleep 1000"}));
    // Refresh gives the shut cell its openings back.
    const std::int32_t kept = g.m.ClosedCellValue;
    g.f.Nav.RefreshMaze();
    QCOMPARE(g.m.Cells[9], kept & OpeningsMask);
    QCOMPARE(g.m.ClosedCell, std::int16_t(0));
}

void WalkthroughGameTest::outThroughTheExit()
{
    Game g({true, false});
    g.m.TreasureCell = 9;
    g.Enter();
    for (int i = 0; i < 5; ++i) g.Step();
    QCOMPARE(g.m.PlayerCell, g.m.ExitCell);
    QVERIFY(g.m.TreasureTime >= 1);
    g.now += 40; // 40 seconds in the maze
    MazeFormProbe::Timer2(g.f).FireForTest();
    g.Step();
    QCOMPARE(g.m.Exited, std::int16_t(-1));
    QVERIFY(!g.run.Timer2Enabled);
    QCOMPARE(g.run.ElapsedSeconds, 38.0f);
    QCOMPARE(MazeFormProbe::MazeExit(g.f).Interval(), 1500);
    // Keys are refused from now on.
    const quint64 drawn = MazeFormProbe::Picture1(g.f)->Revision();
    g.Key(Left);
    QCOMPARE(MazeFormProbe::Picture1(g.f)->Revision(), drawn);
    QVERIFY(MazeFormProbe::MazeExit(g.f).FireForTest());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("         BETTER LUCK NEXT TIME!")); // found at once, out slowly
    QCOMPARE(g.m.InputEnabled, std::int16_t(0));
}

void WalkthroughGameTest::conversionsInAndOut()
{
    Game g;
    g.Enter();
    g.Step();
    g.Key(Right);
    g.Key(Right); // facing west in cell 8
    const std::int32_t trail = g.m.Cells[8];
    // Out to the overhead view: the run goes on where it stood.
    g.f.Nav.CurrentOver_Click();
    QVERIFY(g.f.Spec.Option1->isChecked());
    QCOMPARE(g.m.PlayerCell, std::int16_t(8));
    QCOMPARE(g.m.Cells[8], trail);
    QCOMPARE(g.m.Entered, std::int16_t(-1));
    // And back: facing east again, on the same cell, from a first view without a step.
    g.f.Nav.CurrentWalkthrough_Click();
    QVERIFY(g.f.Spec.Option3->isChecked());
    QCOMPARE(g.m.PlayerCell, std::int16_t(8));
    QCOMPARE(g.w.FacingRing, (std::array<std::int16_t, 5>{0, 1, 2, 3, 4}));
    QCOMPARE(g.w.FacingStep, 1);
    QCOMPARE(g.w.LastFacingStep, std::int16_t(1)); // its first view is drawn facing east
    QCOMPARE(g.m.MazeState, std::int16_t(Generated));
    g.Step();
    QCOMPARE(g.m.PlayerCell, std::int16_t(9));
}

void WalkthroughGameTest::savedAndLoadedSuspended()
{
    Game g({false, true});
    g.m.HazardCell = 3;
    g.f.State.Hazard.HazardRow = 1;
    g.Enter();
    g.Key(Left); // north, from the entrance
    g.Step();    // into cell 1
    QCOMPARE(g.m.PlayerCell, std::int16_t(1));
    const MazeFileRecord saved = CaptureMazeFile(g.f);
    QCOMPARE(saved.FacingRing[1], std::int16_t(4));
    QCOMPARE(saved.FacingStep, -6);
    QCOMPARE(saved.LastFacingStep, std::int16_t(-6));

    // Another game loads it in its suspended state.
    Game h;
    LoadSuspended(h, saved);
    QVERIFY(h.f.Spec.Option3->isChecked());
    QCOMPARE(h.m.PlayerCell, std::int16_t(1));
    QCOMPARE(h.w.FacingRing, saved.FacingRing);
    QCOMPARE(h.w.FacingStep, -6);
    QCOMPARE(h.m.ApproachStep, std::int16_t(1));
    // The run goes on timing, and the hazard walks again.
    QVERIFY(h.run.Timer2Enabled);
    QVERIFY(MazeFormProbe::HazardTimer(h.f).Enabled());
    QCOMPARE(h.m.InputEnabled, std::int16_t(-1));
    // The first Up is a bump: the cell is closed to the north.
    sound->events.clear();
    h.Key(Up);
    QCOMPARE(sound->events, (QStringList{"play laugh", "sleep 1000"}));
    h.Key(Right);
    h.Step();
    QCOMPARE(h.m.PlayerCell, std::int16_t(2));
}

// A run saved after a bump facing west on the entrance cell, its last two views both facing
// west there: resumed, its view is drawn again and counts as any resumed first view, one timed
// move, with no laugh and no excess move.
void WalkthroughGameTest::resumedFacingWestOnTheEntrance()
{
    Game g;
    g.Enter();
    g.Key(Right);
    g.Key(Right); // west, on the entrance cell
    const QImage view = MazeFormProbe::Picture1(g.f)->Image();
    g.Key(Up); // a bump: the entrance is no way out
    const MazeFileRecord saved = CaptureMazeFile(g.f);
    QCOMPARE(saved.LastFacingStep, std::int16_t(-1));
    QCOMPARE(saved.PriorFacingStep, std::int16_t(-1));

    Game h;
    MazeFormProbe::Picture1(h.f)->Cls();
    sound->events.clear();
    LoadSuspended(h, saved);
    QCOMPARE(h.m.PlayerCell, g.m.EntranceCell);
    QCOMPARE(MazeFormProbe::Picture1(h.f)->Image(), view);
    QVERIFY(!sound->events.contains(QStringLiteral("play laugh")));
    QCOMPARE(h.run.ExcessMoves, g.run.ExcessMoves);
    QCOMPARE(h.run.WalkThruExcessMoves(), saved.WalkThruExcessMoves);
    QCOMPARE(h.run.WalkThruTimedMoves(), saved.WalkThruTimedMoves + 1);
    QCOMPARE(h.w.LastFacingStep, std::int16_t(-1));
    QCOMPARE(h.w.PriorFacingStep, std::int16_t(-1));
    // Its next Up is the bump it was.
    sound->events.clear();
    h.Key(Up);
    QCOMPARE(sound->events, (QStringList{"play laugh", "sleep 1000"}));
    QCOMPARE(h.run.WalkThruExcessMoves(), saved.WalkThruExcessMoves + 1);
}

// The mist's sight test keeps the player's column and its own, and a save writes them: line 4
// item 6 (the hazard's) and line 18 item 2 (the player's).
void WalkthroughGameTest::sightTestKeepsTheColumns()
{
    ScriptedRandom west({0.9f});
    Game g({false, true});
    g.m.HazardCell = 5; // row 1, column 5: out of sight
    g.f.State.Hazard.HazardRow = 1;
    g.Enter();
    g.Step(); // cell 8: row 2, column 2
    QCOMPARE(g.w.MistShown, std::int16_t(0));
    SetGameRngForTest(&west);
    QVERIFY(MazeFormProbe::HazardTimer(g.f).FireForTest());
    SetGameRngForTest(nullptr);
    QCOMPARE(g.m.HazardCell, std::int16_t(4)); // column 4, still out of sight
    QCOMPARE(g.w.MistShown, std::int16_t(0));
    const std::string text = WriteMazeFileText(CaptureMazeFile(g.f));
    const QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[3].split(',')[5], QStringLiteral("4"));
    QCOMPARE(lines[17].split(',')[1], QStringLiteral("2"));
}

QTEST_MAIN(WalkthroughGameTest)
#include "walkthrough_game_test.moc"
