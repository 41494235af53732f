#pragma once

#include <cstdint>

// The flags of a cell's value (CellValue): flag k is bit k - 1, value 2^(k - 1).
// Element k of CellFlags / HazardCellFlags carries the same name after a decode.
enum CellFlag : int {
    OpenEast = 1,  // open toward +1; on the exit cell, to the outside
    OpenSouth = 2, // open toward +MazeLength
    OpenNorth = 3, // open toward -MazeLength
    OpenWest = 4,  // open toward -1; on the entrance cell, to the outside
    OpenDown = 5,  // open toward -CellsPerLevel
    OpenUp = 6,    // open toward +CellsPerLevel
    EnteredFromEast = 7,
    ExitedEast = 8,
    EnteredFromSouth = 9,
    ExitedSouth = 10,
    EnteredFromNorth = 11,
    ExitedNorth = 12,
    EnteredFromWest = 13,
    ExitedWest = 14,
    EnteredFromBelow = 15,
    ExitedDown = 16,
    EnteredFromAbove = 17,
    ExitedUp = 18,
    Visited = 19,
    Frontier = 20, // generation only: seen from a carved cell, not yet carved
    Uncarved = 21, // generation only: not yet reached
    OnPath = 22,   // on the player's current path
};

inline constexpr int CellFlagCount = 22;

// The value 2^(k - 1) of flag k.
constexpr std::int32_t FlagValue(CellFlag k) { return std::int32_t{1} << (k - 1); }
constexpr bool HasFlag(std::int32_t value, CellFlag k) { return (value & FlagValue(k)) != 0; }

// Values of a cell during generation, and the masks of a finished maze.
inline constexpr std::int32_t UncarvedValue = 0x100000;
inline constexpr std::int32_t FrontierValue = 0x80000;
inline constexpr std::int32_t OpeningsMask = 0x3F;       // bits of flags 1 to 6
inline constexpr std::int32_t CellValueLimit = 0x400000; // 2^22: every value lies below

// Largest maze: 50 x 35 x 10 cells, so every cell number fits 16 bits.
inline constexpr std::int32_t MaxCellCount = 17500;

// Cell numbering: column c (1..length, west to east), row r (1..width, north
// to south), level v (0..depth-1, 0 the bottom level).
constexpr std::int32_t CellNumber(std::int32_t length, std::int32_t width, std::int32_t column, std::int32_t row,
                                  std::int32_t level)
{
    return level * length * width + (row - 1) * length + column;
}
constexpr std::int32_t CellLevel(std::int32_t cell, std::int32_t length, std::int32_t width)
{
    return (cell - 1) / (length * width);
}
constexpr std::int32_t CellRow(std::int32_t cell, std::int32_t length, std::int32_t width)
{
    return ((cell - 1) / length) % width + 1;
}
constexpr std::int32_t CellColumn(std::int32_t cell, std::int32_t length) { return (cell - 1) % length + 1; }

struct CellPosition {
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::int32_t Level = 0;
};
constexpr CellPosition LocateCell(std::int32_t cell, std::int32_t length, std::int32_t width)
{
    return {CellColumn(cell, length), CellRow(cell, length, width), CellLevel(cell, length, width)};
}

// The six moves and the bits each involves.
enum class MoveDirection : int { East, West, South, North, Up, Down };

struct MoveRule {
    MoveDirection Direction;
    CellFlag OpeningLeft;    // the cell left must have it
    CellFlag OpeningEntered; // the matching opening of the cell entered
    CellFlag ExitedBit;      // set on the cell left
    CellFlag EnteredBit;     // set on the cell entered
};

constexpr MoveRule MoveRuleFor(MoveDirection d)
{
    switch (d) {
    case MoveDirection::East: return {d, OpenEast, OpenWest, ExitedEast, EnteredFromWest};
    case MoveDirection::West: return {d, OpenWest, OpenEast, ExitedWest, EnteredFromEast};
    case MoveDirection::South: return {d, OpenSouth, OpenNorth, ExitedSouth, EnteredFromNorth};
    case MoveDirection::North: return {d, OpenNorth, OpenSouth, ExitedNorth, EnteredFromSouth};
    case MoveDirection::Up: return {d, OpenUp, OpenDown, ExitedUp, EnteredFromBelow};
    case MoveDirection::Down: return {d, OpenDown, OpenUp, ExitedDown, EnteredFromAbove};
    }
    return {d, OpenEast, OpenWest, ExitedEast, EnteredFromWest};
}

// The step of the cell number for a move: +1 east, -1 west, +length south,
// -length north, +length*width up a level, -length*width down a level.
constexpr std::int32_t MoveStep(MoveDirection d, std::int32_t length, std::int32_t width)
{
    switch (d) {
    case MoveDirection::East: return 1;
    case MoveDirection::West: return -1;
    case MoveDirection::South: return length;
    case MoveDirection::North: return -length;
    case MoveDirection::Up: return length * width;
    case MoveDirection::Down: return -length * width;
    }
    return 0;
}

// Trail colours (&H00BBGGRR).
inline constexpr std::int32_t TrailCyan = 0x00FFFF00;
inline constexpr std::int32_t TrailYellow = 0x0000FFFF;

// The neighbour reached by a move, or 0 when the step leaves the row, the
// level or the maze (such a step is never an opening).
constexpr std::int32_t NeighbourOf(std::int32_t cell, MoveDirection d, std::int32_t length, std::int32_t width,
                                   std::int32_t depth)
{
    const std::int32_t count = length * width * depth;
    if (cell < 1 || cell > count) return 0;
    const CellPosition p = LocateCell(cell, length, width);
    switch (d) {
    case MoveDirection::East:
        if (p.Column == length) return 0;
        break;
    case MoveDirection::West:
        if (p.Column == 1) return 0;
        break;
    case MoveDirection::South:
        if (p.Row == width) return 0;
        break;
    case MoveDirection::North:
        if (p.Row == 1) return 0;
        break;
    case MoveDirection::Up:
        if (p.Level == depth - 1) return 0;
        break;
    case MoveDirection::Down:
        if (p.Level == 0) return 0;
        break;
    }
    return cell + MoveStep(d, length, width);
}
