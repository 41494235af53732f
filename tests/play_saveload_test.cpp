// The play-test harness: random legal play on generated mazes of every size class and every
// viewpoint, with hazard steps, ends of runs, refreshes, conversions in both states, new mazes
// and real saves and loads through the File menu. After every step, whatever state play has
// reached must save (the save's own check accepts it), its text must read back to the same
// record, and that record must write the same text again. A save and a suspended load in the
// middle of play must bring back the same run.
//
// Each viewpoint's row of PlayViewpoints() says how it is played: the keys a player uses, the
// key through each opening, and what lets its animations finish after a key (its own timers,
// ticked through their test seam). Its size classes come from its limits.

#include "GameFixture.h"
#include "control/MazeFiles.h"
#include "control/MazeForm.h"
#include "engine/Cell.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Shift = 1;

struct Key {
    int code;
    int shift;
};

// One viewpoint as the harness plays it.
struct PlayViewpoint {
    Viewpoint id;
    const char *name;
    // The keys a player uses in this view.
    std::vector<Key> keys;
    // The key that goes through a cell's opening, or {0, 0} when the view has none for it
    // (the harness prefers openings so that play gets far into the maze).
    std::function<Key(CellFlag opening)> keyFor;
    // Lets the view's own animations run to their end after a key or a start (its timers).
    std::function<void(Game &)> settle;
    // False while the view is an empty canvas: it is started, converted and saved, not played.
    bool playable;
};

// Ticks the named timers of a view, whichever is running, until none of them runs (or a bound:
// a view whose animation never ends fails its checks instead of hanging the test).
void TickUntilStopped(Game &g, Viewpoint view, const std::set<QString> &names)
{
    std::vector<GameTimer *> timers;
    for (GameTimer *t : g.form.Views.Get(view).Timers())
        if (names.count(t->Name())) timers.push_back(t);
    for (int i = 0; i < 5000; ++i) {
        bool ticked = false;
        for (GameTimer *t : timers)
            if (t->Enabled() && t->Interval() > 0) ticked = t->FireForTest() || ticked;
        if (!ticked) return;
    }
}

// The arrow key that goes through a cell's opening east, west, north or south.
Key ArrowThrough(CellFlag f)
{
    switch (f) {
    case OpenEast: return Key{Right, 0};
    case OpenWest: return Key{Left, 0};
    case OpenNorth: return Key{Up, 0};
    case OpenSouth: return Key{Down, 0};
    default: return Key{0, 0};
    }
}

std::vector<PlayViewpoint> PlayViewpoints()
{
    const std::vector<Key> arrows = {{Left, 0}, {Up, 0}, {Right, 0}, {Down, 0}};
    const std::vector<Key> arrowsAndShift = {{Left, 0}, {Up, 0}, {Right, 0}, {Down, 0}, {Up, Shift}, {Down, Shift}};
    auto none = [](CellFlag) { return Key{0, 0}; };
    auto nothing = [](Game &) {};
    return {
        {OverheadView, "2-D Overhead", arrowsAndShift,
         [](CellFlag f) {
             if (f == OpenUp) return Key{Up, Shift};
             if (f == OpenDown) return Key{Down, Shift};
             return ArrowThrough(f);
         },
         nothing, true},
        {AppleView, "2-D Side (Type 1)", arrowsAndShift,
         // Levels are rows of the cross-section; Shift takes the fly to the cross-section behind
         // or in front.
         [](CellFlag f) {
             if (f == OpenNorth) return Key{Up, Shift};
             if (f == OpenSouth) return Key{Down, Shift};
             if (f == OpenUp) return Key{Up, 0};
             if (f == OpenDown) return Key{Down, 0};
             return ArrowThrough(f);
         },
         // The fly's flights into the apple and out of it; the wings, the worm and the buzz go on
         // for ever.
         [](Game &g) {
             TickUntilStopped(g, AppleView, {"Timer5", "Timer7"});
         },
         true},
        // The walker's keys turn and step by its facing, not by the compass: any arrow. Each step
        // is ticked to its end.
        {WalkThruView, "3-D Walkthrough", arrows, none, [](Game &g) { TickUntilStopped(g, WalkThruView, {"Walk"}); },
         true},
        {IceFlowView, "2-D Side (Type 2)", arrows, ArrowThrough,
         // The man's walks, his run-in and sinking, the melting and the dogs' runs; the river, his
         // looking about and the dogs in place go on for ever.
         [](Game &g) {
             TickUntilStopped(g, IceFlowView,
                              {"MoveManLeft", "MoveManRight", "MoveManFront", "MoveManRear", "ManSinking",
                               "IceMeltTimer", "Wolf1Running", "Wolf2Running"});
         },
         true},
    };
}

const PlayViewpoint &PlayViewpointOf(int view)
{
    static const std::vector<PlayViewpoint> table = PlayViewpoints();
    return table[std::size_t(view - 1)];
}

// The items of two records that differ, by name ("Cells" for the cells).
std::vector<std::string> Differences(const MazeFileRecord &a, const MazeFileRecord &b)
{
    std::vector<std::pair<std::string, double>> av, bv;
    auto collect = [](std::vector<std::pair<std::string, double>> &out) {
        return [&out](int, MazeFileItemType, const char *name, const auto &field) {
            out.emplace_back(name, static_cast<double>(field));
        };
    };
    ForEachMazeFileItem(a, collect(av));
    ForEachMazeFileItem(b, collect(bv));
    std::vector<std::string> diff;
    for (std::size_t i = 0; i < av.size(); ++i)
        if (av[i].second != bv[i].second)
            diff.push_back(av[i].first + " " + std::to_string(av[i].second) + " / " + std::to_string(bv[i].second));
    auto cells = [](const MazeFileRecord &r) {
        return std::vector<std::int32_t>(r.Cells.begin() + (r.Cells.empty() ? 0 : 1),
                                         r.Cells.empty() ? r.Cells.end() : r.Cells.end() - 1);
    };
    if (cells(a) != cells(b)) diff.push_back("Cells");
    return diff;
}

// The size classes of a viewpoint: the smallest, one long row, one tall level, the deepest,
// a maze drawn behind the Progress window (over 1000 cells), and the largest.
std::vector<std::array<int, 3>> SizeClasses(int view)
{
    const DimensionLimits l = LimitsFor(view);
    std::vector<std::array<int, 3>> sizes = {
        {l.MinLength, l.MinWidth, l.MinDepth}, {l.MaxLength, l.MinWidth, l.MinDepth},
        {l.MinLength, l.MaxWidth, l.MinDepth}, {5, 4, l.MaxDepth},
        {l.MaxLength, l.MaxWidth, l.MaxDepth},
    };
    // Over 1000 cells below the largest, where the viewpoint allows it.
    const int length = std::min<int>(l.MaxLength, 32), width = std::min<int>(l.MaxWidth, 32);
    const int depth = std::min<int>(l.MaxDepth, 1001 / (length * width) + 1);
    if (length * width * depth > 1000 && length * width * depth < l.MaxLength * l.MaxWidth * l.MaxDepth)
        sizes.push_back({length, width, depth});
    return sizes;
}

} // namespace

class PlaySaveLoadTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString chosenFile;
    std::vector<std::string> log;

    std::string Context() const
    {
        std::string s;
        const std::size_t from = log.size() > 12 ? log.size() - 12 : 0;
        for (std::size_t i = from; i < log.size(); ++i) s += "\n  " + log[i];
        return s;
    }

    // What play has reached saves, reads back to the same record and writes the same text.
    // saved: the state as it is (its clock not yet 3 seconds short, as a save makes it).
    bool SavesAndReadsBack(Game &g, MazeFileRecord *saved = nullptr)
    {
        if (g.form.State.Mode != NavigationMode) return true;
        MazeFileRecord r = CaptureMazeFile(g.form);
        if (saved) *saved = r;
        r.ElapsedSeconds = ElapsedForSave(r.ElapsedSeconds);
        MazeFileError err;
        if (!ValidateMazeFile(r, err)) {
            QTest::qFail(("the state does not save: " + err.Description + Context()).c_str(), __FILE__, __LINE__);
            return false;
        }
        const std::string text = WriteMazeFileText(r);
        MazeFileRecord back;
        if (!ReadMazeFileText(text, back, err)) {
            QTest::qFail(("the saved text does not read: " + err.Description + Context()).c_str(), __FILE__, __LINE__);
            return false;
        }
        const std::vector<std::string> diff = Differences(r, back);
        if (!diff.empty() || WriteMazeFileText(back) != text) {
            QTest::qFail(
                ("the saved text reads back to another state: " + (diff.empty() ? "text" : diff[0]) + Context())
                    .c_str(),
                __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // Save As through the File menu (which ends the run), then Load Maze In Suspended State:
    // the run that comes back is the one in the file.
    bool SaveAndLoadBack(Game &g)
    {
        if (!SavesAndReadsBack(g)) return false;
        chosenFile = dir.filePath(QStringLiteral("play.maz"));
        g.form.SaveAs_Click();
        if (g.form.State.Mode != SpecificationMode) {
            QTest::qFail(("the save did not end the run" + Context()).c_str(), __FILE__, __LINE__);
            return false;
        }
        QFile file(chosenFile);
        MazeFileRecord saved;
        MazeFileError err;
        if (!file.open(QIODevice::ReadOnly) || !ReadMazeFileText(file.readAll().toStdString(), saved, err)) {
            QTest::qFail(("the saved file does not load: " + err.Description + Context()).c_str(), __FILE__, __LINE__);
            return false;
        }
        g.form.LoadSuspended_Click();
        PlayViewpointOf(g.form.State.Choices.Viewpoint).settle(g);
        MazeFileRecord after;
        if (!SavesAndReadsBack(g, &after)) return false;
        // A start recomputes what it draws from (the level-image rectangle), starts each run's
        // exit handling afresh, decides again whether keys are taken and shows or hides the
        // marker itself; the overhead view's trail pass leaves the last cell it drew as the
        // previous cell (the next move sets it again before it is used).
        const std::set<std::string> recomputed = {
            "LevelImageWidth", "LevelImageHeight", "LevelImageLeft", "LevelImageTop",       "ExitPassed",
            "IceColumnBase",   "PreviousCell",     "InputEnabled",   "LoadedMarkerEnabled", "LoadedMarkerVisible"};
        // The apple view places the fly from its cell and counts its level from 1 (a new start
        // leaves the entrance's level there, counted from 0); it reads the level nowhere. A fly
        // that had not entered the maze waits again left of the apple, to fly in anew.
        const bool apple = g.form.State.Choices.Viewpoint == AppleView;
        const bool flyOutside = apple && !saved.Entered;
        auto appleRecomputes = [&](const std::string &name) {
            return apple &&
                   (name == "PlayerLevel" || (flyOutside && (name == "LoadedMarkerLeft" || name == "ApproachStep")));
        };
        // A walkthrough resumed inside the maze draws its first view, which counts as a timed
        // move like every view drawn inside.
        const bool walkerInside = saved.SelectedViewpoint() == WalkThruView && saved.Entered && !saved.Exited;
        if (walkerInside && after.WalkThruTimedMoves != saved.WalkThruTimedMoves + 1) {
            QTest::qFail(("a resumed walkthrough did not count its first view" + Context()).c_str(), __FILE__,
                         __LINE__);
            return false;
        }
        // Outside the entrance the walker is placed again facing east, which starts its pair of
        // last facings afresh (the older one is used only by a run resumed inside).
        const bool walkerOutside = saved.SelectedViewpoint() == WalkThruView && !saved.Entered;
        for (const std::string &d : Differences(saved, after)) {
            const std::string name = d.substr(0, d.find(' '));
            if (recomputed.count(name) || appleRecomputes(name)) continue;
            if (walkerInside && name == "WalkThruTimedMoves") continue;
            if (walkerOutside && name == "PriorFacingStep") continue;
            QTest::qFail(("a suspended load brought back another run: " + d + Context()).c_str(), __FILE__, __LINE__);
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
        SetBeepRecorderForTest([] {});
        SetMsgBoxResponderForTest([](const MsgBoxRequest &) { return MsgBoxResult::Ok; });
        SetFileDialogResponderForTest([this](const FileDialogSpec &) { return FileDialogResult{true, chosenFile, 0}; });
    }
    void cleanupTestCase()
    {
        SetGameRngForTest(nullptr);
        SetMsgBoxResponderForTest({});
        SetFileDialogResponderForTest({});
        SetBeepRecorderForTest({});
        SetSleepRecorderForTest({});
    }

    // The rows and the work cell stay right whatever the view being left or entered keeps of
    // them: In Current State round trips from the overhead view through each other viewpoint
    // and back, and a new maze started in each viewpoint, always save.
    void roundTripsKeepRowsAndWorkCell_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("through 2-D Side (Type 1)") << int(AppleView);
        QTest::newRow("through 3-D Walkthrough") << int(WalkThruView);
        QTest::newRow("through 2-D Side (Type 2)") << int(IceFlowView);
    }
    void roundTripsKeepRowsAndWorkCell()
    {
        QFETCH(int, view);
        GameRandom draws{7};
        SetGameRngForTest(&draws);
        log.clear();
        {
            // A new maze in the viewpoint itself: the run stands at the entrance.
            Game g;
            g.Start(Viewpoint(view), 8, 8, 1, false, true, true);
            QCOMPARE(g.form.State.Maze.WorkCell, g.form.State.Maze.EntranceCell);
            QVERIFY(SavesAndReadsBack(g));
        }
        Game g;
        MazeForm &f = g.form;
        g.Start(OverheadView, 8, 8, 1, false, true, true);
        // Into the maze and a few steps along its openings.
        f.Picture1_KeyUp(Right, 0);
        for (int i = 0; i < 6; ++i) {
            const MazeModel &m = f.State.Maze;
            const CellFlag order[] = {OpenSouth, OpenEast, OpenNorth, OpenWest};
            for (CellFlag flag : order)
                if (HasFlag(m.Cells[m.WorkCell], flag) && !(flag == OpenEast && m.WorkCell == m.ExitCell)) {
                    f.Picture1_KeyUp(PlayViewpointOf(OverheadView).keyFor(flag).code, 0);
                    break;
                }
        }
        const std::int16_t cell = f.State.Maze.PlayerCell;
        std::int16_t row = 0;
        void (Navigation::*into[])() = {nullptr, nullptr, &Navigation::CurrentSide_Click,
                                        &Navigation::CurrentWalkthrough_Click, &Navigation::CurrentIceFlow_Click};
        for (int trip = 1; trip <= 5; ++trip) {
            log.push_back("round trip " + std::to_string(trip));
            (f.Nav.*into[view])();
            QVERIFY(SavesAndReadsBack(g));
            f.Nav.CurrentOver_Click();
            QVERIFY(SavesAndReadsBack(g));
            QCOMPARE(f.State.Maze.PlayerCell, cell);
            QCOMPARE(f.State.Maze.WorkCell, cell);
            // The row the overhead view holds does not drift from one round trip to the next.
            if (trip == 1) row = f.State.Maze.PlayerRow;
            QCOMPARE(f.State.Maze.PlayerRow, row);
            QVERIFY(row >= 1 && row <= 8);
        }
        SetGameRngForTest(nullptr);
    }

    void play_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("seed");
        for (int view = OverheadView; view <= IceFlowView; ++view) {
            int seed = view * 100;
            for (const auto &size : SizeClasses(view)) {
                const QByteArray name = QByteArray(PlayViewpointOf(view).name) + " " + QByteArray::number(size[0]) +
                                        "x" + QByteArray::number(size[1]) + "x" + QByteArray::number(size[2]);
                QTest::newRow(name.constData()) << view << size[0] << size[1] << size[2] << ++seed;
            }
        }
    }
    void play()
    {
        QFETCH(int, view);
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, depth);
        QFETCH(int, seed);
        GameRandom draws{std::uint32_t(seed)};
        SetGameRngForTest(&draws);
        std::mt19937 pick{std::uint32_t(seed)};
        auto chance = [&](int percent) { return int(pick() % 100) < percent; };
        log.clear();
        std::map<std::string, int> done; // what the row did, for its summary line
        std::set<int> reached;           // the player's cells

        Game g;
        MazeForm &f = g.form;
        const bool iceFlow = view == IceFlowView;
        g.Start(Viewpoint(view), length, width, depth, !iceFlow && chance(50), chance(70), chance(60));
        PlayViewpointOf(view).settle(g);
        log.push_back("start " + std::string(PlayViewpointOf(view).name));
        if (!SavesAndReadsBack(g)) return;

        // Fewer steps on the largest mazes: each start draws every level again.
        const int cells = length * width * depth;
        const int steps = cells > 5000 ? 40 : cells > 1000 ? 120 : 400;
        for (int step = 0; step < steps; ++step) {
            ++g.now;
            if (f.State.Mode != NavigationMode) {
                // A save ended the run: load it again.
                log.push_back("load");
                f.LoadSuspended_Click();
                PlayViewpointOf(f.State.Choices.Viewpoint).settle(g);
                if (!SavesAndReadsBack(g)) return;
                continue;
            }
            const PlayViewpoint &current = PlayViewpointOf(f.State.Choices.Viewpoint);
            const MazeModel &m = f.State.Maze;
            const int roll = int(pick() % 1000);
            if (MazeFormProbe::MazeExit(f).Enabled() && chance(60)) {
                log.push_back("end of run");
                MazeFormProbe::MazeExit(f).FireForTest();
            } else if (MazeFormProbe::HazardTimer(f).Enabled() && roll < 150) {
                log.push_back("hazard step");
                MazeFormProbe::HazardTimer(f).FireForTest();
                current.settle(g);
            } else if (roll < 800 && current.playable) {
                Key key = current.keys[pick() % current.keys.size()];
                if (chance(75) && IsMazeCell(m, m.WorkCell)) {
                    std::vector<Key> open;
                    for (CellFlag flag : {OpenEast, OpenWest, OpenNorth, OpenSouth, OpenUp, OpenDown})
                        if (HasFlag(m.Cells[m.WorkCell], flag) && current.keyFor(flag).code != 0)
                            open.push_back(current.keyFor(flag));
                    if (!open.empty()) key = open[pick() % open.size()];
                }
                log.push_back("key " + std::to_string(key.code) + (key.shift ? "+shift" : "") + " in cell " +
                              std::to_string(m.WorkCell));
                f.Picture1_KeyUp(key.code, key.shift);
                current.settle(g);
            } else if (roll < 900) {
                // A conversion, In Current State or In Refreshed State, to a viewpoint the
                // Convert menu offers.
                using Item = void (Navigation::*)();
                const Item toCurrent[] = {&Navigation::CurrentOver_Click, &Navigation::CurrentSide_Click,
                                          &Navigation::CurrentWalkthrough_Click, &Navigation::CurrentIceFlow_Click};
                const Item toRefreshed[] = {&Navigation::RefreshedOver_Click, &Navigation::RefreshedSide_Click,
                                            &Navigation::RefreshedWalkthrough_Click,
                                            &Navigation::RefreshedIceFlow_Click};
                QAction *targets[] = {f.Menus.Overhead, f.Menus.Side, f.Menus.Walkthrough, f.Menus.IceFlow};
                const int t = int(pick() % 4);
                const bool inCurrentState = roll < 860;
                if (!f.Menus.Convert->isEnabled() || !targets[t]->isEnabled()) continue;
                log.push_back(std::string("convert in ") + (inCurrentState ? "current" : "refreshed") + " state to " +
                              PlayViewpointOf(t + 1).name);
                (f.Nav.*(inCurrentState ? toCurrent : toRefreshed)[t])();
                PlayViewpointOf(t + 1).settle(g);
            } else if (roll < 940) {
                if (!f.Menus.Refreshen->isEnabled()) continue;
                log.push_back("refresh");
                f.Nav.Refreshen_Click();
                current.settle(g);
            } else if (roll < 955) {
                if (!f.Menus.Same->isEnabled()) continue;
                log.push_back("new maze with the same specifications");
                f.Nav.Same_Click();
                current.settle(g);
            } else if (roll < 975) {
                if (!f.Menus.SaveMaze->isEnabled() || !f.Menus.File->isEnabled()) continue;
                log.push_back("save and load");
                if (!SaveAndLoadBack(g)) return;
                ++done["save and load"];
                continue;
            } else {
                continue;
            }
            if (!SavesAndReadsBack(g)) return;
            const std::string &last = log.back();
            ++done[last.rfind("key ", 0) == 0 ? (f.State.Maze.Entered ? "keys inside" : "keys outside")
                                              : last.substr(0, last.find(" to "))];
            if (f.State.Maze.Exited) ++done["steps after the exit"];
            reached.insert(f.State.Maze.PlayerCell);
            if (f.State.Maze.Caught) ++done["steps after a catch"];
        }
        std::string summary = "cells reached " + std::to_string(reached.size());
        for (const auto &[what, n] : done) summary += ", " + what + " " + std::to_string(n);
        qInfo("%s", summary.c_str());
        // TANGLERY_WRITE_CORPUS=<folder>: the last file the row saved joins the fuzz corpus.
        const QByteArray corpus = qgetenv("TANGLERY_WRITE_CORPUS");
        if (!corpus.isEmpty() && QFile::exists(chosenFile)) {
            const QString name =
                QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
            QFile::remove(QString::fromUtf8(corpus) + "/good-play-" + name.toLower() + ".maz");
            QFile::copy(chosenFile, QString::fromUtf8(corpus) + "/good-play-" + name.toLower() + ".maz");
        }
        QFile::remove(chosenFile);
        SetGameRngForTest(nullptr);
    }
};

QTEST_MAIN(PlaySaveLoadTest)
#include "play_saveload_test.moc"
