#pragma once
// Drawing of the overhead map: the openings of a cell, its trail, the treasure dot and a
// whole level. Works on any picture box, so a level can be drawn and checked without a window.
#include "engine/Maze.h"
#include "platform/PictureBox.h"
#include "state/CellGeometry.h"
#include "state/OverheadState.h"

namespace tanglery {

// A line of draw width 3 from (x1, y1) to (x2, y2) with both end points stamped, as the
// map's wide pen draws it (so an opening of a 12-pixel cell is 9 pixels long and leaves three
// pixels of wall at each corner). The map's lines are horizontal or vertical; the picture
// box's draw width is taken to be 3.
void WideLine(PictureBox &canvas, int x1, int y1, int x2, int y2, GameColor color);

// The openings of the cell whose flags are in `flags` (decoded), with its corner at (x, y).
void DrawCellOpenings(PictureBox &canvas, const FlagArray &flags, int x, int y, GameColor upDownColor);

// The trail of m.WorkCell (decoded into m.CellFlags, and visited) with its corner at (x, y):
// its box, the entrance bar once entered, and its joins toward south and east. Leaves the
// drawn cell in PreviousCell / PreviousOnPath and its last join colour in TrailColor.
void DrawOverheadTrail(PictureBox &canvas, MazeModel &m, int x, int y);

// The grid of one level: vertical lines for each column edge, horizontal lines for each row edge.
void DrawOverheadGrid(PictureBox &canvas, const CellGeometry &s, int mazeLength, int mazeWidth);

// The 5 x 5 treasure dot with cut corners at (treasureX, treasureY); returns the colour that
// was under its top-left pixel.
GameColor DrawTreasureDot(PictureBox &canvas, int treasureX, int treasureY);

} // namespace tanglery
