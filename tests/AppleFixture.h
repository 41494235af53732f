#pragma once
// A small hand-built maze for the apple view's tests: 3 x 3 x 2, a perfect maze.
//
//   level 1 (top)                level 0 (bottom)
//   10 - 11 - 12                  1 -  2 -  3
//         |    |                            |
// > 13 - 14   15                  4    5 -  6 >
//          \    |                 |    |
//   16 - 17 - 18                  7 -  8 -  9
//
// Entrance 13 (row 2, top level, west), exit 6 (row 2, bottom level, east); 14 has a stair
// down to 5. The cross-section of row 2 shows 13 14 15 over 4 5 6; 14, 15 and 6 open north
// (dark discs). The shortest way: 13 > 14 > down to 5 > 6 > out.
#include "engine/Cell.h"
#include "engine/Maze.h"
#include "platform/Assets.h"
#include "platform/GameTimer.h"
#include "platform/Geometry.h"
#include "state/GameState.h"

#include <QImage>
#include <QStringList>
#include <functional>

namespace applefixture {

inline constexpr std::int32_t E = 1, S = 2, N = 4, W = 8, D = 16, U = 32;

inline void Build(MazeModel &m)
{
    m.MazeLength = 3;
    m.MazeWidth = 3;
    m.MazeDepth = 2;
    m.CellCount = 18;
    m.CellsPerLevel = 9;
    m.Cells.assign(20, 0);
    const std::int32_t cells[19] = {0, E,         W | E, W | S, S,         U | E | S, W | N | E, N | E, N | W | E, W,
                                    E, W | E | S, W | S, W | E, W | N | D, N | S,     E,         W | E, N | W};
    for (int c = 1; c <= 18; ++c) m.Cells[c] = cells[c];
    m.EntranceCell = 13;
    m.EntranceRow = 2;
    m.EntranceLevel = 1;
    m.ExitCell = 6;
    m.ExitRow = 2;
    m.ExitLevel = 0;
    m.HazardCell = 6;
    m.HazardLevel = 0;
    m.PlayerCell = 13;
    m.WorkCell = 13;
    m.PlayerLevel = 1;
    m.PlayerRow = 2;
    // Hidden Treasure's centre cell: column 2, row 2, level Int(2 / 2 + 0.5) - 1 = 0.
    m.TreasureColumn = 2;
    m.TreasureRow = 2;
    m.TreasureLevel = 0;
    m.TreasureCell = 5;
    m.MazeState = Generated;
}

// A colour of one of the game's pictures.
inline GameColor AssetPixel(const char *name, int x, int y)
{
    return RgbToBgr(QImage(AssetPath(QString::fromLatin1(name))).pixel(x, y));
}

// A run's options on the fixture maze.
struct AppleOptions {
    bool trail = true;
    bool treasure = false;
    bool hazard = false;
    bool numbering = false;
    // How the run starts, and what it already holds (a suspended load or a conversion).
    std::int16_t state = Refreshed;
    std::function<void(GameState &)> run = {};
};

// Fires a timer until it stops (at most n ticks); returns the ticks.
inline int RunOut(GameTimer &t, int n = 200)
{
    int ticks = 0;
    while (t.Enabled() && ticks < n && t.FireForTest()) ++ticks;
    return ticks;
}

// The keys of a walk: U D L R (arrows), ^U ^D (with Shift), F (the fly-in flown), O (the flight
// out flown), on a rig with key(code, shift) and the view().
template <class Rig>
void Walk(Rig &r, const QStringList &tokens)
{
    constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Shift = 1;
    for (const QString &t : tokens) {
        if (t == "U")
            r.key(Up);
        else if (t == "D")
            r.key(Down);
        else if (t == "L")
            r.key(Left);
        else if (t == "R")
            r.key(Right);
        else if (t == "^U")
            r.key(Up, Shift);
        else if (t == "^D")
            r.key(Down, Shift);
        else if (t == "F")
            RunOut(r.view().Timer5);
        else if (t == "O")
            RunOut(r.view().Timer7);
    }
}

} // namespace applefixture
