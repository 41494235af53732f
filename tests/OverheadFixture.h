#pragma once
// Small hand-built mazes for the overhead view's tests.
//
// 3 x 3 x 1:          cells          openings
//    1 - 2 - 3        row 1          1-2, 2-3, 2-5
//        |
//  > 4 - 5 - 6 >      row 2          4-5, 5-6, 5-8; entrance 4 (west), exit 6 (east)
//        |
//    7 - 8 - 9        row 3          7-8, 8-9
//
// 3 x 3 x 2: level 0 as above with a stair from 9 up to 18; level 1 (cells 10 to 18):
//   10 - 11 - 12
//         |
//   13 - 14 - 15
//         |
//   16 - 17 - 18 (stair down)
#include "engine/Cell.h"
#include "engine/Maze.h"

namespace fixture {

inline constexpr std::int32_t E = 1, S = 2, N = 4, W = 8, D = 16, U = 32;

// A run's options on the fixture maze (the overhead view's tests).
struct OverheadOptions {
    int depth = 1;
    bool trail = true;
    bool treasure = false;
    bool hazard = false;
};

inline void Build(MazeModel &m, int depth)
{
    m.MazeLength = 3;
    m.MazeWidth = 3;
    m.MazeDepth = static_cast<std::int16_t>(depth);
    m.CellCount = 9 * depth;
    m.CellsPerLevel = 9;
    m.Cells.assign(m.CellCount + 2, 0);
    const std::int32_t level0[10] = {0, E, W | E | S, W, W | E, W | E | N | S, W | E, E, N | W | E, W};
    for (int c = 1; c <= 9; ++c) m.Cells[c] = level0[c];
    if (depth == 2) {
        m.Cells[9] |= U;
        const std::int32_t level1[10] = {0, E, W | E | S, W, E, W | E | N | S, W, E, W | E | N, W | D};
        for (int c = 1; c <= 9; ++c) m.Cells[9 + c] = level1[c];
    }
    m.EntranceCell = 4;
    m.EntranceRow = 2;
    m.EntranceLevel = 0;
    m.ExitCell = 6;
    m.ExitRow = 2;
    m.ExitLevel = 0;
    m.HazardCell = 6;
    m.HazardLevel = 0;
    m.PlayerCell = 4;
    m.WorkCell = 4;
    m.PlayerLevel = 0;
    m.PlayerRow = 2;
    m.TreasureColumn = 2;
    m.TreasureRow = 2;
    m.TreasureLevel = 0;
    m.TreasureCell = 5;
    m.MazeState = Generated;
}

} // namespace fixture
