// The ice-flow view's pictures: the night over the river, the man in his parka, the two polar
// dogs and the river flowing under the ice.
//
// The figures are drawn as smooth shapes at eight times their size and brought down to their
// pixels by coverage, so every frame is a clean black silhouette on the sky colour. The river
// frames are one flowing texture sampled at five moments of its loop, so played in turn they
// flow on without a jump.
#include "Ice.h"

#include "Raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Raster;

namespace {

constexpr QRgb Sky = 0xFF0080FFu;   // RGB(0,128,255): the sky, and every sprite's ground
constexpr QRgb Night = 0xFF000080u; // RGB(0,0,128): the dark below the horizon
constexpr QRgb Ink = 0xFF000000u;   // the figures
constexpr QRgb StarWhite = 0xFFFFFFFFu;
constexpr double Pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Silhouettes drawn large and brought down by coverage.

class Silhouette {
public:
    static constexpr int Scale = 8;

    Silhouette(int width, int height) : w_(width), h_(height), hi_(width * Scale, height * Scale, QImage::Format_RGB32)
    {
        hi_.fill(0xFFFFFFFFu);
        p_ = std::make_unique<QPainter>(&hi_);
        p_->setRenderHint(QPainter::Antialiasing, false);
        p_->scale(Scale, Scale);
        Ink(true);
    }

    // Shapes that follow are ink (true) or cut out of the ink (false).
    void Ink(bool on)
    {
        const QColor c = on ? QColor(0, 0, 0) : QColor(255, 255, 255);
        brush_ = QBrush(c);
        pen_ = QPen(c);
        pen_.setCapStyle(Qt::RoundCap);
        pen_.setJoinStyle(Qt::RoundJoin);
    }

    void Ellipse(double cx, double cy, double rx, double ry)
    {
        p_->setPen(Qt::NoPen);
        p_->setBrush(brush_);
        p_->drawEllipse(QPointF(cx, cy), rx, ry);
    }

    void Polygon(const std::vector<QPointF> &pts)
    {
        p_->setPen(Qt::NoPen);
        p_->setBrush(brush_);
        p_->drawPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    }

    // A limb: a round-capped stroke through the points.
    void Limb(const std::vector<QPointF> &pts, double width)
    {
        QPen pen = pen_;
        pen.setWidthF(width);
        p_->setPen(pen);
        p_->setBrush(Qt::NoBrush);
        p_->drawPolyline(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    }

    // The picture: a pixel is ink when at least `threshold` of it is covered.
    QImage Picture(double threshold = 0.45, QRgb ink = Ink_, QRgb ground = Sky)
    {
        p_.reset();
        QImage out = NewImage(w_, h_, ground);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                int n = 0;
                for (int sy = 0; sy < Scale; ++sy) {
                    const QRgb *line = reinterpret_cast<const QRgb *>(hi_.constScanLine(y * Scale + sy));
                    for (int sx = 0; sx < Scale; ++sx)
                        if ((line[x * Scale + sx] & 0xFFFFFFu) == 0) ++n;
                }
                if (n >= threshold * Scale * Scale) Plot(out, x, y, ink);
            }
        return out;
    }

private:
    static constexpr QRgb Ink_ = 0xFF000000u;
    int w_, h_;
    QImage hi_;
    std::unique_ptr<QPainter> p_;
    QBrush brush_;
    QPen pen_;
};

QPointF Along(QPointF from, double length, double degreesFromDown, double facing)
{
    // facing -1: forward is to the left.
    const double a = degreesFromDown * Pi / 180.0;
    return {from.x() + facing * length * std::sin(a), from.y() + length * std::cos(a)};
}

// Small hand-drawn parts laid over a silhouette: '#' ink, '.' sky, blank leaves the pixel.
void Stamp(QImage &img, int x0, int y0, std::initializer_list<const char *> rows, QRgb ground = Sky)
{
    int y = y0;
    for (const char *row : rows) {
        for (int x = 0; row[x]; ++x) {
            if (row[x] == '#')
                Plot(img, x0 + x, y, Ink);
            else if (row[x] == '.')
                Plot(img, x0 + x, y, ground);
        }
        ++y;
    }
}

// ---------------------------------------------------------------------------------------------
// The man: a parka with a fur-trimmed hood, mittens and boots. 16 x 31, feet on the last row.

struct LegPose {
    double thigh, shin; // degrees from straight down, positive forward
};

struct ArmPose {
    double upper, fore;
};

// The man seen from the side, facing left, in one running pose. The near limbs are drawn with
// a thin gap around them, so they stand out from the body and the far limbs.
QImage RunningMan(LegPose nearLeg, LegPose farLeg, ArmPose nearArm, ArmPose farArm, double lift)
{
    Silhouette s(16, 31);
    const double f = -1; // facing left
    const QPointF hip(8.4, 19.8 - lift);
    const QPointF shoulder(7.6, 11.4 - lift);
    auto legPoints = [&](LegPose p) {
        const QPointF knee = Along(hip, 5.0, p.thigh, f);
        const QPointF ankle = Along(knee, 5.2, p.shin, f);
        const double a = (p.shin + 90) * Pi / 180.0;
        const QPointF toe(ankle.x() + f * 2.6 * std::sin(a), ankle.y() + 2.6 * std::cos(a));
        return std::vector<QPointF>{hip, knee, ankle, toe};
    };
    auto armPoints = [&](ArmPose p) {
        const QPointF elbow = Along(shoulder, 4.2, p.upper, f);
        const QPointF hand = Along(elbow, 3.8, p.fore, f);
        return std::vector<QPointF>{shoulder, elbow, hand};
    };
    auto leg = [&](LegPose p, double width, bool near) {
        const auto pts = legPoints(p);
        if (near) {
            s.Ink(false);
            s.Limb({pts[1], pts[2]}, width + 1.4);
            s.Ink(true);
        }
        s.Limb({pts[0], pts[1], pts[2]}, width);
        s.Limb({pts[2], pts[3]}, 2.4);
    };
    auto arm = [&](ArmPose p, double width, bool near) {
        const auto pts = armPoints(p);
        (void)near;
        s.Limb(pts, width);
        s.Ellipse(pts[2].x(), pts[2].y(), 1.3, 1.3);
    };
    leg(farLeg, 2.6, false);
    arm(farArm, 2.2, false);
    // The parka, leaning into the run.
    s.Polygon({{5.2, 9.6 - lift},
               {10.4, 9.6 - lift},
               {11.4, 14.0 - lift},
               {11.4, 21.4 - lift},
               {5.6, 21.4 - lift},
               {4.6, 14.0 - lift}});
    leg(nearLeg, 2.9, true);
    arm(nearArm, 2.3, true);
    QImage img = s.Picture();
    // The hood, seen from the side, the face looking ahead.
    const int top = lift > 0.5 ? 0 : 1;
    Stamp(img, 3, top,
          {"  #####  ", " ####### ", "#########", "#...#####", "#.#.#####", "#...#####", "##..#### ", " ####### "});
    return img;
}

// The man facing the viewer. lookAside turns his head to the left (the face at the hood's
// edge); step lifts one leg for a walking frame and swings the arms.
QImage FrontMan(bool lookAside, int step)
{
    Silhouette s(16, 31);
    const double legTop = 20.5;
    auto leg = [&](double x, double liftBy, double bend) {
        const QPointF hip(x, legTop);
        const QPointF knee(x + bend, 25.2 - liftBy);
        const QPointF ankle(x, 29.0 - liftBy);
        s.Limb({hip, knee, ankle}, 3.1);
        s.Ellipse(x + (x < 8 ? -0.6 : 0.6), 29.7 - liftBy, 2.2, 1.3);
    };
    leg(6.0, step == 1 ? 1.8 : 0, step == 1 ? -0.9 : 0);
    leg(10.0, step == 2 ? 1.8 : 0, step == 2 ? 0.9 : 0);
    // The parka: shoulders, a body widening to its hem.
    s.Polygon({{4.4, 8.8}, {11.6, 8.8}, {12.6, 12.6}, {12.8, 21.8}, {3.2, 21.8}, {3.4, 12.6}});
    // The arms, apart from the body, mittens at the ends; a walking step swings them.
    const double swingL = step == 2 ? -1.4 : step == 1 ? 0.9 : 0;
    const double swingR = step == 1 ? -1.4 : step == 2 ? 0.9 : 0;
    s.Limb({{3.6, 10.4}, {1.9, 14.6}, {1.7, 18.8 + swingL}}, 2.3);
    s.Limb({{12.4, 10.4}, {14.1, 14.6}, {14.3, 18.8 + swingR}}, 2.3);
    s.Ellipse(1.8, 19.5 + swingL, 1.5, 1.4);
    s.Ellipse(14.2, 19.5 + swingR, 1.5, 1.4);
    s.Ink(false);
    s.Limb({{3.3, 12.8}, {3.2, 18.8}}, 0.9); // the gaps between the arms and the body
    s.Limb({{12.7, 12.8}, {12.8, 18.8}}, 0.9);
    s.Limb({{8.0, 22.6}, {8.0, 31.0}}, 0.9); // and between the legs
    QImage img = s.Picture();
    // The hood with its fur ruff, and the face.
    if (lookAside)
        Stamp(img, 3, 0,
              {"   ####   ", " ######## ", "##########", "#...######", "#.#..#####", "#....#####", "##..######",
               " ######## ", "   ####   "});
    else
        Stamp(img, 3, 0,
              {"   ####   ", " ######## ", "##########", "###....###", "##.#..#.##", "##......##", "###....###",
               " ######## ", "   ####   "});
    return img;
}

// The man going down through the ice, arms up, in the foam of the broken water. The picture
// is laid on the river with MERGEPAINT (screen OR NOT picture): white leaves the river as it
// is, the black figure shows as white foam, and the pale ripples brighten the water around him.
QImage SinkingMan()
{
    Silhouette s(16, 32);
    s.Polygon({{5.0, 10.0}, {11.0, 10.0}, {11.6, 19.0}, {4.4, 19.0}});
    s.Limb({{5.2, 11.0}, {3.0, 7.0}, {2.0, 2.6}}, 2.2); // the arms, raised
    s.Limb({{10.8, 11.0}, {13.0, 7.0}, {14.0, 2.6}}, 2.2);
    s.Ellipse(2.0, 1.8, 1.4, 1.5);
    s.Ellipse(14.0, 1.8, 1.4, 1.5);
    QImage img = s.Picture(0.45, Ink, 0xFFFFFFFFu);
    Stamp(img, 4, 2, {"  ####  ", " ###### ", "##....##", "#.#..#.#", "#......#", "##....##", " ###### "}, 0xFFFFFFFFu);
    // The ripples around him: pale strokes whose complement is a light blue on the water.
    const QRgb ripple = 0xFFFFC080u; // NOT of it: RGB(0,63,127)
    const QRgb spray = 0xFFC0A060u;  // NOT of it: RGB(63,95,159)
    const int rings[][3] = {{19, 1, 14}, {22, 0, 15}, {25, 2, 13}, {28, 4, 11}};
    for (const auto &r : rings)
        for (int x = r[1]; x <= r[2]; ++x)
            if ((x + r[0]) % 3 != 0 && img.pixel(x, r[0]) != Ink) Plot(img, x, r[0], ripple);
    for (const auto &d : {QPoint(0, 10), QPoint(15, 12), QPoint(1, 16), QPoint(14, 17), QPoint(3, 21), QPoint(12, 24),
                          QPoint(7, 27), QPoint(9, 30)})
        if (img.pixel(d) != Ink) Plot(img, d.x(), d.y(), spray);
    return img;
}

// ---------------------------------------------------------------------------------------------
// The polar dogs: thick-furred, pointed ears, a tail curled over the back, facing right.

struct DogLegs {
    double frontA, frontB, hindA, hindB; // upper and lower angles from down, positive forward
};

struct DogShape {
    double x0, x1;      // rump and chest
    double back, belly; // the back's and the belly's rows
    double headX, headY;
};

void DogLeg(Silhouette &s, QPointF top, double upperLen, double lowerLen, double a, double b, double width, bool near)
{
    const QPointF joint = Along(top, upperLen, a, +1);
    const QPointF paw = Along(joint, lowerLen, b, +1);
    if (near) {
        s.Ink(false);
        s.Limb({joint, paw}, width + 1.4);
        s.Ink(true);
    }
    s.Limb({top, joint, paw}, width);
    s.Limb({paw, {paw.x() + 1.2, paw.y() + 0.2}}, 1.6);
}

// Body, tail, neck and head of a dog; legs are drawn by the caller around it.
void DogBody(Silhouette &s, const DogShape &d, bool howl)
{
    const double mid = (d.x0 + d.x1) / 2;
    s.Polygon({{d.x0 + 0.6, d.back + 0.4},
               {mid, d.back},
               {d.x1 - 0.6, d.back - 0.2},
               {d.x1 + 0.6, d.back + 1.6},
               {d.x1, d.belly + 0.4},
               {d.x1 - 3.2, d.belly},
               {mid, d.belly - 1.0},
               {d.x0 + 1.8, d.belly - 0.4},
               {d.x0, d.back + 2.2}});
    // The tail, curled up over the rump.
    s.Limb({{d.x0 + 0.8, d.back + 0.8},
            {d.x0 - 1.2, d.back - 1.2},
            {d.x0 - 0.6, d.back - 3.6},
            {d.x0 + 1.6, d.back - 3.4},
            {d.x0 + 2.0, d.back - 1.6}},
           2.0);
    // The neck's ruff and the head.
    s.Limb({{d.x1 - 1.2, d.back + 1.6}, {d.headX - 0.6, d.headY + 0.8}}, 4.0);
    if (howl) {
        s.Ellipse(d.headX, d.headY, 2.1, 2.2);
        s.Polygon({{d.headX - 0.2, d.headY - 1.6},
                   {d.headX + 2.8, d.headY - 4.0},
                   {d.headX + 3.6, d.headY - 3.0},
                   {d.headX + 1.8, d.headY + 0.6}});
        s.Polygon({{d.headX - 1.8, d.headY - 0.8}, {d.headX - 3.4, d.headY - 3.2}, {d.headX - 0.6, d.headY - 1.8}});
    } else {
        s.Ellipse(d.headX, d.headY, 2.3, 2.0);
        s.Polygon({{d.headX + 0.8, d.headY - 1.4},
                   {d.headX + 4.2, d.headY + 0.2},
                   {d.headX + 4.2, d.headY + 1.2},
                   {d.headX + 0.8, d.headY + 1.8}});
        s.Polygon({{d.headX - 1.6, d.headY - 1.0}, {d.headX - 1.0, d.headY - 4.2}, {d.headX + 0.6, d.headY - 1.4}});
    }
}

// A dog running to the right, 26 x 18; `rise` lifts it in the gallop's flight, `stretch`
// lengthens it as it reaches out.
QImage RunningDog(DogLegs near, DogLegs far, double rise, double stretch)
{
    Silhouette s(26, 18);
    const DogShape d{4.0 - stretch, 19.0 + stretch, 5.8 - rise, 11.2 - rise, 21.2 + stretch, 4.2 - rise};
    const QPointF shoulder(d.x1 - 2.0, d.back + 3.4), hip(d.x0 + 2.6, d.back + 3.0);
    DogLeg(s, {shoulder.x() - 1.2, shoulder.y()}, 3.6, 3.4, far.frontA, far.frontB, 1.7, false);
    DogLeg(s, {hip.x() + 1.2, hip.y()}, 3.6, 3.6, far.hindA, far.hindB, 1.9, false);
    DogBody(s, d, false);
    DogLeg(s, shoulder, 3.6, 3.4, near.frontA, near.frontB, 2.0, true);
    DogLeg(s, hip, 3.6, 3.6, near.hindA, near.hindB, 2.2, true);
    QImage img = s.Picture(0.42);
    Plot(img, int(d.headX + 0.6), int(d.headY - 0.4), Sky); // the eye
    // The last column stays sky: when the dog comes to rest, the standing picture (6 pixels
    // narrower, 5 pixels further on) covers all of the last running frame but that column.
    for (int y = 0; y < 18; ++y) Plot(img, 25, y, Sky);
    return img;
}

// A dog in place, 20 x 18, facing right: standing (0), howling with its muzzle to the sky (1),
// or barking up on its hind legs with its jaws open (2).
QImage PlacedDog(int pose)
{
    Silhouette s(20, 18);
    if (pose == 2) {
        // Rearing up: the body raised toward the front, the forelegs off the ground.
        DogLeg(s, {5.4, 10.6}, 3.4, 3.8, 10, -8, 1.9, false);
        s.Polygon({{3.0, 9.2}, {9.0, 5.6}, {13.6, 3.8}, {15.2, 6.0}, {12.0, 9.4}, {6.0, 12.4}, {3.2, 12.0}});
        s.Limb({{3.4, 10.0}, {1.2, 8.0}, {1.0, 5.4}, {3.0, 5.0}, {3.4, 6.6}}, 1.9);
        DogLeg(s, {4.0, 11.0}, 3.4, 3.8, -8, 8, 2.2, true);
        DogLeg(s, {13.0, 7.0}, 2.8, 2.8, 70, 20, 1.8, true);
        DogLeg(s, {14.0, 6.4}, 2.8, 2.8, 100, 40, 1.7, false);
        s.Limb({{13.6, 5.0}, {15.2, 3.6}}, 3.6);
        s.Ellipse(15.8, 3.2, 2.2, 2.0);
        s.Polygon({{16.6, 1.8}, {19.8, 1.6}, {19.8, 2.8}, {16.8, 3.2}}); // upper jaw
        s.Polygon({{16.6, 3.8}, {19.4, 5.0}, {19.0, 5.9}, {16.0, 4.8}}); // lower jaw, open
        s.Polygon({{14.4, 2.2}, {14.6, -1.2}, {16.2, 1.6}});
        QImage img = s.Picture(0.42);
        Plot(img, 16, 2, Sky);
        return img;
    }
    const DogShape d{2.4, 14.6, 6.8, 12.0, pose == 1 ? 16.0 : 16.4, pose == 1 ? 2.8 : 4.8};
    DogLeg(s, {12.0, 10.4}, 3.4, 3.4, -2, 2, 1.7, false);
    DogLeg(s, {5.6, 10.0}, 3.5, 3.6, 12, -10, 1.9, false);
    DogBody(s, d, pose == 1);
    DogLeg(s, {13.6, 10.6}, 3.4, 3.4, 2, -2, 2.0, true);
    DogLeg(s, {4.2, 10.2}, 3.5, 3.6, -4, 4, 2.2, true);
    QImage img = s.Picture(0.42);
    Plot(img, int(d.headX + 0.6), int(d.headY - 0.4), Sky); // the eye
    return img;
}

// ---------------------------------------------------------------------------------------------
// The night: stars, a full moon with its halo, dark below the horizon.

QImage NightBackground()
{
    QImage img = NewImage(630, 432, Sky);
    FillBox(img, 0, 215, 629, 431, Night);
    Rng rng(1971u);
    const int moonX = 528, moonY = 62, moonR = 17;
    auto nearMoon = [&](int x, int y, int margin) {
        const int dx = x - moonX, dy = y - moonY;
        return dx * dx + dy * dy < (moonR + margin) * (moonR + margin);
    };
    // The halo: two soft rings of lighter sky.
    for (int y = moonY - 40; y <= moonY + 40; ++y)
        for (int x = moonX - 40; x <= moonX + 40; ++x) {
            const double d = std::hypot(x - moonX, y - moonY);
            if (d < moonR + 9) Plot(img, x, y, d < moonR + 4 ? 0xFF3C9CFFu : 0xFF1E8EFFu);
        }
    // The moon: a pale disc with its seas.
    for (int y = moonY - moonR; y <= moonY + moonR; ++y)
        for (int x = moonX - moonR; x <= moonX + moonR; ++x) {
            const double d = std::hypot(x - moonX + 0.5, y - moonY + 0.5);
            if (d <= moonR) Plot(img, x, y, d > moonR - 1.2 ? 0xFFF4F0D8u : 0xFFFFFCE8u);
        }
    const struct {
        double x, y, r;
    } seas[] = {{-6, -5, 4.5}, {4, -7, 3.2}, {6, 3, 5.0}, {-4, 7, 3.0}, {-9, 3, 2.2}, {1, 11, 1.8}, {11, -2, 1.6}};
    for (const auto &c : seas)
        for (int y = int(moonY + c.y - c.r) - 1; y <= int(moonY + c.y + c.r) + 1; ++y)
            for (int x = int(moonX + c.x - c.r) - 1; x <= int(moonX + c.x + c.r) + 1; ++x)
                if (std::hypot(x - (moonX + c.x), y - (moonY + c.y)) <= c.r) Plot(img, x, y, 0xFFE2DCC0u);
    // The stars: many faint points, some brighter crosses, a few that sparkle. They stay
    // above the band where the man and the dogs walk, and off the row number's corner.
    auto freeAt = [&](int x, int y) { return !(x < 34 && y < 15) && !nearMoon(x, y, 14) && img.pixel(x, y) == Sky; };
    for (int i = 0; i < 260; ++i) {
        const int x = rng.Below(630);
        const int y = int(172 * std::pow(rng.Unit(), 1.25)); // thicker toward the top
        if (freeAt(x, y)) Plot(img, x, y, StarWhite);
    }
    for (int i = 0; i < 34; ++i) {
        const int x = 2 + rng.Below(626), y = 2 + rng.Below(150);
        if (!freeAt(x, y) || !freeAt(x - 1, y) || !freeAt(x + 1, y)) continue;
        for (const QPoint d : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            Plot(img, x + d.x(), y + d.y(), StarWhite);
    }
    for (int i = 0; i < 7; ++i) {
        const int x = 5 + rng.Below(600), y = 5 + rng.Below(120);
        if (!freeAt(x, y) || !freeAt(x - 3, y) || !freeAt(x + 3, y)) continue;
        for (int k = -3; k <= 3; ++k) {
            Plot(img, x + k, y, StarWhite);
            Plot(img, x, y + k, StarWhite);
        }
        for (const QPoint d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
            Plot(img, x + d.x(), y + d.y(), StarWhite);
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// The river under the ice: bands of current drifting east, moonlight wavering down through
// the water, darker toward the bed. Frame f of five is the texture a fifth further on in its
// loop: every wave moves a whole number of its periods over the five frames.

QImage RiverFrame(int frame)
{
    const int W = 528, H = 168;
    QImage img = NewImage(W, H, Night);
    const QRgb shades[] = {0xFF000060u, 0xFF00006Cu, 0xFF000080u, 0xFF000E90u,
                           0xFF001EA0u, 0xFF0434B4u, 0xFF1854CCu, 0xFF4080E4u};
    // Ordered dither, so the shades blend as in the old 256-colour pictures.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The current runs in lanes a few rows high. Each lane has its own speed (fastest under
    // the ice, slowest by the bed) and its own irregular pattern of light, whose period is
    // five times the lane's step, so that frame 5 would be frame 0 again.
    struct Lane {
        int step;
        double amp[6], phase[6];
    };
    Rng rng(2718u);
    const int laneHeight = 6;
    std::vector<Lane> lanes;
    for (int y = 0; y < H; y += laneHeight) {
        Lane l;
        const double depth = y / double(H);
        l.step = 4 * std::max(2, int(std::lround(6 - depth * 4 + rng.Below(3) - 1)));
        for (int n = 0; n < 6; ++n) {
            l.amp[n] = (0.4 + rng.Unit()) / (1 + n * 0.5);
            l.phase[n] = rng.Unit() * 2 * Pi;
        }
        lanes.push_back(l);
    }
    const double moonX = 528 - 63 - 2; // right under the moon
    for (int y = 0; y < H; ++y) {
        const double depth = y / double(H - 1);
        const Lane &l = lanes[size_t(y / laneHeight)];
        const Lane &below = lanes[std::min(lanes.size() - 1, size_t(y / laneHeight) + 1)];
        const double inLane = (y % laneHeight + 0.5) / laneHeight;   // 0..1 across the lane
        const double profile = std::pow(std::sin(Pi * inLane), 1.5); // light along the lane's middle
        for (int x = 0; x < W; ++x) {
            auto pattern = [&](const Lane &ln) {
                const double period = 5.0 * ln.step;
                const double u = (x - ln.step * frame) / period;
                double v = 0;
                for (int n = 0; n < 6; ++n) v += ln.amp[n] * std::sin(2 * Pi * (n + 1) * u + ln.phase[n]);
                return v;
            };
            const double here = pattern(l);
            double v = (0.16 * here + std::max(0.0, here - 0.45) * 0.75) * profile;
            v += 0.08 * pattern(below) * (1 - profile);
            // Moonlight wavering down through the water under the moon.
            const double sway = 4 * std::sin(2 * Pi * (y / 31.0 - frame / 5.0));
            const double shaft = std::exp(-std::pow((x - moonX + depth * 36 + sway) / 18.0, 2));
            v += shaft * (0.75 - depth * 0.9) * (0.65 + 0.35 * std::sin(2 * Pi * (y / 7.0 - 2 * frame / 5.0)));
            // Darker toward the bed and right under the ice, fading into the night at the sides.
            v -= std::max(0.0, depth - 0.35) * 0.5;
            v -= y < 3 ? (3 - y) * 0.15 : 0;
            const double edge = std::min({x / 28.0, (W - 1 - x) / 28.0, (H - 1 - y) / 24.0, 1.0});
            v *= edge;
            double level = 2 + v * 3.4 + (bayer[y & 3][x & 3] / 16.0 - 0.47) * 0.8;
            int k = std::clamp(int(std::floor(level + 0.5)), 0, 7);
            if (edge < 1 && std::abs(v) < 0.06) k = 2;
            img.setPixel(x, y, shades[k]);
        }
    }
    return img;
}

} // namespace

int MakeIcePictures(const QDir &dir)
{
    int failures = 0;
    auto check = [&](bool ok, const QString &what) {
        if (!ok) {
            std::fprintf(stderr, "assetgen: FAILED: %s\n", qPrintable(what));
            ++failures;
        }
    };
    auto write = [&](int n, const QImage &img, QSize size) {
        const QString name = QStringLiteral("IcePicture%1.png").arg(n);
        check(img.size() == size, name + " size");
        check(Save(img, dir.filePath(name)), "write " + name);
        std::printf("%-30s %3d x %3d, %d colours\n", qPrintable(name), img.width(), img.height(), CountColours(img));
    };
    auto spriteOnSky = [&](int n, const QImage &img, QSize size) {
        bool onSky = true;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != Sky && img.pixel(x, y) != Ink) onSky = false;
        check(onSky, QStringLiteral("IcePicture%1 is black on RGB(0,128,255)").arg(n));
        check(img.pixel(0, 0) == Sky, QStringLiteral("IcePicture%1 corner is sky").arg(n));
        write(n, img, size);
    };

    const QImage night = NightBackground();
    bool split = true;
    for (int x = 0; x < 630; ++x)
        split = split && night.pixel(x, 214) == Sky && night.pixel(x, 215) == Night && night.pixel(x, 431) == Night;
    check(split, "IcePicture1: sky above y 215, dark blue from y 215");
    write(1, night, {630, 432});

    const QSize man(16, 31), dog(26, 18), placed(20, 18);
    spriteOnSky(2, FrontMan(false, 0), man);
    spriteOnSky(3, FrontMan(true, 0), man);
    // Running to the left: a stride, the landing, the passing leg, the flight.
    spriteOnSky(6, RunningMan({35, 15}, {-30, -75}, {-35, -5}, {35, 70}, 0), man);
    spriteOnSky(7, RunningMan({5, -5}, {-10, -130}, {-15, 10}, {15, 40}, -0.3), man);
    spriteOnSky(8, RunningMan({-15, -15}, {50, -20}, {30, 75}, {-30, -10}, 0.3), man);
    spriteOnSky(9, RunningMan({-40, -50}, {50, 15}, {40, 80}, {-40, -15}, 1.0), man);
    spriteOnSky(16, FrontMan(false, 1), man);
    spriteOnSky(17, FrontMan(false, 2), man);
    write(13, SinkingMan(), {16, 32});

    // The running dog's four frames in the order the view plays them (Picture11, 5, 4, 10):
    // gathered, reaching out with the forelegs, stretched in flight, landing.
    spriteOnSky(11, RunningDog({-25, -10, 45, 20}, {-15, 0, 35, 10}, -0.2, -0.8), dog);
    spriteOnSky(5, RunningDog({45, 70, -25, -10}, {30, 55, -35, -20}, 0.4, 0.2), dog);
    spriteOnSky(4, RunningDog({75, 95, -65, -45}, {60, 85, -55, -35}, 1.0, 0.9), dog);
    spriteOnSky(10, RunningDog({5, -10, 15, 35}, {-10, -20, 25, 45}, 0.2, 0.0), dog);
    spriteOnSky(18, PlacedDog(0), placed);
    spriteOnSky(19, PlacedDog(1), placed);
    spriteOnSky(20, PlacedDog(2), placed);

    for (int f = 0; f < 5; ++f) {
        const QImage river = RiverFrame(f);
        bool seamless = true;
        for (int y = 0; y < 168; ++y) seamless = seamless && river.pixel(0, y) == Night && river.pixel(527, y) == Night;
        for (int x = 0; x < 528; ++x) seamless = seamless && river.pixel(x, 167) == Night;
        check(seamless, QStringLiteral("IcePicture%1 meets the night at its edges").arg(21 + f));
        write(21 + f, river, {528, 168});
    }
    return failures;
}
