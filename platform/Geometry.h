#pragma once

// The old desktop's geometry and colours: twips and pixels, the game's &H00BBGGRR colours and
// Qt's, the old frame's allowance, and the main window's own coordinates.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

#include "engine/GameColor.h"

// Geometry and colours of the old desktop: sizes in twips, 15 to the pixel, and colours
// written &H00BBGGRR.

inline constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, rounding to the nearest pixel (5230 twips -> 349 px).
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Conversions between the game's colours (engine/GameColor.h) and Qt's.
inline QRgb BgrToRgb(GameColor bgr) { return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
inline GameColor RgbToBgr(QRgb rgb)
{
    return GameColor(qRed(rgb)) | (GameColor(qGreen(rgb)) << 8) | (GameColor(qBlue(rgb)) << 16);
}
inline QColor BgrColor(GameColor bgr) { return QColor(BgrToRgb(bgr)); }

// The old window frame. A form's size in twips includes its frame; we size the client area
// (a Qt window's inside) to what was left inside that frame, so controls and the canvas land
// where the game puts them. The allowance is that of a fixed single border: 3 px on every side,
// a 19 px caption and, where the form has a menu, a 19 px menu bar. So the 9600 x 7200-twip
// navigation window (640 x 480 px) has a 634 x 436 client area, exactly its canvas.
inline constexpr int OldBorderPixels = 3;
inline constexpr int OldCaptionPixels = 19;
inline constexpr int OldMenuBarPixels = 19;

enum class FormFrame {
    Borderless,    // no border, no caption (the title window): the whole size is client area
    Framed,        // border and caption
    FramedWithMenu // border, caption and menu bar
};

// The client-area size in pixels of a form whose outer size is given in twips.
inline QSize ClientSizeForForm(int widthTwips, int heightTwips, FormFrame frame)
{
    int w = TwipsToPixels(widthTwips);
    int h = TwipsToPixels(heightTwips);
    if (frame == FormFrame::Borderless) return QSize(w, h);
    w -= 2 * OldBorderPixels;
    h -= 2 * OldBorderPixels + OldCaptionPixels;
    if (frame == FormFrame::FramedWithMenu) h -= OldMenuBarPixels;
    return QSize(w > 0 ? w : 0, h > 0 ? h : 0);
}

// The main window's own coordinates have x = -1 at the client area's left edge and y = 0 at its
// top. These turn a point of them into a widget position inside the client area and back.
inline QPoint MainToClient(int x, int y) { return QPoint(x + 1, y); }
inline QPoint ClientToMain(QPoint p) { return QPoint(p.x() - 1, p.y()); }
