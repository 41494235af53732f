// The apple view in the main window, on the 3 x 3 x 2 fixture: the buzz through a pause and
// resume, a run saved once the fly has flown out and loaded again, the conversions to and from
// the overhead view in the current and the refreshed state, and a large maze drawn behind the
// Progress window. Sound, beeps, boxes, random draws and the clock go through the platform's
// seams; timers are fired by hand. The view alone is tested in apple_view_test.cpp.
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>

#include "AppleFixture.h"
#include "MazeFormProbe.h"
#include "ShortWaves.h"
#include "control/MazeFiles.h"
#include "control/MazeForm.h"
#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "views/apple/AppleView.h"

using namespace tanglery;

namespace {

using applefixture::AssetPixel;

using Options = applefixture::AppleOptions;

// One main window in the navigation mode, started in the apple view on the fixture maze.
struct Rig {
    MazeForm f;
    GameState &s = f.State;
    MazeModel &m = f.State.Maze;
    RunCounters &run = f.State.Run;
    int now = 10 * 3600;

    explicit Rig(Options o = {})
    {
        f.Spec.Option2->setChecked(true);
        f.Spec.Check1->setChecked(o.trail);
        f.Spec.Check2->setChecked(o.treasure);
        f.Spec.Check3->setChecked(o.hazard);
        f.Spec.Check4->setChecked(o.numbering);
        s.LightHoleColor = AssetPixel("LightHole.png", 5, 5);
        s.DarkHoleColor = AssetPixel("DarkHole.png", 5, 5);
        s.PaletteDisplay = -1;
        s.UpDownColor = GameState::DesignUpDownColor;
        run.TimeOfDay = [this] { return now; };
        applefixture::Build(m);
        if (o.run) o.run(s);
        m.MazeState = o.state;
        f.StopAllTimers();
        f.show();
        f.Nav.StartNavigation();
    }
    AppleMazeView &view() { return static_cast<AppleMazeView &>(f.Views.Get(AppleView)); }
    GameColor at(int x, int y) const { return MazeFormProbe::Picture1(f)->Point(x, y); }
    void key(int code, int shift = 0) { f.Picture1_KeyUp(code, shift); }
    int runOut(GameTimer &t, int n = 200) { return applefixture::RunOut(t, n); }
    void walk(const QStringList &tokens) { applefixture::Walk(*this, tokens); }
    int left() const { return MazeFormProbe::Marker(f)->Left(); }
    int top() const { return MazeFormProbe::Marker(f)->Top(); }
    GameColor markerPixel(int x, int y) const { return MazeFormProbe::Marker(f)->Point(x, y); }
    GameColor predatorPixel(int x, int y) const { return MazeFormProbe::Predator(f)->Point(x, y); }
};

struct Recorder {
    RecordingSoundSink *sound = nullptr;
    int beeps = 0;
    QList<MsgBoxRequest> boxes;
};

} // namespace

class AppleGameTest : public QObject {
    Q_OBJECT
    QTemporaryDir waves;
    Recorder rec;
    ScriptedRandom *draws = nullptr;

private slots:

    void initTestCase()
    {
        QVERIFY(waves.isValid());
        QVERIFY(WriteShortWaves(waves.path()));
        rec.sound = &UseRecordingSoundForTest();
        GameSound().SetFolderForTest(waves.path());
        SetBeepRecorderForTest([this] { ++rec.beeps; });
        SetSleepRecorderForTest([](int) {});
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            rec.boxes.append(r);
            return MsgBoxResult::Ok;
        });
    }
    void init()
    {
        rec.sound->events.clear();
        rec.beeps = 0;
        rec.boxes.clear();
        delete draws;
        draws = new ScriptedRandom({0.55f}); // with six directions: west
        SetGameRngForTest(draws);
    }
    void cleanup() { SetGameRngForTest(nullptr); }
    void cleanupTestCase()
    {
        SetBeepRecorderForTest({});
        SetSleepRecorderForTest({});
        SetMsgBoxResponderForTest({});
        delete draws;
        draws = nullptr;
    }

    // The buzz sounds every 8500 ms, but not once the fly was caught; a pause stops it and
    // the return brings it back after 500 ms.
    void buzz()
    {
        Rig r;
        QVERIFY(r.view().Buzz.FireForTest());
        QCOMPARE(rec.sound->events.last(), QStringLiteral("play buzz"));
        QCOMPARE(r.view().Buzz.Interval(), 8500);
        r.f.PauseMaze();
        QVERIFY(!r.view().Buzz.Enabled());
        r.f.ResumeMaze();
        QVERIFY(r.view().Buzz.Enabled());
        QCOMPARE(r.view().Buzz.Interval(), 500);
        r.m.Caught = -1;
        rec.sound->events.clear();
        QVERIFY(r.view().Buzz.FireForTest());
        QVERIFY(rec.sound->events.isEmpty());
    }

    // A run saved once the fly has flown out, before or after its result box, loads with the
    // fly where its flight ended, right of the apple at x 601, and saves it there again.
    void loadedFlightOverStaysWhereItEnded_data()
    {
        QTest::addColumn<bool>("resultShown");
        QTest::newRow("its result to come") << false;
        QTest::newRow("its result shown") << true;
    }
    void loadedFlightOverStaysWhereItEnded()
    {
        QFETCH(bool, resultShown);
        std::string text;
        {
            Rig r({.treasure = true});
            r.walk({"R", "F", "R", "R", "D", "R", "R", "O"});
            QCOMPARE(r.left(), 601);
            if (resultShown) QVERIFY(MazeFormProbe::MazeExit(r.f).FireForTest());
            QCOMPARE(MazeFormProbe::MazeExit(r.f).Enabled(), !resultShown);
            text = WriteMazeFileText(CaptureMazeFile(r.f));
        }
        MazeFileRecord record;
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(text, record, err), err.Description.c_str());
        Rig r;
        r.f.StopAllTimers();
        ApplyMazeFile(r.f, record);
        r.m.MazeState = LoadedSuspended;
        r.f.Nav.StartNavigation();
        QCOMPARE(r.left(), 601);
        QCOMPARE(r.top(), 221);
        QCOMPARE(MazeFormProbe::MazeExit(r.f).Enabled(), !resultShown);
        QCOMPARE(CaptureMazeFile(r.f).LoadedMarkerLeft, std::int16_t(601));
    }

    // In Current State to the overhead view and back, twice: the rows come back exactly, and
    // each view draws as it needs to.
    void conversionsKeepTheRun()
    {
        Rig r({.hazard = true});
        r.walk({"R", "F", "R", "R", "D", "^D"}); // in 8, the cross-section in front
        QCOMPARE(int(r.m.PlayerRow), 2);
        for (int trip = 0; trip < 2; ++trip) {
            r.f.Nav.CurrentOver_Click();
            QCOMPARE(int(r.s.Choices.Viewpoint), int(OverheadView));
            QCOMPARE(int(r.m.PlayerRow), 3);
            QCOMPARE(int(r.m.PlayerLevel), 0);
            QCOMPARE(int(r.m.PlayerCell), 8);
            QCOMPARE(MazeFormProbe::Picture1(r.f)->FillStyle(), FillStyle::Transparent);
            QVERIFY(!r.view().Buzz.Enabled());
            QVERIFY(!r.view().WormTimer.Enabled());
            r.f.Nav.CurrentSide_Click();
            QCOMPARE(int(r.s.Choices.Viewpoint), int(AppleView));
            QCOMPARE(int(r.m.PlayerRow), 2);
            QCOMPARE(r.left(), 314);
            QCOMPARE(r.top(), 221);
            QCOMPARE(int(r.s.Hazard.HazardLeft), 328);
            QCOMPARE(int(r.s.Hazard.HazardRow), 1);
            QVERIFY(!MazeFormProbe::Predator(r.f)->Visible());
            QCOMPARE(MazeFormProbe::Picture1(r.f)->FillStyle(), FillStyle::Solid);
        }
        // The trail came along: 5's dot, on the path.
        r.walk({"^U"});
        QCOMPARE(int(r.m.PlayerRow), 1);
        QCOMPARE(r.at(316, 223), GameColor(TrailCyan));
    }

    // In Refreshed State to the overhead view and back: the same maze restarts from the
    // entrance each time; the worm never wriggles in another view.
    void refreshedConversions()
    {
        Rig r({.hazard = true});
        r.walk({"R", "F", "R", "R"});
        QVERIFY(r.view().WormTimer.Enabled());
        r.f.Nav.RefreshedOver_Click();
        QCOMPARE(int(r.s.Choices.Viewpoint), int(OverheadView));
        QCOMPARE(int(r.m.Entered), 0);
        QCOMPARE(int(r.m.PlayerRow), 2);
        QVERIFY(!r.view().WormTimer.Enabled());
        const int predatorLeft = MazeFormProbe::Predator(r.f)->Left();
        r.view().WormTimer.SetEnabled(true);
        QVERIFY(r.view().WormTimer.FireForTest());
        QVERIFY(!r.view().WormTimer.Enabled());
        QCOMPARE(MazeFormProbe::Predator(r.f)->Left(), predatorLeft);
        r.f.Nav.RefreshedSide_Click();
        QCOMPARE(int(r.s.Choices.Viewpoint), int(AppleView));
        QCOMPARE(int(r.m.PlayerRow), 1);
        QCOMPARE(r.left(), 12);
        QCOMPARE(r.top(), 207);
        QCOMPARE(int(r.run.MoveCount), 0);
        QVERIFY(!HasFlag(r.m.Cells[14], Visited));
        QCOMPARE(r.at(300, 150), AssetPixel("AppleOutside.png", 300, 150));
        QVERIFY(r.view().Buzz.Enabled());
    }

    // More than 1000 cells: drawn behind the Progress window, one step per cell and pass.
    void largeMazeCountsItsDrawing()
    {
        Options o{.state = NewMaze};
        o.run = [](GameState &s) {
            s.Maze.MazeLength = 35;
            s.Maze.MazeWidth = 10;
            s.Maze.MazeDepth = 3;
        };
        SetGameRngForTest(nullptr); // a maze of the game's own draws
        Rig r(o);
        QCOMPARE(int(r.m.CellCount), 1050);
        QCOMPARE(int(r.m.DrawProgressTotal), 4 * 1050);
        QCOMPARE(int(r.m.ProgressCount), 4 * 1050);
        QVERIFY(r.f.isVisible());
        QCOMPARE(int(r.s.Geometry.MazeLeft), 73);
        for (int row = 0; row < 10; ++row) QVERIFY(MazeFormProbe::LevelImageFiles(r.f).Store().Exists(row));
    }
};

QTEST_MAIN(AppleGameTest)
#include "apple_game_test.moc"
