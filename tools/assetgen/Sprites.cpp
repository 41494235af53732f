// The small pictures: the apple view's light and dark holes, and the overhead view's disc
// sprites (the player's marker with and without the treasure, the hazard's three).
#include "Pictures.h"
#include "Raster.h"

using namespace Raster;

namespace {

// The 12 x 12 hollow of one apple cell: the union of the boxes the apple view paints when it
// draws a back opening, so the picture and the painted disc cover the same pixels.
bool InHoleDisc(int x, int y)
{
    static const int spans[12][2] = {{4, 7},  {2, 9},  {1, 10}, {1, 10}, {0, 11}, {0, 11},
                                     {0, 11}, {0, 11}, {1, 10}, {1, 10}, {2, 9},  {4, 7}};
    return x >= spans[y][0] && x <= spans[y][1];
}

// The 9 x 9 disc of the overhead sprites: 0 corner (white), 1 ring, 2 centre.
int DiscPart(int x, int y)
{
    static const char *rows[9] = {"..#####..", ".#######.", "###ooo###", "##ooooo##", "##ooooo##",
                                  "##ooooo##", "###ooo###", ".#######.", "..#####.."};
    char c = rows[y][x];
    return c == '.' ? 0 : c == '#' ? 1 : 2;
}

} // namespace

QImage DrawHolePicture(bool dark)
{
    const QRgb disc = dark ? Palette::DarkBrown : Palette::LightBrown;
    const QRgb corner = dark ? Palette::White : Palette::Flesh;
    QImage img = NewImage(12, 12, corner);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (InHoleDisc(x, y)) Plot(img, x, y, disc);
    return img;
}

QImage DrawDiscSprite(const QString &name)
{
    QRgb ring = Palette::Black, centre = Palette::White;
    if (name == "Picture2") {
        ring = Palette::PlayerGreen;
        centre = Palette::Red;
    } else if (name == "TreasureMarker") {
        ring = centre = Palette::Orange;
    } else if (name == "Picture4") {
        centre = Palette::White;
    } else if (name == "PredatorFull") {
        centre = Palette::Red;
    } else if (name == "PredatorFullWithTreasure") {
        centre = Palette::Orange;
    }
    QImage img = NewImage(9, 9, Palette::White);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            int part = DiscPart(x, y);
            if (part) Plot(img, x, y, part == 1 ? ring : centre);
        }
    return img;
}
