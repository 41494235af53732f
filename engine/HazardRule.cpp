// The hazard's direction rule: the cell a direction leads to, the directions a cell allows, and
// the uniform draw among them.
#include "engine/HazardRule.h"

namespace tanglery {

MoveDirection HazardMoveDirection(int direction)
{
    switch (direction) {
    case HazardSouth: return MoveDirection::South;
    case HazardNorth: return MoveDirection::North;
    case HazardWest: return MoveDirection::West;
    case HazardDown: return MoveDirection::Down;
    case HazardUp: return MoveDirection::Up;
    default: return MoveDirection::East;
    }
}

int HazardTargetCell(int cell, int direction, const HazardMazeShape &s)
{
    if (direction < HazardEast || direction > HazardUp) return cell;
    return NeighbourOf(cell, HazardMoveDirection(direction), s.MazeLength, s.MazeWidth, s.MazeDepth);
}

bool HazardDirectionAllowed(std::int32_t cellValue, int cell, int direction, const HazardMazeShape &s)
{
    if (direction < HazardEast || direction > HazardUp) return false;
    if (!HasFlag(cellValue, static_cast<CellFlag>(direction))) return false;
    if (direction == HazardEast && cell == s.ExitCell) return false;
    if (direction == HazardWest && cell == s.EntranceCell) return false;
    if (s.MazeLength <= 0 || s.MazeWidth <= 0 || s.MazeDepth <= 0) return false;
    return HazardTargetCell(cell, direction, s) != 0;
}

int DrawHazardDirection(std::int32_t cellValue, int cell, const HazardMazeShape &s, RandomSource &rnd)
{
    const int k = s.MazeDepth == 1 ? 4 : 6;
    int firstAllowed = HazardStay;
    for (int d = HazardEast; d <= k; ++d)
        if (HazardDirectionAllowed(cellValue, cell, d, s)) {
            firstAllowed = d;
            break;
        }
    if (firstAllowed == HazardStay) return HazardStay;
    // A uniform generator ends this after a few draws; the bound only guards a broken one.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const int d = static_cast<int>(static_cast<double>(rnd.Rnd()) * k) + 1;
        if (HazardDirectionAllowed(cellValue, cell, d, s)) return d;
    }
    return firstAllowed;
}

} // namespace tanglery
