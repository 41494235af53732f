// The pixel-outline font: the strike's glyphs read back as pixels, the bold widening, and the
// TrueType tables (glyphs as few rectangles, names, character map) written from them.
#include "platform/PixelOutlineFont.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Units per pixel of the strike: the em is pixelSize * kUnits units.
constexpr int kUnits = 64;

// The characters taken from a strike: Latin, Greek, Cyrillic, punctuation, currency and
// letter-like signs (all the old fonts had).
constexpr char32_t kLastCharacter = 0x2200;

// Refuses the two blocks of control codes, below 0x20 and from 0x7F to 0x9F, so they never become
// glyphs.
bool Printable(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    return true;
}

// Room around each glyph's pen position for glyphs that reach past their advance or their line.
constexpr int kMargin = 12;
// With the pen at column 12, a cell keeps ink from x = -12 to x = 51 around the pen.
constexpr int kCellWidth = 64;

// Draws every glyph, one under the other, each in a cell of its own, and reads their pixels back.
QVector<QVector<QPoint>> GlyphPixels(const QRawFont &font, const QList<quint32> &glyphs, int ascent, int descent)
{
    // The margin above and below keeps ink that leaves its line by up to 12 rows out of the
    // neighbouring cells.
    const int cellHeight = ascent + descent + 2 * kMargin;
    QImage image(kCellWidth, cellHeight * int(glyphs.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::black);
        QList<QPointF> positions;
        // The y of a position is the baseline, so it lies ascent rows below the top margin of its
        // cell.
        for (int i = 0; i < glyphs.size(); ++i) positions.append(QPointF(kMargin, i * cellHeight + kMargin + ascent));
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    QVector<QVector<QPoint>> pixels(glyphs.size());
    for (int y = 0; y < image.height(); ++y) {
        const int cell = y / cellHeight;
        // Turns an image row into a height above the baseline. With ascent 11 the baseline is at
        // cell row 23, so row 22 gives 0 and row 23, the first below the baseline, gives -1.
        const int up = kMargin + ascent - 1 - (y - cell * cellHeight);
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < kCellWidth; ++x)
            if (row[x] != 0xFFFFFFFFu)
                pixels[cell].append(QPoint(x - kMargin, up)); // drawn without antialiasing: black or white
    }
    return pixels;
}

// --- TrueType writing (big-endian tables) ---

class Bytes {
public:
    void U8(int v) { data_.append(char(v & 0xFF)); }
    void U16(int v)
    {
        U8(v >> 8);
        U8(v);
    }
    // Negative values go out in two's complement: -192 becomes the bytes FF 40.
    void I16(int v) { U16(v & 0xFFFF); }
    void U32(quint32 v)
    {
        U16(int(v >> 16));
        U16(int(v & 0xFFFF));
    }
    void Tag(const char *t) { data_.append(t, 4); }
    void Append(const QByteArray &b) { data_.append(b); }
    void Pad4()
    {
        while (data_.size() % 4) U8(0);
    }
    int Size() const { return int(data_.size()); }
    const QByteArray &Data() const { return data_; }
    // Overwrites four bytes that are already written, so at + 4 must not pass the end.
    void PutU32(int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i) data_[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    }

private:
    QByteArray data_;
};

// Adds the table up as big-endian 32-bit words, wrapping on overflow. The zero padding is made on
// a copy and matches what Pad4 writes after the table in the file.
quint32 CheckSum(const QByteArray &table)
{
    QByteArray padded = table;
    while (padded.size() % 4) padded.append('\0');
    quint32 sum = 0;
    for (int i = 0; i < padded.size(); i += 4)
        sum += (quint32(quint8(padded[i])) << 24) | (quint32(quint8(padded[i + 1])) << 16) |
               (quint32(quint8(padded[i + 2])) << 8) | quint32(quint8(padded[i + 3]));
    return sum;
}

struct Rect {
    int x0, y0, x1, y1; // units; x0 < x1, y0 < y1
};

// The pixels as few rectangles: runs along each row, stacked where equal runs follow each other.
QVector<Rect> PixelRects(const QVector<QPoint> &pixels)
{
    std::map<int, std::vector<int>> rows; // y -> sorted xs
    for (const QPoint &p : pixels) rows[p.y()].push_back(p.x());
    struct Run {
        int x0, x1, yTop, yBottom;
    };
    // open holds the runs that may still grow downward, done those that cannot. For the pixels (0,
    // 2), (0, 1), (0, 0) and (1, 0), the upper two merge into one run, the wider bottom row starts
    // another, and the rectangles are (0, 64) to (64, 192) and (0, 0) to (128, 64).
    std::vector<Run> open, done;
    // From the top row down, so a run continues the one right above it.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::vector<int> xs = it->second;
        std::sort(xs.begin(), xs.end());
        // A repeated x would end a run early, since the scan below asks for steps of exactly 1.
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        const int y = it->first;
        std::vector<Run> next;
        for (size_t i = 0; i < xs.size();) {
            size_t j = i;
            while (j + 1 < xs.size() && xs[j + 1] == xs[j] + 1) ++j;
            Run run{xs[i], xs[j] + 1, y + 1, y};
            // The yBottom test matters after an empty row: rows has no entry for it, so the runs
            // in open may end higher than the row just above.
            auto above = std::find_if(open.begin(), open.end(), [&](const Run &r) {
                return r.x0 == run.x0 && r.x1 == run.x1 && r.yBottom == y + 1;
            });
            if (above != open.end()) {
                run.yTop = above->yTop;
                // Taken out of open so that the insert after the loop does not also file the
                // shorter run as finished.
                open.erase(above);
            }
            next.push_back(run);
            i = j + 1;
        }
        done.insert(done.end(), open.begin(), open.end());
        open = next;
    }
    done.insert(done.end(), open.begin(), open.end());
    QVector<Rect> rects;
    for (const Run &r : done) rects.append({r.x0 * kUnits, r.yBottom * kUnits, r.x1 * kUnits, r.yTop * kUnits});
    return rects;
}

struct Bounds {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Writes one contour of four points for each rectangle. An empty list gives an empty record and
// leaves bounds as it was, which is how blanks pass through BuildPixelOutlineFont.
QByteArray GlyphData(const QVector<Rect> &rects, Bounds &bounds)
{
    if (rects.isEmpty()) return {};
    bounds = {rects[0].x0, rects[0].y0, rects[0].x1, rects[0].y1};
    for (const Rect &r : rects) {
        bounds.xMin = std::min(bounds.xMin, r.x0);
        bounds.yMin = std::min(bounds.yMin, r.y0);
        bounds.xMax = std::max(bounds.xMax, r.x1);
        bounds.yMax = std::max(bounds.yMax, r.y1);
    }
    Bytes b;
    b.I16(int(rects.size()));
    b.I16(bounds.xMin);
    b.I16(bounds.yMin);
    b.I16(bounds.xMax);
    b.I16(bounds.yMax);
    for (int i = 0; i < rects.size(); ++i) b.U16(4 * i + 3);
    b.U16(0);                                              // no instructions
    for (int i = 0; i < 4 * rects.size(); ++i) b.U8(0x01); // on-curve, 16-bit deltas
    // Each rectangle clockwise (filled on the right): top left, top right, bottom right, bottom left.
    QVector<QPoint> points;
    for (const Rect &r : rects)
        points << QPoint(r.x0, r.y1) << QPoint(r.x1, r.y1) << QPoint(r.x1, r.y0) << QPoint(r.x0, r.y0);
    // Coordinates are stored as differences, first every x, then every y, and last runs on from
    // one contour to the next. A single pixel at the origin gives the x steps 0, 64, 0, -64 and
    // the y steps 64, 0, -64, 0.
    int last = 0;
    for (const QPoint &p : points) {
        b.I16(p.x() - last);
        last = p.x();
    }
    last = 0;
    for (const QPoint &p : points) {
        b.I16(p.y() - last);
        last = p.y();
    }
    return b.Data();
}

QByteArray NameTable(const QString &family, bool bold)
{
    const QString style = bold ? QStringLiteral("Bold") : QStringLiteral("Regular");
    // PostScript names may not contain spaces: "Pixel Sans" in bold becomes "PixelSans-Bold".
    const QString postScript = QString(family).remove(QLatin1Char(' ')) + QLatin1Char('-') + style;
    // The records must stay in ascending order of their ids, as the name table is sorted.
    const QList<QPair<int, QString>> names = {
        {1, family},
        {2, style},
        {3, postScript},
        {4, family + QLatin1Char(' ') + style},
        {5, QStringLiteral("Version 1.0")},
        {6, postScript},
    };
    Bytes strings;
    Bytes b;
    b.U16(0);
    b.U16(int(names.size()));
    // The strings begin after the 6-byte header and the 12-byte records, at byte 78 for six names.
    b.U16(6 + 12 * int(names.size()));
    for (const auto &[id, text] : names) {
        // Offsets count from the start of the string storage, and lengths are in bytes, two for
        // each UTF-16 unit.
        const int offset = strings.Size();
        for (const QChar c : text) strings.U16(c.unicode());
        b.U16(3);     // Windows
        b.U16(1);     // Unicode BMP
        b.U16(0x409); // English
        b.U16(id);
        b.U16(strings.Size() - offset);
        b.U16(offset);
    }
    b.Append(strings.Data());
    return b.Data();
}

// Needs map sorted by code: only neighbouring entries are joined, and font readers search the
// segments by their end codes.
QByteArray CmapTable(const std::vector<std::pair<char32_t, int>> &map)
{
    // Format 4: segments of consecutive codes with consecutive glyphs, then the closing 0xFFFF.
    struct Segment {
        int start, end, delta;
    };
    std::vector<Segment> segments;
    for (const auto &[code, glyph] : map) {
        // This format holds 16-bit codes, and 0xFFFF is taken by the closing segment.
        if (code > 0xFFFE) continue;
        const int c = int(code);
        // delta is glyph minus code, so it stays constant along a run. Codes 0x41 and 0x42 on
        // glyphs 34 and 35 share -31, which a reader adds back modulo 65536.
        if (!segments.empty() && segments.back().end == c - 1 && segments.back().delta == glyph - c)
            segments.back().end = c;
        else
            segments.push_back({c, c, glyph - c});
    }
    // Delta 1 sends 0xFFFF to glyph 0, because the sum wraps.
    segments.push_back({0xFFFF, 0xFFFF, 1});
    const int n = int(segments.size());
    // searchRange ends as twice the largest power of two not above n, for a reader's binary
    // search: 5 segments give 8, selector 2 and a remainder of 2.
    int searchRange = 2, selector = 0;
    while (searchRange * 2 <= 2 * n) {
        searchRange *= 2;
        ++selector;
    }
    Bytes sub;
    sub.U16(4);
    // Seven header words and one padding word make 16 bytes, and each segment adds four words.
    sub.U16(16 + 8 * n);
    sub.U16(0);
    sub.U16(2 * n);
    sub.U16(searchRange);
    sub.U16(selector);
    sub.U16(2 * n - searchRange);
    for (const Segment &s : segments) sub.U16(s.end);
    sub.U16(0);
    for (const Segment &s : segments) sub.U16(s.start);
    for (const Segment &s : segments) sub.U16(s.delta & 0xFFFF);
    // Zero range offsets mean that the glyph comes from the delta alone, so no glyph array
    // follows.
    for (int i = 0; i < n; ++i) sub.U16(0);
    Bytes b;
    b.U16(0);
    b.U16(1);
    b.U16(3);
    b.U16(1);
    b.U32(12);
    b.Append(sub.Data());
    return b.Data();
}

} // namespace

PixelStrike CapturePixelStrike(const QRawFont &font)
{
    PixelStrike strike;
    strike.ascent = int(std::lround(font.ascent()));
    strike.descent = int(std::lround(font.descent()));
    // Grows in step with strike.glyphs, so one index means the same character in both and the
    // pixels can be handed back by position.
    QList<quint32> glyphs;
    for (char32_t c = 0x20; c < kLastCharacter; ++c) {
        if (!Printable(c) || !font.supportsCharacter(c)) continue;
        const QList<quint32> one = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (one.size() != 1) continue;
        PixelGlyph g;
        g.code = c;
        g.advance = int(std::lround(font.advancesForGlyphIndexes(one).value(0).x()));
        strike.glyphs.append(g);
        glyphs.append(one[0]);
    }
    const QVector<QVector<QPoint>> pixels = GlyphPixels(font, glyphs, strike.ascent, strike.descent);
    for (int i = 0; i < strike.glyphs.size(); ++i) strike.glyphs[i].pixels = pixels[i];
    return strike;
}

PixelStrike Emboldened(const PixelStrike &strike)
{
    PixelStrike bold = strike;
    for (PixelGlyph &g : bold.glyphs) {
        // The test needs the plain pixels, since g.pixels grows inside the loop. Pixels at x = 0
        // and 1 gain only x = 2, because the shifted 0 falls on 1; no pixel is added twice.
        const QVector<QPoint> plain = g.pixels;
        for (const QPoint &p : plain)
            if (!plain.contains(p + QPoint(1, 0))) g.pixels.append(p + QPoint(1, 0));
        g.advance += 1;
    }
    return bold;
}

QByteArray BuildPixelOutlineFont(const PixelStrike &strike, int pixelSize, const QString &family, bool bold)
{
    // A pixel size of 13 gives an em of 832 units, so at 13 pixels the rectangle edges fall on
    // pixel borders. TrueType allows 16 to 16384 units, which keeps pixelSize within 1 to 256.
    const int em = pixelSize * kUnits;
    const int ascender = strike.ascent * kUnits;
    const int descender = strike.descent * kUnits;

    // Glyph 0 is the missing-character glyph: an empty cell as wide as a blank.
    QVector<QByteArray> outlines{QByteArray()};
    // outlines, bounds and advances are parallel lists indexed by glyph number. Each starts with
    // an entry for glyph 0, so the strike's first glyph becomes number 1.
    QVector<Bounds> bounds{Bounds()};
    QVector<int> advances{3 * kUnits};
    std::vector<std::pair<char32_t, int>> map;
    int maxPoints = 0, maxContours = 0;
    Bounds all;
    bool any = false;
    for (const PixelGlyph &g : strike.glyphs) {
        const QVector<Rect> rects = PixelRects(g.pixels);
        Bounds gb;
        outlines.append(GlyphData(rects, gb));
        bounds.append(gb);
        advances.append(g.advance * kUnits);
        map.emplace_back(g.code, int(outlines.size()) - 1);
        maxContours = std::max(maxContours, int(rects.size()));
        maxPoints = std::max(maxPoints, 4 * int(rects.size()));
        if (!rects.isEmpty()) {
            // Starting from the first glyph with ink, not from zeros, keeps the origin out of the
            // union unless ink reaches it.
            if (!any) all = gb;
            all.xMin = std::min(all.xMin, gb.xMin);
            all.yMin = std::min(all.yMin, gb.yMin);
            all.xMax = std::max(all.xMax, gb.xMax);
            all.yMax = std::max(all.yMax, gb.yMax);
            any = true;
        }
    }
    // CmapTable and the first and last codes in the OS/2 table depend on this order.
    std::sort(map.begin(), map.end());
    const int numGlyphs = int(outlines.size());
    const int maxAdvance = *std::max_element(advances.begin(), advances.end());

    // loca gets one offset more than there are glyphs: a glyph's length is the next offset minus
    // its own, so a blank shows as two equal offsets.
    Bytes glyf, loca;
    for (const QByteArray &o : outlines) {
        loca.U32(quint32(glyf.Size()));
        glyf.Append(o);
        glyf.Pad4();
    }
    loca.U32(quint32(glyf.Size()));

    Bytes head;
    head.U32(0x00010000);
    head.U32(0x00010000);
    head.U32(0); // checksum adjustment, set at the end
    head.U32(0x5F0F3CF5);
    head.U16(0x0003); // baseline at y 0, left side bearing at x 0
    head.U16(em);
    head.U32(0);
    head.U32(0); // created
    head.U32(0);
    head.U32(0); // modified
    head.I16(all.xMin);
    head.I16(all.yMin);
    head.I16(all.xMax);
    head.I16(all.yMax);
    head.U16(bold ? 1 : 0);
    head.U16(pixelSize);
    head.I16(2);
    // Must agree with the 32-bit entries written to loca.
    head.I16(1); // long offsets
    head.I16(0);

    Bytes hhea;
    hhea.U32(0x00010000);
    hhea.I16(ascender);
    // The strike counts its descent as a positive number of rows, while this field is measured
    // upward from the baseline.
    hhea.I16(-descender);
    hhea.I16(0);
    hhea.U16(maxAdvance);
    hhea.I16(all.xMin);
    hhea.I16(0);
    hhea.I16(all.xMax);
    hhea.I16(1);
    hhea.I16(0);
    hhea.I16(0);
    for (int i = 0; i < 5; ++i) hhea.I16(0);
    // Each glyph has its own advance in hmtx, so this count equals the number of glyphs.
    hhea.U16(numGlyphs);

    Bytes hmtx;
    for (int i = 0; i < numGlyphs; ++i) {
        hmtx.U16(advances[i]);
        hmtx.I16(outlines[i].isEmpty() ? 0 : bounds[i].xMin);
    }

    Bytes maxp;
    maxp.U32(0x00010000);
    maxp.U16(numGlyphs);
    maxp.U16(maxPoints);
    maxp.U16(maxContours);
    maxp.U16(0);
    maxp.U16(0);
    maxp.U16(2);
    for (int i = 0; i < 8; ++i) maxp.U16(0);

    Bytes os2;
    // Glyph 0 and zero-width glyphs stay out of the average width.
    int sum = 0, count = 0;
    for (const PixelGlyph &g : strike.glyphs)
        if (g.advance > 0) {
            sum += g.advance * kUnits;
            ++count;
        }
    os2.U16(4);
    os2.I16(count ? sum / count : 0);
    // The weight, the selection flags below, the style bit in head and the style name all follow
    // from bold and must agree.
    os2.U16(bold ? 700 : 400);
    os2.U16(5);
    os2.U16(0);                              // installable
    for (int i = 0; i < 10; ++i) os2.I16(0); // sub- and superscript, strikeout
    os2.I16(0);                              // family class
    for (int i = 0; i < 10; ++i) os2.U8(0);  // panose
    os2.U32(0x00000003);                     // Basic Latin, Latin-1
    os2.U32(0);
    os2.U32(0);
    os2.U32(0);
    os2.Tag("TNGL");
    os2.U16(bold ? 0x00A0 : 0x00C0); // bold or regular; use the typographic metrics
    os2.U16(map.empty() ? 0x20 : int(std::min<char32_t>(map.front().first, 0xFFFF)));
    os2.U16(map.empty() ? 0x20 : int(std::min<char32_t>(map.back().first, 0xFFFF)));
    os2.I16(ascender);
    os2.I16(-descender);
    os2.I16(0);
    os2.U16(ascender);
    // A distance below the baseline, so positive, unlike the descender above.
    os2.U16(descender);
    os2.U32(0x00000001); // Latin 1
    os2.U32(0);
    os2.I16(0);
    os2.I16(0); // x height, cap height
    os2.U16(0);
    os2.U16(0x20);
    os2.U16(1);

    Bytes post;
    post.U32(0x00030000);
    for (int i = 0; i < 7; ++i) post.U32(0);

    // The map sorts the tags by byte value, as the table directory requires, with the uppercase
    // "OS/2" first. Both loops below walk it in the same order, which keeps the offsets true to
    // the data.
    const std::map<QByteArray, QByteArray> tables = {
        {"OS/2", os2.Data()},  {"cmap", CmapTable(map)}, {"glyf", glyf.Data()},
        {"head", head.Data()}, {"hhea", hhea.Data()},    {"hmtx", hmtx.Data()},
        {"loca", loca.Data()}, {"maxp", maxp.Data()},    {"name", NameTable(family, bold)},
        {"post", post.Data()},
    };
    Bytes file;
    const int n = int(tables.size());
    // Ten tables give a power of 8 and selector 3, so the header fields become 128, 3 and 32.
    int searchRange = 1, selector = 0;
    while (searchRange * 2 <= n) {
        searchRange *= 2;
        ++selector;
    }
    file.U32(0x00010000);
    file.U16(n);
    file.U16(searchRange * 16);
    file.U16(selector);
    file.U16(n * 16 - searchRange * 16);
    int offset = 12 + 16 * n;
    int headOffset = 0;
    for (const auto &[tag, data] : tables) {
        file.Tag(tag.constData());
        // The checksum of head is taken while its adjustment field is still 0, as the format asks.
        file.U32(CheckSum(data));
        file.U32(quint32(offset));
        file.U32(quint32(data.size()));
        if (tag == "head") headOffset = offset;
        // The same rounding as Pad4: the 54 bytes of head take up 56.
        offset += int((data.size() + 3) / 4 * 4);
    }
    for (const auto &[tag, data] : tables) {
        file.Append(data);
        file.Pad4();
    }
    // Has to come last: the field lies 8 bytes into head and makes the whole file add up to
    // 0xB1B0AFBA, so a byte changed afterwards would spoil the sum.
    file.PutU32(headOffset + 8, 0xB1B0AFBAu - CheckSum(file.Data()));
    return file.Data();
}
