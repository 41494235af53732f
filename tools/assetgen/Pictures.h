#pragma once

#include <QImage>
#include <QString>

// The game's pictures, each drawn from scratch.
QImage DrawTitlePicture();
QImage DrawProgressPicture();
QImage DrawHolePicture(bool dark);
QImage DrawDiscSprite(const QString &name);
// The game's icon at a size in pixels (16 to 256), transparent around its tile; and as SVG.
QImage DrawIcon(int size);
QByteArray IconSvg();
// The apple view's pictures (tools/assetgen/Apple.cpp). frame 1: wings raised or the worm bent one
// way; 2: wings lowered or bent the other way; 0 (worm only): the full worm.
QImage DrawAppleInside();
QImage DrawAppleOutside();
QImage DrawGnatPicture(int frame, unsigned background);
QImage DrawWormPicture(int frame, unsigned background);

// The colours the game depends on, as 0xRRGGBB.
namespace Palette {
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Black = 0x000000;
constexpr unsigned Cyan = 0x00FFFF;
constexpr unsigned Yellow = 0xFFFF00;
constexpr unsigned Red = 0xFF0000;
constexpr unsigned DarkBlue = 0x000080;    // &H00800000&
constexpr unsigned Flesh = 0xE0C060;       // RGB(224,192,96)
constexpr unsigned LightBrown = 0xC86400;  // RGB(200,100,0)
constexpr unsigned DarkBrown = 0x884400;   // RGB(136,68,0)
constexpr unsigned PlayerGreen = 0x009800; // RGB(0,152,0)
constexpr unsigned Orange = 0xFF8040;      // RGB(255,128,64)
} // namespace Palette
