// The apple view without a main window, in the view rig (tests/ViewFixture.h), on the 3 x 3 x 2
// fixture: its start in every start mode, the fly's flights, the keys with their counting, the
// worm and its catches, the honey and its timers. Beeps, boxes and the clock go through the
// platform's seams; sounds, menus and random draws through the rig; timers are fired by hand. The
// view in the main window is tested in apple_game_test.cpp.
#include <QtTest>

#include "AppleFixture.h"
#include "ViewFixture.h"
#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "views/RunEvents.h"
#include "views/apple/AppleView.h"

using namespace tanglery;

namespace {

constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Shift = 1;
constexpr GameColor White = 0x00FFFFFF;
constexpr GameColor Honey = RGB(255, 153, 51);
constexpr GameColor HoneyDrop = RGB(255, 191, 56);

using applefixture::AssetPixel;

// The random draws of the next rig (each test starts with one: west, with six directions).
std::vector<float> &NextDraws()
{
    static std::vector<float> draws;
    return draws;
}

using Options = applefixture::AppleOptions;

// The apple view in a view rig, started on the fixture maze as the navigation window starts it;
// the shared timers tick, the sound restarts the buzz and the menus keep their state as the main
// window's do.
struct Rig {
    fixture::ViewRig vr{AppleView};
    GameState &s = vr.State;
    MazeModel &m = vr.State.Maze;
    RunCounters &run = vr.State.Run;
    Sprite &Marker = *vr.Marker;
    Sprite &Predator = *vr.Predator;
    GameTimer &HazardTimer = vr.HazardTimer;
    GameTimer &MazeExit = vr.MazeExit;
    fixture::RecordingMenus &Menus = vr.Menus;
    int now = 10 * 3600;

    explicit Rig(Options o = {})
    {
        s.Choices.TrailMarking = o.trail ? 1 : 0;
        s.Choices.HiddenTreasure = o.treasure ? 1 : 0;
        s.Choices.Hazard = o.hazard ? 1 : 0;
        s.Choices.ViewNumbering = o.numbering ? 1 : 0;
        s.LightHoleColor = AssetPixel("LightHole.png", 5, 5);
        s.DarkHoleColor = AssetPixel("DarkHole.png", 5, 5);
        s.PaletteDisplay = -1;
        run.TimeOfDay = [this] { return now; };
        vr.Random = ScriptedRandom(NextDraws());
        vr.Menus.State = &s;
        vr.Sound.RestartsBuzz = [this] { vr.View->RestartBuzz(); };
        HazardTimer.SetHandler([this] { HazardTimerTick(*vr.Context, *vr.View); });
        MazeExit.SetHandler([this] { MazeExitTick(*vr.Context, *vr.View); });
        applefixture::Build(m);
        if (o.run) o.run(s);
        m.MazeState = o.state;
        m.InputEnabled = 0; // as the navigation window leaves it before a start
        vr.StartThroughHost();
    }
    AppleMazeView &view() { return static_cast<AppleMazeView &>(*vr.View); }
    GameColor at(int x, int y) const { return vr.At(x, y); }
    // A key released on the canvas, after the main window's common test.
    void key(int code, int shift = 0)
    {
        if (m.Exited != -1) vr.View->KeyUp(code, shift);
    }
    int runOut(GameTimer &t, int n = 200) { return applefixture::RunOut(t, n); }
    void walk(const QStringList &tokens) { applefixture::Walk(*this, tokens); }
    int left() const { return Marker.Left(); }
    int top() const { return Marker.Top(); }
    GameColor markerPixel(int x, int y) const { return Marker.Point(x, y); }
    GameColor predatorPixel(int x, int y) const { return Predator.Point(x, y); }
};

struct Recorder {
    int beeps = 0;
    QList<MsgBoxRequest> boxes;
};

// The picture a sprite shows, as an image of the picture store.
QImage StorePicture(Rig &r, PictureBox *AppleForm::*which) { return (r.view().Pictures().*which)->Picture(); }

} // namespace

class AppleViewTest : public QObject {
    Q_OBJECT
    Recorder rec;

private slots:
    void initTestCase()
    {
        SetBeepRecorderForTest([this] { ++rec.beeps; });
        SetSleepRecorderForTest([](int) {});
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            rec.boxes.append(r);
            return MsgBoxResult::Ok;
        });
    }
    void init()
    {
        rec.beeps = 0;
        rec.boxes.clear();
        NextDraws() = {0.55f}; // with six directions: west
    }
    void script(std::vector<float> d) { NextDraws() = std::move(d); }
    void cleanupTestCase()
    {
        SetBeepRecorderForTest({});
        SetSleepRecorderForTest({});
        SetMsgBoxResponderForTest({});
    }

    // A fresh start: every cross-section kept, the whole apple with the entrance hole (and the
    // exit's, which lies in the same cross-section), the fly waiting left of it, the keys on,
    // the wings and the buzz going, the clock stopped.
    void freshStartShowsTheAppleFromOutside()
    {
        Rig r({.hazard = true});
        QCOMPARE(int(r.s.Geometry.MazeLeft), 297);
        QCOMPARE(int(r.s.Geometry.MazeTop), 204);
        QCOMPARE(int(r.m.DrawProgressTotal), 4 * 18);
        for (int row = 0; row < 3; ++row) QVERIFY(r.vr.Host.Store.Exists(row));
        QCOMPARE(int(r.m.PlayerRow), 1);
        QCOMPARE(int(r.s.Apple.EntranceHoleY), 204);
        QCOMPARE(int(r.s.Apple.ExitHoleY), 218);
        QCOMPARE(r.left(), 12);
        QCOMPARE(r.top(), 207);
        QVERIFY(r.Marker.Visible());
        QCOMPARE(r.Marker.Picture(), StorePicture(r, &AppleForm::Gnat1WhiteBackground));
        // The outside picture, with its holes.
        QCOMPARE(r.at(300, 150), AssetPixel("AppleOutside.png", 300, 150));
        QCOMPARE(r.at(60, 210), White);
        QCOMPARE(r.at(72, 210), White);
        QCOMPARE(r.at(575, 224), White);
        QCOMPARE(r.at(563, 224), White);
        QCOMPARE(int(r.m.InputEnabled), -1);
        QVERIFY(r.view().GnatTimer.Enabled());
        QVERIFY(r.view().Buzz.Enabled());
        QCOMPARE(r.view().Buzz.Interval(), 1);
        QVERIFY(!r.view().WormTimer.Enabled());
        QVERIFY(!r.HazardTimer.Enabled());
        QVERIFY(!r.run.Timer2Enabled);
        // The worm waits in the exit cell, out of sight while the fly is outside.
        QCOMPARE(int(r.s.Hazard.HazardLeft), 328);
        QCOMPARE(int(r.s.Hazard.HazardTop), 221);
        QCOMPARE(int(r.s.Hazard.HazardRow), 1);
        QVERIFY(!r.Predator.Visible());
        // The apple draws its discs filled.
        QCOMPARE(r.vr.Canvas->FillStyle(), FillStyle::Solid);
    }

    // The keys of a walk through the fixture, with the counters after each one. The honey
    // (even depth: one level above the treasure's cell 5) lies in 14.
    void walk_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("excess");
        QTest::addColumn<int>("timed");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("input");
        const QStringList all{"U", "R", "R", "F", "R", "L", "R", "D", "L", "U", "D", "^D", "^U", "R", "R", "O"};
        auto row = [&](const char *name, int n, int cell, int left, int top, int moves, int excess, int timed,
                       int playerRow, int input) {
            QTest::newRow(name) << all.mid(0, n) << cell << left << top << moves << excess << timed << playerRow
                                << input;
        };
        row("Up before the entry: refused, no excess", 1, 13, 12, 207, 1, 0, 1, 1, -1);
        row("Right at x 12: the fly-in, not counted", 2, 13, 12, 207, 1, 0, 1, 1, 0);
        row("a key while it flies in: nothing", 3, 13, 12, 207, 1, 0, 1, 1, 0);
        row("flown in to MazeLeft - 10", 4, 13, 287, 207, 1, 0, 1, 1, -1);
        row("the entry, 13 pixels", 5, 13, 300, 207, 2, 0, 2, 1, -1);
        row("Left in the entrance: refused, an excess", 6, 13, 300, 207, 3, 1, 3, 1, -1);
        row("east into 14", 7, 14, 314, 207, 4, 1, 4, 1, -1);
        row("down a level into 5", 8, 5, 314, 221, 5, 1, 5, 1, -1);
        row("Left from 5: refused, an excess", 9, 5, 314, 221, 6, 2, 6, 1, -1);
        row("back up into 14: two excess", 10, 14, 314, 207, 7, 4, 7, 1, -1);
        row("down again into 5, off the path", 11, 5, 314, 221, 8, 4, 8, 1, -1);
        row("Shift+Down: south into 8", 12, 8, 314, 221, 9, 4, 9, 2, -1);
        row("Shift+Up: back north into 5, two excess", 13, 5, 314, 221, 10, 6, 10, 1, -1);
        row("east into the exit cell", 14, 6, 328, 221, 11, 6, 11, 1, -1);
        row("out through the exit: counted, not timed", 15, 6, 342, 221, 12, 6, 11, 1, 0);
        row("flown out", 16, 6, 601, 221, 12, 6, 11, 1, 0);
    }
    void walk()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, cell);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, moves);
        QFETCH(int, excess);
        QFETCH(int, timed);
        QFETCH(int, row);
        QFETCH(int, input);
        Rig r({.treasure = true});
        r.walk(keys);
        QCOMPARE(int(r.m.WorkCell), cell);
        QCOMPARE(r.left(), left);
        QCOMPARE(r.top(), top);
        QCOMPARE(int(r.s.MarkerLeft), left);
        QCOMPARE(int(r.run.MoveCount), moves);
        QCOMPARE(int(r.run.ExcessMoves), excess);
        QCOMPARE(int(r.run.ViewpointScore[AppleView].Moves), moves);
        QCOMPARE(int(r.run.ViewpointScore[AppleView].ExcessMoves), excess);
        QCOMPARE(int(r.run.ViewpointScore[AppleView].TimedMoves), timed);
        QCOMPARE(int(r.run.ViewpointScore[OverheadView].Moves), 0);
        QCOMPARE(int(r.m.PlayerRow), row);
        QCOMPARE(int(r.m.InputEnabled), input);
        // The refusals beep: Up before the entry, Left in the entrance, Left from 5.
        QCOMPARE(rec.beeps, keys.size() >= 9 ? 3 : keys.size() >= 6 ? 2 : 1);
        if (keys.size() >= 5) {
            QCOMPARE(int(r.m.Entered), -1);
            QVERIFY(r.run.Timer2Enabled || keys.size() >= 15);
        }
        if (keys.size() >= 7) {
            // The honey was taken in 14.
            QVERIFY(r.m.TreasureTime >= 1);
            QVERIFY(r.vr.Sound.events.contains("play get"));
        }
        if (keys.size() == 15) {
            QCOMPARE(int(r.m.Exited), -1);
            QVERIFY(r.view().Timer7.Enabled());
            QVERIFY(!r.Menus.ConvertOpen);
            QVERIFY(!r.MazeExit.Enabled());
            QVERIFY(!r.run.Timer2Enabled);
            // Keys do nothing now.
            r.key(Left);
            QCOMPARE(int(r.run.MoveCount), moves);
        }
        if (keys.size() == 16) {
            QVERIFY(!r.view().Timer7.Enabled());
            QVERIFY(r.MazeExit.Enabled());
            QCOMPARE(r.Marker.Picture().pixel(0, 9), StorePicture(r, &AppleForm::Gnat1WhiteBackground).pixel(0, 9));
            // Convert opens with the other menus at the end of the run.
            QVERIFY(!r.Menus.ConvertOpen);
            QVERIFY(r.MazeExit.FireForTest());
            QCOMPARE(rec.boxes.size(), 1);
            QCOMPARE(rec.boxes[0].title, QStringLiteral("             CONGRATULATIONS!"));
            QVERIFY(r.Menus.ConvertOpen);
        }
    }

    // The trail marks and the cross-section images along the walk.
    void trailMarksAndCrossSections()
    {
        Rig r({.treasure = true});
        // After the fly-in the honey lies in 14, one level above its cell 5.
        r.walk({"R", "F"});
        QCOMPARE(r.at(316, 208), Honey);
        QCOMPARE(r.Marker.Picture(), StorePicture(r, &AppleForm::Gnat1LightBrownBackground));
        r.walk({"R", "R", "D"});
        // 13's dot (cyan: the way on), the honey covered, 14's dot under the step down.
        QCOMPARE(r.at(302, 209), GameColor(TrailCyan));
        QCOMPARE(r.at(316, 209), GameColor(TrailCyan));
        // Shift+Down marks 5 and keeps its cross-section, then shows the one in front.
        r.walk({"^D"});
        QCOMPARE(int(r.m.PlayerRow), 2);
        const QImage kept = r.vr.Host.Store.Load(1);
        const int x = 316 - r.s.Geometry.LevelImageLeft, y = 223 - r.s.Geometry.LevelImageTop;
        QCOMPARE(RgbToBgr(kept.pixel(x, y)), GameColor(TrailCyan));
        QCOMPARE(r.at(316, 223), r.s.DarkHoleColor); // 8 opens north, and has no dot yet
        r.walk({"^U"});
        QCOMPARE(r.at(316, 223), GameColor(TrailCyan));
    }

    // The wing beat picks the fly's ground under it; the honey it carries bobs with the wings.
    void wingBeatOnItsGround()
    {
        Rig r({.treasure = true});
        auto &gnat = r.view().GnatTimer;
        QVERIFY(gnat.FireForTest()); // toggle -1: wings lowered, on white outside
        QCOMPARE(r.Marker.Picture(), StorePicture(r, &AppleForm::Gnat2WhiteBackground));
        QVERIFY(gnat.FireForTest());
        QCOMPARE(r.Marker.Picture(), StorePicture(r, &AppleForm::Gnat1WhiteBackground));
        r.walk({"R", "F", "R", "R"}); // in 14, the honey taken; 14 opens north: a dark disc
        QVERIFY(gnat.FireForTest());
        QCOMPARE(r.markerPixel(0, 0), r.s.DarkHoleColor);
        QCOMPARE(r.markerPixel(3, 5), HoneyDrop);
        QCOMPARE(r.markerPixel(2, 6), HoneyDrop);
        QVERIFY(gnat.FireForTest());
        QCOMPARE(r.markerPixel(3, 9), HoneyDrop);
        QCOMPARE(r.markerPixel(2, 7), HoneyDrop);
        r.walk({"D"}); // 5: light brown
        QVERIFY(gnat.FireForTest());
        QCOMPARE(r.markerPixel(0, 0), r.s.LightHoleColor);
    }

    // The fly-in reaches 61 at its seventh tick: the inside of the apple, the worm on its
    // cross-section, the fly in the tunnel.
    void flyInShowsTheInside()
    {
        Rig r({.hazard = true});
        r.key(Right);
        auto &t5 = r.view().Timer5;
        for (int i = 0; i < 6; ++i) QVERIFY(t5.FireForTest());
        QCOMPARE(r.left(), 54);
        QCOMPARE(r.at(300, 150), AssetPixel("AppleOutside.png", 300, 150));
        QVERIFY(t5.FireForTest());
        QCOMPARE(r.left(), 75);
        QCOMPARE(r.at(300, 150), AssetPixel("AppleInside.png", 300, 150));
        QCOMPARE(r.at(200, 210), r.s.LightHoleColor);
        QVERIFY(r.Predator.Visible());
        QVERIFY(r.view().WormTimer.Enabled());
        QCOMPARE(r.view().WormTimer.Interval(), 1);
        QVERIFY(r.view().WormTimer.FireForTest());
        QCOMPARE(r.view().WormTimer.Interval(), 250);
        // The exit cell 6 opens north: the worm on dark brown.
        QCOMPARE(r.Predator.Picture(), StorePicture(r, &AppleForm::Worm1DarkBrownBackground));
        QVERIFY(r.view().WormTimer.FireForTest());
        QCOMPARE(r.Predator.Picture(), StorePicture(r, &AppleForm::Worm2DarkBrownBackground));
        QCOMPARE(int(r.m.InputEnabled), 0);
        QCOMPARE(r.runOut(t5), 30);
        QCOMPARE(r.left(), 287);
        QCOMPARE(int(r.m.ApproachStep), -1);
        QCOMPARE(int(r.m.InputEnabled), -1);
    }

    // The player walks into the worm: the buzz and the wings stop, the full worm on its
    // ground, the gulp, the end a second later; the menus stay.
    void walkingIntoTheWorm()
    {
        Rig r({.hazard = true});
        r.walk({"R", "F", "R", "R", "D"});
        QVERIFY(r.HazardTimer.Enabled());
        r.vr.Sound.events.clear();
        r.walk({"R"});
        QVERIFY(!r.Marker.Visible());
        QVERIFY(r.Predator.Visible());
        QCOMPARE(r.Predator.Picture(), StorePicture(r, &AppleForm::WormFullDarkBrownBackground));
        QCOMPARE(r.vr.Sound.events, QStringList({"play silence", "play gulp"}));
        QVERIFY(!r.view().Buzz.Enabled());
        QVERIFY(!r.view().GnatTimer.Enabled());
        QVERIFY(!r.view().WormTimer.Enabled());
        QVERIFY(!r.HazardTimer.Enabled());
        QCOMPARE(int(r.m.InputEnabled), 0);
        QVERIFY(r.MazeExit.Enabled());
        QCOMPARE(r.MazeExit.Interval(), 1000);
        QVERIFY(r.Menus.FileOpen);
        QVERIFY(r.MazeExit.FireForTest());
        QCOMPARE(int(r.m.Caught), -1);
        QCOMPARE(rec.boxes.size(), 1);
        QCOMPARE(rec.boxes[0].title, QStringLiteral("         BETTER LUCK NEXT TIME!"));
        // No buzz comes back after a lost run.
        r.vr.Sound.RestartBuzz();
        QVERIFY(!r.view().Buzz.Enabled());
    }

    // The worm steps into the fly's cell: every menu closes, the full worm on light brown.
    void wormStepsIntoTheFly()
    {
        Rig r({.hazard = true});
        r.walk({"R", "F", "R", "R", "D"});
        QVERIFY(r.HazardTimer.FireForTest()); // west from 6 into 5
        QCOMPARE(int(r.m.HazardCell), 5);
        QCOMPARE(int(r.s.Hazard.HazardLeft), 314);
        QCOMPARE(int(r.s.Hazard.HazardTop), 221);
        QCOMPARE(r.Predator.Left(), 314);
        QCOMPARE(r.Predator.Picture(), StorePicture(r, &AppleForm::WormFullLightBrownBackground));
        QVERIFY(!r.Menus.FileOpen);
        QVERIFY(!r.view().Buzz.Enabled());
        QVERIFY(!r.view().WormTimer.Enabled());
        QVERIFY(r.MazeExit.Enabled());
        QCOMPARE(int(r.m.InputEnabled), 0);
    }

    // The worm moves on its cell's place; the sprite follows at the next wriggle, and shows
    // only on the fly's cross-section.
    void wormFollowsItsPlace()
    {
        script({0.4f}); // north from 6 into 3: the cross-section behind
        Rig r({.hazard = true});
        r.walk({"R", "F", "R"});
        QVERIFY(r.HazardTimer.FireForTest());
        QCOMPARE(int(r.m.HazardCell), 3);
        QCOMPARE(int(r.s.Hazard.HazardRow), 0);
        QVERIFY(!r.Predator.Visible());
        QVERIFY(r.view().WormTimer.FireForTest());
        QVERIFY(!r.Predator.Visible());
        QCOMPARE(int(r.m.InputEnabled), -1);
    }

    // The view owns its five timers; stopping them all leaves none running.
    void ownTimers()
    {
        Rig r({.hazard = true});
        r.walk({"R", "F", "R"});
        QStringList names;
        for (GameTimer *t : r.view().Timers()) {
            names << t->Name();
            t->SetEnabled(true);
        }
        QCOMPARE(names, QStringList({"WormTimer", "GnatTimer", "Buzz", "Timer5", "Timer7"}));
        r.view().StopTimers(TimerGroup::AllTimers);
        for (GameTimer *t : r.view().Timers()) QVERIFY2(!t->Enabled(), qPrintable(t->Name()));
    }

    // A suspended load (3) and a conversion in the current state (4): the run as it stood.
    void restore_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("run");
        for (int st : {int(LoadedSuspended), int(ConvertedCurrent)}) {
            const char *mode = st == LoadedSuspended ? "loaded" : "converted";
            for (const char *run : {"not entered", "flying in", "inside", "exited", "caught"})
                QTest::addRow("%s, %s", mode, run) << st << QString(run);
        }
    }
    void restore()
    {
        QFETCH(int, state);
        QFETCH(QString, run);
        const bool loaded = state == LoadedSuspended;
        Options o{.treasure = true, .hazard = true, .state = std::int16_t(state)};
        o.run = [&](GameState &s) {
            auto &m = s.Maze;
            // The worm in 5, its place as the file recorded it (a conversion works it out).
            m.HazardCell = 5;
            s.Hazard.HazardRow = loaded ? 1 : 2;
            s.Hazard.HazardLeft = loaded ? 314 : 0;
            s.Hazard.HazardTop = loaded ? 221 : 0;
            s.MarkerLeft = 500; // wherever the marker stood
            m.PlayerRow = 2;
            if (run == "flying in") s.LoadedFile.LoadedTimer5Enabled = true;
            if (run != "not entered" && run != "flying in") {
                m.Entered = -1;
                m.Cells[13] |= FlagValue(Visited) | FlagValue(EnteredFromWest);
                m.PlayerCell = m.WorkCell = 14;
                m.TreasureTime = 3;
            }
            if (run == "exited") {
                m.Exited = -1;
                m.PlayerCell = m.WorkCell = 6;
            }
            if (run == "caught") {
                m.Caught = -1;
                m.PlayerCell = m.WorkCell = 5;
            }
        };
        Rig r(o);
        auto &v = r.view();
        QCOMPARE(int(r.s.Hazard.HazardLeft), 314);
        QCOMPARE(int(r.s.Hazard.HazardTop), 221);
        QCOMPARE(int(r.s.Hazard.HazardRow), 1);
        QCOMPARE(r.Predator.Left(), 314);
        const bool outside = run == "not entered" || run == "flying in";
        const GameColor ground =
            outside ? AssetPixel("AppleOutside.png", 300, 150) : AssetPixel("AppleInside.png", 300, 150);
        QCOMPARE(r.at(300, 150), ground);
        if (outside) {
            QCOMPARE(r.left(), 12);
            QCOMPARE(r.top(), 207);
            QCOMPARE(int(r.m.ApproachStep), -3);
            QVERIFY(!r.Predator.Visible());
            // A fly that was flying in flies in again; no key counts meanwhile.
            const bool flying = run == "flying in" && loaded;
            QCOMPARE(v.Timer5.Enabled(), flying);
            QCOMPARE(int(r.m.InputEnabled), flying ? 0 : -1);
            r.key(Right);
            QVERIFY(v.Timer5.Enabled());
            QCOMPARE(int(r.run.MoveCount), 0);
            QVERIFY(!r.run.Timer2Enabled);
            QVERIFY(v.GnatTimer.Enabled());
        } else if (run == "inside") {
            QCOMPARE(r.left(), 314);
            QCOMPARE(r.top(), 207);
            QCOMPARE(int(r.m.PlayerRow), 1);
            QCOMPARE(int(r.m.PlayerLevel), 2);
            QVERIFY(r.Predator.Visible());
            QVERIFY(r.HazardTimer.Enabled());
            QVERIFY(v.WormTimer.Enabled());
            QVERIFY(r.run.Timer2Enabled);
            QCOMPARE(int(r.m.InputEnabled), -1);
            QVERIFY(v.GnatTimer.Enabled());
            // The honey is carried: no cross on 14.
            QCOMPARE(r.at(316, 208), r.s.DarkHoleColor);
        } else if (run == "exited") {
            QCOMPARE(r.left(), 599);
            QCOMPARE(r.top(), 221);
            QVERIFY(r.Marker.Visible());
            QCOMPARE(r.markerPixel(3, 9), HoneyDrop);
            QVERIFY(!v.GnatTimer.Enabled());
            QVERIFY(!v.Buzz.Enabled());
            QVERIFY(!v.WormTimer.Enabled());
            QVERIFY(!r.HazardTimer.Enabled());
            // A finished run keeps its time.
            QVERIFY(!r.run.Timer2Enabled);
        } else {
            QVERIFY(!r.Marker.Visible());
            QVERIFY(r.Predator.Visible());
            QCOMPARE(r.Predator.Picture(), StorePicture(r, &AppleForm::WormFullLightBrownBackground));
            QCOMPARE(int(r.m.InputEnabled), 0);
            QVERIFY(!v.GnatTimer.Enabled());
            QVERIFY(!v.Buzz.Enabled());
            QVERIFY(!v.WormTimer.Enabled());
            QVERIFY(!r.HazardTimer.Enabled());
            QVERIFY(!r.run.Timer2Enabled);
        }
    }

    // A suspended load of a fly flying out of the apple ends its run at the next tick.
    void loadedFlightOutEnds()
    {
        Options o{.state = LoadedSuspended};
        o.run = [](GameState &s) {
            s.Maze.Entered = -1;
            s.Maze.Exited = -1;
            s.Maze.PlayerCell = s.Maze.WorkCell = 6;
            s.LoadedFile.LoadedTimer7Enabled = true;
        };
        Rig r(o);
        QVERIFY(r.view().Timer7.Enabled());
        QVERIFY(!r.Menus.ConvertOpen);
        QVERIFY(r.view().Timer7.FireForTest());
        QVERIFY(r.MazeExit.Enabled());
        QVERIFY(!r.view().Timer7.Enabled());
    }

    // Before the entry only Right acts, even where the entrance opens another way: here it also
    // opens down, north and south (the top level's entrance 13), or up (the bottom level's 4).
    void keysRefusedBeforeEntry_data()
    {
        QTest::addColumn<int>("entrance");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        for (int entrance : {13, 4}) {
            const int top = entrance == 13 ? 207 : 221;
            const QStringList keys = entrance == 13 ? QStringList{"D", "^U", "^D"} : QStringList{"U", "^U", "^D"};
            for (const QString &key : keys) {
                QTest::addRow("entrance %d, %s waiting outside", entrance, qPrintable(key))
                    << entrance << QStringList{key} << 12 << top;
                QTest::addRow("entrance %d, %s flown in", entrance, qPrintable(key))
                    << entrance << QStringList{"R", "F", key} << 287 << top;
            }
        }
    }
    void keysRefusedBeforeEntry()
    {
        QFETCH(int, entrance);
        QFETCH(QStringList, keys);
        QFETCH(int, left);
        QFETCH(int, top);
        Options o;
        o.run = [entrance](GameState &s) {
            using namespace applefixture;
            auto &m = s.Maze;
            if (entrance == 13) {
                m.Cells[13] |= D | N | S;
                m.Cells[4] |= U;
                m.Cells[10] |= S;
                m.Cells[16] |= N;
            } else {
                m.Cells[13] &= ~W;
                m.Cells[4] |= W | U | N | E;
                m.Cells[13] |= D;
                m.Cells[1] |= S;
                m.Cells[5] |= W;
                m.EntranceCell = m.PlayerCell = m.WorkCell = 4;
                m.EntranceLevel = m.PlayerLevel = 0;
            }
        };
        Rig r(o);
        const QImage shown = r.vr.Canvas->Image().copy();
        r.walk(keys);
        QCOMPARE(int(r.m.WorkCell), entrance);
        QCOMPARE(int(r.m.PlayerCell), entrance);
        QCOMPARE(int(r.m.Entered), 0);
        QCOMPARE(int(r.m.PlayerRow), 1);
        QCOMPARE(r.left(), left);
        QCOMPARE(r.top(), top);
        QCOMPARE(rec.beeps, 1);
        QCOMPARE(int(r.run.MoveCount), 1);
        QCOMPARE(int(r.run.ExcessMoves), 0);
        // Nothing was drawn: no trail mark, no other cross-section.
        if (keys.size() == 1) QCOMPARE(r.vr.Canvas->Image(), shown);
        QVERIFY(!HasFlag(r.m.Cells[entrance], Visited));
    }

    // The honey shows only on its own cross-section, and only once the fly is inside the apple.
    void honeyOnItsCrossSectionOnceInside()
    {
        // In the entrance's cross-section (row 2, over 5 in 14): not on the outside picture.
        {
            Rig r({.treasure = true});
            for (const auto &[x, y] : {std::pair{316, 208}, {317, 211}, {315, 209}, {318, 210}})
                QCOMPARE(r.at(x, y), AssetPixel("AppleOutside.png", x, y));
            r.walk({"R", "F"});
            QCOMPARE(r.at(316, 208), Honey);
        }
        // In row 1, over 12 (column 3, the top level): not in row 2, where 15's dark disc shows
        // at its place; there once the fly is in row 1, and gone again back in row 2.
        Options o{.treasure = true};
        o.run = [](GameState &s) {
            s.Maze.TreasureRow = 1;
            s.Maze.TreasureColumn = 3;
            s.Maze.TreasureCell = 3;
        };
        Rig r(o);
        r.walk({"R", "F"});
        QCOMPARE(r.at(330, 208), r.s.DarkHoleColor);
        r.walk({"R", "R", "^U"});
        QCOMPARE(int(r.m.PlayerRow), 0);
        QCOMPARE(r.at(330, 208), Honey);
        QCOMPARE(r.at(329, 209), Honey);
        QCOMPARE(int(r.m.TreasureTime), 0);
        r.walk({"^D"});
        QCOMPARE(r.at(330, 208), r.s.DarkHoleColor);
        QCOMPARE(r.at(329, 209), r.s.DarkHoleColor);
    }

    // The outside picture shows the exit's hole only when the exit lies in the entrance's
    // cross-section: the fixture's 6 does; moved to 9, in the cross-section in front, it does not.
    void exitHoleOnTheOutside_data()
    {
        QTest::addColumn<int>("exit");
        QTest::addColumn<bool>("hole");
        QTest::newRow("exit in the entrance's cross-section") << 6 << true;
        QTest::newRow("exit in another cross-section") << 9 << false;
    }
    void exitHoleOnTheOutside()
    {
        QFETCH(int, exit);
        QFETCH(bool, hole);
        Options o;
        o.run = [exit](GameState &s) {
            using namespace applefixture;
            auto &m = s.Maze;
            if (exit == 9) {
                m.Cells[6] &= ~E;
                m.Cells[9] |= E;
                m.ExitCell = m.HazardCell = 9;
                m.ExitRow = 3;
            }
        };
        Rig r(o);
        QCOMPARE(int(r.s.Apple.ExitHoleY), 218);
        for (const auto &[x, y] : {std::pair{572, 224}, {563, 224}, {575, 218}, {570, 229}})
            QCOMPARE(r.at(x, y) == White, hole);
        // The entrance's hole either way.
        QCOMPARE(r.at(60, 210), White);
    }

    // The worm steps up and down a level: a row higher and lower on the cut face, where the
    // sprite goes at its next wriggle. 6 west into 5, up into 14, down into 5 again.
    void wormStepsUpAndDown()
    {
        script({0.55f, 0.9f, 0.7f});
        Rig r({.hazard = true});
        r.walk({"R", "F", "R"});
        auto &hazard = r.HazardTimer;
        auto &wriggle = r.view().WormTimer;
        const struct {
            int cell, top;
            PictureBox *AppleForm::*picture;
        } steps[] = {{5, 221, &AppleForm::Worm1LightBrownBackground},
                     {14, 207, &AppleForm::Worm2DarkBrownBackground},
                     {5, 221, &AppleForm::Worm1LightBrownBackground}};
        for (const auto &step : steps) {
            QVERIFY(hazard.FireForTest());
            QCOMPARE(int(r.m.HazardCell), step.cell);
            QCOMPARE(int(r.s.Hazard.HazardLeft), 314);
            QCOMPARE(int(r.s.Hazard.HazardTop), step.top);
            QVERIFY(wriggle.FireForTest());
            QCOMPARE(r.Predator.Left(), 314);
            QCOMPARE(r.Predator.Top(), step.top);
            QVERIFY(r.Predator.Visible());
            QCOMPARE(r.Predator.Picture(), StorePicture(r, step.picture));
        }
        QCOMPARE(int(r.m.Caught), 0);
    }

    // A step west marks the cell left behind: the 4 x 4 square (L + 15, T + 1) to (L + 18, T + 4)
    // of the fly's new place, the trail dot's place in that cell.
    void trailMarkAfterAStepWest()
    {
        Rig r;
        r.walk({"R", "F", "R", "R", "D", "R", "L"});
        QCOMPARE(int(r.m.WorkCell), 5);
        QCOMPARE(r.left(), 314);
        QCOMPARE(r.top(), 221);
        const GameColor mark = static_cast<GameColor>(r.m.TrailColor);
        for (int y = 218 + 3; y <= 218 + 8; ++y)
            for (int x = 325 + 3; x <= 325 + 8; ++x) {
                const bool inside = x >= 329 && x <= 332 && y >= 222 && y <= 225;
                QVERIFY2((r.at(x, y) == mark) == inside, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
    }
};

QTEST_MAIN(AppleViewTest)
#include "apple_view_test.moc"
