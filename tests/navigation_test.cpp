// Navigation in the main window: the Convert targets, refresh, the menus through a run, the
// groups of timers, pause and resume, the help box dismissed, the Progress window during
// generation and drawing, and the level images.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include "GameFixture.h"
#include "MazeFormProbe.h"
#include "control/MazeFiles.h"
#include "control/ProgressForm.h"
#include "engine/ConvertRules.h"
#include "platform/Activation.h"
#include "platform/Dialogs.h"
#include "platform/LevelImageStore.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace {

QString MenuState(const MazeForm &f)
{
    auto on = [](const QAction *a) { return a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'); };
    // File, Save Maze, Save, Generate, Convert, Help
    return QString() + on(f.Menus.File) + on(f.Menus.SaveMaze) + on(f.Menus.Save) + on(f.Menus.Generate) +
           on(f.Menus.Convert) + on(f.Menus.Help);
}

QString TargetState(const MazeForm &f)
{
    auto on = [](const QAction *a) { return a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'); };
    // Overhead, Side, Walkthrough, IceFlow
    return QString() + on(f.Menus.Overhead) + on(f.Menus.Side) + on(f.Menus.Walkthrough) + on(f.Menus.IceFlow);
}

QString Targets(const ConvertTargets &t)
{
    return QString() + (t.Overhead ? '1' : '0') + (t.Side ? '1' : '0') + (t.Walkthrough ? '1' : '0') +
           (t.IceFlow ? '1' : '0');
}

// A window of the program (as the help pop-up box is one) that takes the activation.
struct OtherWindow : QWidget {
    OtherWindow() { Activation::Instance().Register(this); }
    ~OtherWindow() override { Activation::Instance().Unregister(this); }
};

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
    }

    // --- Convert Viewpoint targets ---

    void convertTargets_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("treasure");
        QTest::addColumn<QString>("targets"); // Overhead, Side, Walkthrough, IceFlow
        QTest::newRow("overhead 3x3x1") << 1 << 3 << 3 << 1 << false << "0111";
        QTest::newRow("overhead 3x3x2") << 1 << 3 << 3 << 2 << false << "0100";
        QTest::newRow("apple 3x3x2") << 2 << 3 << 3 << 2 << false << "1000";
        QTest::newRow("overhead 16x3x1") << 1 << 16 << 3 << 1 << false << "0111";
        QTest::newRow("overhead 17x3x1") << 1 << 17 << 3 << 1 << false << "0110";
        QTest::newRow("overhead 35x35x1") << 1 << 35 << 35 << 1 << false << "0110";
        QTest::newRow("overhead 36x3x1") << 1 << 36 << 3 << 1 << false << "0010";
        QTest::newRow("walkthrough 50x35x1") << 3 << 50 << 35 << 1 << false << "1000";
        QTest::newRow("walkthrough 10x5x1") << 3 << 10 << 5 << 1 << false << "1101";
        QTest::newRow("ice flow 16x35x1") << 4 << 16 << 35 << 1 << false << "1110";
        QTest::newRow("overhead treasure") << 1 << 5 << 5 << 1 << true << "0110";
        QTest::newRow("walkthrough treasure") << 3 << 5 << 5 << 1 << true << "1100";
        QTest::newRow("apple 35x35x10") << 2 << 35 << 35 << 10 << false << "1000";
    }
    void convertTargets()
    {
        QFETCH(int, viewpoint);
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, depth);
        QFETCH(bool, treasure);
        QFETCH(QString, targets);
        QCOMPARE(Targets(ConvertTargetsFor(viewpoint, length, width, depth, treasure)), targets);
    }

    // The start of navigation sets the menu items by the same rules.
    void startNavigationSetsTargets_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("treasure");
        QTest::newRow("overhead 3x3x2") << 1 << 3 << 2 << false;
        QTest::newRow("apple 3x3x2") << 2 << 3 << 2 << false;
        QTest::newRow("overhead 17x3x1") << 1 << 17 << 1 << false;
        QTest::newRow("walkthrough treasure") << 3 << 5 << 1 << true;
    }
    void startNavigationSetsTargets()
    {
        QFETCH(int, viewpoint);
        QFETCH(int, length);
        QFETCH(int, depth);
        QFETCH(bool, treasure);
        Game g;
        g.Start(viewpoint, length, 3, depth, treasure);
        MazeForm &f = g.form;
        QCOMPARE(TargetState(f), Targets(ConvertTargetsFor(viewpoint, length, 3, depth, treasure)));
        QCOMPARE(f.State.Mode, std::int16_t(NavigationMode));
        QCOMPARE(f.Caption(), QStringLiteral("Tanglery Maze Navigation"));
        QCOMPARE(f.WidthTwips(), 9600);
        QCOMPARE(f.HeightTwips(), 7200);
        QCOMPARE(MazeFormProbe::Picture1(f)->size(), QSize(634, 436));
        QCOMPARE(MazeFormProbe::Picture1(f)->pos(), MainToClient(-1, 0));
        QVERIFY(MazeFormProbe::Picture1(f)->isVisible());
        QCOMPARE(f.State.Maze.MazeState, std::int16_t(Generated));
        QCOMPARE(f.State.Maze.CellCount, length * 3 * depth);
        QVERIFY(f.Menus.SaveMaze->isEnabled());
        QVERIFY(!f.Menus.Save->isEnabled());
    }

    // --- Refresh ---

    void refreshAfterRun()
    {
        Game g;
        g.Start(1, 8, 6, 2);
        MazeForm &f = g.form;
        MazeModel &m = f.State.Maze;
        const CellArray openings = [&] {
            CellArray c = m.Cells;
            for (auto &v : c) v &= OpeningsMask;
            return c;
        }();
        // A run: trail, visits and path marks on every cell, counters and clock going.
        for (int cell = 1; cell <= m.CellCount; ++cell)
            m.Cells[cell] |=
                FlagValue(Visited) | FlagValue(OnPath) | FlagValue(ExitedEast) | FlagValue(EnteredFromWest);
        m.Entered = -1;
        m.Caught = -1;
        m.PreviousCell = 5;
        m.CellFlags[3] = 1;
        f.State.Run.ElapsedSeconds = 42;
        f.State.Run.MoveCount = 17;
        f.State.Run.ExcessMoves = 3;
        f.State.Run.ViewpointScore[1].Moves = 17;
        StartClock(f.State.Run);
        MazeFormProbe::MazeExit(f).SetEnabled(true);
        m.ClosedCell = 7;
        m.ClosedCellValue = openings[7];
        m.Cells[7] = 0;

        f.Nav.Refreshen_Click();
        for (int cell = 1; cell <= m.CellCount; ++cell) {
            QVERIFY2(m.Cells[cell] >= 0 && m.Cells[cell] < 64, qPrintable(QString::number(cell)));
            QCOMPARE(m.Cells[cell], openings[cell]);
        }
        QCOMPARE(m.ClosedCell, std::int16_t(0));
        QCOMPARE(m.MazeState, std::int16_t(Refreshed));
        QCOMPARE(m.Entered, std::int16_t(0));
        QCOMPARE(m.Caught, std::int16_t(0));
        QCOMPARE(m.HazardCell, m.ExitCell);
        QCOMPARE(m.PlayerLevel, m.EntranceLevel);
        QCOMPARE(m.PreviousCell, std::int16_t(0));
        QCOMPARE(f.State.Run.ElapsedSeconds, 0.0f);
        QCOMPARE(f.State.Run.MoveCount, 0.0f);
        QCOMPARE(f.State.Run.ExcessMoves, 0.0f);
        QCOMPARE(f.State.Run.ViewpointScore[1].Moves, 0.0f);
        QVERIFY(!MazeFormProbe::Timer2(f).Enabled());
        QVERIFY(!MazeFormProbe::MazeExit(f).Enabled());
    }

    // With Same Specifications: a new maze of the same size, and neither the clock of the last
    // one nor the end of its run (chosen while its end-of-run tick was pending) runs on into it.
    void sameSpecificationsStopsTheClock()
    {
        Game g;
        g.Start(1, 5, 4, 2); // several levels: the clock waits for the player to enter
        MazeForm &f = g.form;
        f.State.Maze.Entered = -1;
        StartClock(f.State.Run);
        MazeFormProbe::HazardTimer(f).SetEnabled(true);
        MazeFormProbe::MazeExit(f).SetEnabled(true);
        f.Nav.Same_Click();
        QVERIFY(!MazeFormProbe::MazeExit(f).Enabled());
        QCOMPARE(f.State.Maze.MazeState, std::int16_t(Generated));
        QCOMPARE(f.State.Maze.CellCount, 40);
        QCOMPARE(f.State.Maze.Entered, std::int16_t(0));
        QVERIFY(!MazeFormProbe::Timer2(f).Enabled());
        QVERIFY(!f.State.Run.Timer2Enabled);
        QVERIFY(!MazeFormProbe::HazardTimer(f).Enabled());
        // Time passes before the player enters: nothing is counted.
        g.now += 30;
        QVERIFY(!MazeFormProbe::Timer2(f).FireForTest());
        QCOMPARE(f.State.Run.ElapsedSeconds, 0.0f);
    }

    // --- Conversions ---

    void conversionsKeepOrCloseTheCaughtCell()
    {
        Game g;
        g.Start(1, 6, 5, 1);
        MazeForm &f = g.form;
        MazeModel &m = f.State.Maze;
        f.Spec.Check1->setChecked(false);
        m.WorkCell = 8;
        m.PlayerCell = 8;
        const std::int32_t value = m.Cells[8] | FlagValue(Visited);
        m.Cells[8] = value;
        // Caught inside the maze.
        m.Entered = -1;
        m.ApproachStep = 1;
        m.Caught = -1;
        f.Nav.CurrentWalkthrough_Click();
        QVERIFY(f.Spec.Option3->isChecked());
        // Started converted; the walkthrough's first view inside the maze makes it a running one.
        QCOMPARE(m.MazeState, std::int16_t(Generated));
        QCOMPARE(m.ClosedCell, std::int16_t(8));
        QCOMPARE(m.ClosedCellValue, value);
        QCOMPARE(m.Cells[8], 0);
        QCOMPARE(f.State.WalkThru.FacingStep, std::int32_t(1));
        QCOMPARE(f.State.WalkThru.WalkFrame, std::int16_t(4));
        QCOMPARE(f.State.WalkThru.FacingRing, (std::array<std::int16_t, 5>{0, 1, 2, 3, 4}));
        QCOMPARE(TargetState(f), QStringLiteral("1101"));
        // Any conversion turns Trail Marking on.
        QVERIFY(f.Spec.Check1->isChecked());

        f.Nav.CurrentIceFlow_Click();
        QVERIFY(f.Spec.Option4->isChecked());
        QCOMPARE(m.Cells[8], value);
        QCOMPARE(m.ClosedCell, std::int16_t(8)); // kept
        QCOMPARE(m.MazeState, std::int16_t(ConvertedCurrent));

        f.Nav.RefreshedOver_Click();
        QVERIFY(f.Spec.Option1->isChecked());
        QCOMPARE(m.MazeState, std::int16_t(Refreshed));
        QCOMPARE(m.ClosedCell, std::int16_t(0));
        QCOMPARE(m.Cells[8], value & OpeningsMask);
    }

    // Leaving the apple view: the row counts from 1 again, the buzz and the fly's timers stop.
    void leavingTheAppleView()
    {
        Game g;
        g.Start(2, 6, 5, 1);
        MazeForm &f = g.form;
        MazeModel &m = f.State.Maze;
        m.PlayerRow = 2;
        MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->SetEnabled(true);
        MazeFormProbe::TimerNamed(f, QStringLiteral("GnatTimer"))->SetEnabled(true);
        MazeFormProbe::TimerNamed(f, QStringLiteral("Timer7"))->SetEnabled(true);
        f.Nav.CurrentOver_Click();
        QVERIFY(f.Spec.Option1->isChecked());
        QCOMPARE(m.PlayerRow, std::int16_t(3));
        QVERIFY(!MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->Enabled());
        QVERIFY(!MazeFormProbe::TimerNamed(f, QStringLiteral("GnatTimer"))->Enabled());
        QVERIFY(!MazeFormProbe::TimerNamed(f, QStringLiteral("Timer7"))->Enabled());
        QCOMPARE(m.MazeState, std::int16_t(ConvertedCurrent));
    }

    // --- Menus ---

    // The menu state after each event of a run, in order: File, Save Maze, Save, Generate,
    // Convert, Help.
    void menuStatesThroughARun()
    {
        Game g;
        MazeForm &f = g.form;
        QStringList seen;
        seen << MenuState(f); // load
        f.Form_Activate();
        seen << MenuState(f); // resume with MazeLength 0
        g.Start(1, 5, 5, 1);
        seen << MenuState(f); // start
        f.PauseMaze();
        seen << MenuState(f); // pause
        f.ResumeMaze();
        seen << MenuState(f); // resume
        f.State.RunEnding = -1;
        f.Menus.DisableAllMenus();
        seen << MenuState(f); // caught
        f.Menus.EnableAllMenus();
        seen << MenuState(f);                // end of run
        f.Menus.SaveMaze->setEnabled(false); // the maze file writer
        f.Menus.EnableMainMenus();
        seen << MenuState(f); // save
        QCOMPARE(seen, (QStringList{"101001", "101001", "110111", "010001", "110111", "010000", "111111", "101111"}));
    }

    // A pause and resume while the run is ending (the fly leaving the apple) leaves Convert
    // closed; the end of the run opens it.
    void convertStaysClosedWhileARunEnds()
    {
        Game g;
        g.Start(2, 5, 5, 1);
        MazeForm &f = g.form;
        f.State.RunEnding = -1;
        f.Menus.Convert->setEnabled(false);
        f.PauseMaze();
        f.ResumeMaze();
        QVERIFY(f.Menus.File->isEnabled());
        QVERIFY(f.Menus.Generate->isEnabled());
        QVERIFY(!f.Menus.Convert->isEnabled());
        f.Menus.EnableAllMenus();
        QVERIFY(f.Menus.Convert->isEnabled());
        QCOMPARE(f.State.RunEnding, std::int16_t(0));
    }

    // --- Timers ---

    void stopGroupsOfTimers_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("stopped");
        QTest::newRow("StopAllTimers") << true
                                       << QStringList{"Timer2",       "Buzz",         "GnatTimer",    "WormTimer",
                                                      "Timer5",       "Timer7",       "HazardTimer",  "MazeExit",
                                                      "Walk",         "ManLooking",   "MoveManLeft",  "MoveManRight",
                                                      "MoveManFront", "MoveManRear",  "ManSinking",   "IceMeltTimer",
                                                      "FlowingWater", "Wolf1InPlace", "Wolf2InPlace", "Wolf1Running",
                                                      "Wolf2Running"};
        QTest::newRow("StopIceFlowTimers")
            << false << QStringList{"ManLooking",   "MoveManLeft",  "MoveManRight", "MoveManFront",
                                    "MoveManRear",  "IceMeltTimer", "FlowingWater", "Wolf1InPlace",
                                    "Wolf2InPlace", "Wolf1Running", "Wolf2Running"};
    }
    void stopGroupsOfTimers()
    {
        QFETCH(bool, all);
        QFETCH(QStringList, stopped);
        Game g;
        MazeForm &f = g.form;
        GameTimer *timers[] = {&MazeFormProbe::Timer1(f),
                               &MazeFormProbe::Timer2(f),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("GnatTimer")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("WormTimer")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Timer5")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Timer7")),
                               &MazeFormProbe::HazardTimer(f),
                               &MazeFormProbe::MazeExit(f),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Walk")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("ManLooking")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("MoveManLeft")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("MoveManRight")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("MoveManFront")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("MoveManRear")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("ManSinking")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("IceMeltTimer")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("FlowingWater")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Wolf1InPlace")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Wolf2InPlace")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Wolf1Running")),
                               MazeFormProbe::TimerNamed(f, QStringLiteral("Wolf2Running"))};
        QCOMPARE(int(std::size(timers)), 22);
        for (GameTimer *t : timers) t->SetEnabled(true);
        f.State.Run.Timer2Enabled = true;
        f.State.Maze.InputEnabled = -1;
        MazeFormProbe::Predator(f)->SetEnabled(true);
        if (all)
            f.StopAllTimers();
        else
            f.StopIceFlowTimers();
        for (GameTimer *t : timers) QVERIFY2(t->Enabled() != stopped.contains(t->Name()), qPrintable(t->Name()));
        QCOMPARE(MazeFormProbe::Predator(f)->Enabled(), !all);
        QCOMPARE(f.State.Maze.InputEnabled, std::int16_t(all ? -1 : 0));
    }

    // --- Pause and resume ---

    // The clock restarts only with the player inside (entered, not left, not caught), the
    // hazard only with Hazard ticked too; the paused time is not counted.
    void pauseAndResume_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("exited");
        QTest::addColumn<int>("caught");
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("hazard");
        QTest::addColumn<bool>("clockAfter");
        QTest::addColumn<bool>("hazardAfter");
        QTest::newRow("inside") << -1 << 0 << 0 << 0 << false << true << false;
        QTest::newRow("inside, hazard") << -1 << 0 << 0 << 0 << true << true << true;
        QTest::newRow("not entered") << 0 << 0 << 0 << 0 << true << false << false;
        QTest::newRow("left") << -1 << -1 << 0 << 0 << true << false << false;
        QTest::newRow("caught") << -1 << 0 << -1 << 0 << true << false << false;
        QTest::newRow("met the hazard, run ending") << -1 << 0 << 0 << -1 << true << false << false;
    }
    void pauseAndResume()
    {
        QFETCH(int, entered);
        QFETCH(int, exited);
        QFETCH(int, caught);
        QFETCH(int, ending);
        QFETCH(bool, hazard);
        QFETCH(bool, clockAfter);
        QFETCH(bool, hazardAfter);
        Game g;
        g.Start(1, 5, 5, 1, false, hazard);
        MazeForm &f = g.form;
        MazeModel &m = f.State.Maze;
        m.Entered = std::int16_t(entered);
        m.Exited = std::int16_t(exited);
        m.Caught = std::int16_t(caught);
        f.State.RunEnding = std::int16_t(ending);
        StartClock(f.State.Run);
        if (hazard) MazeFormProbe::HazardTimer(f).SetEnabled(true);
        g.now += 3;
        f.PauseMaze();
        QCOMPARE(f.State.Run.ElapsedSeconds, 3.0f); // brought up to date
        QVERIFY(!MazeFormProbe::Timer2(f).Enabled());
        QVERIFY(!MazeFormProbe::HazardTimer(f).Enabled());
        g.now += 100; // paused: not counted
        f.ResumeMaze();
        QCOMPARE(MazeFormProbe::Timer2(f).Enabled(), clockAfter);
        QCOMPARE(MazeFormProbe::HazardTimer(f).Enabled(), hazardAfter);
        g.now += 2;
        MazeFormProbe::Timer2(f).FireForTest();
        QCOMPARE(f.State.Run.ElapsedSeconds, clockAfter ? 5.0f : 3.0f);
    }

    // A run left for the specification form (With Different Specifications, or a save) keeps
    // its flags; ticking Hazard on the form and a change of activation must not bring its clock
    // and hazard back behind the form, nor its end: a resume acts only in navigation mode.
    void resumeActsOnlyInNavigation_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("With Different Specifications") << false;
        QTest::newRow("a save") << true;
    }
    void resumeActsOnlyInNavigation()
    {
        QFETCH(bool, save);
        QTemporaryDir dir;
        Game g;
        g.Start(1, 5, 5, 1, false, true);
        MazeForm &f = g.form;
        f.Picture1_KeyUp(39, 0); // the entry: the clock and the hazard run
        QCOMPARE(f.State.Maze.Entered, std::int16_t(-1));
        QVERIFY(MazeFormProbe::HazardTimer(f).Enabled() && MazeFormProbe::Timer2(f).Enabled());
        if (save) {
            f.State.MazeFileName = dir.filePath(QStringLiteral("run.maz"));
            MazeFileError err;
            QVERIFY(SaveMazeAndReset(f, err));
        } else {
            f.Different_Click();
        }
        QCOMPARE(f.State.Mode, std::int16_t(SpecificationMode));
        QCOMPARE(f.State.Maze.Entered, std::int16_t(-1));
        f.Spec.Check3->setChecked(true);
        OtherWindow other;
        other.show();
        other.hide();
        f.Form_Activate();
        QVERIFY(!MazeFormProbe::HazardTimer(f).Enabled());
        QVERIFY(!MazeFormProbe::Timer2(f).Enabled());
        QVERIFY(f.Menus.File->isEnabled());
    }

    // Pause and resume follow the activation of the program's own windows; a message box
    // neither pauses nor resumes.
    void activationPausesAndResumes()
    {
        Game g;
        g.Start(1, 5, 5, 1);
        MazeForm &f = g.form;
        f.State.Maze.Entered = -1;
        f.ResumeMaze();
        QVERIFY(MazeFormProbe::Timer2(f).Enabled());

        bool fileWhileBoxUp = false;
        SetMsgBoxResponderForTest([&](const MsgBoxRequest &) {
            fileWhileBoxUp = f.Menus.File->isEnabled();
            return MsgBoxResult::Ok;
        });
        MsgBox(&f, QStringLiteral("A box"), MsgBoxButtons::OkOnly, QStringLiteral("Box"));
        SetMsgBoxResponderForTest({});
        QVERIFY(fileWhileBoxUp);
        QVERIFY(MazeFormProbe::Timer2(f).Enabled());

        OtherWindow other;
        other.show();
        QVERIFY(!f.Menus.File->isEnabled());
        QVERIFY(!f.Menus.Convert->isEnabled());
        QVERIFY(f.Menus.Help->isEnabled());
        QVERIFY(!MazeFormProbe::Timer2(f).Enabled());
        other.hide();
        QVERIFY(f.Menus.File->isEnabled());
        QVERIFY(MazeFormProbe::Timer2(f).Enabled());
    }

    // A click on the main window, or opening its File, Generate Maze or Convert Viewpoint menu,
    // dismisses the help pop-up box; the main window is active again and the game resumes.
    void helpBoxIsDismissed_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("click on the window") << 0;
        QTest::newRow("File opened") << 1;
        QTest::newRow("Generate Maze opened") << 2;
        QTest::newRow("Convert Viewpoint opened") << 3;
        QTest::newRow("the window gets the focus") << 4;
    }
    void helpBoxIsDismissed()
    {
        QFETCH(int, how);
        Game g;
        g.Start(1, 5, 5, 2);
        MazeForm &f = g.form;
        auto *box = new OtherWindow;
        MazeFormProbe::HelpTextBox(f) = box;
        box->show();
        QVERIFY(!f.Menus.File->isEnabled()); // paused by the loss of activation
        switch (how) {
        case 0: f.Form_MouseDown(); break;
        case 1: f.File_Click(); break;
        case 2: f.Generate_Click(); break;
        case 3: f.Convert_Click(); break;
        default: f.Form_GotFocus(); break;
        }
        QVERIFY(!MazeFormProbe::HelpTextBox(f));
        QVERIFY(!box->isVisible());
        QVERIFY(f.Menus.File->isEnabled());
        QVERIFY(f.Menus.Generate->isEnabled());
        QPointer<QWidget> gone(box);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        // With no box, nothing happens.
        f.Form_MouseDown();
        QVERIFY(f.Menus.File->isEnabled());
    }

    // A maze loaded from the specification form: navigation opens the menus the form closed.
    void navigationFromTheFormOpensItsMenus()
    {
        Game g;
        g.Start(1, 5, 5, 2);
        MazeForm &f = g.form;
        f.Different_Click();
        QVERIFY(!f.Menus.Generate->isEnabled());
        QVERIFY(!f.Menus.Convert->isEnabled());
        f.PauseMaze(); // a pause and resume on the form keeps them closed
        f.ResumeMaze();
        QVERIFY(f.Menus.File->isEnabled());
        QVERIFY(!f.Menus.Generate->isEnabled());
        QVERIFY(!f.Menus.Convert->isEnabled());
        f.State.Maze.MazeState = LoadedSuspended; // as the maze file reader leaves it
        f.Nav.StartNavigation();
        QVERIFY(f.Menus.Generate->isEnabled());
        QVERIFY(f.Menus.Convert->isEnabled());
    }

    // A tick never runs inside a box opened by a handler: no second result box.
    void noTickInsideAHandlersBox()
    {
        GameTimer timer(QStringLiteral("ResultTest"), 500, true);
        int boxes = 0;
        bool secondTick = true;
        timer.SetHandler(
            [&] { MsgBox(nullptr, QStringLiteral("Result"), MsgBoxButtons::OkOnly, QStringLiteral("Result")); });
        SetMsgBoxResponderForTest([&](const MsgBoxRequest &) {
            ++boxes;
            secondTick = timer.FireForTest();
            return MsgBoxResult::Ok;
        });
        QVERIFY(timer.FireForTest());
        SetMsgBoxResponderForTest({});
        QCOMPARE(boxes, 1);
        QVERIFY(!secondTick);
    }

    // --- Progress window during generation ---

    void progressWindowDuringGeneration_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1000 cells") << 10 << 10 << 10 << false;
        QTest::newRow("1001 cells") << 13 << 11 << 7 << true;
    }
    void progressWindowDuringGeneration()
    {
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, depth);
        QFETCH(bool, shown);
        Game g;
        MazeForm &f = g.form;
        bool seen = false;
        QObject watcher;
        connect(&Activation::Instance(), &Activation::Activated, &watcher, [&](QWidget *w) {
            if (w && w->windowTitle() == QStringLiteral("Tanglery Maze Generation")) seen = true;
        });
        // The apple view: no drawing progress follows the planning.
        g.Start(2, length, width, depth);
        QCOMPARE(seen, shown);
        QVERIFY(!MazeFormProbe::Progress(f));
        QVERIFY(f.isVisible());
        QVERIFY(f.Menus.File->isEnabled()); // resumed when the main window came back
    }

    // The drawing progress of a large maze: "Now Drawing...." in red at (167, 74), then the bar
    // in its black outline; a view that gave no total gets no bar (and no division by zero).
    void drawingProgress_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("bar");
        QTest::newRow("total 4") << 4 << true;
        QTest::newRow("no total") << 0 << false;
    }
    void drawingProgress()
    {
        QFETCH(int, total);
        QFETCH(bool, bar);
        Game g;
        g.Start(1, 5, 5, 2);
        MazeForm &f = g.form;
        MazeModel &m = f.State.Maze;
        m.CellCount = 1001;
        m.DrawProgressTotal = total;
        MazeFormProbe::Host(f).ShowDrawingProgress();
        QVERIFY(MazeFormProbe::Progress(f));
        QVERIFY(MazeFormProbe::Progress(f)->isVisible());
        QVERIFY(!f.isVisible());
        QCOMPARE(QString::fromStdString(m.ProgressText), QStringLiteral("Now Drawing...."));
        QCOMPARE(m.ProgressTextX, std::int16_t(167));
        MazeFormProbe::Host(f).AdvanceDrawingProgress();
        MazeFormProbe::Host(f).AdvanceDrawingProgress();
        const PictureBox &s = MazeFormProbe::Progress(f)->Surface();
        QCOMPARE(s.Point(34, 110) == 0x00FF0000, bar);
        if (bar) {
            QCOMPARE(s.Point(34 + 177, 110), GameColor(0x00FF0000)); // half of 354
            QVERIFY(s.Point(34 + 178, 110) != 0x00FF0000);
            QCOMPARE(s.Point(30, 100), GameColor(0)); // the outline in black
        }
        MazeFormProbe::Host(f).UnloadProgress();
        f.show();
        QVERIFY(!MazeFormProbe::Progress(f));
        QVERIFY(f.Menus.File->isEnabled());
    }

    // --- Level images and the exit ---

    void exitDeletesOnlyTheGamesImages()
    {
        QTemporaryDir cwd;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        {
            QFile decoy(QDir(cwd.path()).filePath("mzt holiday.bmp"));
            QVERIFY(decoy.open(QIODevice::WriteOnly));
            decoy.write("holiday");
        }
        {
            Game g;
            MazeForm &f = g.form;
            g.Start(1, 6, 5, 3);
            const QString folder = MazeFormProbe::LevelImageFiles(f).Store().Folder();
            for (int n = 0; n < 3; ++n) QVERIFY(QFile::exists(QDir(folder).filePath(LevelImageStore::FileName(n))));
            SetMsgBoxResponderForTest([](const MsgBoxRequest &) { return MsgBoxResult::Yes; });
            QVERIFY(f.Form_QueryUnload());
            SetMsgBoxResponderForTest({});
            QVERIFY(MazeFormProbe::ProgramEnded(f));
            for (int n = 0; n < 3; ++n) QVERIFY(!QFile::exists(QDir(folder).filePath(LevelImageStore::FileName(n))));
        }
        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{"mzt holiday.bmp"});
        QDir::setCurrent(previous);
    }

    // Showing a level image gives back the pixels saved; with View Numbering the level's
    // number counted from 1 is printed at the top-left corner.
    void levelImageShowsWhatWasSaved()
    {
        Game g;
        MazeForm &f = g.form;
        g.Start(1, 6, 5, 2);
        CellGeometry &o = f.State.Geometry;
        const QRect rect(o.LevelImageLeft, o.LevelImageTop, o.LevelImageWidth, o.LevelImageHeight);
        QVERIFY(rect.width() > 0 && rect.height() > 0);
        f.Spec.Check4->setChecked(false);
        MazeFormProbe::ShowLevelImage(f, 1);
        const QImage level1 = MazeFormProbe::Picture1(f)->Image().copy(rect);
        MazeFormProbe::Picture1(f)->Box(rect.left(), rect.top(), rect.right(), rect.bottom(), 0x00123456, true);
        MazeFormProbe::Host(f).SaveLevelImage(1);
        MazeFormProbe::ShowLevelImage(f, 0);
        MazeFormProbe::ShowLevelImage(f, 1);
        QCOMPARE(MazeFormProbe::Picture1(f)->Image().copy(rect).pixel(5, 5), BgrToRgb(0x00123456));
        Q_UNUSED(level1);

        f.Spec.Check4->setChecked(true);
        MazeFormProbe::Picture1(f)->Cls();
        const QImage before = MazeFormProbe::Picture1(f)->Image().copy(0, 0, 12, 12);
        MazeFormProbe::ShowLevelImage(f, 0);
        QVERIFY(MazeFormProbe::Picture1(f)->Image().copy(0, 0, 12, 12) != before);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
