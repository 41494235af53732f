#pragma once

// The maze model: the dimensions, the cells, the decoded cell flags and the
// run position of the main window, as one plain struct that the window owns
// and hands by reference to the views. The free functions below are the cell
// helpers that every move goes through.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Cell.h"

// Viewpoints, in the order every per-viewpoint record and the maze file follow.
enum Viewpoint : std::int16_t {
    OverheadView = 1, // Option1, "2-D Overhead"
    AppleView = 2,    // Option2, "2-D Side (Type 1)"
    WalkThruView = 3, // Option3, "3-D Walkthrough"
    IceFlowView = 4,  // Option4, "2-D Side (Type 2)"
};

// MazeState: how StartNavigation starts a maze; values below Refreshed generate.
enum StartMode : std::int16_t {
    NewMaze = 0,
    Generated = 1,
    Refreshed = 2,
    LoadedSuspended = 3,
    ConvertedCurrent = 4,
};

// The dimension limits of a viewpoint (length, width, depth), minimums included.
struct DimensionLimits {
    std::int16_t MinLength, MaxLength;
    std::int16_t MinWidth, MaxWidth;
    std::int16_t MinDepth, MaxDepth;
};

// Limits of viewpoint 1..4; any other number gets the overhead view's limits.
DimensionLimits LimitsFor(int viewpoint);
// True when the dimensions lie within the limits of the viewpoint.
bool DimensionsFit(int viewpoint, int length, int width, int depth);

// Cell values of a maze: 0 .. CellCount + 1. Elements 0 and CellCount + 1 are not cells.
using CellArray = std::vector<std::int32_t>;
// Decoded flags: elements 0 .. 32; the decoders write 1 .. 32 and never touch 0.
using FlagArray = std::array<std::int32_t, 33>;

struct MazeModel {
    // Dimensions.
    std::int16_t MazeLength = 0;    // cells per row, west to east
    std::int16_t MazeWidth = 0;     // rows per level, north to south
    std::int16_t MazeDepth = 0;     // levels
    std::int32_t CellCount = 0;     // length x width x depth (set by generation and the maze file)
    std::int32_t CellsPerLevel = 0; // length x width (set by the overhead and apple views)

    CellArray Cells;             // bounds 0 .. CellCount + 1
    FlagArray CellFlags{};       // decoded Cells(WorkCell)
    FlagArray HazardCellFlags{}; // decoded Cells(HazardCell)
    std::int16_t WorkCell = 0;   // the cell being worked on

    std::int16_t MazeState = NewMaze; // a StartMode

    // Run position shared by the views.
    std::int16_t PlayerCell = 0;
    std::int16_t PreviousCell = 0;   // cell left by the current move (BeginMove)
    std::int32_t PreviousOnPath = 0; // its OnPath flag (0/1) when the move began
    std::int16_t EntranceCell = 0;
    std::int16_t ExitCell = 0;
    std::int16_t HazardCell = 0;
    std::int16_t TreasureCell = 0;
    std::int16_t PlayerLevel = 0;
    std::int16_t PlayerRow = 0;
    std::int16_t EntranceLevel = 0;
    std::int16_t EntranceRow = 0;
    std::int16_t ExitLevel = 0;
    std::int16_t ExitRow = 0;
    std::int16_t HazardLevel = 0;
    std::int16_t Entered = 0; // -1 true, 0 false
    std::int16_t Exited = 0;
    std::int16_t Caught = 0;
    std::int16_t InputEnabled = 0; // keys accepted
    std::int16_t ApproachStep = 0; // -3 outside the entrance .. 1 inside
    std::int16_t TreasureTime = 0; // whole seconds at pick-up, 0 while not taken
    std::int16_t ExitMarkX = 0;
    std::int16_t ExitPassed = 0;
    std::int16_t LoadedPastExit = 0;
    std::int32_t TrailColor = TrailCyan; // colour of the current move's trail mark

    // A 3-D capture zeroes one cell and keeps its old value here.
    std::int16_t ClosedCell = 0;
    std::int32_t ClosedCellValue = 0;

    // Treasure (set by generation only with Hidden Treasure ticked).
    std::int16_t TreasureColumn = 0; // 1-based
    std::int16_t TreasureRow = 0;    // 1-based
    std::int16_t TreasureLevel = 0;  // 0-based

    // Generation scratch (meaningless after generation).
    std::int16_t GrowCell = 0;
    std::int16_t ProbeBit = 0;
    std::int16_t OpeningBit = 0;
    std::int16_t JoinScan = 0;
    std::int16_t NeighbourCount = 0;
    std::array<std::int16_t, 7> NeighbourCell{};
    std::array<std::int16_t, 7> NeighbourBit{};
    std::array<std::int16_t, 7> NeighbourSourceBit{};
    std::array<std::int16_t, 7> NeighbourSource{};
    std::int16_t JoinCount = 0;
    std::array<std::int16_t, 7> JoinNeighbourBit{};
    std::array<std::int16_t, 7> JoinSourceBit{};
    std::array<std::int16_t, 7> JoinSource{};
    std::vector<std::int16_t> FrontierList; // bounds 0 .. CellCount
    std::int16_t FrontierCount = 0;
    std::int16_t FrontierHead = 1;
    std::int16_t PickIndex = 0;
    std::int16_t GrowthMode = 0; // a GrowthOrder
    std::int16_t CellColumn = 0;

    // Progress bar of the Progress window (planning here, drawing in the views).
    float ProgressCount = 0.0f;
    float ProgressBarLength = 0.0f;
    float ProgressDrawn = 0.0f;
    std::int32_t DrawProgressTotal = 0;
    std::string ProgressText;
    std::int16_t ProgressTextX = 0;
};

// True when cell is a cell of the maze (1 .. CellCount) and Cells holds it.
bool IsMazeCell(const MazeModel &m, int cell);

// Fills CellFlags 1..32 from Cells(WorkCell): element k (1..22) is 1 when flag k
// is set, 23..32 are 0, element 0 is left alone. A WorkCell outside Cells
// decodes as a cell with no flags.
void DecodeCell(MazeModel &m);
// The same for Cells(HazardCell) into HazardCellFlags.
void DecodeHazardCell(MazeModel &m);
// Before a move is tried, with WorkCell the player's cell: decodes it, records
// it as PlayerCell and PreviousCell, and its OnPath flag as PreviousOnPath.
void BeginMove(MazeModel &m);
// After the player entered WorkCell: the trail rule (Visited and OnPath marks,
// TrailColor). walkThruSelected is Option3: then the caller has decoded the
// cell entered into CellFlags and PlayerCell is left alone.
void UpdateTrail(MazeModel &m, bool walkThruSelected);

// Sets or clears one flag of a cell's value with bit operations (so a repeated
// set or clear never carries into another bit). Cells outside Cells are ignored.
void SetCellFlag(MazeModel &m, int cell, CellFlag k);
void ClearCellFlag(MazeModel &m, int cell, CellFlag k);
