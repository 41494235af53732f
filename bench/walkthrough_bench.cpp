// The walkthrough's views: the deepest ones, looking down a long straight corridor of the largest
// maze (50 x 35 x 1), standing (8 cells composed) and half-way through a step (9 cells).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/Maze.h"
#include "engine/RunClock.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "views/walkthrough/Facing.h"
#include "views/walkthrough/HallPictures.h"
#include "views/walkthrough/WalkThru.h"

namespace {

// The first call creates the application and later calls reuse it. The argument variables are
// static because QApplication keeps referring to them for as long as it lives.
void EnsureApp()
{
    static int argc = 1;
    static char name[] = "tanglery-bench";
    static char *argv[] = {name, nullptr};
    // This must precede the constructor, which picks the platform; a value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    (void)app;
}

// The game's services are not measured: the host does nothing.
struct QuietHost : WalkThruHost {
    // The one option switched on, matching the visited and trail flags MeasureView puts on the
    // corridor.
    bool TrailMarking() const override { return true; }
    bool HiddenTreasure() const override { return false; }
    bool Hazard() const override { return false; }
    void PlaySoundFile() override {}
    void PlayLaugh() override {}
    void Sleep(int) override {}
    void StartClock() override {}
    void StopClock() override {}
    void SetHazardTimer(bool) override {}
    void StartMazeExit(int) override {}
    bool RunEnding() const override { return false; }
    void DisableAllMenus() override {}
    void EnableMainMenus() override {}
    void FocusCanvas() override {}
    void ArrowCursor() override {}
};

// 50 x 35: every row a straight corridor from west to east, the rows joined in the first column.
void BuildLongCorridors(MazeModel &m)
{
    const int length = 50, width = 35;
    m.MazeLength = length;
    m.MazeWidth = width;
    m.MazeDepth = 1;
    m.CellCount = length * width;
    // Cells count from 1, so row 3, column 2 is cell 102; index 0 and the last element are spare.
    m.Cells.assign(std::size_t(m.CellCount) + 2, 0);
    for (int row = 1; row <= width; ++row)
        for (int c = 1; c <= length; ++c) {
            std::int32_t v = 0;
            if (c > 1) v |= FlagValue(OpenWest);
            if (c < length) v |= FlagValue(OpenEast);
            // Each passage is opened from both of its cells: the south opening of one row meets
            // the north opening of the next.
            if (c == 1 && row > 1) v |= FlagValue(OpenNorth);
            if (c == 1 && row < width) v |= FlagValue(OpenSouth);
            m.Cells[(row - 1) * length + c] = v;
        }
    // Entrance and exit are the two ends of row 2, cells 51 and 100; their extra openings lead out
    // of the grid.
    m.EntranceCell = length + 1;
    m.ExitCell = 2 * length;
    m.Cells[m.EntranceCell] |= FlagValue(OpenWest);
    m.Cells[m.ExitCell] |= FlagValue(OpenEast);
}

// Sets up a fixed scene and times only the drawing of it, standing or in mid-step according to
// frame.
void MeasureView(benchmark::State &state, std::int16_t frame)
{
    EnsureApp();
    MazeModel m;
    RunCounters run;
    WalkThruState w;
    QString sound;
    std::int16_t iceColumnBase = 0, hazardRow = 0, manColumn = 0, hazardX = 0, palette = -1;
    PictureBox canvas, staging;
    canvas.SetBorderWidth(2);
    canvas.SetSurfaceSize(630, 432);
    staging.SetSurfaceSize(634, 536);
    const HallPictures pictures = HallPictures::Load();
    GameTimer walk(QStringLiteral("Walk"), 1250);
    QuietHost host;
    WalkThru view(WalkThruContext{m, run, w, sound, iceColumnBase, hazardRow, manColumn, hazardX, palette, canvas,
                                  staging, pictures, walk, host});
    BuildLongCorridors(m);
    // In row 3, second column, facing east, the corridor's own trail arrows underfoot.
    m.Entered = -1;
    m.ApproachStep = 1;
    m.MazeState = Generated;
    m.PlayerCell = m.WorkCell = static_cast<std::int16_t>(2 * 50 + 2);
    // Cells 101 to 112 carry the trail, more than the eight or nine that a view composes.
    for (int c = 1; c <= 12; ++c)
        m.Cells[2 * 50 + c] |= FlagValue(Visited) | FlagValue(EnteredFromWest) | FlagValue(ExitedEast);
    w.FacingStep = 1;
    w.LastFacingStep = 1;
    for (auto _ : state) {
        // The request is set again before each drawing, so every pass starts from the same move,
        // frame and tick whatever the last one left there.
        w.WalkMove = HazardRedraw;
        w.WalkFrame = frame;
        w.WalkTick = frame == MidStep ? 1 : 0;
        view.DrawWalkThruView();
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    // A shallower view would give a flatteringly short time, so the depth left by the last drawing
    // is checked: 7 standing, 8 in mid-step. Otherwise the benchmark reports an error.
    if (w.ViewDepth != (frame == MidStep ? 8 : 7)) state.SkipWithError("the view did not reach its deepest cell");
}

void BM_WalkThruStandingView_50x35(benchmark::State &state) { MeasureView(state, Standing); }
void BM_WalkThruMidStepView_50x35(benchmark::State &state) { MeasureView(state, MidStep); }

} // namespace

BENCHMARK(BM_WalkThruStandingView_50x35)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkThruMidStepView_50x35)->Unit(benchmark::kMillisecond);
