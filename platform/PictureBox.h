#pragma once

// PictureBox, the old picture box: a drawing surface that keeps what is drawn on it over an
// optional picture, with the old drawing calls, picture copies and printing.

#include "platform/Geometry.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class QKeyEvent;
class QMouseEvent;

// Raster operations of picture copies (the old codes).
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,   // dest := src
    SrcAnd = 0x008800C6,    // dest := dest AND src
    MergePaint = 0x00BB0226 // dest := dest OR NOT src
};

// An argument of PaintPicture left out.
inline constexpr int Omitted = std::numeric_limits<int>::min();

enum class FillStyle { Solid, Transparent };

// A picture box: a drawing surface that keeps what is drawn on it (a retained image), over an
// optional picture (its background). All coordinates are pixels of the drawing surface, all
// colours GameColor (&H00BBGGRR).
//
// - The current image (Image()) is the surface: BackColor, the picture at (0, 0), and every
//   drawing since. SetPicture() replaces the picture and discards the drawing; Cls() discards
//   the drawing, keeps the picture and puts the print position at (0, 0).
// - Point() reads the current image: never the sprites or other widgets above it.
// - The widget paints itself from the image. Work that runs inside one event calls repaint()
//   to show its progress; nothing here runs the event loop.
// - A picture box that is never shown (a hidden picture store, an off-screen staging picture)
//   works the same; construct it without a parent and give it a size with SetSurfaceSize() or
//   SetAutoSize(true).
//
// Drawing rules (fixed once here, for every caller):
// - Line(x1, y1, x2, y2) draws from the first point up to, but NOT including, the last one
//   (a zero-length line draws nothing). With DrawWidth w > 1 every pixel of the line stamps a
//   w x w square centred on it (3 x 3 for width 3). It leaves the print position at (x2, y2).
// - Box(x1, y1, x2, y2) covers both corners (either order): outlined in the colour, the
//   outline stamped with the draw width; or filled (the old BF) in the colour. An outlined box
//   with FillStyle Solid is filled with FillColor inside its outline. Print position := (x2, y2).
// - Circle(x, y, r): the outline of radius r around (x, y) in the colour; with FillStyle Solid
//   the inside is filled with FillColor. Print position := (x, y).
// - PSet(x, y): one pixel (a w x w stamp with a wider draw width); print position := (x, y).
// - Coordinates given as fractions are rounded to the nearest pixel (halves up).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // --- Size and frame ---
    // Border width in pixels around the drawing surface: 0 (none, the default) or 2 (the old
    // sunken 3-D border). The widget is the surface plus the border on every side.
    void SetBorderWidth(int pixels);
    int BorderWidth() const { return border_; }
    // Size of the drawing surface; the widget is resized to fit. Growing fills with BackColor.
    void SetSurfaceSize(int width, int height);
    int ScaleWidth() const { return image_.width(); }
    int ScaleHeight() const { return image_.height(); }
    // With AutoSize the surface takes the size of each picture given to SetPicture().
    void SetAutoSize(bool on) { autoSize_ = on; }

    // --- Picture and image ---
    void SetPicture(const QImage &picture); // discards the drawing
    void ClearPicture();                    // no picture: the surface is BackColor
    const QImage &Picture() const { return picture_; }
    const QImage &Image() const { return image_; } // Format_RGB32, the surface's size
    // Makes the current image the picture (the old "Picture = Image").
    void KeepImageAsPicture() { SetPicture(image_); }
    void Cls();
    // Grows by one (at least) with every change of the current image: two equal readings mean
    // that nothing was drawn in between.
    quint64 Revision() const { return revision_; }

    // --- Drawing state ---
    GameColor BackColor() const { return backColor_; }
    void SetBackColor(GameColor c); // like the old property: also clears the drawing
    GameColor ForeColor() const { return foreColor_; }
    void SetForeColor(GameColor c) { foreColor_ = c; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    ::FillStyle FillStyle() const { return fillStyle_; }
    void SetFillStyle(::FillStyle s) { fillStyle_ = s; }
    GameColor FillColor() const { return fillColor_; }
    void SetFillColor(GameColor c) { fillColor_ = c; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    // --- Drawing ---
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, GameColor color);
    void Box(double x1, double y1, double x2, double y2, GameColor color, bool filled);
    void Box(double x1, double y1, double x2, double y2, bool filled) { Box(x1, y1, x2, y2, foreColor_, filled); }
    void Circle(double x, double y, double radius, GameColor color);
    void Circle(double x, double y, double radius) { Circle(x, y, radius, foreColor_); }
    void PSet(double x, double y, GameColor color);
    void PSet(double x, double y) { PSet(x, y, foreColor_); }
    // The colour of a pixel of the current image; -1 (as 0xFFFFFFFF) outside the surface.
    GameColor Point(double x, double y) const;

    // Copies src (a picture, or another box's Image()) scaled into the destination rectangle
    // (dx, dy, dw, dh) from the source rectangle (sx, sy, sw, sh), with nearest-neighbour
    // sampling (destination pixel i takes the source pixel under its centre, (i + 1/2) * sw / dw
    // rounded down, counted from the mirrored side when mirrored; so a copy at the same size is
    // pixel for pixel) and the raster operation.
    // - dw / dh left out: the source rectangle's size. sw / sh left out: to src's right /
    //   bottom edge.
    // - A negative dw draws mirrored left to right, extending leftward from dx: the pixels
    //   dx + dw + 1 to dx (a 16-pixel mirror from x to x + 15 is dx = x + 15, dw = -16). A
    //   negative dh mirrors top to bottom the same way.
    // - Parts of the source rectangle outside src, and parts of the destination outside the
    //   surface, are clipped; what remains keeps the scale.
    void PaintPicture(const QImage &src, int dx, int dy, int dw = Omitted, int dh = Omitted, int sx = 0, int sy = 0,
                      int sw = Omitted, int sh = Omitted, RasterOp op = RasterOp::SrcCopy);

    // --- Rows that take drawing ---
    // A work surface of which only some rows will be read (copied scaled down elsewhere) can be
    // told which: then Box, Line, Circle, PSet and PaintPicture change only the marked rows
    // (rows[y] != 0) and leave the others as they were. Cls, SetPicture and Print still act on
    // the whole surface. An empty list (the default) marks every row.
    void SetDrawnRows(std::vector<std::uint8_t> rows) { drawnRows_ = std::move(rows); }
    void DrawAllRows() { drawnRows_.clear(); }

    // --- Text ---
    // The old font names ("MS Sans Serif", "Arial", "Wingdings 3"; see Fonts.h), size in points.
    QString FontName() const { return fontName_; }
    void SetFontName(const QString &name);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold);
    QFont Font() const { return font_; }
    // Prints text at (CurrentX, CurrentY) in ForeColor with a transparent background. Then
    // either the next line (CurrentX := 0, CurrentY += TextHeight) or, with continueLine,
    // "print and continue" (CurrentX += TextWidth(text), CurrentY unchanged).
    void Print(const QString &text, bool continueLine = false);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text = QString()) const;

    // --- Input hooks (the canvas's key and mouse handlers) ---
    std::function<void(QKeyEvent *)> OnKeyDown;
    std::function<void(QKeyEvent *)> OnKeyUp;
    std::function<void(QMouseEvent *)> OnMouseDown;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    // Called after the surface changed size (sprites use it).
    virtual void SurfaceResized() {}

private:
    void ResetImage();
    void Stamp(int x, int y, QRgb rgb);
    void StampSpan(int x1, int y1, int x2, int y2, QRgb rgb);
    void FillRectClipped(int x1, int y1, int x2, int y2, QRgb rgb);
    void Changed();
    void Changed(int x1, int y1, int x2, int y2);
    bool RowDrawn(int y) const
    {
        return drawnRows_.empty() || (std::size_t(y) < drawnRows_.size() && drawnRows_[std::size_t(y)] != 0);
    }

    QImage picture_;
    QImage image_;
    quint64 revision_ = 0;
    int border_ = 0;
    bool autoSize_ = false;
    GameColor backColor_ = 0xFFFFFF;
    GameColor foreColor_ = 0x000000;
    GameColor fillColor_ = 0x000000;
    int drawWidth_ = 1;
    ::FillStyle fillStyle_ = ::FillStyle::Transparent;
    double currentX_ = 0;
    double currentY_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    QFont font_;
    std::vector<std::uint8_t> drawnRows_;
};

// The rows of a picture sourceHeight rows high that PaintPicture reads when it copies its rows
// (sy, sh) into the rows (dy, dh) of a surface targetHeight rows high (sh left out: to the
// bottom; a negative height mirrors): one mark per source row, 1 for a row read.
std::vector<std::uint8_t> RowsReadByCopy(int targetHeight, int dy, int dh, int sy, int sh, int sourceHeight);
