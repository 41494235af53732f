// The raster helpers: boxes and pixels, the seeded generator, the backtracked mazes and their
// paths, text as ink masks, justified text, and PNG saving.
#include "Raster.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cstdlib>

namespace Raster {

QImage NewImage(int width, int height, QRgb fill)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void Plot(QImage &img, int x, int y, QRgb c)
{
    // Points outside the image are dropped, so shapes may overhang its edges. Setting the alpha
    // bits lets callers pass plain 0xRRGGBB values.
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c | 0xFF000000u);
}

void FillBox(QImage &img, int x1, int y1, int x2, int y2, QRgb c)
{
    // Corners may come in either order. A reversed pair therefore still draws: x1 = 5 with x2 = 4
    // fills two columns, not none.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) Plot(img, x, y, c);
}

void OutlineBox(QImage &img, int x1, int y1, int x2, int y2, QRgb c)
{
    FillBox(img, x1, y1, x2, y1, c);
    FillBox(img, x1, y2, x2, y2, c);
    FillBox(img, x1, y1, x1, y2, c);
    FillBox(img, x2, y1, x2, y2, c);
}

// A state of zero would stay zero for good, which is why the constructor replaces a zero seed.
// Changing a shift or the order of the steps changes every maze drawn from a given seed.
uint32_t Rng::Next()
{
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Walks depth first from cell (0, 0), opening a wall only towards a cell not yet seen. Each cell
// is thus entered once, which leaves exactly one route between any two cells. Both dimensions must
// be at least 1.
Maze MakeMaze(int cols, int rows, Rng &rng)
{
    Maze m;
    m.cols = cols;
    m.rows = rows;
    m.open.assign(size_t(cols * rows), 0);
    std::vector<uint8_t> seen(size_t(cols * rows), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    // The order east, south, west, north makes the index d the number of the matching bit in
    // Maze::open. Path relies on the same order.
    static const int dc[4] = {1, 0, -1, 0}, dr[4] = {0, 1, 0, -1};
    while (!stack.empty()) {
        auto [c, r] = stack.back();
        int choices[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            int nc = c + dc[d], nr = r + dr[d];
            if (nc >= 0 && nr >= 0 && nc < cols && nr < rows && !seen[size_t(nr * cols + nc)]) choices[n++] = d;
        }
        if (n == 0) {
            // Dead end: go back one cell, whose other neighbours are then tried again. The walk is
            // over once it has backed out of the start.
            stack.pop_back();
            continue;
        }
        // A number is drawn even when there is just one choice, so skipping the call in that case
        // would alter the mazes that follow from a seed.
        int d = choices[rng.Below(n)];
        int nc = c + dc[d], nr = r + dr[d];
        m.At(c, r) |= uint8_t(1 << d);
        // The passage is recorded from the other side too, as the opposite direction: north (3)
        // becomes (3 + 2) % 4 = 1, south.
        m.At(nc, nr) |= uint8_t(1 << ((d + 2) % 4));
        seen[size_t(nr * cols + nc)] = 1;
        stack.push_back({nc, nr});
    }
    return m;
}

// Breadth-first search over the open sides. from holds the cell each one was reached from, or -1
// while it is unvisited.
std::vector<std::pair<int, int>> Maze::Path(int c0, int r0, int c1, int r1) const
{
    static const int dc[4] = {1, 0, -1, 0}, dr[4] = {0, 1, 0, -1};
    std::vector<int> from(size_t(cols * rows), -1);
    std::vector<int> queue{r0 * cols + c0};
    // The start is its own predecessor, which marks it as visited.
    from[size_t(queue[0])] = queue[0];
    for (size_t i = 0; i < queue.size(); ++i) {
        int c = queue[i] % cols, r = queue[i] / cols;
        for (int d = 0; d < 4; ++d) {
            if (!(At(c, r) & (1 << d))) continue;
            // No bounds check is needed as long as no side is open towards the outside, which
            // holds for mazes from MakeMaze.
            int n = (r + dr[d]) * cols + (c + dc[d]);
            if (from[size_t(n)] >= 0) continue;
            from[size_t(n)] = queue[i];
            queue.push_back(n);
        }
    }
    std::vector<std::pair<int, int>> path;
    // Follows the predecessors back from the target, so the target must be reachable from the
    // start. The cells come out last to first and are reversed below.
    for (int n = r1 * cols + c1;; n = from[size_t(n)]) {
        path.push_back({n % cols, n / cols});
        if (n == r0 * cols + c0) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

InkMask RenderText(const QString &text, const QFont &font, int width, int height, int x, int baseline)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    {
        // The enclosing block ends the painter before the pixels are read.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        QFont f = font;
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferOutline));
        f.setHintingPreference(QFont::PreferFullHinting);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(x, baseline, text);
    }
    InkMask m;
    m.width = width;
    m.height = height;
    m.ink.assign(size_t(width * height), 0);
    // The box starts inside out, so the first ink pixel sets all four sides. Without ink, right
    // stays -1, which DrawJustifiedText takes as a blank glyph.
    m.left = width;
    m.top = height;
    for (int y = 0; y < height; ++y)
        for (int xx = 0; xx < width; ++xx)
            if (qGray(img.pixel(xx, y)) < 128) {
                m.ink[size_t(y * width + xx)] = 1;
                m.left = std::min(m.left, xx);
                m.right = std::max(m.right, xx);
                m.top = std::min(m.top, y);
                m.bottom = std::max(m.bottom, y);
            }
    return m;
}

// Measures each glyph's ink on its own, picks one letter gap and a word space that fill the width
// exactly, then draws into a copy.
bool DrawJustifiedText(QImage &img, const QString &text, const QFont &font, int x0, int x1, int top, QRgb colour,
                       int maxBottom)
{
    // The pen stands well inside the canvas because ink may reach left of it or below the
    // baseline; ink beyond the canvas would be lost.
    const int W = 200, H = 200, penX = 50, base = 150;

    std::vector<InkMask> glyphs;
    std::vector<bool> wordStart;
    int inkSum = 0, intraGaps = 0, spaces = 0;
    bool pendingSpace = false;
    for (QChar ch : text) {
        if (ch == ' ') {
            pendingSpace = true;
            continue;
        }
        InkMask g = RenderText(QString(ch), font, W, H, penX, base);
        if (g.right < 0) return false;
        // A run of spaces counts as one word gap, and leading or trailing spaces count for
        // nothing.
        if (!glyphs.empty()) (pendingSpace ? spaces : intraGaps) += 1;
        wordStart.push_back(glyphs.empty() || pendingSpace);
        pendingSpace = false;
        inkSum += g.right - g.left + 1;
        glyphs.push_back(std::move(g));
    }
    const int target = x1 - x0 + 1;
    // A word space of about three letter gaps reads well at these small sizes.
    int bestGap = -1, bestSpace = 0, bestRem = 0, bestScore = 1 << 30;
    // For example, a target of 162 with 120 ink columns, 12 letter gaps and 2 word spaces: g = 1
    // leaves 15 per space, above its limit of 9; g = 2 leaves 9, within 6 to 12; g = 3 leaves 3,
    // below 8. So g = 2 wins.
    for (int g = 1; g <= 3; ++g) {
        int rest = target - inkSum - g * intraGaps;
        if (spaces == 0) {
            // A single word has no space to take up the remainder, so its width must match
            // exactly.
            if (rest == 0 && bestScore > 0) {
                bestGap = g;
                bestSpace = 0;
                bestRem = 0;
                bestScore = 0;
            }
            continue;
        }
        if (rest < 0) continue;
        int s = rest / spaces, rem = rest % spaces;
        if (s < 2 * g + 2 || s > 3 * g + 6) continue;
        int score = std::abs(s - (3 * g + 2));
        if (score < bestScore) {
            bestScore = score;
            bestGap = g;
            bestSpace = s;
            bestRem = rem;
        }
    }
    if (bestGap < 0) return false;

    int highest = H;
    for (const InkMask &g : glyphs) highest = std::min(highest, g.top);
    // Puts the highest ink of the whole text on row top. If that ink lies at canvas row 138, the
    // baseline lands 12 rows below top.
    const int baseline = top + (base - highest);
    // Drawing on a copy keeps img untouched if a later glyph turns out to reach too low.
    QImage out = img;
    int x = x0, spaceIndex = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const InkMask &g = glyphs[i];
        if (i > 0) {
            if (wordStart[i]) {
                // The first bestRem spaces are one pixel wider: 19 pixels over two spaces become
                // 10 and 9, so the last ink column falls on x1.
                x += bestSpace + (spaceIndex < bestRem ? 1 : 0);
                ++spaceIndex;
            } else {
                x += bestGap;
            }
        }
        // Aligns the glyph's ink, not its pen position, with x, so the font's own side bearings
        // play no part.
        const int dx = x - g.left, dy = baseline - base;
        if (g.bottom + dy > maxBottom) return false;
        for (int yy = g.top; yy <= g.bottom; ++yy)
            for (int xx = g.left; xx <= g.right; ++xx)
                if (g.At(xx, yy)) Plot(out, xx + dx, yy + dy, colour);
        x += g.right - g.left + 1;
    }
    img = out;
    return true;
}

int CountColours(const QImage &img)
{
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y));
    return int(colours.size());
}

bool Save(const QImage &img, const QString &path)
{
    // Converting first means the file carries no transparency, whatever the format of the image
    // passed in.
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    return out.save(path, "PNG");
}

} // namespace Raster
