// The overhead view's start and its drawing routines (members of MazeForm).
#include "control/MazeForm.h"

#include "control/ProgressForm.h"

#include "engine/Generate.h"
#include "platform/System.h"
#include "views2d/OverheadDraw.h"
#include "views2d/OverheadGeometry.h"

#include <QCheckBox>
#include <QImage>

using namespace tanglery;

namespace {

// The ground of every level: 630 x 436, all white.
const QImage& OverheadGround()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid and no level pays for filling the image again.
    static const QImage ground = [] {
        QImage img(630, 436, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }();
    return ground;
}

// Cells are numbered from 1, level after level, and levels from 0, hence the - 1: with 20 cells
// per level, cell 20 gives 19 / 20 = 0 and cell 21 gives 20 / 20 = 1. A maze without dimensions
// gives 0 instead of dividing by zero.
int LevelOf(const MazeModel& m, int cell)
{
    const int perLevel = m.MazeLength * m.MazeWidth;
    return perLevel > 0 ? (cell - 1) / perLevel : 0;
}

} // namespace

const QImage& MazeForm::Palette2DO() const
{
    return OverheadGround();
}

// The result goes to State.Overhead.CellX and CellY, and the next call overwrites it, so callers
// use it at once. The level placed is DrawLevel, which must be set beforehand;
// CellCornerOnItsLevel does that for a cell on another level.
void MazeForm::CellToPixel(int cell)
{
    auto& v = State.Overhead;
    const auto& m = State.Maze;
    const auto p = tanglery::CellToPixel(cell, v.MazeLeft, v.MazeTop, v.CellPixelWidth, v.CellPixelHeight,
                                         m.MazeLength, m.MazeWidth, m.MazeDepth, v.DrawLevel,
                                         SelectedViewpoint() == AppleView, v.LoopIndex);
    v.CellX = p.x;
    v.CellY = p.y;
}

// Needs WorkCell set and DecodeCell run for it, since the openings come from CellFlags. It leaves
// CellX and CellY at that cell's corner, which StartOverheadView then uses to place the entrance
// and exit marks.
void MazeForm::DrawCellOpenings()
{
    CellToPixel(State.Maze.WorkCell);
    tanglery::DrawCellOpenings(*Picture1, State.Maze.CellFlags, State.Overhead.CellX, State.Overhead.CellY,
                               State.UpDownColor);
}

void MazeForm::DrawOverheadTrail()
{
    CellToPixel(State.Maze.WorkCell);
    tanglery::DrawOverheadTrail(*Picture1, State.Maze, State.Overhead.CellX, State.Overhead.CellY);
}

void MazeForm::DrawTreasure()
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    // A treasure already picked up has a nonzero TreasureTime and is not drawn again.
    if (CheckValue(Check2) != 1 || m.TreasureTime != 0)
        return;
    const int view = SelectedViewpoint();
    if (view == OverheadView && m.PlayerLevel == m.TreasureLevel) {
        // The colour returned is kept in TreasureUnderColor; the apple view's cross below keeps
        // none.
        v.TreasureUnderColor = DrawTreasureDot(*Picture1, v.TreasureX, v.TreasureY);
    } else if (view == AppleView && m.TreasureRow == m.PlayerRow + 1 && Marker->Left() > 53) {
        DrawHoneyCross(*Picture1, v.TreasureX, v.TreasureY);
    }
}

// Borrows DrawLevel for one CellToPixel call and puts it back, so the corner can be found without
// changing the level being drawn. The result is again in CellX and CellY.
void MazeForm::CellCornerOnItsLevel(int cell)
{
    auto& v = State.Overhead;
    const std::int16_t keep = v.DrawLevel;
    v.DrawLevel = static_cast<std::int16_t>(LevelOf(State.Maze, cell));
    CellToPixel(cell);
    v.DrawLevel = keep;
}

void MazeForm::CloseDrawingProgress()
{
    if (!Progress)
        return;
    Progress->ShowMainWindowAgain();
    UnloadProgress();
}

// Draws every level, then places the player, treasure and hazard according to MazeState. A state
// below LoadedSuspended starts from the entrance, LoadedSuspended keeps the stored sprite
// positions, and ConvertedCurrent works them out again from the cell numbers, because another
// view's pixels mean nothing here. The geometry must be set before any drawing, and the levels
// drawn before the sprites are placed.
void MazeForm::StartOverheadView()
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    auto& run = State.Run;
    const bool trailMarking = CheckValue(Check1) == 1;
    const bool treasure = CheckValue(Check2) == 1;
    const bool hazard = CheckValue(Check3) == 1;
    InstallCanvasKeys();
    // The canvas keeps the size navigation gave it, whatever size its pictures have.
    const int canvasWidth = Picture1->ScaleWidth(), canvasHeight = Picture1->ScaleHeight();

    // 1.
    HazardTimer.SetEnabled(false);
    IceMeltTimer.SetEnabled(false);
    WormTimer.SetEnabled(false);
    if (isVisible())
        setCursor(Qt::WaitCursor);
    // 2.
    Marker->SetPicture(m.TreasureTime != 0 ? TreasureMarker->Picture() : Picture2->Picture());
    // 3.
    const auto g = ComputeOverheadGeometry(m.MazeLength, m.MazeWidth);
    v.CellPixelWidth = g.CellPixelWidth;
    v.CellPixelHeight = g.CellPixelHeight;
    v.MazePixelWidth = g.MazePixelWidth;
    v.MazePixelHeight = g.MazePixelHeight;
    v.MazeLeft = g.MazeLeft;
    v.MazeTop = g.MazeTop;
    m.CellCount = m.MazeLength * m.MazeWidth * m.MazeDepth;
    m.CellsPerLevel = m.MazeLength * m.MazeWidth;
    v.LevelImageLeft = g.LevelImageLeft;
    v.LevelImageTop = g.LevelImageTop;
    v.LevelImageWidth = g.LevelImageWidth;
    v.LevelImageHeight = g.LevelImageHeight;
    // With trail marking each cell is passed twice, once for openings and once for the trail, so
    // 200 cells make 400 steps. The trail loop advances for unvisited cells too, which keeps the
    // total right.
    m.DrawProgressTotal = trailMarking ? 2 * m.CellCount : m.CellCount;
    ShowDrawingProgress();

    // 4. Every level, drawn once.
    Picture1->SetDrawWidth(3);
    Picture1->SetForeColor(OverheadWallColor);
    Picture1->SetFillStyle(FillStyle::Transparent);
    for (int level = 0; level < m.MazeDepth; ++level) {
        v.DrawLevel = static_cast<std::int16_t>(level);
        Picture1->Cls();
        Picture1->SetPicture(Palette2DO());
        DrawOverheadGrid(*Picture1, v, m.MazeLength, m.MazeWidth);
        // With 100 cells per level, level 1 runs from cell 101 to cell 200.
        const int first = level * m.CellsPerLevel + 1;
        const int last = first + m.CellsPerLevel - 1;
        for (int cell = first; cell <= last; ++cell) {
            m.WorkCell = static_cast<std::int16_t>(cell);
            DecodeCell(m);
            DrawCellOpenings();
            if (!isVisible())
                AdvanceDrawingProgress();
        }
        if (level == m.EntranceLevel) {
            PickEastEdgeCell(m, GameRng());
            m.WorkCell = m.EntranceCell;
            DecodeCell(m);
            DrawCellOpenings();
            // CellX and CellY still hold the entrance cell's corner from the draw just above. The
            // mark lies outside the cell, to its left: a corner at x = 100 puts it at 89.
            v.EntranceMarkX = static_cast<std::int16_t>(v.CellX - 11);
            v.EntranceMarkY = static_cast<std::int16_t>(v.CellY + 4);
        }
        if (level == m.ExitLevel) {
            PickEastEdgeCell(m, GameRng());
            m.WorkCell = m.ExitCell;
            DecodeCell(m);
            DrawCellOpenings();
            m.ExitMarkX = static_cast<std::int16_t>(v.CellX + 13);
            v.ExitMarkY = static_cast<std::int16_t>(v.CellY + 4);
            // On a fresh start the hazard waits in the exit cell; otherwise its place comes from
            // the loaded state or from step 10.
            if (m.MazeState < LoadedSuspended) {
                v.HazardLeft = static_cast<std::int16_t>(v.CellX + 3);
                v.HazardTop = static_cast<std::int16_t>(v.CellY + 4);
            }
        }
        Picture1->SetDrawWidth(1);
        if (trailMarking) {
            for (int cell = first; cell <= last; ++cell) {
                m.WorkCell = static_cast<std::int16_t>(cell);
                DecodeCell(m);
                if (m.CellFlags[Visited] == 1)
                    DrawOverheadTrail();
                if (!isVisible())
                    AdvanceDrawingProgress();
            }
        }
        // Saved after the trail pass, so the level image includes the trail. A single level needs
        // no image, as it simply stays on the canvas.
        if (m.MazeDepth > 1)
            SaveLevelImage(level);
        Picture1->SetDrawWidth(3);
    }
    // 5.
    Picture1->SetDrawWidth(1);
    if (m.CellCount > 1000)
        CloseDrawingProgress();

    // 6.
    m.WorkCell = m.PlayerCell;
    if (m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent)
        m.PlayerLevel = static_cast<std::int16_t>(LevelOf(m, m.PlayerCell));
    if (m.MazeState < LoadedSuspended)
        m.PlayerLevel = m.EntranceLevel;
    // 7.
    if (m.MazeDepth > 1) {
        Picture1->Cls();
        ShowLevelImage(m.MazeState < LoadedSuspended ? m.EntranceLevel : m.PlayerLevel);
    }
    // 8.
    v.TreasureX = static_cast<std::int16_t>(v.MazeLeft + 12 * m.TreasureColumn - 8);
    v.TreasureY = static_cast<std::int16_t>(v.MazeTop + 12 * m.TreasureRow - 8);
    DrawTreasure();
    // 9.
    if (Marker->Left() == 0)
        Marker->Move(v.EntranceMarkX, v.EntranceMarkY);
    // 10. The run, by its start mode.
    m.InputEnabled = -1;
    if (m.MazeState < LoadedSuspended) {
        m.WorkCell = m.PlayerCell = m.EntranceCell;
        m.Entered = 0;
        m.Exited = 0;
        m.ApproachStep = -3;
        Marker->Move(v.EntranceMarkX, v.EntranceMarkY);
        v.HazardRow = m.ExitRow;
    } else if (m.MazeState == ConvertedCurrent) {
        CellCornerOnItsLevel(m.PlayerCell);
        // For a corner at x = 100 the marker goes to 89 before entering, to 114 after leaving and
        // to 103 inside. In the exit cell, 114 is one pixel past ExitMarkX, so the marker counts
        // as beyond the exit. Keys stay off once the player is out.
        if (m.Entered != -1) {
            Marker->Move(v.CellX - 11, v.CellY + 4);
            m.ApproachStep = -3;
        } else if (m.Exited == -1) {
            Marker->Move(v.CellX + 14, v.CellY + 4);
            m.InputEnabled = 0;
        } else {
            Marker->Move(v.CellX + 3, v.CellY + 4);
        }
        // Must follow the marker's move, because the corner lookup here overwrites CellX and
        // CellY. Level and row are derived again from HazardCell, since each view may count rows
        // its own way.
        if (hazard) {
            m.HazardLevel = static_cast<std::int16_t>(LevelOf(m, m.HazardCell));
            v.HazardRow = static_cast<std::int16_t>(CellRow(m.HazardCell, m.MazeLength, m.MazeWidth));
            CellCornerOnItsLevel(m.HazardCell);
            v.HazardLeft = static_cast<std::int16_t>(v.CellX + 3);
            v.HazardTop = static_cast<std::int16_t>(v.CellY + 4);
        }
    }
    // 11.
    Marker->SetEnabled(true);
    Marker->SetVisible(true);
    Marker->raise();
    // 12. The hazard.
    if (hazard) {
        Predator->Move(v.HazardLeft, v.HazardTop);
        Predator->SetEnabled(true);
        const bool lost = (m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent) && m.Caught == -1;
        if (lost) {
            Predator->SetPicture(treasure && m.TreasureTime != 0 ? PredatorFullWithTreasure->Picture()
                                                                 : PredatorFull->Picture());
            m.InputEnabled = 0;
        } else {
            Predator->SetPicture(Picture4->Picture());
        }
        // The map shows one level at a time, so a hazard on another level stays hidden, though its
        // position is already set.
        if (m.HazardLevel == m.PlayerLevel) {
            if (!lost)
                BlendHazardCorners();
            Predator->SetVisible(true);
            Predator->raise();
        } else {
            Predator->SetVisible(false);
        }
        if (!lost) {
            HazardTimer.SetInterval(1000);
            // On a fresh start Entered has just been reset to 0, so the timer gets its interval
            // here but stays off.
            if (m.Entered == -1 && m.Exited == 0 && State.RunEnding == 0)
                HazardTimer.SetEnabled(true);
            v.IceColumnBase = 0;
            m.ExitPassed = 0;
        }
    } else {
        Predator->SetVisible(false);
        v.IceColumnBase = 0;
        m.ExitPassed = 0;
    }
    // 13.
    Picture1->setFocus(Qt::OtherFocusReason);
    // Only a canvas whose size has changed since entry is set back.
    if (Picture1->ScaleWidth() != canvasWidth || Picture1->ScaleHeight() != canvasHeight)
        Picture1->SetSurfaceSize(canvasWidth, canvasHeight);
    // 14. A single-level run is timed from the display of the view, a deeper one from the
    // entry; a loaded or converted run whose player is already inside goes on timing at once
    // (no entry will come to start its clock). Only while the run is still under way: one
    // that has left the maze or been caught keeps its time.
    const bool restartedInside = (m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent)
                                 && m.Entered == -1;
    // Tested after step 10, so a fresh start is judged by its reset Entered and Exited, not by the
    // previous run's.
    if ((m.MazeDepth == 1 || restartedInside) && m.Exited != -1 && m.Caught != -1 && State.RunEnding == 0)
        StartClock(run);
    // 15.
    unsetCursor();
    EnableMainMenus();
}
