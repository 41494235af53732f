#include "MazeArt.h"
#include "Pictures.h"
#include "Raster.h"

using namespace Raster;

QImage DrawIcon()
{
    QImage img = NewImage(64, 64, Palette::White);
    Rng rng(0x1C0u);
    Maze maze = MakeMaze(6, 6, rng);
    MazeArt::Layout l;
    l.x0 = 1;
    l.y0 = 1;
    l.cell = 10;
    l.wall = 2;
    l.inset = 2;
    const int entranceRow = 1, exitRow = 4;
    std::vector<QRgb> trail(maze.open.size(), 0);
    for (auto [c, r] : maze.Path(0, entranceRow, 5, exitRow)) trail[size_t(r * 6 + c)] = 0xE00000;
    MazeArt::DrawTrail(img, maze, l, trail, 0xE00000);
    QRect a = MazeArt::TrailBox(l, 0, entranceRow), b = MazeArt::TrailBox(l, 5, exitRow);
    FillBox(img, 0, a.top(), a.left() - 1, a.bottom(), 0xE00000);
    FillBox(img, b.right() + 1, b.top(), 63, b.bottom(), 0xE00000);
    MazeArt::DrawWalls(img, maze, l, entranceRow, exitRow, Palette::Black);
    return img;
}
