// The maze model's helpers: each viewpoint's dimension limits, the decode of a cell's flags,
// setting and clearing one, and the start and trail marks of every move.
#include "engine/Maze.h"

DimensionLimits LimitsFor(int viewpoint)
{
    switch (viewpoint) {
    case AppleView: return {3, 35, 3, 35, 1, 10};
    case WalkThruView: return {3, 50, 3, 35, 1, 1};
    case IceFlowView: return {3, 16, 3, 35, 1, 1};
    default: return {3, 50, 3, 35, 1, 10};
    }
}

bool DimensionsFit(int viewpoint, int length, int width, int depth)
{
    const DimensionLimits l = LimitsFor(viewpoint);
    return length >= l.MinLength && length <= l.MaxLength && width >= l.MinWidth && width <= l.MaxWidth &&
           depth >= l.MinDepth && depth <= l.MaxDepth;
}

bool IsMazeCell(const MazeModel &m, int cell)
{
    return cell >= 1 && cell <= m.CellCount && static_cast<std::size_t>(cell) < m.Cells.size();
}

namespace {

inline bool InCells(const MazeModel &m, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < m.Cells.size();
}

inline void DecodeInto(FlagArray &flags, std::int32_t value)
{
    for (int k = 1; k <= CellFlagCount; ++k) flags[k] = (value >> (k - 1)) & 1;
    for (int k = CellFlagCount + 1; k <= 32; ++k) flags[k] = 0;
}

} // namespace

void DecodeCell(MazeModel &m) { DecodeInto(m.CellFlags, InCells(m, m.WorkCell) ? m.Cells[m.WorkCell] : 0); }

void DecodeHazardCell(MazeModel &m)
{
    DecodeInto(m.HazardCellFlags, InCells(m, m.HazardCell) ? m.Cells[m.HazardCell] : 0);
}

void SetCellFlag(MazeModel &m, int cell, CellFlag k)
{
    if (InCells(m, cell)) m.Cells[cell] |= FlagValue(k);
}

void ClearCellFlag(MazeModel &m, int cell, CellFlag k)
{
    if (InCells(m, cell)) m.Cells[cell] &= ~FlagValue(k);
}

void BeginMove(MazeModel &m)
{
    DecodeCell(m);
    m.PlayerCell = m.WorkCell;
    m.PreviousCell = m.WorkCell;
    m.PreviousOnPath = m.CellFlags[OnPath];
}

void UpdateTrail(MazeModel &m, bool walkThruSelected)
{
    if (!walkThruSelected) {
        DecodeCell(m);
        m.PlayerCell = m.WorkCell;
    }
    const bool visited = m.CellFlags[Visited] == 1;
    const bool onPath = m.CellFlags[OnPath] == 1;
    m.TrailColor = (visited && onPath) ? TrailYellow : TrailCyan;
    if (!visited) {
        SetCellFlag(m, m.WorkCell, Visited);
        SetCellFlag(m, m.WorkCell, OnPath);
    }
    // Element 0 stands in for the cell left when no move has begun yet (the
    // first 3-D step into the maze); it is no cell and bit operations keep
    // it from growing however often that happens.
    if (m.TrailColor == TrailYellow && m.PreviousOnPath == 1) ClearCellFlag(m, m.PreviousCell, OnPath);
    if (m.TrailColor == TrailCyan && m.PreviousOnPath == 0) SetCellFlag(m, m.PreviousCell, OnPath);
}
