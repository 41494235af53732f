// The hall view: the first-person view built cell by cell along the line of sight. Each cell is
// composed at full size in the staging picture from the wall, shadow, arrow and pot pictures
// that its openings and the facing call for, then copied, scaled down, into its depth's
// rectangle of the canvas, nearest first; each deeper cell lands inside the far opening of the
// one before. The mist veils the hazard's cell and everything beyond it.
#include "views/walkthrough/WalkThru.h"

#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "views/walkthrough/CarriedPot.h"
#include "views/walkthrough/Facing.h"
#include "views/walkthrough/HallColours.h"

using namespace walkthru;

namespace {

struct Rect {
    int X, Y, W, H;
};

struct CanvasCopy {
    Rect Dest;
    Rect Source;
};

// Depths 1 to 8 of a mid-step view and 1 to 7 of a standing one: where the cell's staging image
// goes on the canvas, and the part of it that goes there.
constexpr CanvasCopy MidStepCopies[9] = {
    {},
    {{52, 35, 529, 366}, {0, 0, 633, 438}},
    {{186, 127, 264, 182}, {1, 1, 633, 436}},
    {{252, 173, 131, 90}, {-1, 0, 634, 438}},
    {{284, 195, 67, 45}, {0, 0, 632, 429}},
    {{300, 206, 34, 23}, {0, 0, 630, 436}},
    {{308, 212, 17, 11}, {0, 0, 634, 438}},
    {{312, 215, 8, 5}, {0, 0, 633, 438}},
    {{314, 216, 3, 2}, {0, 0, 634, 439}},
};
constexpr CanvasCopy StandingCopies[8] = {
    {},
    {{129, 89, 376, 260}, {0, 0, 634, 438}},
    {{224, 155, 186, 128}, {0, 0, 634, 437}},
    {{271, 187, 92, 64}, {0, 0, 634, 438}},
    {{294, 203, 46, 32}, {0, 0, 634, 438}},
    {{305, 211, 23, 16}, {0, 0, 634, 438}},
    {{310, 215, 12, 7}, {-1, 0, 634, 438}},
    {{313, 217, 5, 3}, {0, 0, 634, 438}},
};

// Depth 0, the walker's own cell: the middle of its image enlarged over the whole canvas, more
// strongly half-way through a step. By facing (east, south, west, north).
constexpr CanvasCopy MidStepOwnCell[5] = {
    {},
    {{0, -1, 634, 437}, {128, 88, 379, 262}},
    {{-1, -1, 635, 440}, {126, 88, 380, 264}},
    {{-1, -1, 635, 440}, {126, 88, 380, 264}},
    {{0, -2, 635, 439}, {128, 88, 380, 263}},
};
constexpr CanvasCopy StandingOwnCell[5] = {
    {},
    {{0, 0, 634, 438}, {52, 36, 531, 367}},
    {{0, 0, 634, 438}, {51, 36, 531, 366}},
    {{-2, -1, 637, 439}, {50, 36, 533, 366}},
    {{0, 0, 634, 438}, {52, 36, 531, 367}},
};

constexpr int FullMistWidth = 630;
constexpr int FullMistHeight = 432;

int FacingOf(const WalkThruState &w)
{
    const int f = w.FacingRing[1];
    return f >= FacingEast && f <= FacingNorth ? f : FacingEast;
}

// Where the cell image of a depth goes on the canvas; false for a depth the frame never draws.
bool CellCopy(int depth, bool standing, int facing, CanvasCopy &copy)
{
    if (depth == 0)
        copy = standing ? StandingOwnCell[facing] : MidStepOwnCell[facing];
    else if (standing && depth >= 1 && depth <= 7)
        copy = StandingCopies[depth];
    else if (!standing && depth >= 1 && depth <= 8)
        copy = MidStepCopies[depth];
    else
        return false;
    return true;
}

} // namespace

// --- The view ---------------------------------------------------------------------------------

void WalkThru::DrawWalkThruView()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    // Start of the view.
    c_.Host.SetHazardTimer(false);
    m.InputEnabled = 0;
    w.MistShown = 0;
    // Facing west on the entrance cell in the last view and still: nothing is drawn (a bump or
    // a redraw there shows the view it had). A resumed run's first view has no view before it
    // on the canvas: it is drawn, and it is no bump.
    const bool resumedFirstView = m.MazeState != Generated && m.Entered == -1;
    const bool drawn =
        resumedFirstView || !(m.PlayerCell == m.EntranceCell && w.LastFacingStep == -1 && w.FacingStep == -1);
    if (!drawn) {
        w.MoveBlocked = 1;
    } else {
        if (m.MazeState == Generated) {
            if (w.WalkFrame == Standing && m.ApproachStep > 0 && w.LastFacingStep == w.FacingStep &&
                w.MoveBlocked == 0 && w.WalkMove > 0) {
                m.WorkCell = m.PlayerCell;
                BeginMove(m);
                m.PlayerCell = static_cast<std::int16_t>(m.PlayerCell + w.FacingStep);
            }
        }
        // A resumed run's first view inside the maze makes it a running one, without a step.
        if (m.MazeState != Generated && m.Entered == -1) m.MazeState = Generated;
        m.WorkCell = m.PlayerCell;
        c_.Canvas.SetPicture(c_.Pictures.MazeFloor);
        if (m.ApproachStep < 1)
            DrawWalkThruEntranceView();
        else
            w.ViewDepth = 0;
        // The depth loop.
        for (;;) {
            ComposeCell();
            CopyCellToCanvas(FacingOf(w));
            const bool lastDepth = w.ViewDepth >= 8 || (w.ViewDepth >= 7 && w.WalkFrame == Standing);
            if (m.CellFlags[OpenAhead] == 0 || lastDepth || AtRowEnd(m.WorkCell, w.FacingStep, m.MazeLength)) break;
            m.WorkCell = static_cast<std::int16_t>(m.WorkCell + w.FacingStep);
            ++w.ViewDepth;
        }
    }
    DrawCarriedPot(FacingOf(w));
    StepOutcome();
}

void WalkThru::SelectStagingRows(int sourceY, int sourceHeight, int destY, int destHeight)
{
    // Only the rows of the staging picture that its copy onto the canvas reads are composed
    // (a deep cell shows a few dozen of its rows); the others are never looked at.
    if (fullStaging_)
        c_.Staging.DrawAllRows();
    else
        c_.Staging.SetDrawnRows(RowsReadByCopy(c_.Canvas.ScaleHeight(), destY, destHeight, sourceY, sourceHeight,
                                               c_.Staging.ScaleHeight()));
}

void WalkThru::ComposeCell()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    PictureBox &s = c_.Staging;
    CanvasCopy copy;
    if (CellCopy(w.ViewDepth, w.WalkFrame == Standing, FacingOf(w), copy))
        SelectStagingRows(copy.Source.Y, copy.Source.H, copy.Dest.Y, copy.Dest.H);
    // The two boxes cover the whole staging picture: what it held before does not show.
    s.Box(0, 0, 634, 218, SkyCyan, true);
    s.Box(0, 219, 634, 536, FloorBrown, true);
    TurnFlagsToFacing(m, w.FacingStep);
    // Look-ahead: the openings east and south of the cell beyond, in compass order.
    w.AheadOpenEast = 1;
    w.AheadOpenSouth = 1;
    if (m.CellFlags[OpenAhead] == 1 && !AtRowEnd(m.WorkCell, w.FacingStep, m.MazeLength)) {
        const std::int16_t here = m.WorkCell;
        m.WorkCell = static_cast<std::int16_t>(m.WorkCell + w.FacingStep);
        DecodeCell(m);
        w.AheadOpenEast = m.CellFlags[OpenEast];
        w.AheadOpenSouth = m.CellFlags[OpenSouth];
        m.WorkCell = here;
    }
    TurnFlagsToFacing(m, w.FacingStep);
    const int facing = FacingOf(w);
    const bool aheadOpen = m.CellFlags[OpenAhead] == 1;
    DrawLeftSide(facing, aheadOpen);
    DrawRightSide(facing, aheadOpen);
    if (!aheadOpen) DrawFarWall(facing);
    DrawFloorArrows(facing);
    DrawPotAhead(facing, aheadOpen);
}

// --- The sides and the far wall ------------------------------------------------------------------

void WalkThru::DrawLeftSide(int facing, bool aheadOpen)
{
    const MazeModel &m = c_.Maze;
    const WalkThruState &w = c_.Walk;
    const HallPictures &p = c_.Pictures;
    PictureBox &s = c_.Staging;
    const bool onEntrance = m.WorkCell == m.EntranceCell;
    if (m.CellFlags[OpenLeft] == 0) {
        if (facing == FacingEast || facing == FacingNorth) {
            s.PaintPicture(p.Picture2, 0, 0, 94, 438, 0, 0, 94, 439);
            s.PaintPicture(p.Picture2, 94, 65, 66, 310, 0, 0, 94, 441);
            if (facing == FacingEast && !aheadOpen) s.PaintPicture(p.Picture4, 69, 17, 25, 407, 0, 0, 28, 442);
        } else {
            s.PaintPicture(p.Picture3, -1, 0, 95, 538, 0, 0, 95, 540);
            s.PaintPicture(p.Picture3, 94, 65, 66, 380, 2, 0, 94, 542);
            if (facing == FacingWest || w.AheadOpenEast == 0)
                s.PaintPicture(p.Shadow1, 154, 327);
            else
                s.PaintPicture(p.Shadow3, 196, 329, -40, 49);
            if (facing == FacingWest && onEntrance) s.PaintPicture(p.Shadow2, 160, 309, 67, 18);
        }
        return;
    }
    if (!aheadOpen) return; // the far wall covers this side
    switch (facing) {
    case FacingEast:
        s.PaintPicture(p.Picture6, 0, 65, 94, 326, 0, 0, 99, 463);
        s.PaintPicture(p.Picture2, 94, 65, 66, 309, 0, 0, 94, Omitted);
        s.Box(46, 374, 93, 390, FloorBrown, true);
        for (int y = 374; y <= 405; ++y) s.Line(92, 374, -1, y, ShadowRed);
        s.Box(0, 391, 42, 407, FloorBrown, true);
        break;
    case FacingSouth:
        s.PaintPicture(p.Picture6, 0, 65, 94, 326, 0, 0, 99, 463);
        s.PaintPicture(p.Picture3, 94, 65, 67, 380, 2, 0, 94, 542);
        if (w.AheadOpenEast == 0)
            s.PaintPicture(p.Shadow1, 154, 327);
        else
            s.PaintPicture(p.Shadow3, 197, 329, -40, 49);
        s.Box(94, 391, 144, 441, FloorBrown, true);
        break;
    case FacingWest:
        s.PaintPicture(p.Picture5, 0, 65, 94, 308, 0, 0, 99, 439);
        s.PaintPicture(p.Picture3, 94, 65, 66, 380, 1, 0, 94, 542);
        s.Box(0, 373, 162, 442, FloorBrown, true);
        for (int y = 327; y <= 377; ++y) s.Line(207, 327, 159, y, ShadowRed);
        for (int y = 339; y <= 377; ++y) s.Line(95, 373, 197, y, FloorBrown);
        s.PaintPicture(p.Shadow2, 0, 401);
        if (onEntrance) s.PaintPicture(p.Shadow2, 160, 309, 67, 18);
        break;
    default:
        s.PaintPicture(p.Picture5, 0, 65, 94, 308, 0, 0, 99, 439);
        s.PaintPicture(p.Picture2, 94, 65, 66, 308, 0, 0, 94, Omitted);
        break;
    }
}

void WalkThru::DrawRightSide(int facing, bool aheadOpen)
{
    const MazeModel &m = c_.Maze;
    const WalkThruState &w = c_.Walk;
    const HallPictures &p = c_.Pictures;
    PictureBox &s = c_.Staging;
    if (m.CellFlags[OpenRight] == 0) {
        if (facing == FacingEast || facing == FacingNorth) {
            s.PaintPicture(p.Picture3, 633, 0, -94, 538, 0, 0, 94, 540);
            s.PaintPicture(p.Picture3, 539, 65, -66, 380, 2, 0, 94, 540);
            if (facing == FacingNorth || w.AheadOpenSouth == 0)
                s.PaintPicture(p.Shadow1, 478, 327, -54, 54);
            else
                s.PaintPicture(p.Shadow3, 436, 329, 40, 49);
        } else {
            s.PaintPicture(p.Picture2, 633, 0, -94, 438, 0, 0, 94, 439);
            s.PaintPicture(p.Picture2, 539, 65, -66, 310, 0, 0, 94, 442);
            if (facing == FacingSouth && !aheadOpen) s.PaintPicture(p.Picture4, 564, 17, -25, 407, 0, 0, 28, 442);
        }
        return;
    }
    if (!aheadOpen) return;
    switch (facing) {
    case FacingEast:
        s.PaintPicture(p.Picture6, 633, 65, -94, 326, 0, 0, 99, 463);
        s.PaintPicture(p.Picture3, 539, 65, -66, 380, 1, 0, 94, 542);
        if (w.AheadOpenSouth == 0)
            s.PaintPicture(p.Shadow1, 478, 327, -54, 54);
        else
            s.PaintPicture(p.Shadow3, 436, 329);
        s.Box(489, 391, 539, 441, FloorBrown, true);
        break;
    case FacingSouth:
        s.PaintPicture(p.Picture6, 633, 65, -94, 326, 0, 0, 99, 463);
        s.PaintPicture(p.Picture2, 539, 65, -66, 308, 0, 0, 94, Omitted);
        s.Box(588, 374, 540, 390, FloorBrown, true);
        for (int y = 374; y <= 406; ++y) s.Line(541, 374, 633, y, ShadowRed);
        s.Box(633, 391, 589, 407, FloorBrown, true);
        break;
    case FacingWest:
        s.PaintPicture(p.Picture5, 633, 65, -94, 308, 0, 0, 99, 439);
        s.PaintPicture(p.Picture2, 539, 65, -66, 308, 0, 0, 94, Omitted);
        break;
    default:
        s.PaintPicture(p.Picture5, 633, 65, -94, 308, 0, 0, 99, 439);
        s.PaintPicture(p.Picture3, 539, 65, -66, 380, 1, 0, 94, 542);
        s.Box(633, 373, 472, 442, FloorBrown, true);
        for (int y = 327; y <= 376; ++y) s.Line(425, 327, 474, y, ShadowRed);
        for (int y = 339; y <= 377; ++y) s.Line(538, 373, 436, y, FloorBrown);
        s.PaintPicture(p.Shadow2, 633, 401, -135, 37);
        break;
    }
}

void WalkThru::DrawFarWall(int facing)
{
    const MazeModel &m = c_.Maze;
    const HallPictures &p = c_.Pictures;
    PictureBox &s = c_.Staging;
    const bool left = m.CellFlags[OpenLeft] == 1, right = m.CellFlags[OpenRight] == 1;
    const bool lit = facing == FacingWest || facing == FacingNorth;
    if (left && right) {
        s.PaintPicture(lit ? p.Picture5 : p.Picture6, 0, 65, 634, 325, 0, 0, Omitted, 463);
        if (facing == FacingWest) s.PaintPicture(p.Shadow2, 0, 401);
        if (facing == FacingNorth) s.PaintPicture(p.Shadow2, 633, 401, -135, 37);
    } else if (left) {
        if (facing == FacingNorth) {
            s.PaintPicture(p.Picture7, 0, 65, 540, 380, 0, 0, Omitted, 540);
            s.PaintPicture(p.Shadow1, 539, 389, -54, 54);
        } else {
            s.PaintPicture(lit ? p.Picture5 : p.Picture6, 0, 65, 540, 325, 0, 0, 540, 463);
            if (facing == FacingWest) s.PaintPicture(p.Shadow2, 0, 401);
        }
    } else if (right) {
        if (facing == FacingWest) {
            s.PaintPicture(p.Picture7, 633, 65, -540, 380, 0, 0, Omitted, 540);
            s.PaintPicture(p.Shadow1, 93, 389);
        } else {
            s.PaintPicture(lit ? p.Picture5 : p.Picture6, 633, 65, -540, 325, 0, 0, 540, 463);
            if (facing == FacingSouth) s.PaintPicture(p.Shadow1, 93, 389);
            if (facing == FacingNorth) s.PaintPicture(p.Shadow2, 633, 401, -135, 37);
        }
    } else {
        switch (facing) {
        case FacingEast:
            s.PaintPicture(p.Picture6, 94, 65, 446, 325, 0, 0, 446, 463);
            s.PaintPicture(p.Shadow1, 539, 389, -54, 54);
            break;
        case FacingSouth:
            s.PaintPicture(p.Picture6, 94, 65, 446, 325, 0, 0, 446, 463);
            s.PaintPicture(p.Shadow1, 93, 389);
            break;
        case FacingWest:
            s.PaintPicture(p.Picture7, 539, 65, -446, 380, 130, 0, Omitted, 540);
            s.PaintPicture(p.Shadow1, 93, 389);
            break;
        default:
            s.PaintPicture(p.Picture7, 94, 64, 446, 380, 130, -1, Omitted, 540);
            s.PaintPicture(p.Shadow1, 539, 389, -54, 54);
            break;
        }
    }
}

// --- The treasure pot ----------------------------------------------------------------------------

void WalkThru::DrawPotAhead(int facing, bool aheadOpen)
{
    MazeModel &m = c_.Maze;
    const WalkThruState &w = c_.Walk;
    if (!c_.Host.HiddenTreasure() || m.WorkCell != m.TreasureCell || m.TreasureTime != 0) return;
    if (m.WorkCell != m.PlayerCell) {
        const bool plain = facing == FacingWest || facing == FacingNorth || aheadOpen;
        const QImage &pot = plain ? c_.Pictures.TreasurePot : c_.Pictures.TreasurePotShadow;
        c_.Staging.PaintPicture(pot, w.WalkFrame == MidStep ? 295 : 294, 381, 48, 37);
    } else if (w.WalkFrame == Standing) {
        // The walker has reached it: it is taken.
        c_.SoundName = QStringLiteral("swoop");
        if (c_.PaletteDisplay == -1) c_.Host.PlaySoundFile();
        const int seconds = CInt(c_.Run.ElapsedSeconds);
        m.TreasureTime = static_cast<std::int16_t>(seconds < 1 ? 1 : seconds);
    }
}

void WalkThru::DrawCarriedPot(int facing)
{
    const MazeModel &m = c_.Maze;
    const WalkThruState &w = c_.Walk;
    PictureBox &canvas = c_.Canvas;
    if (m.TreasureTime > 0) {
        const QImage &pot = c_.Pictures.TreasurePot;
        auto run = [&](const PixelRun &r) {
            const int n = r.Last - r.First + 1;
            canvas.PaintPicture(pot, CarriedPotLeft + r.First, CarriedPotTop + r.Row, n, 1, r.First, r.Row, n, 1);
        };
        if (w.WalkFrame == Standing || canvas.Point(CarriedPotLeft - 1, CarriedPotTop) == 0x00FFFFFFu) {
            for (const PixelRun &r : CarriedPotHeapRuns) run(r);
            if (facing == FacingEast || facing == FacingSouth) {
                for (const PixelRun &r : CarriedPotEastSouthRuns) run(r);
            } else {
                const int rows = CarriedPotWholeLastRow - CarriedPotWholeFirstRow + 1;
                canvas.PaintPicture(pot, CarriedPotLeft, CarriedPotTop + CarriedPotWholeFirstRow, TreasurePotWidth,
                                    rows, 0, CarriedPotWholeFirstRow, TreasurePotWidth, rows);
            }
        } else {
            canvas.PaintPicture(pot, CarriedPotLeft, CarriedPotTop, TreasurePotWidth, 36, 0, 0, TreasurePotWidth, 36);
        }
    }
    if (m.Caught == -1)
        canvas.PaintPicture(c_.Pictures.Mist, 0, 0, FullMistWidth, FullMistHeight, 0, 0, FullMistWidth, FullMistHeight,
                            RasterOp::MergePaint);
}

// --- The copy to the canvas, the mist and the capture ------------------------------------------

bool WalkThru::IsExitStep() const
{
    const MazeModel &m = c_.Maze;
    const WalkThruState &w = c_.Walk;
    return w.WalkMove == ForwardStep && w.MoveBlocked == 0 && w.FacingRing[1] == FacingEast &&
           m.PreviousCell == m.ExitCell && m.Caught == 0;
}

void WalkThru::CopyCellToCanvas(int facing)
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    PictureBox &canvas = c_.Canvas;
    const bool standing = w.WalkFrame == Standing;
    const int depth = w.ViewDepth;
    const QImage &cell = c_.Staging.Image();
    CanvasCopy copy;
    if (!CellCopy(depth, standing, facing, copy)) return;
    canvas.PaintPicture(cell, copy.Dest.X, copy.Dest.Y, copy.Dest.W, copy.Dest.H, copy.Source.X, copy.Source.Y,
                        copy.Source.W, copy.Source.H);
    if (depth >= 1) {
        // The hazard's cell and everything seen beyond it are veiled.
        if ((c_.Host.Hazard() && m.WorkCell == m.HazardCell) || m.Caught == -1 || w.MistShown == -1) {
            const Rect &d = copy.Dest;
            canvas.PaintPicture(c_.Pictures.Mist, d.X, d.Y, d.W, d.H, d.X, d.Y, d.W, d.H, RasterOp::MergePaint);
            w.MistShown = -1;
        }
    } else if (standing && c_.Host.Hazard() && m.PlayerCell == m.HazardCell && !IsExitStep()) {
        // The walker stands in the mist: caught.
        canvas.PaintPicture(c_.Pictures.Mist, 0, 0, FullMistWidth, FullMistHeight, 0, 0, FullMistWidth, FullMistHeight,
                            RasterOp::MergePaint);
        m.Caught = -1;
        c_.Host.SetHazardTimer(false);
    }
}
