// The walkthrough's pictures. The halls are built of red bricks where a wall is lit (the north and
// west walls of a cell) and purple bricks where it is shaded (south and east), on a cyan sky and a
// brown floor, with dark-red shadows on the floor beside the shaded walls.
//
// The side walls are drawn in true perspective toward a vanishing point level with the horizon,
// so that their courses and joints shrink with the distance; the flat walls are plain courses,
// drawn taller than they are shown because the game squeezes them to 7/10 of their height.
#include "Hall.h"

#include "Raster.h"
#include "views/walkthrough/CarriedPot.h"

#include <QSet>
#include <cmath>
#include <cstdio>

using namespace Raster;

namespace {

constexpr QRgb Sky = 0x00FFFF;    // &H00FFFF00&
constexpr QRgb Floor = 0x804000;  // RGB(128, 64, 0)
constexpr QRgb Shadow = 0x800000; // RGB(128, 0, 0)
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;

struct BrickPalette {
    QRgb Mortar;
    QRgb Dark;      // the lower edge of a brick
    QRgb Highlight; // the upper edge of a brick
    QRgb Bricks[4];
};

constexpr BrickPalette RedBricks{0x5A1410, 0x86200F, 0xE06A48, {0xB83222, 0xC83C28, 0xA82A1C, 0xD04A30}};
constexpr BrickPalette PurpleBricks{0x2E1030, 0x4A1E4E, 0x9C58A4, {0x6E2E72, 0x7A3680, 0x622866, 0x86408C}};

uint32_t Hash(uint32_t a, uint32_t b, uint32_t seed)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The colour of a wall at brick coordinates: u along the wall in bricks, v down the wall in
// courses (every other course is laid half a brick along). The fractions are the share of a
// brick or course taken by the mortar and by the lit and dark edges. px, py pick a little grit.
struct BrickLook {
    double MortarU = 0.075;
    double MortarV = 0.10;
    double Edge = 0.08;
};

QRgb BrickAt(const BrickPalette &p, double u, double v, int px, int py, uint32_t seed, BrickLook look = {})
{
    const double course = std::floor(v);
    const double fv = v - course;
    const double along = u + (int(course) % 2 != 0 ? 0.5 : 0.0);
    const double brick = std::floor(along);
    const double fu = along - brick;
    if (fv < look.MortarV || fu < look.MortarU) return p.Mortar;
    if (fv < look.MortarV + look.Edge) return p.Highlight;
    if (fv > 1.0 - look.Edge) return p.Dark;
    const uint32_t h = Hash(uint32_t(int(course) + 1000), uint32_t(int(brick) + 1000), seed);
    QRgb c = p.Bricks[h % 4];
    // A little grit: now and then a pixel of the next shade.
    const uint32_t g = Hash(uint32_t(px), uint32_t(py), seed ^ 0xA5A5u);
    if (g % 11 == 0) c = p.Bricks[(h + 1 + g / 11 % 3) % 4];
    return c;
}

// A side wall seen along its length, as it runs from the near edge of the picture (column 0,
// where the wall covers rows 0 to wallRows - 1) toward the vanishing point (vx, vy).
struct SideWall {
    double VanishX;
    double VanishY = 219.5;
    double WallRows = 439.0;
    int Courses = 16;
    double BrickDepth; // the growth of the distance (1 at column 0) along one brick

    double Distance(int x) const { return VanishX / (VanishX - x); }
    // The row of the near edge that the pixel (x, y) looks along; the wall covers the rows from
    // 0 to WallRows - 1 of the near edge, so from -0.5 to WallRows - 0.5.
    double NearRow(int x, int y) const { return VanishY + (y - VanishY) * Distance(x); }
    bool Above(double nearRow) const { return nearRow < -0.5; }
    bool Below(double nearRow) const { return nearRow > WallRows - 0.5; }
    double U(int x) const { return (Distance(x) - 1.0) / BrickDepth; }
    double V(double nearRow) const { return (nearRow + 0.5) / (WallRows / Courses); }
};

// Five whole bricks between the near edge and the depth at which the game joins the next piece
// of wall (column 94 of the red wall), so the pieces meet brick to brick.
constexpr double RedVanishX = 323.4;
const double RedBrickDepth = (RedVanishX / (RedVanishX - 94.0) - 1.0) / 5.0;

QImage DrawPicture2()
{
    // 155 x 439: the top edge falls from row 0 to row 105, the foot rises from row 438 to 334.
    const SideWall wall{RedVanishX, 219.5, 439.0, 16, RedBrickDepth};
    QImage img = NewImage(155, 439, Sky);
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const double r = wall.NearRow(x, y);
            if (wall.Above(r)) continue;
            if (wall.Below(r)) {
                Plot(img, x, y, Floor);
                continue;
            }
            Plot(img, x, y, BrickAt(RedBricks, wall.U(x), wall.V(r), x, y, 2));
        }
    return img;
}

// The far end of the purple side wall, where the game sets the next stretch of wall beside it:
// its last columns stand up to row 63, where that stretch's top begins once both are scaled, so
// no notch of sky shows where the two tops meet. (The slope alone would leave them up to three
// rows lower; the red wall's slope already meets its next stretch.)
constexpr int FarEndFirstColumn = 92, FarEndTopRow = 63;

QImage DrawPicture3()
{
    // 96 x 539: the top edge falls from row 0 to row 66 (the far end's last columns stand up to
    // row 63), the foot rises from row 438 to 373, and the shadow the wall casts lies on the
    // floor below it down to the bottom rows.
    const double vx = 318.4;
    const SideWall wall{vx, 219.5, 439.0, 16, (vx / (vx - 96.0) - 1.0) / 5.0};
    const double shadowEdge = 560.0; // the shadow's far edge, in rows of the near edge
    QImage img = NewImage(96, 539, Sky);
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const double r = wall.NearRow(x, y);
            if (wall.Above(r)) {
                if (x >= FarEndFirstColumn && y >= FarEndTopRow) Plot(img, x, y, PurpleBricks.Mortar);
                continue;
            }
            if (wall.Below(r)) {
                Plot(img, x, y, r < shadowEdge ? Shadow : Floor);
                continue;
            }
            Plot(img, x, y, BrickAt(PurpleBricks, wall.U(x), wall.V(r), x, y, 3));
        }
    return img;
}

// 4 x 4 ordered dither: true when a share t (0..1) of the pixels at (x, y) is to be taken.
bool Dither(double t, int x, int y)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y & 3][x & 3] + 0.5) / 16.0 < t;
}

QImage DrawPicture4()
{
    // 28 x 442: the last stretch of a lit side wall where it meets a shaded far wall, drawn by the
    // game into (69, 17, 25, 407) over the red side wall: the same wall, darkening toward the
    // corner, with the corner's shadow at its foot and the floor below row 406.
    const SideWall wall{RedVanishX, 219.5, 439.0, 16, RedBrickDepth};
    QImage img = NewImage(28, 442, Sky);
    for (int c = 0; c < img.width(); ++c)
        for (int r = 0; r < img.height(); ++r) {
            // The pixel of the side wall this one is shown over.
            const int x = int(69 + (c + 0.5) * 25.0 / 28.0);
            const int y = int(17 + (r + 0.5) * 407.0 / 442.0);
            const double nr = wall.NearRow(x, y);
            if (wall.Above(nr)) continue;
            if (wall.Below(nr)) {
                Plot(img, c, r, r <= 406 ? Shadow : Floor);
                continue;
            }
            const double t = (c + 0.5) / 28.0;
            const QRgb red = BrickAt(RedBricks, wall.U(x), wall.V(nr), x, y, 2);
            if (red == RedBricks.Mortar) {
                Plot(img, c, r, red);
                continue;
            }
            const QRgb purple = BrickAt(PurpleBricks, wall.U(x), wall.V(nr), x, y, 2);
            // Only brick faces shade over, through the four shades of each colour.
            auto face = [](const BrickPalette &p, QRgb q) {
                for (QRgb b : p.Bricks)
                    if (b == q) return q;
                return p.Bricks[q == p.Highlight ? 3 : 2];
            };
            Plot(img, c, r, Dither(t * t * 1.15, c, r) ? face(PurpleBricks, purple) : face(RedBricks, red));
        }
    return img;
}

// A flat wall facing the walker: whole courses of bricks of the given size in pixels.
void FlatBricks(QImage &img, int width, int rows, double brickWidth, double courseRows, const BrickPalette &p,
                uint32_t seed, int x0 = 0)
{
    const BrickLook look{0.06, 0.10, 0.08};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < rows; ++y)
            Plot(img, x0 + x, y, BrickAt(p, (x + 0.5) / brickWidth, (y + 0.5) / courseRows, x, y, seed, look));
}

// The flat walls are squeezed to 0.7 of their height when shown, and drawn at about their own
// width: their bricks are drawn 0.7 as long as they are high, so they show twice as long.
constexpr double FlatCourseRows = 439.0 / 16.0;
constexpr double FlatBrickWidth = 39.0;

QImage DrawPicture5()
{
    QImage img = NewImage(626, 439, Sky);
    FlatBricks(img, 626, 439, FlatBrickWidth, FlatCourseRows, RedBricks, 5);
    return img;
}

QImage DrawPicture6()
{
    // The shadow band along the foot, rows 439 to 462.
    QImage img = NewImage(626, 463, Shadow);
    FlatBricks(img, 626, 439, FlatBrickWidth, FlatCourseRows, PurpleBricks, 6);
    return img;
}

QImage DrawPicture7()
{
    // 705 x 475: red bricks down to row 437, the floor below; shown 0.77 of its width, so its
    // bricks are drawn longer. At its right end the corner with a shaded side wall throws a purple
    // wedge over it, narrow at the top and wide at the foot.
    const int wallRows = 438;
    QImage img = NewImage(705, 475, Floor);
    FlatBricks(img, 705, wallRows, FlatBrickWidth / 0.77, wallRows / 16.0, RedBricks, 7);
    const BrickLook look{0.06 * 0.77, 0.10, 0.08};
    for (int y = 0; y < wallRows; ++y) {
        const double w = 12.0 + 34.0 * y / wallRows;
        for (int x = int(705 - w); x < 705; ++x)
            Plot(img, x, y,
                 BrickAt(PurpleBricks, (x + 0.5) / (FlatBrickWidth / 0.77), (y + 0.5) / (wallRows / 16.0), x, y, 7,
                         look));
    }
    return img;
}

QImage DrawShadow1()
{
    // 54 x 54: the upper-left half shadow, the floor below the diagonal.
    QImage img = NewImage(54, 54, Floor);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x + y < 54; ++x) Plot(img, x, y, Shadow);
    return img;
}

QImage DrawShadow2()
{
    // 135 x 37: a band of shadow whose lower right corner is floor, cut along the line that runs
    // into the distance.
    QImage img = NewImage(135, 37, Shadow);
    for (int y = 0; y < 37; ++y)
        for (int x = 135 - y; x < 135; ++x) Plot(img, x, y, Floor);
    return img;
}

QImage DrawShadow3()
{
    // 40 x 49: a narrow wedge, the upper right half.
    QImage img = NewImage(40, 49, Floor);
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 40; ++x)
            if (x * 49 >= y * 40) Plot(img, x, y, Shadow);
    return img;
}

// --- The treasure pot -------------------------------------------------------------------

// The pot's outline: for each row, the columns the heap and the pot cover (first, last), or
// (1, 0) for none. Rows 0 to 25 are exactly the carried runs; below, the round black pot.
struct Span {
    int First = 1, Last = 0;
};

std::vector<std::vector<Span>> PotOutline()
{
    using namespace walkthru;
    std::vector<std::vector<Span>> rows(TreasurePotHeight);
    for (const PixelRun &r : CarriedPotHeapRuns) rows[size_t(r.Row)].push_back({r.First, r.Last});
    for (const PixelRun &r : CarriedPotEastSouthRuns)
        if (r.Row <= 25) rows[size_t(r.Row)].push_back({r.First, r.Last});
    for (int y = 26; y < TreasurePotHeight; ++y) {
        double half = 48.0;
        if (y > 40) half = 48.0 * std::sqrt(std::max(0.0, 1.0 - std::pow((y - 40) / 34.0, 2.0)));
        if (y >= 66) half = std::min(half, 21.0);
        half = std::max(half, 14.0);
        const int first = int(std::lround(47.5 - half + 0.5)), last = int(std::lround(47.5 + half - 0.5));
        rows[size_t(y)].push_back({std::max(0, first), std::min(95, last)});
    }
    return rows;
}

bool InOutline(const std::vector<std::vector<Span>> &outline, int x, int y)
{
    for (const Span &s : outline[size_t(y)])
        if (x >= s.First && x <= s.Last) return true;
    return false;
}

QImage DrawTreasurePot(bool withShadow)
{
    constexpr QRgb PotBlack = 0x141414, PotGrey = 0x3C3C3C, PotSheen = 0x7A7A7A;
    constexpr QRgb GoldDark = 0xA07010, Gold = 0xE0B020, GoldBright = 0xFFE060;
    constexpr QRgb GemRed = 0xE01838, GemGreen = 0x18C050, GemBlue = 0x3070FF;
    const auto outline = PotOutline();
    QImage img = NewImage(96, 73, Floor);
    // Behind a shaded far wall the wall's shadow band lies across the top of the picture (the
    // rows the game shows over the band).
    if (withShadow) FillBox(img, 0, 0, 95, 15, Shadow);

    // The heap: gold with the rims of coins, rows 0 to 18; then the pot's mouth and body.
    const int heapBottom = 18;
    for (int y = 0; y < 73; ++y)
        for (int x = 0; x < 96; ++x) {
            if (!InOutline(outline, x, y)) continue;
            QRgb c;
            if (y <= heapBottom) {
                c = Gold;
            } else if (y <= 25) {
                // The thick rim, lit along its upper edge.
                c = (y == 19 || y == 20) ? PotSheen : (y <= 22 ? PotGrey : PotBlack);
            } else {
                c = PotBlack;
                // The round body catches the light in a curved stripe on its left.
                const Span &body = outline[size_t(y)].front();
                const int in = x - body.First;
                if (y >= 29 && y <= 60) {
                    const int reach = (y < 33 || y > 56) ? 1 : 0;
                    if (in >= 7 + reach && in <= 12 - reach) c = PotGrey;
                    if (in >= 9 && in <= 10 && y >= 33 && y <= 54) c = PotSheen;
                }
                // Its feet.
                if (y >= 68 && x >= 40 && x <= 55) c = Floor;
            }
            Plot(img, x, y, c);
        }
    // Coins on the heap, back to front: small gold ellipses with a dark lower rim.
    Rng rng(1913);
    for (int i = 0; i < 140; ++i) {
        const int cy = rng.Below(heapBottom + 3);
        const int cx = 10 + rng.Below(76);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x < 0 || x > 95 || y < 0 || y > heapBottom + 2 || !InOutline(outline, x, y)) continue;
                if (y > heapBottom && (x + y) % 3 != 0) continue; // a few spill over the rim
                const double e = (dx * dx) / 16.0 + (dy * dy) / 4.0;
                if (e > 1.0) continue;
                QRgb c = e > 0.6 ? GoldDark : Gold;
                if (dy == -1 && dx >= -2 && dx <= 1) c = GoldBright;
                Plot(img, x, y, c);
            }
    }
    // Gems among the coins, each with a glint.
    const struct {
        int x, y;
        QRgb c;
    } gems[] = {{33, 2, GemRed},   {51, 4, GemBlue}, {65, 3, GemGreen}, {42, 9, GemGreen},
                {24, 11, GemBlue}, {70, 12, GemRed}, {56, 14, GemRed},  {14, 16, GemGreen}};
    for (const auto &g : gems) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (std::abs(dx) + std::abs(dy) <= 2 && InOutline(outline, g.x + dx, g.y + dy))
                    Plot(img, g.x + dx, g.y + dy, g.c);
        if (InOutline(outline, g.x - 1, g.y - 1)) Plot(img, g.x - 1, g.y - 1, White);
    }
    // The very tips of the heap glint too.
    for (const auto &[x, y] : {std::pair{34, 0}, {41, 0}, {50, 0}, {65, 0}})
        if (InOutline(outline, x, y)) Plot(img, x, y, GoldBright);
    (void)Black;
    return img;
}

QImage DrawArrow(bool away)
{
    // 71 x 13: a white arrow lying on the floor, seen from above and far off, its head toward the
    // top of the picture (away) or toward the bottom (toward the walker): a broad head with its
    // barbs swept back over rows 0 to 7, and a shaft over rows 8 to 12.
    static const Span rows[13][2] = {{{33, 37}, {}}, {{29, 41}, {}}, {{24, 46}, {}}, {{19, 51}, {}},
                                     {{14, 56}, {}}, {{9, 61}, {}},  {{4, 66}, {}},  {{0, 14}, {56, 70}},
                                     {{24, 46}, {}}, {{24, 46}, {}}, {{23, 47}, {}}, {{23, 47}, {}},
                                     {{23, 47}, {}}};
    QImage img = NewImage(71, 13, Floor);
    for (int r = 0; r < 13; ++r) {
        const int y = away ? r : 12 - r;
        for (const Span &s : rows[r])
            for (int x = s.First; x <= s.Last; ++x) Plot(img, x, y, White);
        if (r == 7)
            for (int x = 15; x <= 55; ++x) Plot(img, x, y, White);
    }
    return img;
}

} // namespace

std::vector<HallPicture> DrawHallPictures()
{
    std::vector<HallPicture> out;
    QImage floor = NewImage(630, 432, Floor);
    FillBox(floor, 0, 0, 629, 214, Sky);
    out.push_back({"MazeFloor", floor});

    QImage mist = NewImage(630, 432, Black);
    for (int y = 0; y < 432; ++y)
        for (int x = 0; x < 630; ++x)
            if ((x + y) % 2 == 0) Plot(mist, x, y, White);
    out.push_back({"Mist", mist});

    QImage staging = NewImage(634, 536, Floor);
    FillBox(staging, 0, 0, 633, 218, Sky);
    out.push_back({"StagingArea", staging});

    out.push_back({"Picture2", DrawPicture2()});
    out.push_back({"Picture3", DrawPicture3()});
    out.push_back({"Picture4", DrawPicture4()});
    out.push_back({"Picture5", DrawPicture5()});
    out.push_back({"Picture6", DrawPicture6()});
    out.push_back({"Picture7", DrawPicture7()});
    out.push_back({"Shadow1", DrawShadow1()});
    out.push_back({"Shadow2", DrawShadow2()});
    out.push_back({"Shadow3", DrawShadow3()});
    out.push_back({"TreasurePot", DrawTreasurePot(false)});
    out.push_back({"TreasurePotShadow", DrawTreasurePot(true)});
    out.push_back({"UpArrow", DrawArrow(true)});
    out.push_back({"DownArrow", DrawArrow(false)});
    return out;
}

std::vector<std::string> CheckHallPictures(const std::vector<HallPicture> &pictures)
{
    std::vector<std::string> faults;
    auto fault = [&faults](const QString &name, const std::string &what) {
        faults.push_back(name.toStdString() + ": " + what);
    };
    const struct {
        const char *name;
        int w, h;
    } sizes[] = {{"MazeFloor", 630, 432},   {"Mist", 630, 432},
                 {"StagingArea", 634, 536}, {"Picture2", 155, 439},
                 {"Picture3", 96, 539},     {"Picture4", 28, 442},
                 {"Picture5", 626, 439},    {"Picture6", 626, 463},
                 {"Picture7", 705, 475},    {"Shadow1", 54, 54},
                 {"Shadow2", 135, 37},      {"Shadow3", 40, 49},
                 {"TreasurePot", 96, 73},   {"TreasurePotShadow", 96, 73},
                 {"UpArrow", 71, 13},       {"DownArrow", 71, 13}};
    auto find = [&pictures](const QString &name) -> const QImage * {
        for (const HallPicture &p : pictures)
            if (p.Name == name) return &p.Image;
        return nullptr;
    };
    auto px = [](const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; };
    for (const auto &s : sizes) {
        const QImage *img = find(s.name);
        if (!img) {
            fault(s.name, "missing");
            continue;
        }
        if (img->size() != QSize(s.w, s.h)) fault(s.name, "wrong size");
        if (CountColours(*img) > 16) fault(s.name, "more than 16 colours");
    }
    if (const QImage *f = find("MazeFloor"))
        for (int y = 0; y < 432; ++y)
            if (px(*f, 0, y) != (y <= 214 ? Sky : Floor) || px(*f, 629, y) != (y <= 214 ? Sky : Floor))
                fault("MazeFloor", "sky rows 0 to 214, floor below");
    if (const QImage *m = find("Mist")) {
        bool ok = true;
        for (int y = 0; y < 432; ++y)
            for (int x = 0; x < 630; ++x)
                if (px(*m, x, y) != ((x + y) % 2 == 0 ? White : Black)) ok = false;
        if (!ok) fault("Mist", "a checkerboard white at (0, 0)");
    }
    if (const QImage *p = find("Picture2")) {
        if (px(*p, 0, 0) == Sky || px(*p, 0, 438) == Floor) fault("Picture2", "wall from row 0 to 438 at the left");
        if (px(*p, 154, 104) != Sky || px(*p, 154, 106) == Sky) fault("Picture2", "top edge at row 105 at the right");
        if (px(*p, 154, 333) == Floor || px(*p, 154, 336) != Floor) fault("Picture2", "foot at row 334 at the right");
    }
    if (const QImage *p = find("Picture3")) {
        if (px(*p, 91, 62) != Sky || px(*p, 91, 64) == Sky) fault("Picture3", "top edge falling to row 66");
        for (int x = FarEndFirstColumn; x < 96; ++x)
            if (px(*p, x, FarEndTopRow - 1) != Sky || px(*p, x, FarEndTopRow) == Sky)
                fault("Picture3", "far end standing up to row 63");
        if (px(*p, 95, 375) != Shadow || px(*p, 0, 538) != Shadow) fault("Picture3", "floor shadow below the foot");
    }
    if (const QImage *p = find("Picture6"))
        for (int y = 439; y < 463; ++y)
            if (px(*p, 300, y) != Shadow) fault("Picture6", "shadow band rows 439 to 462");
    if (const QImage *p = find("Picture4"))
        for (int x = 0; x < 28; ++x)
            if (px(*p, x, 407) != Floor || px(*p, x, 441) != Floor) fault("Picture4", "floor below row 406");
    // The carried pot: inside its runs only pot, outside them (rows 0 to 25) only floor.
    for (const char *name : {"TreasurePot", "TreasurePotShadow"}) {
        const QImage *p = find(name);
        if (!p) continue;
        const QRgb ground = QString(name) == "TreasurePot" ? Floor : Shadow;
        for (int y = 0; y <= 33; ++y)
            for (int x = 0; x < 96; ++x) {
                bool inRun = false;
                for (const auto &r : walkthru::CarriedPotHeapRuns)
                    if (r.Row == y && x >= r.First && x <= r.Last) inRun = true;
                for (const auto &r : walkthru::CarriedPotEastSouthRuns)
                    if (r.Row == y && x >= r.First && x <= r.Last) inRun = true;
                const QRgb c = px(*p, x, y);
                const QRgb around = y <= 15 ? ground : Floor;
                if (inRun && (c == Floor || c == Shadow)) fault(name, "a floor pixel inside the carried runs");
                if (!inRun && c != around) fault(name, "a pot pixel outside the carried runs");
            }
    }
    for (const char *name : {"UpArrow", "DownArrow"})
        if (const QImage *p = find(name))
            if (px(*p, 0, 0) != Floor || px(*p, 35, 6) != White) fault(name, "a white arrow on floor brown");
    return faults;
}
