// Maze art of the title and progress pictures: the walls with their entrance and exit gaps, and
// the trail boxes with their joins.
#include "MazeArt.h"

#include <QRect>

using namespace Raster;

namespace MazeArt {

// Each grid point (c, r) draws its post, the wall piece running east from it and the one running
// south. The loops go one step past the last row and column so that the south and east borders get
// drawn as well.
void DrawWalls(QImage &img, const Maze &maze, const Layout &l, int entranceRow, int exitRow, QRgb colour)
{
    const int w = l.wall;
    for (int r = 0; r <= maze.rows; ++r)
        for (int c = 0; c <= maze.cols; ++c) {
            const int X = l.CellX(c), Y = l.CellY(r);
            FillBox(img, X, Y, X + w - 1, Y + w - 1, colour); // post
            if (c < maze.cols) {
                // The border tests must come before At: at r == maze.rows there is no cell to look
                // up.
                bool closed = r == 0 || r == maze.rows || !(maze.At(c, r) & 8);
                // A piece is one cell pitch plus one wall thickness long, so it covers the posts
                // at both its ends. With cell 8 and wall 1 it fills offsets 0 to 8.
                if (closed) FillBox(img, X, Y, X + l.cell + w - 1, Y + w - 1, colour);
            }
            if (r < maze.rows) {
                bool closed;
                // The outer columns ignore the maze's own bits and stay closed except in the given
                // row. A row outside the maze leaves that side without a gap.
                if (c == 0)
                    closed = r != entranceRow;
                else if (c == maze.cols)
                    closed = r != exitRow;
                else
                    closed = !(maze.At(c, r) & 4);
                if (closed) FillBox(img, X, Y, X + w - 1, Y + l.cell + w - 1, colour);
            }
        }
}

QRect TrailBox(const Layout &l, int c, int r)
{
    // With cell 8, wall 1 and inset 2, a is 3 and b is 5: a box three pixels wide, with two free
    // pixels before the walls at offsets 0 and 8.
    const int a = l.wall + l.inset;
    const int b = l.cell - 1 - l.inset;
    return QRect(QPoint(l.CellX(c) + a, l.CellY(r) + a), QPoint(l.CellX(c) + b, l.CellY(r) + b));
}

// Expects one entry per cell, row by row. Joins are made only to the east and south neighbours, so
// each pair is handled once.
void DrawTrail(QImage &img, const Maze &maze, const Layout &l, const std::vector<QRgb> &trail, QRgb joinOff)
{
    auto colourAt = [&](int c, int r) { return trail[size_t(r * maze.cols + c)]; };
    for (int r = 0; r < maze.rows; ++r)
        for (int c = 0; c < maze.cols; ++c) {
            QRgb here = colourAt(c, r);
            // Zero means unmarked, so black without alpha bits cannot serve as a trail colour.
            if (!here) continue;
            QRect b = TrailBox(l, c, r);
            FillBox(img, b.left(), b.top(), b.right(), b.bottom(), here);
            if (c + 1 < maze.cols && (maze.At(c, r) & 1) && colourAt(c + 1, r)) {
                QRgb j = colourAt(c + 1, r) == here ? here : joinOff;
                QRect n = TrailBox(l, c + 1, r);
                // Fills just the columns between the two boxes. With cell 8, wall 1 and inset 2
                // these are offsets 6 to 10, across the open wall line at 8.
                FillBox(img, b.right() + 1, b.top(), n.left() - 1, b.bottom(), j);
            }
            if (r + 1 < maze.rows && (maze.At(c, r) & 2) && colourAt(c, r + 1)) {
                QRgb j = colourAt(c, r + 1) == here ? here : joinOff;
                QRect n = TrailBox(l, c, r + 1);
                FillBox(img, b.left(), b.bottom() + 1, b.right(), n.top() - 1, j);
            }
        }
}

} // namespace MazeArt
