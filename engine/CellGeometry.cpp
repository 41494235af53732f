// The pixel geometry of the overhead map and of the apple's cross-sections, and the canvas
// pixel of a cell.
#include "engine/CellGeometry.h"

#include <cstdlib>

namespace tanglery {

namespace {
// Int() of a non-negative or negative quotient: the next whole number at or below.
int FloorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
} // namespace

OverheadGeometry ComputeOverheadGeometry(int length, int width)
{
    OverheadGeometry g;
    g.CellPixelWidth = OverheadCellPitch;
    g.CellPixelHeight = OverheadCellPitch;
    g.MazePixelWidth = OverheadCellPitch * length;
    g.MazePixelHeight = static_cast<int16_t>(OverheadCellPitch * width);
    // A 50 x 35 maze covers 600 x 420 pixels, so its corner lies at x 17 and y 8 - 2 = 6.
    g.MazeLeft = FloorDiv(CanvasWidth - g.MazePixelWidth, 2);
    g.MazeTop = static_cast<int16_t>(FloorDiv(CanvasHeight - g.MazePixelHeight, 2) - 2);
    g.LevelImageLeft = static_cast<int16_t>(g.MazeLeft - 1);
    g.LevelImageTop = static_cast<int16_t>(g.MazeTop - 1);
    g.LevelImageWidth = static_cast<int16_t>(g.MazePixelWidth + 7);
    g.LevelImageHeight = static_cast<int16_t>(g.MazePixelHeight + 7);
    return g;
}

OverheadGeometry ComputeAppleGeometry(int length, int depth)
{
    OverheadGeometry g;
    g.CellPixelWidth = AppleCellPitch;
    g.CellPixelHeight = AppleCellPitch;
    g.MazePixelWidth = AppleCellPitch * length;
    g.MazePixelHeight = static_cast<int16_t>(AppleCellPitch * depth);
    // The canvas is 634 x 436 and the maze's sizes are even, so the halves are whole.
    g.MazeLeft = (CanvasWidth - g.MazePixelWidth) / 2 + 1;
    g.MazeTop = static_cast<int16_t>((CanvasHeight - g.MazePixelHeight) / 2);
    g.LevelImageLeft = 54;
    g.LevelImageTop = g.MazeTop;
    g.LevelImageWidth = 530;
    g.LevelImageHeight = static_cast<int16_t>(g.MazePixelHeight + 2);
    return g;
}

CellPixel CellToPixel(int cell, int mazeLeft, int mazeTop, int cellPixelWidth, int cellPixelHeight, int mazeLength,
                      int mazeWidth, int mazeDepth, int drawLevel, bool appleRows, int loopIndex)
{
    CellPixel p;
    p.x = mazeLeft + ((cell - 1) % mazeLength) * cellPixelWidth;
    if (appleRows)
        p.y = mazeTop + cellPixelHeight * std::abs(loopIndex - mazeDepth);
    else
        p.y = mazeTop + cellPixelHeight * (FloorDiv(cell - 1, mazeLength) - drawLevel * mazeWidth);
    return p;
}

} // namespace tanglery
