// The apple view's costs: the start of its largest maze (generation, all 35 cross-sections drawn
// in their passes and kept as level images) and one key move with the canvas's redraw, within a
// cross-section and to the next one.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include "platform/System.h"
#include "tests/MazeFormProbe.h"

namespace {

// The largest apple maze, with the colours the form's load samples from the apple's pictures.
void SpecifyApple(MazeForm &f, bool hazard)
{
    Specify(f, f.Spec.Option2, 35, 35, 10);
    f.Spec.Check3->setChecked(hazard);
    f.Views.Get(AppleView).FormLoad();
    f.State.PaletteDisplay = -1;
}

void BM_AppleStart_35x35x10(benchmark::State &state)
{
    MeasureStarts(state, [](MazeForm &f) { SpecifyApple(f, true); });
}
BENCHMARK(BM_AppleStart_35x35x10)->Unit(benchmark::kMillisecond);

// Inside the maze after the fly-in and the entry; back and forth between the entrance cell and
// its open neighbour: east and west in the cross-section, up and down a level, or (shift) to
// the cross-section behind or in front, which keeps the one left and shows the other's image.
void AppleKeyMove(benchmark::State &state, bool acrossSections)
{
    App();
    MazeForm f;
    f.show();
    auto &m = f.State.Maze;
    // A maze whose entrance opens the way the measure needs.
    for (unsigned seed = 1;; ++seed) {
        GameRandomGenerator().Randomize(seed);
        SpecifyApple(f, false);
        f.Nav.StartNavigation();
        const auto v = m.Cells[m.EntranceCell];
        if (acrossSections ? (v & 6) != 0 : (v & 49) != 0) break;
    }
    f.Picture1_KeyUp(39, 0); // the fly-in
    GameTimer *flyIn = f.Views.FindTimer(QStringLiteral("Timer5"));
    while (flyIn->Enabled()) flyIn->FireForTest();
    f.Picture1_KeyUp(39, 0); // the entry
    const auto v = m.Cells[m.PlayerCell];
    int there = 0, back = 0, shift = 0;
    if (acrossSections) {
        shift = 1;
        if (v & 2) {
            there = 40;
            back = 38;
        } // south, then north again
        else {
            there = 38;
            back = 40;
        }
    } else if (v & 1) {
        there = 39;
        back = 37;
    } else if (v & 16) {
        there = 40;
        back = 38;
    } else {
        there = 38;
        back = 40;
    }
    bool out = true;
    for (auto _ : state) {
        f.Picture1_KeyUp(out ? there : back, shift);
        MazeFormProbe::Picture1(f)->repaint();
        out = !out;
    }
    state.counters["moves"] = f.State.Run.MoveCount;
}

void BM_AppleKeyMove_35x35x10(benchmark::State &state) { AppleKeyMove(state, false); }
BENCHMARK(BM_AppleKeyMove_35x35x10)->Unit(benchmark::kMicrosecond);

void BM_AppleCrossSectionMove_35x35x10(benchmark::State &state) { AppleKeyMove(state, true); }
BENCHMARK(BM_AppleCrossSectionMove_35x35x10)->Unit(benchmark::kMicrosecond);

} // namespace
