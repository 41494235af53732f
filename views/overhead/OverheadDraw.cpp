// The overhead map's drawing: the wide lines, a cell's openings and stairs, its trail box with
// its joins, the level's grid, and the treasure dot.
#include "views/overhead/OverheadDraw.h"

#include "engine/Cell.h"

#include <algorithm>

namespace tanglery {

// Paints the overhead map on a picture box from small boxes on a grid of 12-pixel cells, with (x,
// y) as a cell's corner. The grid goes first, the openings are painted over its walls, and the
// trail then covers the openings it runs through. WideLine gives walls and openings their
// three-pixel width, and the trail's joins have exactly the size of such an opening.
// DrawOverheadTrail relies on WorkCell being decoded into CellFlags and leaves its results in the
// MazeModel.
void WideLine(PictureBox &canvas, int x1, int y1, int x2, int y2, GameColor color)
{
    // Every pixel of the line, both ends included, stamps a 3 x 3 square: for a horizontal or
    // vertical line that is one filled box, one pixel wider on every side.
    if (x1 == x2 || y1 == y2) {
        // min and max let a line run either way: the south opening goes from x + 9 to x + 3 and
        // fills x + 2 to x + 10, nine pixels.
        canvas.Box(std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1, color, true);
    } else {
        const int stepX = x2 > x1 ? 1 : -1;
        const int stepY = y2 > y1 ? 1 : -1;
        canvas.Line(x1, y1, x2 + stepX, y2 + stepY, color);
    }
    canvas.SetCurrentX(x2);
    canvas.SetCurrentY(y2);
}

void DrawCellOpenings(PictureBox &canvas, const FlagArray &flags, int x, int y, GameColor upDownColor)
{
    if (flags[OpenWest] == 1) WideLine(canvas, x, y + 3, x, y + 9, OverheadOpeningColor);
    if (flags[OpenSouth] == 1) WideLine(canvas, x + 9, y + 12, x + 3, y + 12, OverheadOpeningColor);
    if (flags[OpenNorth] == 1) WideLine(canvas, x + 3, y, x + 9, y, OverheadOpeningColor);
    if (flags[OpenEast] == 1) WideLine(canvas, x + 12, y + 9, x + 12, y + 3, OverheadOpeningColor);
    if (flags[OpenDown] == 1) canvas.Box(x + 4, y + 4, x + 8, y + 8, StairDownColor, true);
    if (flags[OpenUp] == 1) canvas.Box(x + 4, y + 4, x + 8, y + 8, StairUpColor, true);
    // The stair boxes all fill the same 5 x 5 square, so the last one drawn wins and the case of
    // both stairs has to come last.
    if (flags[OpenDown] == 1 && flags[OpenUp] == 1) canvas.Box(x + 4, y + 4, x + 8, y + 8, upDownColor, true);
}

namespace {

// The range test comes first, so a neighbour number outside the maze never indexes Cells.
bool CellVisited(const MazeModel &m, int cell) { return IsMazeCell(m, cell) && HasFlag(m.Cells[cell], Visited); }
bool CellOnPath(const MazeModel &m, int cell) { return IsMazeCell(m, cell) && HasFlag(m.Cells[cell], OnPath); }

GameColor JoinColor(const MazeModel &m, bool thisOnPath, int neighbour)
{
    const bool neighbourOnPath = CellOnPath(m, neighbour);
    if (neighbourOnPath && (thisOnPath || m.WorkCell == m.PlayerCell)) return OverheadTrailCyan;
    // The player's own cell counts as path even without its OnPath flag.
    if (!neighbourOnPath && neighbour == m.PlayerCell) return OverheadTrailCyan;
    return OverheadTrailYellow;
}

} // namespace

void DrawOverheadTrail(PictureBox &canvas, MazeModel &m, int x, int y)
{
    const FlagArray &f = m.CellFlags;
    const bool onPath = f[OnPath] == 1;
    m.PreviousCell = m.WorkCell;
    m.PreviousOnPath = f[OnPath];

    const GameColor boxColor = onPath ? OverheadTrailCyan : OverheadTrailYellow;
    const bool stair = f[OpenDown] == 1 || f[OpenUp] == 1;
    // Over a stair only the outline from x + 2 to x + 10 is drawn, which at draw width 1 leaves
    // the stair's square at x + 4 to x + 8 visible.
    canvas.Box(x + 2, y + 2, x + 10, y + 10, boxColor, !stair);

    if (m.WorkCell == m.EntranceCell && m.Entered == -1 && f[OpenWest] == 1)
        canvas.Box(x - 12, y + 2, x + 1, y + 10, OverheadTrailCyan, true);

    // Only south and east are joined, so the join between two visited cells is drawn once, by the
    // northern or the western one.
    if (f[OpenSouth] == 1) {
        const int south = m.WorkCell + m.MazeLength;
        if (CellVisited(m, south)) {
            m.TrailColor = static_cast<std::int32_t>(JoinColor(m, onPath, south));
            canvas.Box(x + 2, y + 11, x + 10, y + 13, static_cast<GameColor>(m.TrailColor), true);
        }
    }
    if (f[OpenEast] == 1) {
        // The exit cell's east opening leads outside, so WorkCell + 1 must not be taken for its
        // neighbour.
        if (m.WorkCell == m.ExitCell) {
            if (m.Exited == -1) {
                m.TrailColor = static_cast<std::int32_t>(OverheadTrailCyan);
                canvas.Box(x + 11, y + 2, x + 13, y + 10, OverheadTrailCyan, true);
            }
        } else {
            const int east = m.WorkCell + 1;
            if (CellVisited(m, east)) {
                m.TrailColor = static_cast<std::int32_t>(JoinColor(m, onPath, east));
                canvas.Box(x + 11, y + 2, x + 13, y + 10, static_cast<GameColor>(m.TrailColor), true);
            }
        }
    }
}

void DrawOverheadGrid(PictureBox &canvas, const CellGeometry &s, int mazeLength, int mazeWidth)
{
    // One line more than there are columns: 3 columns give lines at 0, 12, 24 and 36 from
    // MazeLeft.
    for (int i = 0; i <= mazeLength; ++i) {
        const int x = s.MazeLeft + 12 * i;
        WideLine(canvas, x, s.MazeTop, x, s.MazeTop + s.MazePixelHeight, OverheadWallColor);
    }
    for (int j = 0; j <= mazeWidth; ++j) {
        const int y = s.MazeTop + 12 * j;
        WideLine(canvas, s.MazeLeft, y, s.MazeLeft + s.MazePixelWidth, y, OverheadWallColor);
    }
}

GameColor DrawTreasureDot(PictureBox &canvas, int tx, int ty)
{
    // Read before the box covers it; all four corners then get this one colour.
    const GameColor under = canvas.Point(tx, ty);
    const int width = canvas.DrawWidth();
    canvas.SetDrawWidth(1);
    canvas.Box(tx, ty, tx + 4, ty + 4, OverheadTreasureColor, true);
    canvas.PSet(tx, ty, under);
    canvas.PSet(tx + 4, ty, under);
    canvas.PSet(tx, ty + 4, under);
    canvas.PSet(tx + 4, ty + 4, under);
    canvas.SetDrawWidth(width);
    return under;
}

} // namespace tanglery
