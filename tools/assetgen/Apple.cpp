// The apple view's pictures: the cut face of the apple, the whole apple seen from outside, the
// fruit fly and the worm.
#include "Pictures.h"
#include "Raster.h"

#include <algorithm>
#include <cmath>

using namespace Raster;

namespace {

// --- The apple's outline --------------------------------------------------------------------
// One shape for both apple pictures: wide shoulders, nearly upright sides where the tunnels
// cross the skin (the cross-sections lie between y 148 and 290; the holes in the skin begin at
// x 54 on the left and end at x 580 on the right), a dip for the stem and a smaller one for
// the calyx.
constexpr double CentreX = 317.5;
constexpr double CentreY = 222.0;
constexpr double HalfWidth = 263.0;
constexpr double HalfHeight = 205.0;

// Less than 1 inside the apple, 1 on its outline.
double AppleShape(double x, double y)
{
    const double nx = (x - CentreX) / HalfWidth;
    double ny = (y - CentreY) / HalfHeight;
    // Narrower toward the bottom, below the band of the tunnels.
    const double below = std::max(0.0, ny - 0.38);
    const double narrow = 1.0 - 0.6 * below * below;
    const double ax = std::abs(nx) / narrow;
    // The stem's dip at the top and the calyx's at the bottom.
    const double dip = std::exp(-(nx / 0.16) * (nx / 0.16));
    if (ny < 0)
        ny = ny / (1.0 - 0.11 * dip);
    else
        ny = ny / (1.0 - 0.04 * dip);
    return std::pow(std::pow(ax, 6.0) + std::pow(std::abs(ny), 2.4), 1.0 / 2.6);
}

bool InApple(int x, int y) { return AppleShape(x + 0.5, y + 0.5) < 1.0; }

// Distance in pixels from (x, y) to the outline, along the shape's gradient (positive inside).
double DepthInside(int x, int y)
{
    const double px = x + 0.5, py = y + 0.5;
    const double f = AppleShape(px, py);
    const double gx = (AppleShape(px + 0.5, py) - AppleShape(px - 0.5, py));
    const double gy = (AppleShape(px, py + 0.5) - AppleShape(px, py - 0.5));
    const double g = std::sqrt(gx * gx + gy * gy);
    return g > 0 ? (1.0 - f) / g : 0;
}

QRgb Mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto ch = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QRgb Rgb(unsigned v) { return 0xFF000000u | v; }

// A filled ellipse.
void Ellipse(QImage &img, double cx, double cy, double rx, double ry, QRgb c)
{
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy < 1.0) Plot(img, x, y, c);
        }
}

// A thick curve through a quadratic Bezier from p0 over p1 to p2, its width running from w0
// to w1, shaded from the colour to a darker one across its width.
void Stroke(QImage &img, QPointF p0, QPointF p1, QPointF p2, double w0, double w1, QRgb light, QRgb dark)
{
    const int steps = 400;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
        const QPointF d = 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
        const double len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len, d.x() / len);
        const double w = w0 + (w1 - w0) * t;
        for (double s = -w / 2; s <= w / 2; s += 0.25) {
            const QPointF q = p + s * n;
            Plot(img, int(std::floor(q.x())), int(std::floor(q.y())), Mix(light, dark, (s + w / 2) / w));
        }
    }
}

// The stem, from the bottom of its dip upward, bending to the right.
void DrawStem(QImage &img, int baseY)
{
    Stroke(img, QPointF(CentreX, baseY), QPointF(CentreX - 2, baseY - 26), QPointF(CentreX + 16, baseY - 44), 7.0, 5.0,
           qRgb(134, 92, 48), qRgb(72, 44, 20));
    // Its cut end.
    Ellipse(img, CentreX + 16.5, baseY - 44.5, 3.2, 2.4, qRgb(168, 128, 74));
}

// The leaf on the stem (the outside picture).
void DrawLeaf(QImage &img, int baseY)
{
    const QPointF a(CentreX + 6, baseY - 26), b(CentreX + 74, baseY - 30);
    const QPointF mid = (a + b) / 2, axis = b - a;
    const double len = std::hypot(axis.x(), axis.y());
    const QPointF u = axis / len, n(-u.y(), u.x());
    for (int y = baseY - 90; y <= baseY; ++y)
        for (int x = int(CentreX); x <= int(CentreX) + 100; ++x) {
            const QPointF p(x + 0.5 - mid.x(), y + 0.5 - mid.y());
            const double along = (p.x() * u.x() + p.y() * u.y()) / (len / 2); // -1 .. 1
            const double across = p.x() * n.x() + p.y() * n.y();
            if (std::abs(along) >= 1) continue;
            const double half = 11.0 * std::sqrt(1 - along * along) * (1 - 0.25 * along);
            if (std::abs(across) >= half) continue;
            QRgb c = across < 0 ? qRgb(76, 150, 52) : qRgb(52, 118, 38);
            c = Mix(c, qRgb(30, 80, 24), std::abs(across) / half * 0.5);
            if (std::abs(across) < 0.9) c = qRgb(150, 196, 96); // the midrib
            // Side veins.
            const double v = std::fmod((along + 1) * 5.0 + std::abs(across) / half * 0.8, 1.0);
            if (v < 0.08 && std::abs(across) < half * 0.8) c = Mix(c, qRgb(150, 196, 96), 0.6);
            Plot(img, x, y, c);
        }
}

// --- The fly and the worm: 8 x 10 pixel pictures from character maps --------------------------

struct Ink {
    char key;
    QRgb colour;
};

QImage FromMap(const char *const rows[10], QRgb background, std::initializer_list<Ink> inks)
{
    QImage img = NewImage(8, 10, background);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            for (const Ink &i : inks)
                if (i.key == c) Plot(img, x, y, i.colour);
        }
    return img;
}

// The fruit fly, facing right (it flies from west to east): red eyes, a dark striped body and
// clear wings. With its wings raised it sits a row lower than with them lowered, so the drop of
// honey it carries bobs with the wing beat.
const char *const GnatRaised[10] = {
    "..wW....", ".wWWw...", ".wWWWw..", "..wWWw..", ".sbsbtee",
    "bsbsbtEe", ".b.l.l..", "..l...l.", "........", "........",
};
const char *const GnatLowered[10] = {
    "........", "........", "........", ".sbsbtee", "bsbsbtEe",
    "wWWwl.l.", "wWWw..l.", ".ww.....", "........", "........",
};

// The worm, green with paler rings, its head at the top with an eye, its body bent one way,
// then the other.
const char *const WormBentOne[10] = {
    "...oPPo.", "..oPhPk.", "..oPPPo.", ".oPhPo..", ".oPPPo..",
    ".oPhPo..", ".oPPPo..", "..oPhPo.", "...oPPo.", "....oo..",
};
const char *const WormBentOther[10] = {
    ".oPPo...", ".kPhPo..", ".oPPPo..", "..oPhPo.", "..oPPPo.",
    "..oPhPo.", "..oPPPo.", ".oPhPo..", ".oPPo...", "..oo....",
};
// The fat worm that has swallowed the fly: a round belly with the fly's shadow in it, the eye
// closed in contentment.
const char *const WormFull[10] = {
    "..oPPo..", ".oPhPmo.", ".oPPPPo.", "oPhPPPPo", "oPPffPPo",
    "oPfffPPo", "oPhPPPPo", ".oPPPPo.", "..oPPo..", "...oo...",
};

} // namespace

QImage DrawAppleInside()
{
    const QRgb white = Rgb(Palette::White), flesh = Rgb(Palette::Flesh);
    const QRgb skinDark = qRgb(122, 8, 18), skin = qRgb(186, 22, 34), skinLight = qRgb(214, 54, 48);
    const QRgb paleBand = qRgb(236, 214, 128), core = qRgb(212, 176, 84), coreLine = qRgb(198, 160, 72);
    QImage img = NewImage(630, 436, white);
    for (int y = 0; y < 436; ++y)
        for (int x = 0; x < 630; ++x) {
            if (!InApple(x, y)) continue;
            const double d = DepthInside(x, y);
            QRgb c = flesh;
            if (d < 1.2)
                c = skinDark;
            else if (d < 3.0)
                c = skin;
            else if (d < 5.2)
                c = skinLight;
            else if (d < 6.4)
                c = Mix(skinLight, paleBand, 0.5);
            else if (d < 8.4)
                c = paleBand;
            Plot(img, x, y, c);
        }
    // The core: a faint oval of slightly riper flesh with its outline, tall enough to frame the
    // cross-sections, and two seeds in its lower end, below the rows of tunnels (nothing in the
    // tunnels' band may look like a back opening).
    const double cx = CentreX, cy = 232, coreRx = 52, coreRy = 110;
    for (int y = int(cy - coreRy) - 30; y <= int(cy + coreRy) + 30; ++y)
        for (int x = int(cx - coreRx) - 2; x <= int(cx + coreRx) + 2; ++x) {
            const double dx = (x + 0.5 - cx) / coreRx, dy = (y + 0.5 - cy) / coreRy;
            const double r = dx * dx + dy * dy * (1 + 0.2 * dy);
            if (r < 1.0 && r >= 0.955)
                Plot(img, x, y, coreLine);
            else if (r < 0.955 && r >= 0.7)
                Plot(img, x, y, core);
        }
    for (int side : {-1, 1}) {
        const double sx = cx + side * 13.0, sy = 314;
        for (int y = int(sy) - 14; y <= int(sy) + 14; ++y)
            for (int x = int(sx) - 8; x <= int(sx) + 8; ++x) {
                const double dx = (x + 0.5 - sx) / 6.0, dy = (y + 0.5 - sy) / 12.0;
                // An almond, pointed toward the stem.
                const double w = 1.0 - 0.45 * std::max(0.0, -dy);
                if ((dx / w) * (dx / w) + dy * dy >= 1.0) continue;
                QRgb c = qRgb(92, 48, 18);
                if (dx * side < -0.3 && dy < 0.2) c = qRgb(150, 90, 40);
                if ((dx / w) * (dx / w) + dy * dy > 0.7) c = qRgb(60, 30, 10);
                Plot(img, x, y, c);
            }
    }
    // The fibres from the core toward the stem and the calyx.
    for (int y = 40; y <= int(cy - coreRy) - 10; ++y) Plot(img, int(cx) + ((y / 9) % 2 ? 0 : -1), y, coreLine);
    for (int y = int(cy + coreRy); y <= 414; ++y) Plot(img, int(cx) + ((y / 9) % 2 ? 0 : 1), y, coreLine);
    // The stem rises from the top of the dip; the calyx sits in the bottom one.
    int top = 0;
    while (top < 436 && !InApple(int(CentreX), top)) ++top;
    DrawStem(img, top + 3);
    int bottom = 435;
    while (bottom > 0 && !InApple(int(CentreX), bottom)) --bottom;
    for (int i = -3; i <= 3; ++i)
        Stroke(img, QPointF(CentreX + i * 2.2, bottom - 10), QPointF(CentreX + i * 3.0, bottom - 4),
               QPointF(CentreX + i * 4.2, bottom + 1), 2.0, 1.0, qRgb(110, 74, 40), qRgb(60, 38, 18));
    return img;
}

QImage DrawAppleOutside()
{
    const QRgb white = Rgb(Palette::White);
    QImage img = NewImage(630, 432, white);
    // Light from the upper left; a red apple with a yellow-green blush on its lower right and a
    // little speckle, a shine near the top left.
    Rng rng(0xA991Eu);
    for (int y = 0; y < 432; ++y)
        for (int x = 0; x < 630; ++x) {
            if (!InApple(x, y)) continue;
            const double nx = (x + 0.5 - CentreX) / HalfWidth, ny = (y + 0.5 - CentreY) / HalfHeight;
            const double f = AppleShape(x + 0.5, y + 0.5);
            const double z = std::sqrt(std::max(0.0, 1.0 - f * f)); // bulge toward the viewer
            // Lambert from (-0.45, -0.55, 0.7).
            const double lx = -0.45, ly = -0.55, lz = 0.70;
            const double nlen = std::sqrt(nx * nx + ny * ny + z * z) + 1e-9;
            const double lambert = std::max(0.0, (nx * lx + ny * ly + z * lz) / nlen);
            QRgb base = Mix(qRgb(120, 6, 16), qRgb(214, 30, 38), lambert);
            const double blush = std::clamp((nx * 0.8 + ny * 0.6 - 0.45) * 1.4, 0.0, 1.0);
            base = Mix(base, qRgb(236, 176, 52), blush * blush * 0.55);
            if (rng.Below(331) == 0) base = Mix(base, qRgb(250, 214, 140), 0.35);
            // The shine.
            const double sx = (nx + 0.42) / 0.16, sy = (ny + 0.45) / 0.10;
            const double shine = sx * sx + sy * sy;
            if (shine < 1.0) base = Mix(base, qRgb(255, 236, 236), (1.0 - shine) * 0.85);
            // A darker rim at the silhouette.
            if (DepthInside(x, y) < 1.5) base = Mix(base, qRgb(70, 0, 10), 0.7);
            Plot(img, x, y, base);
        }
    // The stem's dip is shaded darker.
    int top = 0;
    while (top < 432 && !InApple(int(CentreX), top)) ++top;
    for (int y = top - 20; y <= top + 20; ++y)
        for (int x = int(CentreX) - 34; x <= int(CentreX) + 34; ++x) {
            if (!InApple(x, y)) continue;
            const double dx = (x + 0.5 - CentreX) / 34.0, dy = (y - top) / 20.0;
            const double r = dx * dx + dy * dy;
            if (r < 1.0) Plot(img, x, y, Mix(img.pixel(x, y), qRgb(80, 10, 14), (1.0 - r) * 0.7));
        }
    DrawLeaf(img, top + 3);
    DrawStem(img, top + 3);
    return img;
}

QImage DrawGnatPicture(int frame, unsigned background)
{
    return FromMap(frame == 1 ? GnatRaised : GnatLowered, Rgb(background),
                   {{'w', qRgb(150, 166, 196)},
                    {'W', qRgb(226, 236, 250)},
                    {'b', qRgb(34, 26, 22)},
                    {'s', qRgb(112, 86, 52)},
                    {'t', qRgb(78, 50, 26)},
                    {'e', qRgb(236, 26, 26)},
                    {'E', qRgb(120, 0, 0)},
                    {'l', qRgb(40, 30, 24)}});
}

QImage DrawWormPicture(int frame, unsigned background)
{
    const char *const *map = frame == 1 ? WormBentOne : frame == 2 ? WormBentOther : WormFull;
    return FromMap(map, Rgb(background),
                   {{'o', qRgb(34, 92, 28)},
                    {'P', qRgb(112, 190, 58)},
                    {'h', qRgb(184, 232, 112)},
                    {'k', qRgb(12, 18, 8)},
                    {'m', qRgb(22, 58, 16)},
                    {'f', qRgb(64, 124, 40)}});
}
