// The game's icon: a parchment tile with a small maze, the player's red trail running in from
// the entrance on the left, and the green marker at the exit on the right. One description per
// size feeds both the PNG pictures and the scalable SVG (drawn from the 256-pixel description).
#include "Pictures.h"
#include "Raster.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using namespace Raster;

namespace {

const char *const kTile = "#f8e8bc";
const char *const kTileEdge = "#7a5230";
const char *const kWall = "#2f2a3b";
const char *const kTrail = "#d7261e";
const char *const kMarker = "#22a03c";
const char *const kMarkerEdge = "#0e5a1e";

struct IconShapes {
    int size = 0;
    QRectF tile; // the tile's edge line runs along this rectangle
    double radius = 0, edge = 0;
    std::vector<QRect> walls;
    std::vector<QPointF> trail;
    double trailWidth = 0;
    QPointF marker;
    double markerRadius = 0, markerEdge = 0;
};

IconShapes Shapes(int size)
{
    IconShapes s;
    s.size = size;
    // Smaller icons get fewer cells, so that corridors stay at least three pixels wide.
    const int n = size <= 16 ? 3 : size <= 32 ? 4 : 5;
    const int margin = size <= 16 ? 0 : int(std::lround(size / 16.0));
    const int side = size - 2 * margin;
    s.edge = std::max(1.0, std::round(size / 64.0));
    s.tile = QRectF(margin + s.edge / 2, margin + s.edge / 2, side - s.edge, side - s.edge);
    s.radius = side * 0.16;

    const int wall = std::max(1, int(std::lround(side / (n * 5.0))));
    const int pad = size <= 16 ? 1 : int(std::lround(side * 0.09));
    const int pitch = (side - 2 * pad - wall) / n;
    const int grid = n * pitch + wall;
    const int x0 = margin + (side - grid) / 2, y0 = margin + (side - grid) / 2;
    const int entranceRow = n - 2, exitRow = 1;

    Rng rng(0x7A61u + unsigned(n));
    const Maze maze = MakeMaze(n, n, rng);
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            const int X = x0 + c * pitch, Y = y0 + r * pitch;
            s.walls.emplace_back(X, Y, wall, wall);
            if (c < n && (r == 0 || r == n || !(maze.At(c, r) & 8))) s.walls.emplace_back(X, Y, pitch + wall, wall);
            if (r < n) {
                const bool closed = c == 0 ? r != entranceRow : c == n ? r != exitRow : !(maze.At(c, r) & 4);
                if (closed) s.walls.emplace_back(X, Y, wall, pitch + wall);
            }
        }

    // The trail runs along the middle of the corridors; its width has the corridor's parity so
    // that its edges fall on whole pixels.
    const int corridor = pitch - wall;
    s.trailWidth = corridor - 2 * int(std::lround(corridor * 0.22));
    auto centre = [&](int c, int r) {
        return QPointF(x0 + c * pitch + wall + corridor / 2.0, y0 + r * pitch + wall + corridor / 2.0);
    };
    // In from the tile's edge, its round end inside the tile.
    s.trail.push_back(QPointF(margin + s.edge + s.trailWidth / 2, centre(0, entranceRow).y()));
    for (auto [c, r] : maze.Path(0, entranceRow, n - 1, exitRow)) {
        const QPointF p = centre(c, r);
        // Keep only the corners.
        if (s.trail.size() >= 2) {
            const QPointF a = s.trail[s.trail.size() - 2], b = s.trail.back();
            if ((a.x() == b.x() && b.x() == p.x()) || (a.y() == b.y() && b.y() == p.y())) s.trail.pop_back();
        }
        s.trail.push_back(p);
    }
    s.marker = s.trail.back();
    s.markerEdge = std::max(1.0, std::round(size / 128.0));
    // Over the walls a little, as the game's marker stands over its cell.
    s.markerRadius = size <= 16 ? corridor / 2.0 : (corridor + wall) / 2.0;
    return s;
}

QString Num(double v) { return QString::number(v, 'g', 6); }

} // namespace

QImage DrawIcon(int size)
{
    const IconShapes s = Shapes(size);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(kTile));
    p.setPen(QPen(QColor(kTileEdge), s.edge));
    p.drawRoundedRect(s.tile, s.radius, s.radius);

    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &w : s.walls) p.fillRect(w, QColor(kWall));

    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath trail;
    trail.moveTo(s.trail.front());
    for (size_t i = 1; i < s.trail.size(); ++i) trail.lineTo(s.trail[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kTrail), s.trailWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trail);

    p.setBrush(QColor(kMarker));
    p.setPen(size <= 16 ? QPen(Qt::NoPen) : QPen(QColor(kMarkerEdge), s.markerEdge));
    p.drawEllipse(s.marker, s.markerRadius, s.markerRadius);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconSvg()
{
    const IconShapes s = Shapes(256);
    QString svg;
    svg += QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    svg +=
        QStringLiteral(
            "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" stroke=\"%7\" stroke-width=\"%8\"/>\n")
            .arg(Num(s.tile.x()), Num(s.tile.y()), Num(s.tile.width()), Num(s.tile.height()), Num(s.radius),
                 QString::fromLatin1(kTile), QString::fromLatin1(kTileEdge), Num(s.edge));
    // The walls as one stroked path with square ends (each piece's line through the middle of its
    // rectangle), so that renderers draw them as one shape, without seams between the pieces.
    QStringList walls;
    const int wall = std::min(s.walls.front().width(), s.walls.front().height());
    for (const QRect &w : s.walls) {
        if (w.width() == w.height()) continue; // a post: the pieces' square ends cover it
        const double h = wall / 2.0;
        if (w.width() > w.height())
            walls << QStringLiteral("M%1 %2H%3").arg(Num(w.x() + h), Num(w.y() + h), Num(w.x() + w.width() - h));
        else
            walls << QStringLiteral("M%1 %2V%3").arg(Num(w.x() + h), Num(w.y() + h), Num(w.y() + w.height() - h));
    }
    svg +=
        QStringLiteral("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"square\"/>\n")
            .arg(walls.join(QString()), QString::fromLatin1(kWall), Num(wall));
    QStringList points;
    for (const QPointF &pt : s.trail) points << Num(pt.x()) + QLatin1Char(',') + Num(pt.y());
    svg +=
        QStringLiteral(
            "  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
            .arg(points.join(QLatin1Char(' ')), QString::fromLatin1(kTrail), Num(s.trailWidth));
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
               .arg(Num(s.marker.x()), Num(s.marker.y()), Num(s.markerRadius), QString::fromLatin1(kMarker),
                    QString::fromLatin1(kMarkerEdge), Num(s.markerEdge));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}
