// The apple view's keys: the fly's moves (14 pixels a step; levels are rows of the
// cross-section, north and south the cross-sections behind and in front), the fly-in, the entry
// and the exit, the trail marks, and the view's parts of the treasure and hazard checks and of
// the hazard's walk.
#include "views/apple/AppleView.h"

#include "engine/HazardRule.h"
#include "engine/MoveCounting.h"
#include "views/RunEvents.h"

using namespace tanglery;

void AppleMazeView::KeyUp(int keyCode, int shift)
{
    auto &m = ctx.State.Maze;
    if (m.InputEnabled == 0) return;
    if (TwoDKeyHandled(keyCode, shift)) Move(keyCode, shift == ShiftMask);
    // The keys come back, unless the run is ending or the fly is flying in or out.
    if (!ctx.MazeExit.Enabled() && !Timer5.Enabled() && !Timer7.Enabled()) m.InputEnabled = -1;
}

void AppleMazeView::Move(int keyCode, bool shifted)
{
    auto &s = ctx.State;
    auto &m = s.Maze;
    PictureBox &canvas = ctx.Canvas;
    const bool trail = s.Choices.TrailMarking == 1;
    const bool beforeEntry = BeginTwoDMove(ctx);
    // The trail mark of this move: a filled 4 x 4 square at (dx, dy) from the fly's new place.
    const auto mark = [&](int dx, int dy) {
        if (trail)
            canvas.Box(s.MarkerLeft + dx, s.MarkerTop + dy, s.MarkerLeft + dx + 3, s.MarkerTop + dy + 3,
                       static_cast<GameColor>(m.TrailColor), true);
    };
    const auto afterMove = [&] {
        CheckTreasureFound();
        CheckHazardEncounter(ctx, *this);
    };

    if (shifted) {
        // To the cross-section behind (north) or in front (south).
        const bool north = keyCode == ArrowUp;
        if (!MoveOrRefuse(ctx, north ? MoveDirection::North : MoveDirection::South, beforeEntry)) return;
        MarkSliceChange();
        m.PlayerRow = static_cast<std::int16_t>(m.PlayerRow + (north ? -1 : 1));
        ShowLevelImage(m.PlayerRow);
        DrawTreasure();
        afterMove();
        return;
    }

    switch (keyCode) {
    case ArrowLeft:
        if (!MoveOrRefuse(ctx, MoveDirection::West, m.WorkCell == m.EntranceCell)) return;
        PlaceMarker(ctx, s.MarkerLeft - AppleCellPitch, s.MarkerTop);
        mark(15, 1);
        afterMove();
        return;
    case ArrowRight:
        if (beforeEntry) {
            if (s.MarkerLeft == 12) {
                // The fly-in: the fly flies to the entrance by itself; not counted.
                m.InputEnabled = 0;
                Timer5.SetEnabled(true);
                return;
            }
            EnterMaze(ctx);
            PlaceMarker(ctx, s.MarkerLeft + 13, s.MarkerTop);
            return;
        }
        if (!StepEastOrOut(ctx)) return;
        PlaceMarker(ctx, s.MarkerLeft + AppleCellPitch, s.MarkerTop);
        mark(-13, 1);
        if (FlyLeftThroughExit()) {
            // Counted in the moves, not in the timed ones.
            m.InputEnabled = 0;
            CountTwoDMove(ctx, MoveOutcome::ExitStep, false);
            return;
        }
        CountTwoDMove(ctx, m.WorkCell == m.PreviousCell ? MoveOutcome::Refused : MoveOutcome::Moved, true);
        afterMove();
        return;
    case ArrowDown:
    case ArrowUp: {
        // A level down is a row lower on the cut face.
        const bool down = keyCode == ArrowDown;
        if (!MoveOrRefuse(ctx, down ? MoveDirection::Down : MoveDirection::Up, beforeEntry)) return;
        PlaceMarker(ctx, s.MarkerLeft, s.MarkerTop + (down ? AppleCellPitch : -AppleCellPitch));
        mark(1, down ? -13 : 15);
        afterMove();
        return;
    }
    default: return;
    }
}

bool AppleMazeView::FlyLeftThroughExit()
{
    return PlayerLeftThroughExit(ctx, [this] {
        // The fly flies out of the apple before the end of the run; no conversion meanwhile.
        ctx.State.RunEnding = -1;
        Timer7.SetEnabled(true);
        ctx.Menus.SetConvertEnabled(false);
    });
}

void AppleMazeView::MarkSliceChange()
{
    auto &s = ctx.State;
    if (s.Choices.TrailMarking == 1) {
        const int L = s.MarkerLeft, T = s.MarkerTop;
        ctx.Canvas.SetDrawWidth(1);
        ctx.Canvas.Box(L + 1, T + 1, L + 4, T + 4, static_cast<GameColor>(s.Maze.TrailColor), true);
    }
    ctx.Host.SaveLevelImage(s.Maze.PlayerRow);
}

void AppleMazeView::CheckTreasureFound()
{
    auto &s = ctx.State;
    const auto &m = s.Maze;
    const auto &g = s.Geometry;
    if (s.Choices.HiddenTreasure != 1 || m.TreasureTime != 0) return;
    if (m.TreasureRow == m.PlayerRow + 1 && s.MarkerLeft == g.TreasureX - 1 && s.MarkerTop == g.TreasureY - 1)
        TakeTreasure(ctx, g.TreasureX, g.TreasureY);
}

bool AppleMazeView::WormMeetsFly()
{
    const auto &m = ctx.State.Maze;
    if (ctx.State.Hazard.HazardRow != m.PlayerRow) {
        ctx.Predator.SetVisible(false);
        return false;
    }
    ctx.Predator.SetVisible(true);
    ctx.Predator.raise();
    return m.HazardCell == m.PlayerCell && m.Entered == -1;
}

bool AppleMazeView::HazardEncounter()
{
    if (!WormMeetsFly()) return false;
    SwallowFly();
    return true;
}

void AppleMazeView::SwallowFly()
{
    auto &s = ctx.State;
    ctx.Sound.PlaySilence();
    Buzz.SetEnabled(false);
    GnatTimer.SetEnabled(false);
    WormTimer.SetEnabled(false);
    // The worm may have stepped in since its last wriggle: it swallows the fly on its cell.
    PlacePredator(ctx, s.Hazard.HazardLeft, s.Hazard.HazardTop);
    s.Apple.SampledColor = ctx.Canvas.Point(ctx.Predator.Left() - 1, ctx.Predator.Top() + 3);
    SetWormPicture(0, s.Apple.SampledColor);
}

bool AppleMazeView::HazardStep()
{
    auto &h = ctx.State.Hazard;
    // The worm's place follows its cell; WormTimer moves the sprite there. A step north or
    // south takes it to another cross-section at the same place.
    switch (h.HazardMove) {
    case HazardEast: h.HazardLeft = static_cast<std::int16_t>(h.HazardLeft + AppleCellPitch); break;
    case HazardWest: h.HazardLeft = static_cast<std::int16_t>(h.HazardLeft - AppleCellPitch); break;
    case HazardDown: h.HazardTop = static_cast<std::int16_t>(h.HazardTop + AppleCellPitch); break;
    case HazardUp: h.HazardTop = static_cast<std::int16_t>(h.HazardTop - AppleCellPitch); break;
    default: break;
    }
    h.HazardMove = 0;
    if (!WormMeetsFly()) return false;
    SwallowFly();
    CatchPlayer(ctx, CatchKind::HazardStepped);
    return true;
}
