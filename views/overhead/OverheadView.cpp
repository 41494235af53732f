// The overhead view's start and its drawing routines.
#include "views/overhead/OverheadView.h"

#include "engine/Generate.h"
#include "platform/LevelImages.h"
#include "platform/System.h"
#include "views/RunEvents.h"
#include "views/overhead/OverheadDraw.h"

#include <QImage>

using namespace tanglery;

namespace {

// Draws every level of the maze once at the start, saves each as an image if there are several,
// and then sets marker, treasure dot and hazard by the way the run began. Later level changes only
// show a stored image again. The cell routines draw WorkCell from the flags in CellFlags and place
// it by Geometry.DrawLevel, so a caller sets the cell, decodes it and has the right level in place
// before calling them. Cells are numbered from 1, level after level, which is why LevelOf takes
// one off before it divides.
int LevelOf(const MazeModel &m, int cell)
{
    const int perLevel = m.MazeLength * m.MazeWidth;
    return perLevel > 0 ? (cell - 1) / perLevel : 0;
}

// Blue is the highest of the three colour bytes, so this is blue plus green; read in the order
// red, green, blue it would be yellow.
constexpr GameColor EntranceMarkColor = 0x00FFFF00; // cyan

} // namespace

std::unique_ptr<MazeView> MakeOverheadView(ViewContext &context) { return std::make_unique<OverheadMazeView>(context); }

OverheadMazeView::OverheadMazeView(ViewContext &context) : MazeView(context) {}

const QImage &OverheadMazeView::Palette2DO()
{
    // Built on the first call and shared by reference from then on. The fill is needed because a
    // new QImage of a given size starts with undefined pixels.
    static const QImage ground = [] {
        QImage img(630, 436, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }();
    return ground;
}

bool OverheadMazeView::KeepsLevelImages() const
{
    return ViewKeepsLevelImages(true, false, ctx.State.Maze.MazeDepth, ctx.State.Maze.MazeWidth);
}

CellPixel OverheadMazeView::CellToPixel(int cell) const
{
    const auto &g = ctx.State.Geometry;
    const auto &m = ctx.State.Maze;
    // The namespace has to be spelled out: inside the class the plain name finds this one-argument
    // member and hides the free function.
    return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, g.CellPixelWidth, g.CellPixelHeight, m.MazeLength,
                                 m.MazeWidth, m.MazeDepth, g.DrawLevel);
}

void OverheadMazeView::DrawCellOpenings()
{
    // Nothing is decoded here; CellFlags must already hold the flags of WorkCell.
    const auto p = CellToPixel(ctx.State.Maze.WorkCell);
    tanglery::DrawCellOpenings(ctx.Canvas, ctx.State.Maze.CellFlags, p.x, p.y, ctx.State.UpDownColor);
}

void OverheadMazeView::DrawOverheadTrail()
{
    const auto p = CellToPixel(ctx.State.Maze.WorkCell);
    tanglery::DrawOverheadTrail(ctx.Canvas, ctx.State.Maze, p.x, p.y);
}

void OverheadMazeView::DrawTreasure()
{
    auto &m = ctx.State.Maze;
    auto &g = ctx.State.Geometry;
    if (ctx.State.Choices.HiddenTreasure != 1 || m.TreasureTime != 0) return;
    // Drawing the dot a second time does no harm to the kept colour: its cut corners already show
    // the ground, so the same colour is read from the top-left pixel again.
    if (m.PlayerLevel == m.TreasureLevel) g.TreasureUnderColor = DrawTreasureDot(ctx.Canvas, g.TreasureX, g.TreasureY);
}

CellPixel OverheadMazeView::CellCornerOnItsLevel(int cell)
{
    auto &g = ctx.State.Geometry;
    // CellToPixel reads DrawLevel, so it is switched to the cell's own level for one call and then
    // put back. With 80 cells to a level, cell 80 gives 79 / 80 = 0 and cell 81 gives 80 / 80 = 1.
    const std::int16_t keep = g.DrawLevel;
    g.DrawLevel = static_cast<std::int16_t>(LevelOf(ctx.State.Maze, cell));
    const CellPixel p = CellToPixel(cell);
    g.DrawLevel = keep;
    return p;
}

const QImage &OverheadMazeView::FullCircletaurPicture() const
{
    const bool carried = ctx.State.Choices.HiddenTreasure == 1 && ctx.State.Maze.TreasureTime != 0;
    return carried ? ctx.Pictures.PredatorFullWithTreasure->Picture() : ctx.Pictures.PredatorFull->Picture();
}

void OverheadMazeView::ShowLevelImage(std::int16_t n)
{
    const MazeModel &m = ctx.State.Maze;
    const CellGeometry &g = ctx.State.Geometry;
    ctx.Host.ShowLevelImageFile(n, Palette2DO());
    // EntranceMarkX lies 11 pixels left of the entrance cell's corner x, so this box fills x - 13
    // to x - 1, just outside the cell.
    if (n == m.EntranceLevel && m.Entered == -1)
        ctx.Canvas.Box(g.EntranceMarkX - 2, g.EntranceMarkY - 2, g.EntranceMarkX + 10, g.EntranceMarkY + 6,
                       EntranceMarkColor, true);
    PrintLevelNumber(ctx, n);
}

void OverheadMazeView::Start()
{
    auto &s = ctx.State;
    auto &m = s.Maze;
    auto &g = s.Geometry;
    auto &h = s.Hazard;
    auto &run = s.Run;
    PictureBox &canvas = ctx.Canvas;
    const bool trailMarking = s.Choices.TrailMarking == 1;
    const bool hazard = s.Choices.Hazard == 1;
    // The canvas keeps the size navigation gave it, whatever size its pictures have.
    const int canvasWidth = canvas.ScaleWidth(), canvasHeight = canvas.ScaleHeight();

    // 1.
    ctx.HazardTimer.SetEnabled(false);
    if (ctx.Host.MainWindowVisible()) ctx.Host.SetWaitCursor();
    // 2.
    ctx.Marker.SetPicture(m.TreasureTime != 0 ? ctx.Pictures.TreasureMarker->Picture()
                                              : ctx.Pictures.Picture2->Picture());
    // 3.
    SetCellGeometry(g, ComputeOverheadGeometry(m.MazeLength, m.MazeWidth));
    m.CellCount = m.MazeLength * m.MazeWidth * m.MazeDepth;
    m.CellsPerLevel = m.MazeLength * m.MazeWidth;
    // With trails on, the second loop over the cells advances the progress as well, hence twice
    // the count.
    m.DrawProgressTotal = trailMarking ? 2 * m.CellCount : m.CellCount;
    ctx.Host.ShowDrawingProgress();

    // 4. Every level, drawn once.
    canvas.SetDrawWidth(3);
    canvas.SetForeColor(OverheadWallColor);
    canvas.SetFillStyle(FillStyle::Transparent);
    for (int level = 0; level < m.MazeDepth; ++level) {
        g.DrawLevel = static_cast<std::int16_t>(level);
        canvas.Cls();
        canvas.SetPicture(Palette2DO());
        DrawOverheadGrid(canvas, g, m.MazeLength, m.MazeWidth);
        // With 80 cells to a level, level 0 holds cells 1 to 80 and level 1 holds 81 to 160.
        const int first = level * m.CellsPerLevel + 1;
        const int last = first + m.CellsPerLevel - 1;
        for (int cell = first; cell <= last; ++cell) {
            m.WorkCell = static_cast<std::int16_t>(cell);
            DecodeCell(m);
            DrawCellOpenings();
            if (!ctx.Host.MainWindowVisible()) ctx.Host.AdvanceDrawingProgress();
        }
        if (level == m.EntranceLevel) {
            PickEastEdgeCell(m, ctx.Random);
            m.WorkCell = m.EntranceCell;
            // CellFlags still holds the last cell of the loop, so the entrance cell must be
            // decoded before its openings are drawn.
            DecodeCell(m);
            DrawCellOpenings();
            const auto p = CellToPixel(m.WorkCell);
            g.EntranceMarkX = static_cast<std::int16_t>(p.x - 11);
            g.EntranceMarkY = static_cast<std::int16_t>(p.y + 4);
        }
        if (level == m.ExitLevel) {
            PickEastEdgeCell(m, ctx.Random);
            m.WorkCell = m.ExitCell;
            DecodeCell(m);
            DrawCellOpenings();
            const auto p = CellToPixel(m.WorkCell);
            m.ExitMarkX = static_cast<std::int16_t>(p.x + 13);
            g.ExitMarkY = static_cast<std::int16_t>(p.y + 4);
            // A new run starts the hazard in the exit cell, at the same offset of 3 and 4 pixels
            // as the marker; a loaded run keeps its stored position here.
            if (m.MazeState < LoadedSuspended) {
                h.HazardLeft = static_cast<std::int16_t>(p.x + 3);
                h.HazardTop = static_cast<std::int16_t>(p.y + 4);
            }
        }
        // The trail's outline around a stair needs the thin pen; the width goes back to 3 for the
        // next level's walls.
        canvas.SetDrawWidth(1);
        if (trailMarking) {
            for (int cell = first; cell <= last; ++cell) {
                m.WorkCell = static_cast<std::int16_t>(cell);
                DecodeCell(m);
                if (m.CellFlags[Visited] == 1) DrawOverheadTrail();
                if (!ctx.Host.MainWindowVisible()) ctx.Host.AdvanceDrawingProgress();
            }
        }
        // Saved once the trails are on it and before the next round clears the canvas. A single
        // level needs no image, as it simply stays on the canvas.
        if (m.MazeDepth > 1) ctx.Host.SaveLevelImage(static_cast<std::int16_t>(level));
        canvas.SetDrawWidth(3);
    }
    // 5.
    canvas.SetDrawWidth(1);
    if (m.CellCount > 1000) ctx.Host.CloseDrawingProgress();

    // 6.
    m.WorkCell = m.PlayerCell;
    if (m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent)
        m.PlayerLevel = static_cast<std::int16_t>(LevelOf(m, m.PlayerCell));
    if (m.MazeState < LoadedSuspended) m.PlayerLevel = m.EntranceLevel;
    // 7.
    if (m.MazeDepth > 1) {
        // The canvas still shows the level drawn last, which need not be the player's.
        canvas.Cls();
        ShowLevelImage(m.MazeState < LoadedSuspended ? m.EntranceLevel : m.PlayerLevel);
    }
    // 8.
    g.TreasureX = static_cast<std::int16_t>(g.MazeLeft + 12 * m.TreasureColumn - 8);
    g.TreasureY = static_cast<std::int16_t>(g.MazeTop + 12 * m.TreasureRow - 8);
    DrawTreasure();
    // 9.
    if (s.MarkerLeft == 0) PlaceMarker(ctx, g.EntranceMarkX, g.EntranceMarkY);
    // 10. The run, by its start mode.
    m.InputEnabled = -1;
    if (m.MazeState < LoadedSuspended) {
        m.WorkCell = m.PlayerCell = m.EntranceCell;
        m.Entered = 0;
        m.Exited = 0;
        // The walker's approach view shows its farthest picture of the entrance for this value.
        m.ApproachStep = -3;
        PlaceMarker(ctx, g.EntranceMarkX, g.EntranceMarkY);
        h.HazardRow = m.ExitRow;
    } else if (m.MazeState == ConvertedCurrent) {
        // Marker and hazard positions are worked out afresh from the cell numbers here, while a
        // suspended run goes on with the pixel positions it has.
        const auto p = CellCornerOnItsLevel(m.PlayerCell);
        // Not yet entered, the marker waits 11 pixels left of the cell; after the exit it stands
        // at x + 14, past the east wall at x + 12; otherwise it is inside at x + 3.
        if (m.Entered != -1) {
            PlaceMarker(ctx, p.x - 11, p.y + 4);
            m.ApproachStep = -3;
        } else if (m.Exited == -1) {
            PlaceMarker(ctx, p.x + 14, p.y + 4);
            m.InputEnabled = 0;
        } else {
            PlaceMarker(ctx, p.x + 3, p.y + 4);
        }
        if (hazard) {
            m.HazardLevel = static_cast<std::int16_t>(LevelOf(m, m.HazardCell));
            h.HazardRow = static_cast<std::int16_t>(CellRow(m.HazardCell, m.MazeLength, m.MazeWidth));
            const auto q = CellCornerOnItsLevel(m.HazardCell);
            h.HazardLeft = static_cast<std::int16_t>(q.x + 3);
            h.HazardTop = static_cast<std::int16_t>(q.y + 4);
        }
    }
    // 11.
    ctx.Marker.SetEnabled(true);
    ctx.Marker.SetVisible(true);
    ctx.Marker.raise();
    // 12. The hazard.
    if (hazard) {
        PlacePredator(ctx, h.HazardLeft, h.HazardTop);
        ctx.Predator.SetEnabled(true);
        // Caught only counts for a loaded or converted run; for a new one it is ignored.
        const bool lost = (m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent) && m.Caught == -1;
        if (lost) {
            ctx.Predator.SetPicture(FullCircletaurPicture());
            m.InputEnabled = 0;
        } else {
            ctx.Predator.SetPicture(ctx.Pictures.Picture4->Picture());
        }
        if (m.HazardLevel == m.PlayerLevel) {
            // The corners take their colours from the canvas, so they are blended only while the
            // hazard's own level is shown, and after SetPicture, since they are painted onto the
            // Predator box.
            if (!lost) BlendHazardCorners();
            ctx.Predator.SetVisible(true);
            ctx.Predator.raise();
        } else {
            ctx.Predator.SetVisible(false);
        }
        if (!lost) {
            ctx.HazardTimer.SetInterval(1000);
            // Otherwise the timer stays off, as it was set at the top: the hazard does not walk
            // before the entry or after the exit.
            if (m.Entered == -1 && m.Exited == 0 && s.RunEnding == 0) ctx.HazardTimer.SetEnabled(true);
            s.IceColumnBase = 0;
            m.ExitPassed = 0;
        }
    } else {
        ctx.Predator.SetVisible(false);
        s.IceColumnBase = 0;
        m.ExitPassed = 0;
    }
    // 13.
    canvas.setFocus(Qt::OtherFocusReason);
    // Compared with the size noted at the top, so a canvas that changed size while its pictures
    // were set goes back to it.
    if (canvas.ScaleWidth() != canvasWidth || canvas.ScaleHeight() != canvasHeight)
        canvas.SetSurfaceSize(canvasWidth, canvasHeight);
    // 14. A single-level run is timed from the display of the view, a deeper one from the
    // entry; a loaded or converted run whose player is already inside goes on timing at once
    // (no entry will come to start its clock). Only while the run is still under way: one
    // that has left the maze or been caught keeps its time.
    const bool restartedInside = (m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent) && m.Entered == -1;
    if ((m.MazeDepth == 1 || restartedInside) && m.Exited != -1 && m.Caught != -1 && s.RunEnding == 0) StartClock(run);
    // 15.
    ctx.Host.SetArrowCursor();
    ctx.Menus.EnableMainMenus();
}
