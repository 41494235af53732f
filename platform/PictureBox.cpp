// PictureBox: its surface and picture, the stamped lines, boxes, circles and points, the scaled
// and raster-op copies of PaintPicture, printing, painting, and its key and mouse events.
#include "platform/PictureBox.h"

#include "platform/Fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

int Px(double v) { return int(std::floor(v + 0.5)); }

// dest := src with full alpha, n pixels; two at a time.
void CopyOpaque(QRgb *dest, const QRgb *src, int n)
{
    constexpr quint64 Opaque2 = 0xFF000000FF000000ull;
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        quint64 two;
        std::memcpy(&two, src + i, sizeof two);
        two |= Opaque2;
        std::memcpy(dest + i, &two, sizeof two);
    }
    if (i < n) dest[i] = src[i] | 0xFF000000u;
}

// The source pixel under the centre of destination pixel i of a scaled copy of sourceCount
// pixels into destCount pixels: (i + 1/2) * sourceCount / destCount, rounded down.
int CentreSample(int i, int sourceCount, int destCount)
{
    return int((2 * qint64(i) + 1) * sourceCount / (2 * qint64(destCount)));
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_ = GameFont(fontName_, fontSize_, fontBold_);
    image_ = QImage(0, 0, QImage::Format_RGB32);
}

void PictureBox::SetBorderWidth(int pixels)
{
    border_ = std::max(0, pixels);
    resize(image_.width() + 2 * border_, image_.height() + 2 * border_);
    update();
}

void PictureBox::SetSurfaceSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width != image_.width() || height != image_.height()) {
        QImage grown(width, height, QImage::Format_RGB32);
        grown.fill(BgrToRgb(backColor_));
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = grown;
        ++revision_;
    }
    resize(width + 2 * border_, height + 2 * border_);
    SurfaceResized();
    update();
}

QSize PictureBox::sizeHint() const { return QSize(image_.width() + 2 * border_, image_.height() + 2 * border_); }

void PictureBox::SetPicture(const QImage &picture)
{
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    if (autoSize_ && !picture_.isNull()) {
        image_ = QImage(picture_.width(), picture_.height(), QImage::Format_RGB32);
        resize(image_.width() + 2 * border_, image_.height() + 2 * border_);
        SurfaceResized();
    }
    ResetImage();
}

void PictureBox::ClearPicture()
{
    picture_ = QImage();
    ResetImage();
}

void PictureBox::Cls() { ResetImage(); }

void PictureBox::SetBackColor(GameColor c)
{
    backColor_ = c;
    ResetImage();
}

void PictureBox::ResetImage()
{
    // BackColor where the picture does not reach, the picture's pixels copied as they are.
    const int pw = picture_.isNull() ? 0 : std::min(picture_.width(), image_.width());
    const int ph = picture_.isNull() ? 0 : std::min(picture_.height(), image_.height());
    if (pw == 0 || ph == 0) {
        image_.fill(BgrToRgb(backColor_));
    } else if (!image_.isNull()) {
        const QRgb back = BgrToRgb(backColor_) | 0xFF000000u;
        const int w = image_.width();
        uchar *bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        for (int y = 0; y < image_.height(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(bits + y * stride);
            if (y < ph) {
                std::memcpy(row, picture_.constScanLine(y), size_t(pw) * sizeof(QRgb));
                std::fill(row + pw, row + w, back);
            } else {
                std::fill(row, row + w, back);
            }
        }
    }
    currentX_ = 0;
    currentY_ = 0;
    Changed();
}

void PictureBox::Changed()
{
    ++revision_;
    update();
}

void PictureBox::Changed(int x1, int y1, int x2, int y2)
{
    // Only the pixels from (x1, y1) to (x2, y2) of the surface changed: only they need painting
    // again (the widget keeps the rest).
    ++revision_;
    update(QRect(QPoint(x1 + border_, y1 + border_), QPoint(x2 + border_, y2 + border_)));
}

void PictureBox::Stamp(int x, int y, QRgb rgb)
{
    if (drawWidth_ <= 1) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height() && RowDrawn(y))
            reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = rgb;
        return;
    }
    // A w x w square centred on the pixel (for even w one more to the left and top).
    int lo = drawWidth_ / 2;
    FillRectClipped(x - lo, y - lo, x - lo + drawWidth_ - 1, y - lo + drawWidth_ - 1, rgb);
}

void PictureBox::StampSpan(int x1, int y1, int x2, int y2, QRgb rgb)
{
    // Every pixel of the span stamped: the span grown by the stamp on each side.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int lo = drawWidth_ / 2;
    FillRectClipped(x1 - lo, y1 - lo, x2 - lo + drawWidth_ - 1, y2 - lo + drawWidth_ - 1, rgb);
}

void PictureBox::FillRectClipped(int x1, int y1, int x2, int y2, QRgb rgb)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image_.width() - 1);
    y2 = std::min(y2, image_.height() - 1);
    if (x1 > x2 || y1 > y2) return;
    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int n = x2 - x1 + 1;
    for (int y = y1; y <= y2; ++y) {
        if (!RowDrawn(y)) continue;
        QRgb *row = reinterpret_cast<QRgb *>(bits + y * stride) + x1;
        std::fill_n(row, n, rgb);
    }
}

void PictureBox::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void PictureBox::Line(double fx1, double fy1, double fx2, double fy2, GameColor color)
{
    int x1 = Px(fx1), y1 = Px(fy1), x2 = Px(fx2), y2 = Px(fy2);
    QRgb rgb = BgrToRgb(color);
    // Bresenham from the first point, stopping before the last one.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    if (y1 == y2 && x1 != x2) {
        StampSpan(x1, y1, x2 - sx, y1, rgb); // across: up to the pixel before the last
    } else if (x1 == x2 && y1 != y2) {
        StampSpan(x1, y1, x1, y2 - sy, rgb); // down or up the same way
    } else {
        int err = dx + dy;
        int x = x1, y = y1;
        while (x != x2 || y != y2) {
            Stamp(x, y, rgb);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    currentX_ = fx2;
    currentY_ = fy2;
    Changed();
}

void PictureBox::Box(double fx1, double fy1, double fx2, double fy2, GameColor color, bool filled)
{
    int x1 = Px(fx1), y1 = Px(fy1), x2 = Px(fx2), y2 = Px(fy2);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    QRgb rgb = BgrToRgb(color);
    if (filled) {
        FillRectClipped(x1, y1, x2, y2, rgb);
    } else {
        if (fillStyle_ == ::FillStyle::Solid && x2 - x1 >= 2 && y2 - y1 >= 2)
            FillRectClipped(x1 + 1, y1 + 1, x2 - 1, y2 - 1, BgrToRgb(fillColor_));
        // The outline: its four edges, each pixel stamped with the draw width.
        StampSpan(x1, y1, x2, y1, rgb);
        StampSpan(x1, y2, x2, y2, rgb);
        StampSpan(x1, y1, x1, y2, rgb);
        StampSpan(x2, y1, x2, y2, rgb);
    }
    currentX_ = fx2;
    currentY_ = fy2;
    // The outline's stamps reach beyond the corners by the draw width.
    const int lo = filled ? 0 : drawWidth_ / 2, hi = filled ? 0 : drawWidth_ - 1 - lo;
    Changed(x1 - lo, y1 - lo, x2 + hi, y2 + hi);
}

void PictureBox::Circle(double fx, double fy, double radius, GameColor color)
{
    int cx = Px(fx), cy = Px(fy), r = Px(std::fabs(radius));
    QRgb rgb = BgrToRgb(color);
    // Midpoint circle; with a solid fill style the spans inside the outline are filled first.
    if (fillStyle_ == ::FillStyle::Solid) {
        QRgb fill = BgrToRgb(fillColor_);
        for (int dy = -r; dy <= r; ++dy) {
            int half = int(std::floor(std::sqrt(double(r) * r - double(dy) * dy)));
            FillRectClipped(cx - half, cy + dy, cx + half, cy + dy, fill);
        }
    }
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto &p : pts) Stamp(cx + p[0], cy + p[1], rgb);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    currentX_ = fx;
    currentY_ = fy;
    Changed();
}

void PictureBox::PSet(double x, double y, GameColor color)
{
    Stamp(Px(x), Px(y), BgrToRgb(color));
    currentX_ = x;
    currentY_ = y;
    Changed();
}

GameColor PictureBox::Point(double fx, double fy) const
{
    int x = Px(fx), y = Px(fy);
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0xFFFFFFFFu;
    return RgbToBgr(reinterpret_cast<const QRgb *>(image_.constScanLine(y))[x]);
}

void PictureBox::PaintPicture(const QImage &source, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                              RasterOp op)
{
    if (source.isNull()) return;
    // Copy first when the source is our own image (or shares its data).
    QImage src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (src.constBits() == image_.constBits()) src = src.copy();
    if (sw == Omitted) sw = src.width() - sx;
    if (sh == Omitted) sh = src.height() - sy;
    if (dw == Omitted) dw = sw;
    if (dh == Omitted) dh = sh;
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0) return;
    // Destination pixel span; a negative size mirrors and extends back from dx / dy.
    const bool mirrorX = (dw < 0) != (sw < 0);
    const bool mirrorY = (dh < 0) != (sh < 0);
    const int adw = std::abs(dw), adh = std::abs(dh);
    const int asw = std::abs(sw), ash = std::abs(sh);
    const int left = dw < 0 ? dx + dw + 1 : dx;
    const int top = dh < 0 ? dy + dh + 1 : dy;
    const int srcLeft = sw < 0 ? sx + sw + 1 : sx;
    const int srcTop = sh < 0 ? sy + sh + 1 : sy;

    const int x0 = std::max(left, 0), x1 = std::min(left + adw, image_.width());
    const int y0 = std::max(top, 0), y1 = std::min(top + adh, image_.height());
    if (op == RasterOp::SrcCopy && !mirrorX && !mirrorY && asw == adw && ash == adh) {
        // The common copy at the same size: source pixel = destination pixel + a fixed offset.
        const int offX = srcLeft - left, offY = srcTop - top;
        const int cx0 = std::max(x0, -offX), cx1 = std::min(x1, src.width() - offX);
        const int cy0 = std::max(y0, -offY), cy1 = std::min(y1, src.height() - offY);
        if (cx0 < cx1 && cy0 < cy1) {
            uchar *bits = image_.bits();
            const qsizetype stride = image_.bytesPerLine();
            const int n = cx1 - cx0;
            for (int y = cy0; y < cy1; ++y) {
                if (!RowDrawn(y)) continue;
                const QRgb *srow = reinterpret_cast<const QRgb *>(src.constScanLine(y + offY)) + cx0 + offX;
                QRgb *drow = reinterpret_cast<QRgb *>(bits + y * stride) + cx0;
                CopyOpaque(drow, srow, n);
            }
        }
        Changed();
        return;
    }
    if (x0 >= x1 || y0 >= y1) {
        Changed();
        return;
    }
    // Nearest neighbour: each destination pixel takes the source pixel under its centre,
    // (i + 1/2) * sw / dw rounded down, counted from the mirrored side when mirrored. The source
    // column of every destination column is worked out once; columns whose source lies outside
    // the picture keep what they hold (the mapping is monotonic, so those lie at the ends).
    const int srcW = src.width(), srcH = src.height();
    thread_local std::vector<int> columns;
    columns.resize(std::size_t(x1 - x0));
    int first = x1, last = x0 - 1;
    for (int x = x0; x < x1; ++x) {
        int i = x - left;
        if (mirrorX) i = adw - 1 - i;
        const int sxx = srcLeft + CentreSample(i, asw, adw);
        columns[std::size_t(x - x0)] = sxx;
        if (sxx >= 0 && sxx < srcW) {
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    uchar *bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int *map = columns.data() - x0;
    // An enlarged copy takes some source rows twice: the row copied just before is copied again.
    int lastRow = -1, lastY = -1;
    for (int y = y0; y < y1; ++y) {
        if (!RowDrawn(y)) continue;
        int j = y - top;
        if (mirrorY) j = adh - 1 - j;
        const int syy = srcTop + CentreSample(j, ash, adh);
        if (syy < 0 || syy >= srcH) continue;
        const QRgb *srow = reinterpret_cast<const QRgb *>(src.constScanLine(syy));
        QRgb *drow = reinterpret_cast<QRgb *>(bits + y * stride);
        switch (op) {
        case RasterOp::SrcCopy:
            if (syy == lastRow && first <= last) {
                const QRgb *again = reinterpret_cast<const QRgb *>(bits + lastY * stride);
                std::memcpy(drow + first, again + first, sizeof(QRgb) * std::size_t(last - first + 1));
            } else {
                for (int x = first; x <= last; ++x) drow[x] = srow[map[x]] | 0xFF000000u;
            }
            lastRow = syy;
            lastY = y;
            break;
        case RasterOp::SrcAnd:
            for (int x = first; x <= last; ++x) drow[x] = (drow[x] & srow[map[x]]) | 0xFF000000u;
            break;
        case RasterOp::MergePaint:
            for (int x = first; x <= last; ++x) drow[x] = (drow[x] | ~srow[map[x]]) | 0xFF000000u;
            break;
        }
    }
    Changed();
}

void PictureBox::SetFontName(const QString &name)
{
    fontName_ = name;
    font_ = GameFont(fontName_, fontSize_, fontBold_);
}

void PictureBox::SetFontSize(double points)
{
    fontSize_ = points;
    font_ = GameFont(fontName_, fontSize_, fontBold_);
}

void PictureBox::SetFontBold(bool bold)
{
    fontBold_ = bold;
    font_ = GameFont(fontName_, fontSize_, fontBold_);
}

int PictureBox::TextWidth(const QString &text) const { return GameTextWidth(fontName_, font_, text); }

int PictureBox::TextHeight(const QString &) const { return QFontMetrics(font_).height(); }

void PictureBox::Print(const QString &text, bool continueLine)
{
    {
        QPainter p(&image_);
        p.setPen(BgrColor(foreColor_));
        DrawGameText(p, fontName_, font_, QPointF(Px(currentX_), Px(currentY_)), text);
    }
    if (continueLine) {
        currentX_ += TextWidth(text);
    } else {
        currentX_ = 0;
        currentY_ += TextHeight();
    }
    Changed();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width(), h = height();
    if (border_ > 0) {
        // The sunken 3-D edge: shadow and dark shadow at top and left, highlight and face below.
        // Drawn as one-pixel rectangles, so that a scaled screen widens them with the picture.
        p.fillRect(rect(), QColor(192, 192, 192));
        p.fillRect(0, 0, w, 1, QColor(128, 128, 128));
        p.fillRect(0, 0, 1, h, QColor(128, 128, 128));
        p.fillRect(0, h - 1, w, 1, QColor(255, 255, 255));
        p.fillRect(w - 1, 0, 1, h, QColor(255, 255, 255));
        if (border_ > 1) {
            p.fillRect(1, 1, w - 2, 1, QColor(0, 0, 0));
            p.fillRect(1, 1, 1, h - 2, QColor(0, 0, 0));
        }
    }
    // Nearest-neighbour scaling on a scaled screen: every pixel of the surface stays one colour.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(border_, border_, image_);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (OnKeyDown)
        OnKeyDown(event);
    else
        QWidget::keyPressEvent(event);
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (OnKeyUp)
        OnKeyUp(event);
    else
        QWidget::keyReleaseEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event);
    else
        QWidget::mousePressEvent(event);
}

std::vector<std::uint8_t> RowsReadByCopy(int targetHeight, int dy, int dh, int sy, int sh, int sourceHeight)
{
    std::vector<std::uint8_t> rows(std::size_t(std::max(sourceHeight, 0)), 0);
    if (sh == Omitted) sh = sourceHeight - sy;
    if (dh == Omitted) dh = sh;
    if (sh == 0 || dh == 0) return rows;
    const bool mirrorY = (dh < 0) != (sh < 0);
    const int adh = std::abs(dh), ash = std::abs(sh);
    const int top = dh < 0 ? dy + dh + 1 : dy;
    const int srcTop = sh < 0 ? sy + sh + 1 : sy;
    for (int y = std::max(top, 0); y < std::min(top + adh, targetHeight); ++y) {
        int j = y - top;
        if (mirrorY) j = adh - 1 - j;
        const int row = srcTop + CentreSample(j, ash, adh);
        if (row >= 0 && row < sourceHeight) rows[std::size_t(row)] = 1;
    }
    return rows;
}
