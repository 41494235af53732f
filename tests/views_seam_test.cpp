// The viewpoints behind their one interface: the overhead view driven without a main window
// (a canvas, two sprites, recording sound and menus, scripted draws) on the small fixture
// maze; the exit test the views share; the main window passing each event to the selected
// view only; the ice-flow and walkthrough views carrying their items of a maze file.
#include <QtTest>

#include <QFile>
#include <QRadioButton>

#include "MazeFormProbe.h"
#include "OverheadFixture.h"
#include "ViewFixture.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "views/RunEvents.h"

using namespace fixture;

namespace {

constexpr int Left = 37, Right = 39;

// A view that only records what it was asked, as "<viewpoint>.<event>".
class RecordingView : public MazeView {
public:
    RecordingView(ViewContext &c, Viewpoint id, QStringList &log) : MazeView(c), id_(id), log_(log) {}
    Viewpoint Id() const override { return id_; }
    void Start() override { Log("Start"); }
    void KeyUp(int, int) override { Log("KeyUp"); }
    bool HazardStep() override
    {
        Log("HazardStep");
        return true;
    }
    void Leave() override { Log("Leave"); }
    void Pause() override { Log("Pause"); }
    void RestartBuzz() override { Log("RestartBuzz"); }
    void StopTimers(TimerGroup group) override
    {
        if (logsHostRule && group == TimerGroup::OtherViewStart) Log("StopTimers");
    }
    void OtherViewStarts(Viewpoint starting) override
    {
        if (logsHostRule) Log(qPrintable("OtherViewStarts " + QString::number(int(starting))));
    }
    std::vector<GameTimer *> Timers() override { return {}; }
    bool logsHostRule = false; // logs the host's rule before a start too (not in the dispatch test)

private:
    void Log(const char *event) { log_ << QString::number(int(id_)) + "." + event; }
    Viewpoint id_;
    QStringList &log_;
};

QString Loaded(const char *name, MazeFileRecord &r)
{
    QFile file(QStringLiteral(TANGLERY_TEST_DATA "/mazefiles/") + name);
    if (!file.open(QIODevice::ReadOnly)) return "cannot open";
    const QByteArray bytes = file.readAll();
    MazeFileError err;
    if (!ReadMazeFileText(std::string_view(bytes.constData(), size_t(bytes.size())), r, err))
        return QString::fromStdString(err.Description);
    return {};
}

} // namespace

class ViewsSeamTest : public QObject {
    Q_OBJECT
    QList<MsgBoxRequest> boxes;

private slots:
    void initTestCase()
    {
        UseRecordingSoundForTest();
        SetBeepRecorderForTest([] {});
        SetSleepRecorderForTest([](int) {});
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            boxes.append(r);
            return MsgBoxResult::Ok;
        });
    }
    void cleanupTestCase()
    {
        SetBeepRecorderForTest({});
        SetSleepRecorderForTest({});
        SetMsgBoxResponderForTest({});
    }
    void init() { boxes.clear(); }

    // The overhead view on its own: start, entry, the treasure, the Circletaur's catch with
    // scripted draws, and the end of the run, all through the context.
    void overheadViewWithoutAWindow()
    {
        ViewRig rig;
        GameState &s = rig.State;
        Build(s.Maze, 1);
        s.Maze.MazeState = Refreshed;
        s.Choices.TrailMarking = 1;
        s.Choices.HiddenTreasure = 1;
        s.Choices.Hazard = 1;
        // The start, as the main window gives it: the other views' timers stop first (the
        // worm's and the melt's among them).
        for (const char *name : {"WormTimer", "IceMeltTimer"}) rig.OtherTimer(name)->SetEnabled(true);
        rig.StartThroughHost();
        QCOMPARE(rig.At(298, 197), OverheadWallColor);
        QCOMPARE(int(s.MarkerLeft), 288);
        QCOMPARE(int(s.MarkerTop), 214);
        QCOMPARE(rig.Marker->Left(), 288); // the sprite follows the state
        QCOMPARE(rig.Predator->Left(), int(s.Hazard.HazardLeft));
        QVERIFY(!rig.OtherTimer("WormTimer")->Enabled());
        QVERIFY(!rig.OtherTimer("IceMeltTimer")->Enabled());
        QCOMPARE(rig.Menus.calls, QStringList{"EnableMainMenus"});
        QVERIFY(s.Run.Timer2Enabled);
        QCOMPARE(rig.Random.DrawCount(), size_t(4)); // only the two edge picks

        rig.View->KeyUp(Right, 0); // the entry starts the hazard at once
        QVERIFY(rig.HazardTimer.Enabled());
        QCOMPARE(rig.HazardTimer.Interval(), 1);
        rig.View->KeyUp(Right, 0); // onto the treasure in cell 5
        QCOMPARE(int(s.Maze.PlayerCell), 5);
        QCOMPARE(rig.Sound.events, QStringList{"play get"});
        QCOMPARE(int(s.Maze.TreasureTime), 1);
        QCOMPARE(rig.Marker->Image().pixel(4, 4), BgrToRgb(OverheadTreasureColor));

        // From the exit cell only west is allowed (draws east, south, north refused).
        HazardTimerTick(*rig.Context, *rig.View);
        QCOMPARE(int(s.Maze.HazardCell), 5);
        QCOMPARE(rig.HazardTimer.Interval(), 1000);
        QCOMPARE(rig.Predator->Left(), int(s.Hazard.HazardLeft));
        QCOMPARE(rig.Menus.calls.last(), QStringLiteral("DisableAllMenus"));
        QCOMPARE(rig.Sound.events.last(), QStringLiteral("play gulp"));
        QVERIFY(!rig.Marker->Visible());
        QVERIFY(!rig.HazardTimer.Enabled());
        QVERIFY(rig.MazeExit.Enabled());
        QCOMPARE(rig.MazeExit.Interval(), 1000);
        QCOMPARE(int(s.Maze.InputEnabled), 0);
        rig.View->KeyUp(Left, 0);
        QCOMPARE(int(s.Maze.PlayerCell), 5);

        MazeExitTick(*rig.Context, *rig.View);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("        BETTER LUCK NEXT TIME!"));
        QCOMPARE(int(s.Maze.Caught), -1);
        QVERIFY(rig.Host.stopped.contains(TimerGroup::EndOfRun));
        QCOMPARE(rig.Menus.calls.last(), QStringLiteral("EnableAllMenus"));
        QCOMPARE(rig.Sound.events.last(), QStringLiteral("restart buzz"));
    }

    // The walkthrough keeps its own last facing step: it forgets it when the ice flow starts a
    // run afresh or in the current state, and no other start touches it.
    void walkerForgetsFacingAsTheIceFlowStarts_data()
    {
        QTest::addColumn<int>("starting");
        QTest::addColumn<int>("mazeState");
        QTest::addColumn<int>("lastFacingStep");
        QTest::newRow("ice flow, refreshed") << int(IceFlowView) << int(Refreshed) << 0;
        QTest::newRow("ice flow, new maze") << int(IceFlowView) << int(NewMaze) << 0;
        QTest::newRow("ice flow, converted") << int(IceFlowView) << int(ConvertedCurrent) << 0;
        QTest::newRow("ice flow, loaded suspended") << int(IceFlowView) << int(LoadedSuspended) << 5;
        QTest::newRow("overhead, converted") << int(OverheadView) << int(ConvertedCurrent) << 5;
        QTest::newRow("apple, refreshed") << int(AppleView) << int(Refreshed) << 5;
    }
    void walkerForgetsFacingAsTheIceFlowStarts()
    {
        QFETCH(int, starting);
        QFETCH(int, mazeState);
        ViewRig rig(WalkThruView);
        rig.State.WalkThru.LastFacingStep = 5;
        rig.State.Maze.MazeState = std::int16_t(mazeState);
        rig.View->OtherViewStarts(Viewpoint(starting));
        QTEST(int(rig.State.WalkThru.LastFacingStep), "lastFacingStep");
    }

    // The exit test, written once: the marker beyond the exit mark ends the run, once.
    void exitTest_data()
    {
        QTest::addColumn<int>("markerLeft");
        QTest::addColumn<int>("passed");
        QTest::addColumn<int>("loadedPast");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("ending");
        QTest::newRow("before the mark") << 336 << 0 << 0 << false << false;
        QTest::newRow("beyond it") << 337 << 0 << 0 << true << true;
        QTest::newRow("passed already") << 337 << 1 << 0 << false << false;
        QTest::newRow("loaded beyond it") << 337 << 0 << 1 << true << false;
    }
    void exitTest()
    {
        QFETCH(int, markerLeft);
        QFETCH(int, passed);
        QFETCH(int, loadedPast);
        ViewRig rig;
        MazeModel &m = rig.State.Maze;
        m.ExitMarkX = 336;
        m.ExitPassed = std::int16_t(passed);
        m.LoadedPastExit = std::int16_t(loadedPast);
        m.MazeState = LoadedSuspended;
        PlaceMarker(*rig.Context, markerLeft, 214);
        rig.HazardTimer.SetEnabled(true);
        QTEST(PlayerLeftThroughExit(*rig.Context), "left");
        QTEST(rig.MazeExit.Enabled(), "ending");
        QTEST(rig.State.RunEnding == -1, "ending");
        QCOMPARE(rig.HazardTimer.Enabled(), !rig.MazeExit.Enabled());
    }

    // The main window passes every event to the selected view, and to it alone.
    void dispatch_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<QString>("event");
        for (int v = OverheadView; v <= IceFlowView; ++v)
            for (const char *e : {"KeyUp", "HazardStep", "Start", "Pause", "Leave", "RestartBuzz"})
                QTest::addRow("%d %s", v, e) << v << QString::fromLatin1(e);
    }
    void dispatch()
    {
        QFETCH(int, viewpoint);
        QFETCH(QString, event);
        MazeForm f;
        QStringList log;
        for (int v = OverheadView; v <= IceFlowView; ++v)
            f.Views.ReplaceForTest(v, std::make_unique<RecordingView>(f.Context(), Viewpoint(v), log));
        f.Spec.OptionOf(viewpoint)->setChecked(true);
        QCOMPARE(int(f.State.Choices.Viewpoint), viewpoint);
        f.State.Mode = NavigationMode;
        f.State.Maze.MazeState = Refreshed; // no maze is generated
        log.clear();
        if (event == "KeyUp")
            f.Picture1_KeyUp(Right, 0);
        else if (event == "HazardStep")
            f.HazardTimer_Timer();
        else if (event == "Start")
            f.Nav.StartNavigation();
        else if (event == "Pause")
            f.PauseMaze();
        else if (event == "Leave")
            f.Nav.LeaveCurrentView();
        else if (event == "RestartBuzz")
            f.ResumeMaze();
        QCOMPARE(log, QStringList{QString::number(viewpoint) + "." + event});
    }

    // The host's rule: before a view starts, every other view (and only another) hears which
    // one starts and stops its own timers.
    void hostStopsTheOtherViewsBeforeAStart_data()
    {
        QTest::addColumn<int>("viewpoint");
        for (int v = OverheadView; v <= IceFlowView; ++v) QTest::addRow("%d", v) << v;
    }
    void hostStopsTheOtherViewsBeforeAStart()
    {
        QFETCH(int, viewpoint);
        ViewRig rig;
        QStringList log;
        ViewSet views;
        for (int v = OverheadView; v <= IceFlowView; ++v) {
            auto view = std::make_unique<RecordingView>(*rig.Context, Viewpoint(v), log);
            view->logsHostRule = true;
            views.ReplaceForTest(v, std::move(view));
        }
        rig.State.Choices.Viewpoint = std::int16_t(viewpoint);
        views.StartCurrent(rig.State);
        QStringList expected;
        for (int v = OverheadView; v <= IceFlowView; ++v)
            if (v != viewpoint)
                expected << QString("%1.OtherViewStarts %2").arg(v).arg(viewpoint) << QString("%1.StopTimers").arg(v);
        expected << QString("%1.Start").arg(viewpoint);
        QCOMPARE(log, expected);
    }

    // Each view carries its own items of a maze file from a load to the next save.
    void viewItemsOfTheMazeFile_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<QString>("file");
        QTest::newRow("ice flow") << int(IceFlowView) << "good-iceflow-16x6x1.maz";
        QTest::newRow("walkthrough") << int(WalkThruView) << "good-walkthrough-20x10x1.maz";
    }
    void viewItemsOfTheMazeFile()
    {
        QFETCH(int, viewpoint);
        QFETCH(QString, file);
        MazeFileRecord in;
        QCOMPARE(Loaded(file.toLatin1().constData(), in), QString());
        ViewRig rig{Viewpoint(viewpoint)};
        rig.View->LoadFrom(in);
        MazeFileRecord out;
        rig.View->SaveTo(out);
        if (viewpoint == IceFlowView) {
            QCOMPARE(out.IceGridLeft, in.IceGridLeft);
            QCOMPARE(out.ManX, in.ManX);
            QCOMPARE(out.ManTargetX, in.ManTargetX);
            QCOMPARE(out.Wolf1X, in.Wolf1X);
            QCOMPARE(out.Wolf2StepsRun, in.Wolf2StepsRun);
            QCOMPARE(out.Wolf2RunningFrame, in.Wolf2RunningFrame);
            QCOMPARE(out.LoadedManLookingInterval, std::int16_t(300)); // its timer, as designed
        } else {
            QCOMPARE(out.FacingRing, in.FacingRing);
            QCOMPARE(out.FacingStep, in.FacingStep);
            QCOMPARE(out.PriorFacingStep, in.PriorFacingStep);
            QCOMPARE(out.LastFacingStep, in.LastFacingStep);
        }
    }
};

QTEST_MAIN(ViewsSeamTest)
#include "views_seam_test.moc"
