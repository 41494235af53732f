#pragma once
// The hazard's choice of direction: uniform among the inner openings of its cell.
#include <cstdint>

#include "engine/Cell.h"
#include "engine/Random.h"

namespace tanglery {

// HazardMove values, numbered like the opening flags.
enum HazardDirection : int {
    HazardStay = 0,
    HazardEast = 1,
    HazardSouth = 2,
    HazardNorth = 3,
    HazardWest = 4,
    HazardDown = 5,
    HazardUp = 6
};

struct HazardMazeShape {
    int MazeLength = 0, MazeWidth = 0, MazeDepth = 0;
    int EntranceCell = 0, ExitCell = 0;
};

MoveDirection HazardMoveDirection(int direction);

// True when the hazard may leave `cell` (value `cellValue`) in `direction`: the opening is
// there, it is not the entrance's or the exit's opening to the outside, and the step stays
// inside the maze (so a damaged value never leads it out).
bool HazardDirectionAllowed(std::int32_t cellValue, int cell, int direction, const HazardMazeShape &shape);

// The neighbour reached from `cell` in `direction` (0 when the step leaves the maze).
int HazardTargetCell(int cell, int direction, const HazardMazeShape &shape);

// Draws Int(r * k) + 1 (k 4 for one level, else 6) until an allowed direction comes up.
// A cell without any allowed direction gives HazardStay and draws nothing: the hazard stays.
int DrawHazardDirection(std::int32_t cellValue, int cell, const HazardMazeShape &shape, RandomSource &rnd);

} // namespace tanglery
