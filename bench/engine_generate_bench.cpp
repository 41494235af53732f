// Maze generation in each growth order, beside a plain depth-first
// backtracker over the same grid as the yardstick.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Generate.h"

namespace {

// The dimensions of one benchmark case in cells; L, W and D in Backtracker are the same three
// numbers.
struct Size {
    int length, width, depth;
};

// Model, counters and random source outlive the iterations: each pass generates the next maze of
// one sequence, and the fixed seed restarts that sequence with each call.
void RunGenerate(benchmark::State &state, Size size, int order, GenerationForm form)
{
    MazeModel m;
    m.MazeLength = static_cast<std::int16_t>(size.length);
    m.MazeWidth = static_cast<std::int16_t>(size.width);
    m.MazeDepth = static_cast<std::int16_t>(size.depth);
    RunCounters counters;
    SeededRandom rnd(12345);
    GenerationOptions options;
    options.ForceGrowthOrder = order;
    options.Form = form;
    for (auto _ : state) {
        GenerateMaze(m, counters, rnd, options);
        benchmark::DoNotOptimize(m.Cells.data());
    }
    // CellCount is not set here, so it is read only after the generator has run; the rate reported
    // is in cells.
    state.SetItemsProcessed(state.iterations() * m.CellCount);
}

// A recursive backtracker with an explicit stack: from the top cell, carve
// to a random uncarved neighbour, or step back when there is none.
void Backtracker(benchmark::State &state, Size size)
{
    const int L = size.length, W = size.width, D = size.depth;
    const int count = L * W * D, perLevel = L * W;
    std::vector<std::int32_t> cells;
    std::vector<int> stack;
    stack.reserve(count);
    SeededRandom seeded(12345);
    RandomSource &rnd = seeded;
    for (auto _ : state) {
        // Cells are numbered from 1 to count, so index 0 and the last element stay unused.
        cells.assign(count + 2, UncarvedValue);
        stack.clear();
        int start = PickOf(count, rnd.Rnd());
        cells[start] = 0;
        stack.push_back(start);
        while (!stack.empty()) {
            const int c = stack.back();
            // Columns and rows count from 1, levels from 0: in 50x35x10, cell 1801 gives column 1,
            // row 2, level 1.
            const int column = (c - 1) % L + 1, row = ((c - 1) / L) % W + 1, level = (c - 1) / perLevel;
            int next[6], bit[6], back[6], n = 0;
            // The bounds test comes first, so a neighbour outside the grid is never read; cell 1
            // would otherwise look below index 0.
            auto probe = [&](bool inside, int cell, int toward, int from) {
                if (inside && cells[cell] == UncarvedValue) {
                    next[n] = cell;
                    bit[n] = toward;
                    back[n] = from;
                    ++n;
                }
            };
            // The first bit opens the current cell toward the neighbour, the second opens the
            // neighbour back.
            probe(column > 1, c - 1, 8, 1);
            probe(row > 1, c - L, 4, 2);
            probe(column < L, c + 1, 1, 8);
            probe(row < W, c + L, 2, 4);
            probe(level < D - 1, c + perLevel, 32, 16);
            probe(level > 0, c - perLevel, 16, 32);
            if (n == 0) {
                stack.pop_back();
                continue;
            }
            // PickOf counts from 1, the arrays from 0.
            const int k = PickOf(n, rnd.Rnd()) - 1;
            // The current cell keeps its earlier openings, while the neighbour's uncarved value is
            // replaced outright.
            cells[c] |= bit[k];
            cells[next[k]] = back[k];
            stack.push_back(next[k]);
        }
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

std::string SizeName(Size s)
{
    return std::to_string(s.length) + "x" + std::to_string(s.width) + "x" + std::to_string(s.depth);
}

// The initialiser runs before main, so all 15 cases, five for each size, are registered when the
// benchmarks start.
const int registered = [] {
    const Size sizes[] = {{3, 3, 1}, {50, 35, 1}, {50, 35, 10}};
    const char *orders[] = {"RandomEntry", "NewestFirst", "OldestFirst"};
    for (const Size &s : sizes) {
        for (int order = 0; order < 3; ++order)
            benchmark::RegisterBenchmark(("GenerateMaze/" + std::string(orders[order]) + "/" + SizeName(s)).c_str(),
                                         RunGenerate, s, order, GenerationForm::Indexed)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("GenerateMaze/RandomEntryLiteral/" + SizeName(s)).c_str(), RunGenerate, s,
                                     int(RandomEntry), GenerationForm::Literal)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Backtracker/" + SizeName(s)).c_str(), Backtracker, s)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
