// The overhead view's keys: its moves, their counting and trail marks, the level change, and
// its parts of the treasure and hazard checks.
#include "views/overhead/OverheadView.h"

#include "engine/MoveCounting.h"
#include "views/RunEvents.h"

using namespace tanglery;

// Turns a released arrow key into a step on the map. KeyUp lets it through while input is enabled;
// Move then has the step tried, shifts the marker by one 12-pixel cell, paints the trail of the
// cell just left and checks for treasure and hazard. With shift held, up and down change the level
// instead, which puts another level's image on the canvas. Inside the maze the marker sits 3
// pixels right of and 4 below its cell's corner, and the trail boxes and the treasure test count
// on those offsets.
void OverheadMazeView::KeyUp(int keyCode, int shift)
{
    auto &m = ctx.State.Maze;
    if (m.InputEnabled == 0) return;
    if (TwoDKeyHandled(keyCode, shift)) Move(keyCode, shift == ShiftMask);
    if (!ctx.MazeExit.Enabled()) m.InputEnabled = -1;
}

void OverheadMazeView::Move(int keyCode, bool shifted)
{
    auto &s = ctx.State;
    auto &m = s.Maze;
    PictureBox &canvas = ctx.Canvas;
    const bool trail = s.Choices.TrailMarking == 1;
    const bool beforeEntry = BeginTwoDMove(ctx);
    // Read before the step, because the box drawn after it belongs to the cell being left.
    const bool boxFilled = s.Overhead.StairCell != 1;
    const auto trailColor = [&m] { return static_cast<GameColor>(m.TrailColor); };

    auto afterMove = [&] {
        CheckTreasureFound();
        CheckHazardEncounter(ctx, *this);
    };

    if (shifted) {
        const bool down = keyCode == ArrowDown;
        if (!MoveOrRefuse(ctx, down ? MoveDirection::Down : MoveDirection::Up, m.MazeDepth == 1 || beforeEntry)) return;
        // The level being left has to be marked and saved while PlayerLevel still names it.
        MarkLevelChange();
        m.PlayerLevel = static_cast<std::int16_t>(m.PlayerLevel + (down ? -1 : 1));
        ShowLevelImage(m.PlayerLevel);
        DrawTreasure();
        afterMove();
        return;
    }

    switch (keyCode) {
    case ArrowLeft: {
        if (!MoveOrRefuse(ctx, MoveDirection::West, m.WorkCell == m.EntranceCell)) return;
        PlaceMarker(ctx, s.MarkerLeft - 12, s.MarkerTop);
        const int L = s.MarkerLeft, T = s.MarkerTop;
        if (trail) {
            // L is already the new position. The old marker stood at L + 12, so L + 11 to L + 19
            // is x + 2 to x + 10 of the old cell, and the bar at L + 8 to L + 10 fills the opening
            // between the two cells.
            canvas.Box(L + 11, T - 2, L + 19, T + 6, trailColor(), boxFilled);
            canvas.Box(L + 8, T - 2, L + 10, T + 6, trailColor(), true);
        }
        afterMove();
        return;
    }
    case ArrowRight: {
        if (beforeEntry) {
            EnterMaze(ctx);
            // From the entrance mark, 11 pixels left of the cell's corner, to 3 pixels inside it
            // makes 14.
            PlaceMarker(ctx, s.MarkerLeft + 14, s.MarkerTop);
            const int L = s.MarkerLeft, T = s.MarkerTop;
            if (trail) canvas.Box(L - 15, T - 2, L - 2, T + 6, OverheadTrailCyan, true);
            PrintLevelNumber(ctx, m.PlayerLevel);
            return;
        }
        if (!StepEastOrOut(ctx)) return;
        PlaceMarker(ctx, s.MarkerLeft + 12, s.MarkerTop);
        const int L = s.MarkerLeft, T = s.MarkerTop;
        if (trail) {
            canvas.Box(L - 13, T - 2, L - 5, T + 6, trailColor(), boxFilled);
            canvas.Box(L - 4, T - 2, L - 2, T + 6, trailColor(), true);
        }
        // A step out of the maze is counted and ends here, without the treasure and hazard checks.
        if (PlayerLeftThroughExit(ctx)) {
            CountTwoDMove(ctx, MoveOutcome::ExitStep, true);
            return;
        }
        CountTwoDMove(ctx, m.WorkCell == m.PreviousCell ? MoveOutcome::Refused : MoveOutcome::Moved, true);
        afterMove();
        return;
    }
    case ArrowUp:
    case ArrowDown: {
        const bool up = keyCode == ArrowUp;
        if (!MoveOrRefuse(ctx, up ? MoveDirection::North : MoveDirection::South, beforeEntry)) return;
        PlaceMarker(ctx, s.MarkerLeft, s.MarkerTop + (up ? -12 : 12));
        const int L = s.MarkerLeft, T = s.MarkerTop;
        if (trail) {
            if (up) {
                canvas.Box(L - 1, T + 10, L + 7, T + 18, trailColor(), boxFilled);
                canvas.Box(L - 1, T + 7, L + 7, T + 10, trailColor(), true);
            } else {
                canvas.Box(L - 1, T - 14, L + 7, T - 6, trailColor(), boxFilled);
                canvas.Box(L - 1, T - 5, L + 7, T - 3, trailColor(), true);
            }
        }
        afterMove();
        return;
    }
    default: return;
    }
}

void OverheadMazeView::MarkLevelChange()
{
    auto &s = ctx.State;
    if (s.Choices.TrailMarking == 1) {
        const int L = s.MarkerLeft, T = s.MarkerTop;
        ctx.Canvas.SetDrawWidth(1);
        ctx.Canvas.Box(L - 1, T - 2, L + 7, T + 6, static_cast<GameColor>(s.Maze.TrailColor), false);
    }
    // Saved after the outline is drawn, so the mark is there when this level is shown again.
    if (s.Maze.MazeDepth > 1) ctx.Host.SaveLevelImage(s.Maze.PlayerLevel);
}

void OverheadMazeView::CheckTreasureFound()
{
    auto &s = ctx.State;
    auto &m = s.Maze;
    const auto &g = s.Geometry;
    if (s.Choices.HiddenTreasure != 1 || m.TreasureTime != 0) return;
    // The marker stands at x + 3 and the dot at x + 4, both at y + 4: in a cell with its corner at
    // (100, 50) that is 103 against 104, hence the 1.
    if (!(m.PlayerLevel == m.TreasureLevel && s.MarkerLeft == g.TreasureX - 1 && s.MarkerTop == g.TreasureY)) return;
    TakeTreasure(ctx, g.TreasureX, g.TreasureY);
    ctx.Marker.SetPicture(ctx.Pictures.TreasureMarker->Picture());
}

bool OverheadMazeView::HazardEncounter()
{
    auto &m = ctx.State.Maze;
    if (m.HazardLevel != m.PlayerLevel) {
        ctx.Predator.SetVisible(false);
        return false;
    }
    ctx.Predator.SetVisible(true);
    ctx.Predator.raise();
    if (!(m.HazardCell == m.PlayerCell && m.Entered == -1)) return false;
    ctx.Predator.SetPicture(FullCircletaurPicture());
    return true;
}
