#pragma once

// The pixel-outline font: a bitmap strike captured as pixels, emboldened the old display's way,
// and written as a TrueType font of pixel squares.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

class QRawFont;

// One glyph of a bitmap strike: its advance and its pixels, x to the right of the pen position,
// y up from the baseline (the pixel (0, 0) sits just above the baseline, right of the pen).
struct PixelGlyph {
    char32_t code = 0;
    int advance = 0;
    QVector<QPoint> pixels;
};

// A bitmap strike, captured as pixels.
struct PixelStrike {
    int ascent = 0;  // pixels above the baseline
    int descent = 0; // pixels below it
    QVector<PixelGlyph> glyphs;
};

// Captures every printable character of a bitmap font at its pixel size, exactly as the font
// draws it (no antialiasing).
PixelStrike CapturePixelStrike(const QRawFont &font);
// The strike widened the way the old display simulated bold: every glyph's pixels drawn a
// second time one pixel to the right, and its advance one pixel wider.
PixelStrike Emboldened(const PixelStrike &strike);

// A TrueType font whose glyphs are the strike's pixels as squares: at the strike's own pixel
// size it draws exactly the strike, at twice the size every pixel is 2 x 2, and it scales to any
// size in between with the strike's widths. The strike's pixel size is the font's em.
QByteArray BuildPixelOutlineFont(const PixelStrike &strike, int pixelSize, const QString &family, bool bold);
