// What the timers of a run still have pending when the player turns to something else: another
// run loaded, refreshed or generated while a step, a flight or the end of the last run waits for
// its tick (the ticks were held while the dialog was open); the clock while a message box stands
// open; a conversion or a save in the middle of a 3-D step. The main window on the fake clock,
// with fake dialogs and boxes that stay open for as long as a test says.
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include "AppleFixture.h"
#include "IceFlowRig.h"
#include "MazeFormProbe.h"
#include "WalkFixture.h"
#include "control/MazeFiles.h"
#include "mazefile_samples.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace {

constexpr int Left = 37, Up = 38, Right = 39, Down = 40;

// The main window after its load, its clock the fake one (whole seconds of fake time).
struct Game {
    MazeForm f;
    MazeModel &m = f.State.Maze;
    RunCounters &run = f.State.Run;
    WalkThruState &w = f.State.WalkThru;

    Game()
    {
        f.Form_Load();
        MazeFormProbe::Timer1(f).SetEnabled(false);
        run.TimeOfDay = [] { return 10 * 3600 + int(GameTimer::FakeNowForTest() / 1000); };
    }
    ~Game() { f.StopAllTimers(); }
    void Key(int code, int shift = 0) { f.Picture1_KeyUp(code, shift); }
    static void Advance(long long ms) { GameTimer::AdvanceFakeTimeForTest(ms); }

    // A fresh run in a viewpoint on a maze built by the test.
    void Start(int viewpoint, const std::function<void(MazeModel &)> &build, bool hazard = false)
    {
        QRadioButton *buttons[] = {nullptr, f.Spec.Option1, f.Spec.Option2, f.Spec.Option3, f.Spec.Option4};
        buttons[viewpoint]->setChecked(true);
        f.Spec.Check1->setChecked(true);
        f.Spec.Check3->setChecked(hazard);
        build(m);
        m.MazeState = Refreshed;
        f.Nav.StartNavigation();
    }
    // The walkthrough on the 6 x 3 corridor (walkthrough/WalkFixture.h): the walker enters and
    // stands in cell 8, facing east down the corridor.
    void WalkIn()
    {
        Start(WalkThruView, [](MazeModel &mm) { walkfixture::BuildCorridor(mm, 6); });
        for (int i = 0; i < 4; ++i) Step();
    }
    // The apple view on its 3 x 3 x 2 fixture (tests/AppleFixture.h): the fly flies in, walks
    // to the exit cell and out through the exit; it is flying out when this returns.
    void FlyOut()
    {
        Start(AppleView, applefixture::Build);
        Key(Right);
        GameTimer &flyIn = *MazeFormProbe::TimerNamed(f, QStringLiteral("Timer5"));
        for (int ms = 0; ms < 10000 && flyIn.Enabled(); ms += 100) Advance(100);
        for (int key : {Right, Right, Down, Right, Right}) Key(key);
        Advance(200);
    }
    // Up, and the step's three ticks (at once, 800 ms and 1600 ms after the key).
    void Step()
    {
        Key(Up);
        Advance(1601);
    }
    // The walkthrough on the 6 x 3 corridor after a number of steps, then Up: that step is on
    // its way when this returns. Returns the moves counted before it.
    float StartAStepAfter(int steps)
    {
        Start(WalkThruView, [](MazeModel &mm) { walkfixture::BuildCorridor(mm, 6); });
        for (int i = 0; i < steps; ++i) Step();
        const float moves = run.MoveCount;
        Key(Up);
        return moves;
    }
};

// The golden 3 x 3 overhead run (tests/mazefile_samples.h): entered, in cell 7, three moves in.
std::string Golden(bool hazard = true)
{
    return WithRecord([&](MazeFileRecord &r) { r.LoadedCheck3 = hazard ? 1 : 0; });
}

bool TrailLess(const MazeModel &m)
{
    for (std::int32_t c = 1; c <= m.CellCount; ++c)
        if ((m.Cells[std::size_t(c)] & ~OpeningsMask) != 0) return false;
    return true;
}

} // namespace

class PendingTimersTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QList<MsgBoxRequest> boxes;
    long long dialogOpenMs = 0; // how long a file dialog stays open
    long long boxOpenMs = 0;    // and a message box
    FileDialogResult answer;
    ScriptedRandom *draws = nullptr;

    QString Write(const QString &name, const std::string &text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        file.write(text.data(), qint64(text.size()));
        return path;
    }
    // File > Load Maze > In Suspended State, the dialog open for `openMs` before it answers.
    void LoadSuspended(Game &g, const std::string &text, long long openMs)
    {
        answer = {true, Write(QStringLiteral("load.maz"), text), 0};
        dialogOpenMs = openMs;
        g.f.LoadSuspended_Click();
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
    }

    // The file the last save dialog was answered with, as text and as the record it reads to.
    void ReadSaved(std::string &text, MazeFileRecord &r)
    {
        QFile file(answer.fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = file.readAll().toStdString();
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(text, r, err), err.Description.c_str());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
        SetBeepRecorderForTest([] {});
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            boxes.append(r);
            GameTimer::AdvanceFakeTimeForTest(boxOpenMs);
            return r.buttons == MsgBoxButtons::YesNoQuestion ? MsgBoxResult::No : MsgBoxResult::Ok;
        });
        SetFileDialogResponderForTest([this](const FileDialogSpec &) {
            GameTimer::AdvanceFakeTimeForTest(dialogOpenMs);
            return answer;
        });
    }
    void init()
    {
        boxes.clear();
        dialogOpenMs = boxOpenMs = 0;
        // The Circletaur of the golden run only ever steps between cells 6 and 5.
        draws = new ScriptedRandom({0.9f, 0.1f});
        SetGameRngForTest(draws);
        GameTimer::UseFakeTimeForTest(true);
    }
    void cleanup()
    {
        GameTimer::UseFakeTimeForTest(false);
        SetGameRngForTest(nullptr);
        delete draws;
        draws = nullptr;
    }
    void cleanupTestCase()
    {
        SetSleepRecorderForTest({});
        SetBeepRecorderForTest({});
        SetMsgBoxResponderForTest({});
        SetFileDialogResponderForTest({});
    }

    // A 3-D step pending (its arrived view 800 ms away) when a walkthrough run is loaded whose
    // walker faces a wall: the loaded walker stays in his cell, with the file's trail and counts.
    void stepPendingAtALoadOfAWalkthroughRun()
    {
        Game g;
        g.WalkIn();
        g.Key(Right); // south, a wall
        const MazeFileRecord saved = CaptureMazeFile(g.f);
        g.Key(Left);
        g.Key(Up);
        Game::Advance(1); // the step's first view
        LoadSuspended(g, WriteMazeFileText(saved), 700);
        Game::Advance(3000);
        QCOMPARE(g.m.PlayerCell, std::int16_t(8));
        QCOMPARE(g.w.FacingRing[1], std::int16_t(FacingSouth));
        for (std::int32_t c = 1; c <= g.m.CellCount; ++c)
            QCOMPARE(g.m.Cells[std::size_t(c)], saved.Cells[std::size_t(c)]);
        QCOMPARE(g.run.MoveCount, saved.MoveCount);
        QCOMPARE(g.run.WalkThruMoves(), saved.WalkThruMoves);
        QCOMPARE(g.m.InputEnabled, std::int16_t(-1));
        // The first Up is the bump the file's walker faces.
        g.Key(Up);
        QCOMPARE(g.m.PlayerCell, std::int16_t(8));
        QVERIFY(!MazeFormProbe::TimerNamed(g.f, QStringLiteral("Walk"))->Enabled());
    }

    // The same with an overhead run: no 3-D view is drawn over its map, no 3-D move counted.
    void stepPendingAtALoadOfAnOverheadRun()
    {
        Game g;
        g.WalkIn();
        g.Key(Up);
        Game::Advance(1);
        LoadSuspended(g, Golden(), 700);
        QVERIFY(g.f.Spec.Option1->isChecked());
        const QImage map = MazeFormProbe::Picture1(g.f)->Image();
        Game::Advance(3000);
        QCOMPARE(MazeFormProbe::Picture1(g.f)->Image(), map);
        QCOMPARE(g.run.WalkThruMoves(), 0.0f);
        QCOMPARE(g.run.WalkThruTimedMoves(), 0.0f);
        QCOMPARE(g.run.MoveCount, 3.0f);
        QCOMPARE(g.run.ExcessMoves, 0.5f);
        QCOMPARE(g.m.PlayerCell, std::int16_t(7));
    }

    // The fly flying out of the apple when an overhead run with the Circletaur is loaded: the
    // loaded marker stays on its cell and the run goes on.
    void flightOutPendingAtALoad()
    {
        Game g;
        g.FlyOut();
        QVERIFY(MazeFormProbe::TimerNamed(g.f, QStringLiteral("Timer7"))->Enabled());
        LoadSuspended(g, Golden(), 300);
        Game::Advance(5000);
        QVERIFY(boxes.isEmpty());
        QCOMPARE(g.m.Caught, std::int16_t(0));
        QCOMPARE(g.m.Exited, std::int16_t(0));
        QCOMPARE(MazeFormProbe::Marker(g.f)->Left(), 302);
        QCOMPARE(MazeFormProbe::Marker(g.f)->Top(), 226);
        QCOMPARE(g.run.MoveCount, 3.0f);
    }

    // Out of an overhead maze, its result half a second away, when a run in progress is
    // loaded: the loaded run is not scored, its keys work.
    void endOfRunPendingAtALoad()
    {
        Game g;
        LoadSuspended(g, Golden(false), 0);
        for (int key : {Right, Right, Up, Right}) g.Key(key);
        QVERIFY(MazeFormProbe::MazeExit(g.f).Enabled());
        LoadSuspended(g, Golden(), 200);
        Game::Advance(2000);
        QVERIFY(boxes.isEmpty());
        QCOMPARE(g.run.MoveCount, 3.0f);
        QCOMPARE(g.f.State.RunEnding, std::int16_t(0));
        g.Key(Right);
        QCOMPARE(g.m.PlayerCell, std::int16_t(8));
        QCOMPARE(g.run.MoveCount, 4.0f);
    }

    // Refresh Current Maze and With Same Specifications during a 3-D step: the new run starts
    // outside the entrance, no step of the last one taken in it.
    void stepPendingAtANewRun_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::newRow("refreshed") << true;
        QTest::newRow("a new maze") << false;
    }
    void stepPendingAtANewRun()
    {
        QFETCH(bool, refresh);
        Game g;
        g.WalkIn();
        g.Key(Up);
        Game::Advance(1);
        if (refresh) {
            g.f.Nav.Refreshen_Click();
        } else {
            SetGameRngForTest(nullptr); // a maze of the game's own draws
            g.f.Nav.Same_Click();
        }
        const quint64 drawn = MazeFormProbe::Picture1(g.f)->Revision();
        Game::Advance(3000);
        QCOMPARE(MazeFormProbe::Picture1(g.f)->Revision(), drawn); // no view of the step drawn over the new start
        QCOMPARE(g.m.ApproachStep, std::int16_t(-3));
        QCOMPARE(g.m.PlayerCell, g.m.EntranceCell);
        QVERIFY(TrailLess(g.m));
        QCOMPARE(g.run.MoveCount, 0.0f);
        QCOMPARE(g.run.WalkThruTimedMoves(), 0.0f);
        QCOMPARE(g.m.InputEnabled, std::int16_t(-1));
        QCOMPARE(MazeFormProbe::MazeExit(g.f).Interval(), 500);
    }

    // The timers a file gives back run after the load, whatever was pending before it (a 3-D
    // step, the end of a 3-D run with its 1500 ms): the fly's flight out ends the loaded run
    // half a second after the fly has left, the man's walk goes on, and nothing else ends it.
    void loadedTimersRunOn_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<bool>("exitPending");
        QTest::newRow("the fly flying out, after a step") << int(AppleView) << false;
        QTest::newRow("the fly flying out, after a run's end") << int(AppleView) << true;
        QTest::newRow("the man walking, after a step") << int(IceFlowView) << false;
        QTest::newRow("the man walking, after a run's end") << int(IceFlowView) << true;
    }
    void loadedTimersRunOn()
    {
        QFETCH(int, viewpoint);
        QFETCH(bool, exitPending);
        std::string file;
        QString timer;
        int manX = 0;
        {
            Game saved;
            if (viewpoint == AppleView) {
                saved.FlyOut();
                timer = QStringLiteral("Timer7");
            } else {
                saved.Start(IceFlowView, [](MazeModel &mm) { icerig::BuildComb(mm, 3); });
                Game::Advance(4000); // the run-in, and the dogs
                saved.Key(Right);
                Game::Advance(150);
                manX = saved.f.State.IceFlow.ManX;
                timer = QStringLiteral("MoveManRight");
            }
            QVERIFY(MazeFormProbe::TimerNamed(saved.f, timer)->Enabled());
            file = WriteMazeFileText(CaptureMazeFile(saved.f));
        }
        Game g;
        g.WalkIn();
        if (exitPending) {
            for (int i = 0; i < 5; ++i) g.Step(); // to the exit cell, and out
            QCOMPARE(g.m.Exited, std::int16_t(-1));
            QVERIFY(MazeFormProbe::MazeExit(g.f).Enabled());
        } else {
            g.Key(Up);
            Game::Advance(1);
        }
        LoadSuspended(g, file, 300);
        GameTimer &loaded = *MazeFormProbe::TimerNamed(g.f, timer);
        QVERIFY(loaded.Enabled());
        for (int ms = 0; ms < 6000 && loaded.Enabled(); ++ms) Game::Advance(1);
        QVERIFY(!loaded.Enabled());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(g.run.WalkThruMoves(), 0.0f);
        if (viewpoint == AppleView) {
            // Right of the apple; the end of the run as the flight gives it.
            QVERIFY(MazeFormProbe::Marker(g.f)->Left() > 590);
            QVERIFY(MazeFormProbe::MazeExit(g.f).Enabled());
            QCOMPARE(MazeFormProbe::MazeExit(g.f).Interval(), 500);
            Game::Advance(500);
            QCOMPARE(boxes.size(), 1);
        } else {
            QCOMPARE(int(g.f.State.IceFlow.ManX), manX + 32);
            Game::Advance(3000);
            QVERIFY(boxes.isEmpty());
        }
    }

    // A cancelled dialog changes nothing: the step goes on to its end after it.
    void cancelledLoadKeepsTheStep()
    {
        Game g;
        g.WalkIn();
        const float moves = g.run.WalkThruMoves();
        g.Key(Up);
        Game::Advance(1);
        answer = {false, {}, CancelError};
        dialogOpenMs = 700;
        g.f.LoadSuspended_Click();
        Game::Advance(3000);
        QVERIFY(boxes.isEmpty());
        QCOMPARE(g.m.PlayerCell, std::int16_t(9));
        QCOMPARE(g.run.WalkThruMoves(), moves + 1);
        QCOMPARE(g.m.InputEnabled, std::int16_t(-1));
    }

    // File > Exit left open for a minute and answered No: the minute is run time.
    void clockCountsAnOpenBox()
    {
        Game g;
        LoadSuspended(g, Golden(false), 0);
        QVERIFY(g.run.Timer2Enabled);
        const float before = g.run.ElapsedSeconds;
        Game::Advance(5000);
        boxOpenMs = 60000;
        QVERIFY(!g.f.Form_QueryUnload());
        QCOMPARE(boxes.size(), 1);
        Game::Advance(5000);
        QCOMPARE(g.run.ElapsedSeconds - before, 70.0f);
        QCOMPARE(g.run.OverheadTime() - 12.5f, 70.0f);
    }

    // Convert Viewpoint > In Current State at once after Up in the walkthrough: the step is
    // taken to its end first, so the trail shows only steps taken and the step is not lost.
    void conversionDuringAStep_data()
    {
        QTest::addColumn<int>("steps"); // Up presses before the one cut short
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("a step inside") << 4 << 8 << 9;
        QTest::newRow("the step into the entrance cell") << 2 << 7 << 7;
        QTest::newRow("the step out through the exit") << 8 << 12 << 12;
    }
    void conversionDuringAStep()
    {
        QFETCH(int, steps);
        QFETCH(int, from);
        QFETCH(int, to);
        Game g;
        const float moves = g.StartAStepAfter(steps);
        QCOMPARE(g.m.PlayerCell, std::int16_t(from));
        g.f.Nav.CurrentOver_Click();
        QCOMPARE(g.m.PlayerCell, std::int16_t(to));
        QCOMPARE(g.run.MoveCount, moves + 1);
        if (from == g.m.ExitCell) {
            // The step ended the run: nothing is converted, the result follows.
            QVERIFY(g.f.Spec.Option3->isChecked());
            QCOMPARE(g.m.Exited, std::int16_t(-1));
            Game::Advance(1500);
            QCOMPARE(boxes.size(), 1);
            return;
        }
        QVERIFY(g.f.Spec.Option1->isChecked());
        QVERIFY(HasFlag(g.m.Cells[to], Visited));
        if (from == to) {
            // Into the entrance cell: in, and its entry marked; nothing left yet.
            QCOMPARE(g.m.Entered, std::int16_t(-1));
            QCOMPARE(g.m.Cells[to] & ~OpeningsMask, FlagValue(Visited) | FlagValue(EnteredFromWest));
        } else {
            QVERIFY(HasFlag(g.m.Cells[from], ExitedEast));
            QVERIFY(HasFlag(g.m.Cells[to], EnteredFromWest));
            QVERIFY(!HasFlag(g.m.Cells[to], ExitedEast));
        }
        // Back in the walkthrough, in the same cell; its next step goes on from there.
        g.f.Nav.CurrentWalkthrough_Click();
        QCOMPARE(g.m.PlayerCell, std::int16_t(to));
        g.Step();
        QCOMPARE(g.m.PlayerCell, std::int16_t(to + 1));
    }

    // File > Save Maze > Save or Save As at once after Up in the walkthrough: the file holds
    // the run as its trail shows it, the step taken to its end; a suspended load plays on from
    // there. A step out through the exit leaves the run's end on its way in the file, and the
    // load gives it back.
    void saveDuringAStep_data()
    {
        QTest::addColumn<int>("steps"); // Up presses before the one cut short
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("a step inside, Save As") << 4 << 8 << 9 << true;
        QTest::newRow("a step inside, Save") << 4 << 8 << 9 << false;
        QTest::newRow("the step into the entrance cell") << 2 << 7 << 7 << true;
        QTest::newRow("the step out through the exit") << 8 << 12 << 12 << true;
    }
    void saveDuringAStep()
    {
        QFETCH(int, steps);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, saveAs);
        Game g;
        const float moves = g.StartAStepAfter(steps);
        QCOMPARE(g.m.PlayerCell, std::int16_t(from));
        answer = {true, Write(QStringLiteral("step.maz"), {}), 0}; // "Save" writes over a file
        dialogOpenMs = 700;
        saveAs ? g.f.SaveAs_Click() : g.f.Save_Click();
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
        QCOMPARE(g.f.State.Mode, SpecificationMode);
        std::string text;
        MazeFileRecord r;
        ReadSaved(text, r);
        QCOMPARE(r.PlayerCell, std::int16_t(to));
        QCOMPARE(r.MoveCount, moves + 1);
        if (from == g.m.ExitCell) {
            QVERIFY(r.Exited);
            QVERIFY(r.LoadedMazeExitEnabled);
            LoadSuspended(g, text, 0);
            Game::Advance(1500);
            QCOMPARE(boxes.size(), 1);
            return;
        }
        QVERIFY(!r.LoadedMazeExitEnabled);
        QVERIFY(HasFlag(r.Cells[std::size_t(to)], Visited));
        if (from == to) {
            QVERIFY(r.Entered);
            QCOMPARE(r.ApproachStep, std::int16_t(1));
            QCOMPARE(r.Cells[std::size_t(to)] & ~OpeningsMask, FlagValue(Visited) | FlagValue(EnteredFromWest));
        } else {
            QVERIFY(HasFlag(r.Cells[std::size_t(from)], ExitedEast));
            QVERIFY(HasFlag(r.Cells[std::size_t(to)], EnteredFromWest));
            QVERIFY(!HasFlag(r.Cells[std::size_t(to)], ExitedEast));
        }
        LoadSuspended(g, text, 0);
        QCOMPARE(g.m.PlayerCell, std::int16_t(to));
        QCOMPARE(g.run.MoveCount, moves + 1);
        g.Step();
        QCOMPARE(g.m.PlayerCell, std::int16_t(to + 1));
        QCOMPARE(g.run.MoveCount, moves + 2);
    }

    // The same with a step into the mist: the save holds the walker caught, the end of his run
    // on its way, and a load gives it back. The menus the catch closed until that end open
    // again with the specification form, since the save ends the run.
    void saveDuringAStepIntoTheMist()
    {
        Game g;
        g.WalkIn();
        g.f.Spec.Check3->setChecked(true);
        g.m.HazardCell = 9; // the cell ahead
        g.Key(Up);
        answer = {true, dir.filePath(QStringLiteral("mist.maz")), 0};
        g.f.SaveAs_Click();
        QCOMPARE(g.f.State.Mode, SpecificationMode);
        QCOMPARE(g.f.State.RunEnding, std::int16_t(0));
        for (QAction *item : {g.f.Menus.LoadSuspended, g.f.Menus.LoadRefreshed, g.f.Menus.SaveAs, g.f.Menus.Help})
            QVERIFY(item->isEnabled());
        std::string text;
        MazeFileRecord r;
        ReadSaved(text, r);
        QCOMPARE(r.PlayerCell, std::int16_t(9));
        QVERIFY(r.Caught);
        QCOMPARE(r.ClosedCell, std::int16_t(9));
        QVERIFY(r.LoadedMazeExitEnabled);
        LoadSuspended(g, text, 0);
        Game::Advance(500);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(g.f.Menus.SaveAs->isEnabled());
    }
};

QTEST_MAIN(PendingTimersTest)
#include "pending_timers_test.moc"
