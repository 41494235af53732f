// The Progress window's picture: the heading and its line set to their exact ink boxes, the
// frame of the bar, and a small maze emblem on either side.
#include "MazeArt.h"
#include "Pictures.h"
#include "Raster.h"

#include <QFont>
#include <cstdio>

using namespace Raster;

namespace {

// A small maze with a cyan way through it, the emblem on either side of the heading.
void DrawEmblem(QImage &img, int x0, int y0, uint32_t seed)
{
    Rng rng(seed);
    Maze maze = MakeMaze(5, 5, rng);
    MazeArt::Layout l;
    l.x0 = x0;
    l.y0 = y0;
    l.cell = 8;
    l.wall = 1;
    l.inset = 2;
    std::vector<QRgb> trail(maze.open.size(), 0);
    for (auto [c, r] : maze.Path(0, 2, 4, 2)) trail[size_t(r * 5 + c)] = Palette::Cyan;
    MazeArt::DrawTrail(img, maze, l, trail, Palette::Cyan);
    QRect a = MazeArt::TrailBox(l, 0, 2), b = MazeArt::TrailBox(l, 4, 2);
    FillBox(img, x0 - 3, a.top(), a.left() - 1, a.bottom(), Palette::Cyan);
    FillBox(img, b.right() + 1, b.top(), x0 + 5 * 8 + 3, b.bottom(), Palette::Cyan);
    MazeArt::DrawWalls(img, maze, l, 2, 2, Palette::Black);
}

bool Justify(QImage &img, const QString &text, const QStringList &families, bool bold, int x0, int x1, int top,
             int bottom, QRgb colour)
{
    for (const QString &family : families)
        for (int px = 18; px >= 9; --px) {
            QFont f(family);
            f.setBold(bold);
            f.setPixelSize(px);
            if (DrawJustifiedText(img, text, f, x0, x1, top, colour, bottom)) {
                std::printf("  \"%s\": %s %d px\n", qPrintable(text), qPrintable(family), px);
                return true;
            }
        }
    return false;
}

} // namespace

QImage DrawProgressPicture()
{
    QImage img = NewImage(422, 180, Palette::White);

    // The heading in the box (130, 23)-(291, 32) and the line in (78, 54)-(344, 64). Their first
    // and last ink columns are where the window looks to see whether its picture is still there.
    if (!Justify(img, "PLEASE BE PATIENT", {"DejaVu Sans", "DejaVu Sans Condensed", "Liberation Sans"}, true, 130, 291,
                 23, 32, Palette::Red))
        std::fprintf(stderr, "assetgen: the progress heading does not fit\n");
    if (!Justify(img, "Mazes this large take a little while to generate.",
                 {"DejaVu Sans", "Liberation Sans", "DejaVu Sans Condensed"}, false, 78, 344, 54, 64, Palette::Black))
        std::fprintf(stderr, "assetgen: the progress line does not fit\n");

    // The frame of the bar: the bar itself fills (34, 103)-(388, 123) and the status text is
    // printed from (158, 74), so both places stay white.
    OutlineBox(img, 30, 100, 391, 126, Palette::DarkBlue);

    DrawEmblem(img, 26, 8, 0x51u);
    DrawEmblem(img, 356, 8, 0x2Bu);
    return img;
}
