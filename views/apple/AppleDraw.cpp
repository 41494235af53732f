// The apple view's drawing: a cross-section's tunnels, holes, trail and honey, the openings in
// the skin, the sprites' grounds by colour, and the steps of the fly's two flights.
#include "views/apple/AppleDraw.h"

#include "engine/Cell.h"

#include <cstdlib>

namespace tanglery {

// Paints one row of the maze by running the one-cell helpers over its cells pass after pass, and
// adds the skin's holes to the picture of the whole apple. The total here must match those passes:
// 60 cells give 180 steps, or 240 with the trail. The painted colours also serve as data, since
// the ground functions compare a pixel sampled from the canvas with them exactly. The circles rely
// on the drawing state that DrawCrossSection and DrawOutsideOpenings set first. The flight
// functions keep no state: each works out one tick from the last Left.
std::int32_t AppleDrawProgressTotal(std::int32_t cellCount, bool trailMarking)
{
    return 3 * cellCount + (trailMarking ? cellCount : 0);
}

HoneyPlace AppleHoneyPlace(int mazeLeft, int mazeTop, int treasureColumn, int treasureLevel)
{
    // Columns count from 1 but rows from 0, hence - 10 against + 4: with a pitch of 14, column 3
    // gives 42 - 10 = 32, two whole cells plus 4.
    return {mazeLeft + AppleCellPitch * treasureColumn - 10, mazeTop + AppleCellPitch * treasureLevel + 4};
}

void DrawHoneyCross(PictureBox &canvas, int tx, int ty)
{
    canvas.Box(tx + 1, ty, tx + 2, ty + 3, AppleHoneyColor, true);
    canvas.Box(tx, ty + 1, tx + 3, ty + 2, AppleHoneyColor, true);
}

void PaintLightHole(PictureBox &canvas, const QImage &lightHole, int x, int y) { canvas.PaintPicture(lightHole, x, y); }

void DrawAppleTunnels(PictureBox &canvas, const FlagArray &flags, int x, int y, const TunnelEnds &ends,
                      AppleState &apple)
{
    const GameColor light = ends.LightHoleColor;
    // Only east and down are tested, so a tunnel is drawn by the cell at its western or upper end.
    // It runs past the pitch of 14 into the neighbour: x + 20 is 6 pixels inside the next cell.
    if (flags[OpenEast] == 1) canvas.Box(x + 8, y, x + 20, y + 11, light, true);
    if (flags[OpenDown] == 1) canvas.Box(x, y + 8, x + 11, y + 17, light, true);
    if (ends.Entrance) {
        // The tunnel out through the skin on the west, and the hole it makes there.
        apple.EntranceHoleY = static_cast<std::int16_t>(y);
        canvas.Box(54, y, ends.MazeLeft + 3, y + 11, light, true);
        // White goes over the outer end of the brown tunnel just drawn, so it has to come second;
        // the disc at x 66 then rounds the hole's inner end.
        canvas.Box(54, y, 67, y + 11, AppleOpeningColor, true);
        canvas.Circle(66, y + 6, 5, AppleOpeningColor);
        canvas.PSet(70, y + 2, AppleOpeningColor);
        canvas.PSet(69, y + 1, AppleOpeningColor);
    } else if (ends.Exit) {
        apple.ExitHoleY = static_cast<std::int16_t>(y);
        canvas.Box(ends.MazeLeft + ends.MazePixelWidth, y, 579, y + 11, light, true);
        canvas.Box(569, y, 580, y + 11, AppleOpeningColor, true);
        canvas.Line(566, y + 11, 580, y + 11, AppleOpeningColor);
        canvas.Circle(567, y + 5, 5, AppleOpeningColor);
    }
}

void PaintDarkHole(PictureBox &canvas, int x, int y, bool paletteDisplay, GameColor darkHoleColor,
                   const QImage &darkHole)
{
    if (paletteDisplay) {
        // Three outlined boxes and a filled one: together exactly the disc of DarkHole.
        canvas.Box(x + 4, y, x + 7, y + 11, darkHoleColor, false);
        canvas.Box(x + 2, y + 1, x + 9, y + 10, darkHoleColor, false);
        canvas.Box(x, y + 4, x + 11, y + 7, darkHoleColor, false);
        // The filled box covers columns 1 to 10 of rows 2 to 9; the outlines add the rim, 4 pixels
        // wide in rows 0 and 11 and 8 wide in rows 1 and 10.
        canvas.Box(x + 1, y + 2, x + 10, y + 9, darkHoleColor, true);
    } else {
        // Its white corners leave the canvas as it is.
        canvas.PaintPicture(darkHole, x, y, Omitted, Omitted, 0, 0, Omitted, Omitted, RasterOp::SrcAnd);
    }
}

void DrawAppleTrail(PictureBox &canvas, const FlagArray &flags, int x, int y)
{
    canvas.Box(x + 4, y + 4, x + 7, y + 7, static_cast<GameColor>(flags[OnPath] == 1 ? TrailCyan : TrailYellow), true);
}

void SetAppleDrawingState(PictureBox &canvas)
{
    canvas.SetDrawWidth(1);
    canvas.SetFillStyle(FillStyle::Solid);
    canvas.SetFillColor(AppleOpeningColor);
}

void DrawCrossSection(PictureBox &canvas, MazeModel &m, CellGeometry &v, HazardState &hazard, AppleState &apple,
                      int drawRow, const CrossSectionPictures &pictures, const CrossSectionStyle &style,
                      const std::function<void()> &perCell, bool onCutFace)
{
    const int L = m.MazeLength, W = m.MazeWidth, D = m.MazeDepth;
    SetAppleDrawingState(canvas);
    if (onCutFace) {
        const int left = v.LevelImageLeft, top = v.LevelImageTop;
        // Source and target use the same coordinates, so the piece of the cut face put back joins
        // the rest without a seam.
        canvas.PaintPicture(pictures.AppleInside, left, top, v.LevelImageWidth, v.LevelImageHeight, left, top,
                            v.LevelImageWidth, v.LevelImageHeight);
    } else {
        canvas.Cls();
        canvas.SetPicture(pictures.AppleInside);
    }
    apple.DrawRow = static_cast<std::int16_t>(drawRow);

    // One pass: every cell of the row, top level first, west to east.
    const auto pass = [&](const std::function<void(int x, int y)> &draw) {
        for (int level = D; level >= 1; --level) {
            v.LoopIndex = static_cast<std::int16_t>(level);
            for (int c = 1; c <= L; ++c) {
                // Cells are numbered from 1, eastward, then row by row, then level by level: with
                // L 5, W 4, drawRow 2, level 3 and c 1 this is 10 + 40 + 1 = 51.
                m.WorkCell = static_cast<std::int16_t>(drawRow * L + L * W * (level - 1) + c);
                // Must follow the change of WorkCell and precede draw, because the passes below
                // read this cell's openings and marks from CellFlags.
                DecodeCell(m);
                const CellPixel p = CellToPixel(m.WorkCell, v.MazeLeft, v.MazeTop, v.CellPixelWidth, v.CellPixelHeight,
                                                L, W, D, v.DrawLevel, true, level);
                draw(p.x, p.y);
                if (perCell) perCell();
            }
        }
    };
    // The holes need a pass of their own before the tunnels: in a shared pass, the next cell's
    // hole would be copied over the tunnel end already reaching into it.
    pass([&](int x, int y) { PaintLightHole(canvas, pictures.LightHole, x, y); });
    pass([&](int x, int y) {
        TunnelEnds ends;
        ends.Entrance = m.WorkCell == m.EntranceCell;
        ends.Exit = m.WorkCell == m.ExitCell;
        ends.MazeLeft = v.MazeLeft;
        ends.MazePixelWidth = v.MazePixelWidth;
        ends.LightHoleColor = style.LightHoleColor;
        DrawAppleTunnels(canvas, m.CellFlags, x, y, ends, apple);
    });
    // Dark discs come after the tunnels, which start at x + 8 and y + 8 and would otherwise cover
    // part of a disc.
    pass([&](int x, int y) {
        if (m.CellFlags[OpenNorth] == 1)
            PaintDarkHole(canvas, x, y, style.PaletteDisplay, style.DarkHoleColor, pictures.DarkHole);
    });

    // ExitRow counts from 1, drawRow from 0.
    if (m.ExitRow == drawRow + 1) {
        const int exitX = v.MazeLeft + AppleCellPitch * (L - 1);
        m.ExitMarkX = static_cast<std::int16_t>(exitX + 13);
        // A run loaded suspended keeps the worm where it was instead of returning it to the exit
        // cell.
        if (m.MazeState != LoadedSuspended) {
            hazard.HazardLeft = static_cast<std::int16_t>(exitX + 3);
            // The absolute value gives rows down from the top: with D 5, ExitLevel 4 gives 0 and
            // ExitLevel 1 gives 3, which is 42 pixels lower.
            hazard.HazardTop =
                static_cast<std::int16_t>(v.MazeTop + AppleCellPitch * std::abs(m.ExitLevel - D + 1) + 3);
        }
    }

    if (style.TrailMarking) {
        // Last, so that the dots lie on top of both kinds of hole. Unvisited cells draw nothing
        // but still call perCell, which keeps the progress total right.
        pass([&](int x, int y) {
            if (m.CellFlags[Visited] == 1) DrawAppleTrail(canvas, m.CellFlags, x, y);
        });
    }
}

void DrawOutsideOpenings(PictureBox &canvas, int entranceHoleY, int exitHoleY, bool exitShown)
{
    SetAppleDrawingState(canvas);
    canvas.Box(54, entranceHoleY, 69, entranceHoleY + 11, AppleOpeningColor, true);
    canvas.Circle(68, entranceHoleY + 6, 5, AppleOpeningColor);
    if (exitShown) {
        canvas.Box(569, exitHoleY, 580, exitHoleY + 11, AppleOpeningColor, true);
        canvas.Line(566, exitHoleY + 11, 580, exitHoleY + 11, AppleOpeningColor);
        canvas.Circle(567, exitHoleY + 6, 5, AppleOpeningColor);
    }
}

SpriteGround GnatGroundFor(GameColor sampled, GameColor lightHoleColor, GameColor darkHoleColor)
{
    if (sampled == AppleOpeningColor) return SpriteGround::White;
    return WormGroundFor(sampled, lightHoleColor, darkHoleColor);
}

SpriteGround WormGroundFor(GameColor sampled, GameColor lightHoleColor, GameColor darkHoleColor)
{
    if (sampled == lightHoleColor) return SpriteGround::LightBrown;
    if (sampled == darkHoleColor) return SpriteGround::DarkBrown;
    return SpriteGround::Unmatched;
}

void DrawHoneyDrop(PictureBox &fly, int gnatFrameToggle)
{
    // Any toggle other than 0 lifts the drop, from rows 6 to 9 up to rows 5 to 8.
    const int up = gnatFrameToggle == 0 ? 0 : 1;
    fly.Box(3, 6 - up, 4, 9 - up, AppleHoneyDropColor, true);
    fly.Box(2, 7 - up, 5, 8 - up, AppleHoneyDropColor, true);
}

ApproachTick NextApproachTick(int left, int mazeLeft)
{
    ApproachTick t;
    t.Left = left + 7;
    // An exact test: from 12 in steps of 7 the seventh tick lands on 61. Another start or step
    // could jump over it, and the inside would not be shown.
    if (t.Left == 61) {
        t.IntoApple = true;
        t.Left = 75;
    }
    // Stops up to 2 pixels early or pulls an overshoot back: with mazeLeft 100, 89 passes 88 and
    // becomes 90. The entry move then adds 13, which puts the fly 3 pixels inside the cell.
    if (t.Left >= mazeLeft - 12) {
        t.Left = mazeLeft - 10;
        t.Arrived = true;
    }
    return t;
}

ExitFlightTick NextExitFlightTick(int left)
{
    ExitFlightTick t;
    t.Left = left + 7;
    // The two jumps chain: 552 becomes 555, the next tick's 562 becomes 566, and the one after
    // lands on 573. From there 580, 587 and 594 are still in flight, and 601 is out.
    if (t.Left == 552) t.Left = 555;
    if (t.Left == 562) t.Left = 566;
    if (t.Left == 573) t.WhiteGround = true;
    t.Out = t.Left > 599;
    return t;
}

} // namespace tanglery
