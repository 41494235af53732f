// The overhead view's costs: the start of the largest maze (generation, all ten levels drawn
// and kept as level images) and one key move with the canvas's redraw.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QRadioButton>

#include "BenchApp.h"
#include "control/MazeForm.h"
#include "engine/Generate.h"
#include "platform/LevelImages.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "tests/MazeFormProbe.h"
#include "views/CellGeometry.h"
#include "views/overhead/OverheadDraw.h"

namespace {

void BM_OverheadStart_50x35x10(benchmark::State &state)
{
    MeasureStarts(state, [](MazeForm &f) { Specify(f, f.Spec.Option1, 50, 35, 10); });
}
BENCHMARK(BM_OverheadStart_50x35x10)->Unit(benchmark::kMillisecond);

// The same start without the Progress window: generation, then every level drawn (grid,
// openings, the trail pass) and kept as a level image, as the view's start does it.
void BM_OverheadGenerateDrawKeep_50x35x10(benchmark::State &state)
{
    App();
    PictureBox canvas, staging;
    canvas.SetSurfaceSize(634, 436);
    canvas.SetBackColor(0x00FFFFFF);
    QImage ground(630, 436, QImage::Format_RGB32);
    ground.fill(Qt::white);
    LevelImageKeeper keeper;
    SeededRandom rnd(99);
    MazeModel m;
    RunCounters run;
    m.MazeLength = 50;
    m.MazeWidth = 35;
    m.MazeDepth = 10;
    const auto g = tanglery::ComputeOverheadGeometry(50, 35);
    CellGeometry v;
    v.MazeLeft = g.MazeLeft;
    v.MazeTop = g.MazeTop;
    v.MazePixelWidth = g.MazePixelWidth;
    v.MazePixelHeight = g.MazePixelHeight;
    const QRect rect(g.LevelImageLeft, g.LevelImageTop, g.LevelImageWidth, g.LevelImageHeight);
    for (auto _ : state) {
        GenerateMaze(m, run, rnd, {true, true});
        m.CellsPerLevel = 50 * 35;
        for (int level = 0; level < 10; ++level) {
            canvas.Cls();
            canvas.SetPicture(ground);
            canvas.SetDrawWidth(3);
            tanglery::DrawOverheadGrid(canvas, v, 50, 35);
            const int first = level * m.CellsPerLevel + 1;
            for (int cell = first; cell < first + m.CellsPerLevel; ++cell) {
                m.WorkCell = static_cast<std::int16_t>(cell);
                DecodeCell(m);
                const auto p = tanglery::CellToPixel(cell, v.MazeLeft, v.MazeTop, 12, 12, 50, 35, 10, level);
                tanglery::DrawCellOpenings(canvas, m.CellFlags, p.x, p.y, GameState::DesignUpDownColor);
            }
            canvas.SetDrawWidth(1);
            for (int cell = first; cell < first + m.CellsPerLevel; ++cell) {
                m.WorkCell = static_cast<std::int16_t>(cell);
                DecodeCell(m);
                if (m.CellFlags[Visited] == 1) {
                    const auto p = tanglery::CellToPixel(cell, v.MazeLeft, v.MazeTop, 12, 12, 50, 35, 10, level);
                    tanglery::DrawOverheadTrail(canvas, m, p.x, p.y);
                }
            }
            keeper.Save(level, canvas, staging, rect);
        }
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}
BENCHMARK(BM_OverheadGenerateDrawKeep_50x35x10)->Unit(benchmark::kMillisecond);

void BM_OverheadKeyMove_50x35x10(benchmark::State &state)
{
    App();
    MazeForm f;
    f.show();
    GameRandomGenerator().Randomize(12345u);
    Specify(f, f.Spec.Option1, 50, 35, 10);
    f.Spec.Check3->setChecked(false); // no hazard in the way
    f.Nav.StartNavigation();
    auto &m = f.State.Maze;
    f.Picture1_KeyUp(39, 0); // the entry
    // Back and forth between the entrance cell and its open neighbour.
    int there = 0, back = 0;
    const auto v = m.Cells[m.PlayerCell];
    if (v & 1) {
        there = 39;
        back = 37;
    } else if (v & 2) {
        there = 40;
        back = 38;
    } else {
        there = 38;
        back = 40;
    }
    bool out = true;
    for (auto _ : state) {
        f.Picture1_KeyUp(out ? there : back, 0);
        MazeFormProbe::Picture1(f)->repaint();
        out = !out;
    }
    state.counters["moves"] = m.PlayerCell > 0 ? f.State.Run.MoveCount : 0;
}
BENCHMARK(BM_OverheadKeyMove_50x35x10)->Unit(benchmark::kMicrosecond);

} // namespace
