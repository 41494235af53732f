#pragma once

// Drawing of overhead-style mazes for the title and the progress window.

#include "Raster.h"

namespace MazeArt {

struct Layout {
    int x0 = 0, y0 = 0; // top-left corner of the north-west cell's walls
    int cell = 12;      // pitch of a cell in pixels
    int wall = 2;       // wall thickness
    int inset = 3;      // gap between the wall and a trail box
    int CellX(int c) const { return x0 + c * cell; }
    int CellY(int r) const { return y0 + r * cell; }
};

void DrawWalls(QImage &img, const Raster::Maze &maze, const Layout &l, int entranceRow, int exitRow, QRgb colour);

// trail[i] is 0 for an unmarked cell, else the colour of its trail box. Joins are drawn between
// open neighbours that are both marked, in the first colour unless both are the same.
void DrawTrail(QImage &img, const Raster::Maze &maze, const Layout &l, const std::vector<QRgb> &trail, QRgb joinOff);

// The box a trail fills in cell (c, r).
QRect TrailBox(const Layout &l, int c, int r);

} // namespace MazeArt
