#pragma once

// The old fonts' stand-ins: the pixel-outline "MS Sans Serif", Liberation Sans for "Arial",
// DejaVu Sans arrows for "Wingdings 3", and the game's text measured and drawn in them.

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Registers the game's fonts with Qt: "MS Sans Serif" is the 11-pixel strike of fonts-wine's
// bitmap font (which fontconfig does not list), turned into an outline of pixel squares, with a
// bold face emboldened the old display's way (every glyph drawn twice, one pixel apart, and one
// pixel wider). At 11 pixels it draws exactly the strike; on a screen scaled by 2 or 3 every
// pixel becomes 2 x 2 or 3 x 3, and at other scales it keeps the strike's widths, so text reads
// at every scale with the same layout. Safe to call more than once; returns whether it was found.
bool LoadGameFonts();

// Point size to pixel size of the old display (96 dots per inch): 8.25 pt -> 11 px.
int PointsToPixels(double points);

// The Qt font for an old font name and size in points: "MS Sans Serif" -> the fonts-wine font,
// "Arial" -> Liberation Sans, "Wingdings 3" -> DejaVu Sans (see MapFontText), anything else by
// its name. Pixel sized; no antialiasing, so colours stay exact.
QFont GameFont(const QString &oldName, double points, bool bold);

// Text as it must be drawn in the font's stand-in: for "Wingdings 3" the arrow codes &HE1 to
// &HE4 become the arrows left, right, up, down (U+2190, U+2192, U+2191, U+2193); other fonts
// keep the text.
QString MapFontText(const QString &oldName, const QString &text);

// Width and drawing of the game's text (before MapFontText) in a font from GameFont().
int GameTextWidth(const QString &oldName, const QFont &font, const QString &text);
// Draws text with its left end at x and its top at y, in the painter's pen colour.
void DrawGameText(QPainter &painter, const QString &oldName, const QFont &font, QPointF topLeft, const QString &text);
