#pragma once

// The asset generator's pixel-exact drawing helpers: boxes, a seeded generator, small perfect
// mazes, text as ink masks and justified text.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// Small pixel-exact drawing helpers for the generated pictures. Everything works on
// QImage::Format_RGB32 images and writes whole pixels, with no antialiasing.
namespace Raster {

QImage NewImage(int width, int height, QRgb fill);

// Boxes include both corners, as the game's own drawing does.
void FillBox(QImage &img, int x1, int y1, int x2, int y2, QRgb c);
void OutlineBox(QImage &img, int x1, int y1, int x2, int y2, QRgb c);
void Plot(QImage &img, int x, int y, QRgb c);

// A tiny deterministic generator, so every run of the tool draws the same pictures.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t Next();
    int Below(int n) { return int(Next() % uint32_t(n)); }
    double Unit() { return (Next() >> 8) / double(1u << 24); }

private:
    uint32_t state_;
};

// A perfect maze of cols x rows cells (recursive backtracker). Bit 0 east open, bit 1 south
// open, bit 2 west open, bit 3 north open.
struct Maze {
    int cols = 0, rows = 0;
    std::vector<uint8_t> open;
    uint8_t &At(int c, int r) { return open[size_t(r * cols + c)]; }
    uint8_t At(int c, int r) const { return open[size_t(r * cols + c)]; }
    // The cells from (c0, r0) to (c1, r1), both included.
    std::vector<std::pair<int, int>> Path(int c0, int r0, int c1, int r1) const;
};
Maze MakeMaze(int cols, int rows, Rng &rng);

// Text drawn as a one-bit mask (ink where a glyph covers the pixel centre).
struct InkMask {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
    int left = 0, top = 0, right = -1, bottom = -1; // tight ink box, inclusive
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y * width + x)]; }
};
// Renders text with its baseline at y = baseline of a canvas of the given size.
InkMask RenderText(const QString &text, const QFont &font, int width, int height, int x, int baseline);

// Lays out text glyph by glyph so that its ink runs exactly from x0 to x1, its highest ink on row
// top and nothing below maxBottom. Returns false (and leaves img alone) when it cannot be made to
// fit with sensible spacing.
bool DrawJustifiedText(QImage &img, const QString &text, const QFont &font, int x0, int x1, int top, QRgb colour,
                       int maxBottom);

// Every distinct colour of the image.
int CountColours(const QImage &img);

bool Save(const QImage &img, const QString &path);

} // namespace Raster
