// The title picture: a maze with an explorer's cyan way and yellow dead ends, the name
// "Tanglery" in red bold italics with its TM mark, and the player's disc at the exit.
#include "MazeArt.h"
#include "Pictures.h"
#include "Raster.h"

#include <QFont>
#include <QRect>

using namespace Raster;

namespace {

// Grows a mask by a round brush of the given radius.
InkMask Dilate(const InkMask &m, int radius)
{
    InkMask out = m;
    out.ink.assign(m.ink.size(), 0);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            if (!m.At(x, y)) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius + radius / 2) {
                        int xx = x + dx, yy = y + dy;
                        if (xx >= 0 && yy >= 0 && xx < m.width && yy < m.height) out.ink[size_t(yy * m.width + xx)] = 1;
                    }
        }
    return out;
}

// Shrinks a mask by a round brush: the pixels whose whole neighbourhood is ink.
InkMask Erode(const InkMask &m, int radius)
{
    InkMask inverse = m;
    for (auto &v : inverse.ink) v = !v;
    InkMask grown = Dilate(inverse, radius);
    for (auto &v : grown.ink) v = !v;
    return grown;
}

void Paint(QImage &img, const InkMask &m, int dx, int dy, QRgb c)
{
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.At(x, y)) Plot(img, x + dx, y + dy, c);
}

// A player who explores: a depth-first walk from the entrance that prefers to head for the
// exit, so the way it finally takes is cyan and the dead ends it backed out of are yellow.
std::vector<QRgb> ExploreTrail(const Maze &maze, int entranceRow, int exitRow, int stopAfter, Rng &rng,
                               std::pair<int, int> &head)
{
    static const int dc[4] = {1, 0, -1, 0}, dr[4] = {0, 1, 0, -1};
    std::vector<QRgb> trail(maze.open.size(), 0);
    std::vector<uint8_t> seen(maze.open.size(), 0);
    std::vector<std::pair<int, int>> stack{{0, entranceRow}};
    seen[size_t(entranceRow * maze.cols)] = 1;
    int steps = 0;
    while (!stack.empty() && steps < stopAfter) {
        auto [c, r] = stack.back();
        if (c == maze.cols - 1 && r == exitRow) break;
        int best = -1;
        double bestScore = -1e9;
        for (int d = 0; d < 4; ++d) {
            if (!(maze.At(c, r) & (1 << d))) continue;
            int nc = c + dc[d], nr = r + dr[d];
            if (seen[size_t(nr * maze.cols + nc)]) continue;
            double score = -(std::abs(maze.cols - 1 - nc) + std::abs(exitRow - nr)) + 4.5 * rng.Unit();
            if (score > bestScore) {
                bestScore = score;
                best = d;
            }
        }
        ++steps;
        if (best < 0) {
            trail[size_t(r * maze.cols + c)] = Palette::Yellow;
            stack.pop_back();
            continue;
        }
        int nc = c + dc[best], nr = r + dr[best];
        seen[size_t(nr * maze.cols + nc)] = 1;
        trail[size_t(nr * maze.cols + nc)] = Palette::Yellow;
        stack.push_back({nc, nr});
    }
    for (auto [c, r] : stack) trail[size_t(r * maze.cols + c)] = Palette::Cyan;
    head = stack.back();
    return trail;
}

} // namespace

QImage DrawTitlePicture()
{
    const int W = 485, H = 269;
    QImage img = NewImage(W, H, Palette::White);

    // The maze: 32 x 17 cells of 15 pixels with walls two pixels thick.
    Rng rng(0x7A61u);
    Maze maze = MakeMaze(32, 17, rng);
    MazeArt::Layout l;
    l.cell = 15;
    l.wall = 2;
    l.inset = 3;
    l.x0 = (W - (32 * 15 + 2)) / 2;
    l.y0 = (H - (17 * 15 + 2)) / 2;
    const int entranceRow = 8, exitRow = 11;

    std::pair<int, int> head;
    std::vector<QRgb> trail = ExploreTrail(maze, entranceRow, exitRow, 100000, rng, head);
    MazeArt::DrawTrail(img, maze, l, trail, Palette::Yellow);
    // The entrance bar, from outside the maze into its first cell.
    QRect in = MazeArt::TrailBox(l, 0, entranceRow);
    FillBox(img, 0, in.top(), in.left() - 1, in.bottom(), Palette::Cyan);
    MazeArt::DrawWalls(img, maze, l, entranceRow, exitRow, Palette::Black);

    // The name, in large red italic capitals with a dark shadow, a black edge and a white
    // clearing around it so that it reads over the maze.
    const int cw = W, ch = H;
    QFont font("C059");
    font.setItalic(true);
    font.setBold(true);
    InkMask name;
    for (int px = 120; px >= 60; px -= 2) {
        font.setPixelSize(px);
        name = RenderText("Tanglery", font, cw, ch, 0, 0); // measure
        name = RenderText("Tanglery", font, cw, ch, 20, int(px * 0.8));
        if (name.right - name.left + 1 <= 392 && name.right < cw - 4 && name.bottom < ch - 4) break;
    }
    const int inkW = name.right - name.left + 1, inkH = name.bottom - name.top + 1;
    const int dx = (W - inkW) / 2 - name.left - 8, dy = (H - inkH) / 2 - name.top - 4;

    // The clearing follows the letters but closes the gaps between them, so no crumbs of maze
    // are left inside the word.
    InkMask clearing = Erode(Dilate(name, 16), 9), edge = Dilate(name, 2);
    Paint(img, clearing, dx, dy, Palette::White);
    Paint(img, edge, dx + 3, dy + 3, 0x000000);
    Paint(img, name, dx + 3, dy + 3, 0x600000);
    Paint(img, edge, dx, dy, Palette::Black);
    Paint(img, name, dx, dy, Palette::Red);
    // A light stroke along the top of each letter, the shine of the lettering.
    for (int y = 0; y < name.height; ++y)
        for (int x = 0; x < name.width; ++x)
            if (name.At(x, y) && name.At(x, y + 1) && name.At(x, y + 2) && !name.At(x, y - 1) && !name.At(x, y - 2) &&
                name.At(x + 1, y + 1))
                Plot(img, x + dx, y + dy + 1, 0xFF8080);

    // The small trade-mark sign at the upper right of the name.
    QFont tmFont("DejaVu Sans");
    tmFont.setBold(true);
    tmFont.setPixelSize(13);
    InkMask tm = RenderText("TM", tmFont, cw, ch, 0, 40);
    const int tmx = name.right + dx + 2 - tm.left, tmy = name.top + dy + 2 - tm.top;
    Paint(img, Dilate(tm, 2), tmx, tmy, Palette::White);
    Paint(img, tm, tmx, tmy, Palette::Red);

    // The player's disc in the exit cell, about to leave.
    const int mx = l.CellX(31) + l.wall + 2, my = l.CellY(exitRow) + l.wall + 2;
    const QImage marker = DrawDiscSprite("Picture2");
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (marker.pixel(x, y) != 0xFFFFFFFFu) Plot(img, mx + x, my + y, marker.pixel(x, y));
    (void)head;
    return img;
}
