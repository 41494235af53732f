#pragma once
// Drawing and geometry of the apple view: a cross-section of the maze (one row, all its levels)
// drawn as worm tunnels in the cut face of an apple, the holes in the skin, the honey's place,
// the choice of the sprites' pictures by the colour under them, and the two flights of the fly
// (into the apple and out of it). Works on any picture box, so a cross-section can be drawn and
// checked without a window.
#include "engine/Maze.h"
#include "platform/PictureBox.h"
#include "state/AppleState.h"
#include "state/CellGeometry.h"
#include "state/GameState.h"
#include "views/CellGeometry.h"

#include <QImage>
#include <functional>

namespace tanglery {

// Drawing steps of the start: three passes over every cell, four with Trail Marking.
std::int32_t AppleDrawProgressTotal(std::int32_t cellCount, bool trailMarking);

// Where the honey is drawn and found: x + 4, y + 4 of the cell in column treasureColumn and in
// the row treasureLevel counted from the top of the picture (so with an even depth one level
// above the treasure's cell).
struct HoneyPlace {
    int X = 0;
    int Y = 0;
};
HoneyPlace AppleHoneyPlace(int mazeLeft, int mazeTop, int treasureColumn, int treasureLevel);
// The 4 x 4 cross of honey with its corner at (treasureX, treasureY).
void DrawHoneyCross(PictureBox &canvas, int treasureX, int treasureY);

// --- One cell, its corner at (x, y) ---
// The hollow of the cell: LightHole copied there.
void PaintLightHole(PictureBox &canvas, const QImage &lightHole, int x, int y);
// The tunnels east and down from the decoded flags, and the tunnel out to the skin on the
// entrance cell (setting EntranceHoleY) or on the exit cell (setting ExitHoleY).
struct TunnelEnds {
    bool Entrance = false;
    bool Exit = false;
    int MazeLeft = 0;
    int MazePixelWidth = 0;
    GameColor LightHoleColor = 0;
};
void DrawAppleTunnels(PictureBox &canvas, const FlagArray &flags, int x, int y, const TunnelEnds &ends,
                      AppleState &apple);
// The dark disc of a cell that opens toward the cross-section behind it.
void PaintDarkHole(PictureBox &canvas, int x, int y, bool paletteDisplay, GameColor darkHoleColor,
                   const QImage &darkHole);
// The trail dot of a visited cell: cyan on the current path, yellow off it.
void DrawAppleTrail(PictureBox &canvas, const FlagArray &flags, int x, int y);

// --- A whole cross-section ---
struct CrossSectionPictures {
    const QImage &AppleInside;
    const QImage &LightHole;
    const QImage &DarkHole;
};
struct CrossSectionStyle {
    bool TrailMarking = false;
    bool PaletteDisplay = true;
    GameColor LightHoleColor = 0;
    GameColor DarkHoleColor = 0;
};
// The canvas's drawing state for the apple: pen width 1, fill style solid, fill colour white
// (so the circles are white discs).
void SetAppleDrawingState(PictureBox &canvas);
// Clears the canvas, gives it the cut face and draws cross-section drawRow (0 the northmost) in
// its passes: light holes, tunnels, dark holes, and with Trail Marking the trail dots; each
// pass runs from the top level down and from west to east. On the exit's row it sets ExitMarkX
// and, unless the run was loaded suspended, the worm's start place. perCell is called once per
// cell per pass (the progress bar). Leaves WorkCell, CellFlags and LoopIndex as the last cell
// drawn left them. onCutFace: the canvas already shows the cut face, with no more than an
// earlier cross-section drawn on it; then only the level image's rectangle is cleared (the
// start draws all of them in a row, and that is where a cross-section lies).
void DrawCrossSection(PictureBox &canvas, MazeModel &m, CellGeometry &g, HazardState &hazard, AppleState &apple,
                      int drawRow, const CrossSectionPictures &pictures, const CrossSectionStyle &style,
                      const std::function<void()> &perCell = {}, bool onCutFace = false);

// The holes in the skin of the whole apple (the outside picture): the entrance always, the exit
// when it lies in the cross-section shown.
void DrawOutsideOpenings(PictureBox &canvas, int entranceHoleY, int exitHoleY, bool exitShown);

// --- The sprites ---
enum class SpriteGround { Unmatched, White, LightBrown, DarkBrown };
// The fly's picture is chosen on white, LightHoleColor or DarkHoleColor, tested in that order;
// the worm's on the two browns only. Any other colour leaves the picture as it is.
SpriteGround GnatGroundFor(GameColor sampled, GameColor lightHoleColor, GameColor darkHoleColor);
SpriteGround WormGroundFor(GameColor sampled, GameColor lightHoleColor, GameColor darkHoleColor);
// The drop of honey drawn into the fly's own picture, one row higher while its wings are
// lowered (toggle -1) than while they are raised (toggle 0).
void DrawHoneyDrop(PictureBox &fly, int gnatFrameToggle);

// --- The fly's flights (Marker.Left, 7 pixels a tick) ---
// Into the apple: from x 12 to 61, where the inside of the apple is shown and the fly jumps into
// the entrance tunnel at 75, then on to the entrance cell, where it stops at MazeLeft - 10.
struct ApproachTick {
    int Left = 0;
    bool IntoApple = false; // this tick reached 61: show the inside
    bool Arrived = false;   // this tick stopped at MazeLeft - 10
};
ApproachTick NextApproachTick(int left, int mazeLeft);
// Out of the apple: 552 becomes 555 and 562 becomes 566 (the fly keeps clear of the skin), at
// 573 it is over the white of the hole, and beyond 599 it is out.
struct ExitFlightTick {
    int Left = 0;
    bool WhiteGround = false;
    bool Out = false;
};
ExitFlightTick NextExitFlightTick(int left);

} // namespace tanglery
