// The ice-flow view's frames: each tick of its timers draws on the canvas between events, and
// none may take long enough to make the man's 100 ms steps late. Measured: the strip of a row
// of 16 cells with its trail marks (a change of row, the end of a melting), one frame of the
// man's half-step, one frame of a running dog, one river frame, and a river frame with the
// canvas painted on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "tests/ViewFixture.h"
#include "views/iceflow/IceFlowView.h"

namespace {

QApplication &App()
{
    static int argc = 1;
    static char name[] = "tanglery-bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// A 16 x 35 maze, every row a corridor with a gap every third cell, all of it visited and on
// the path, the man in the middle of row 2: the strip with the most marks a row can have.
struct AppFirst {
    AppFirst() { App(); }
};

struct IceBench : AppFirst {
    fixture::ViewRig rig{IceFlowView};
    IceFlowMazeView &view = static_cast<IceFlowMazeView &>(*rig.View);

    IceBench()
    {
        auto &m = rig.State.Maze;
        const int L = 16, W = 35;
        m.MazeLength = L;
        m.MazeWidth = W;
        m.MazeDepth = 1;
        m.CellCount = L * W;
        m.Cells.assign(std::size_t(m.CellCount) + 2, 0);
        for (int c = 1; c <= m.CellCount; ++c) {
            const int col = (c - 1) % L + 1;
            std::int32_t v =
                FlagValue(Visited) | FlagValue(OnPath) | FlagValue(ExitedEast) | FlagValue(EnteredFromWest);
            if (col > 1 && (col - 1) % 3 != 0) v |= FlagValue(OpenWest);
            if (col < L && col % 3 != 0) v |= FlagValue(OpenEast);
            m.Cells[std::size_t(c)] = v;
        }
        m.EntranceCell = L + 1;
        m.ExitCell = 2 * L;
        m.Cells[std::size_t(m.ExitCell)] |= FlagValue(OpenEast);
        m.EntranceRow = m.ExitRow = m.PlayerRow = 2;
        m.MazeState = Refreshed;
        rig.State.Choices.TrailMarking = 1;
        rig.State.Choices.ViewNumbering = 1;
        view.Start();
        view.StopTimers(TimerGroup::AllTimers);
        m.WorkCell = m.PlayerCell = static_cast<std::int16_t>(L + 8);
    }
};

void BM_IceFlowStrip_16(benchmark::State &state)
{
    IceBench b;
    for (auto _ : state) {
        b.view.DrawIceFlowStrip();
        benchmark::DoNotOptimize(b.rig.Canvas->Image().constBits());
    }
}
BENCHMARK(BM_IceFlowStrip_16)->Unit(benchmark::kMicrosecond);

// One tick of a half-step to the right: the four frames in turn, over and over.
void BM_IceFlowManFrame(benchmark::State &state)
{
    IceBench b;
    auto &v = b.rig.State.IceFlow;
    v.RightHalfSteps = 30000;
    b.rig.State.Maze.ApproachStep = 1;
    b.view.MoveManRight.SetInterval(100);
    for (auto _ : state) {
        if (v.ManX > 560) {
            v.ManX = 100;
            v.ManTargetX = 116;
        }
        b.view.MoveManRight_Timer();
        benchmark::DoNotOptimize(b.rig.Canvas->Image().constBits());
    }
}
BENCHMARK(BM_IceFlowManFrame)->Unit(benchmark::kMicrosecond);

void BM_IceFlowDogFrame(benchmark::State &state)
{
    IceBench b;
    auto &v = b.rig.State.IceFlow;
    for (auto _ : state) {
        if (v.Wolf1X > 40 || v.Wolf1Steps == 0) {
            v.Wolf1X = -25;
            v.Wolf1Steps = 30000;
            v.Wolf1StepsRun = 0;
        }
        b.view.Wolf1Running_Timer();
        benchmark::DoNotOptimize(b.rig.Canvas->Image().constBits());
    }
}
BENCHMARK(BM_IceFlowDogFrame)->Unit(benchmark::kMicrosecond);

void BM_IceFlowRiverFrame(benchmark::State &state)
{
    IceBench b;
    for (auto _ : state) {
        b.view.FlowingWater_Timer();
        benchmark::DoNotOptimize(b.rig.Canvas->Image().constBits());
    }
}
BENCHMARK(BM_IceFlowRiverFrame)->Unit(benchmark::kMicrosecond);

// The river frame and the canvas painted at once, as the screen shows it.
void BM_IceFlowRiverFrameShown(benchmark::State &state)
{
    IceBench b;
    b.rig.Client.resize(640, 480);
    b.rig.Client.show();
    for (auto _ : state) {
        b.view.FlowingWater_Timer();
        b.rig.Canvas->repaint();
    }
}
BENCHMARK(BM_IceFlowRiverFrameShown)->Unit(benchmark::kMicrosecond);

} // namespace
