#pragma once

#include <QByteArray>

// The game is pixel art: its font is made of pixel squares and its pictures are drawn pixel for
// pixel, so a fractional scale (1.25, 1.5) would make some pixels one screen pixel wide and
// others two. It is drawn at the nearest whole-number scale instead: 1.25 at 1, 1.5 and 1.75 at
// 2, 2.5 at 3 (never below 1).
//
// Call before the application object exists. Qt rounds the scale it takes from the display's
// dots per inch (Xft.dpi on X11) by its rounding policy, which this sets to Round; the scales
// given in QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS it takes as they are, so these are
// rounded here; and a QT_SCALE_FACTOR_ROUNDING_POLICY of PassThrough, the one policy that keeps
// fractions, is dropped. The old display's 96 dots per inch then hold at every scale
// (Qt::AA_Use96Dpi): what the rounding leaves of a screen's dots per inch (120 at a scale of 1)
// would otherwise still enlarge the style's check boxes and option buttons and clip their
// captions.
void UseWholeDisplayScales();

// A scale rounded the same way: "1.25" -> "1", "1.5" -> "2", "2.5" -> "3". Text that is not a
// positive number is returned as it is (Qt then ignores it as before).
QByteArray WholeScale(const QByteArray &scale);
// QT_SCREEN_SCALE_FACTORS ("1.5;2" or "HDMI-1=1.5;DP-2=2") with every factor rounded.
QByteArray WholeScreenScales(const QByteArray &factors);
