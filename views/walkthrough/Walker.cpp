// The walker: the start of a 3-D run (fresh or resumed), the approach to the entrance, the step
// forward with its two-view animation, the turns, the keys, and the mist's sight test.
#include "views/walkthrough/WalkThru.h"

#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "views/walkthrough/CarriedPot.h"
#include "views/walkthrough/Facing.h"

using namespace walkthru;

namespace {

constexpr int ArrowLeft = 37, ArrowUp = 38, ArrowRight = 39;
constexpr int WalkStartMs = 1;
constexpr int WalkFrameMs = 800;
constexpr int SightDepths = 7;

} // namespace

void WalkThru::StartWalkThruView()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    WalkThruHost &host = c_.Host;
    host.SetHazardTimer(false);
    host.EnableMainMenus();
    c_.Canvas.setEnabled(true);
    host.FocusCanvas();
    // A step cut short by a conversion or a load has no animation left to finish.
    w.Walking = 0;
    bool finishEntry = false;
    if (m.MazeState < LoadedSuspended || m.ApproachStep == -3) {
        // A cell that a capture closed gets its openings back before the run starts afresh.
        if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell) && m.Cells[m.ClosedCell] == 0)
            m.Cells[m.ClosedCell] = m.ClosedCellValue;
        m.WorkCell = m.PlayerCell = m.EntranceCell;
        m.Entered = 0;
        m.Exited = 0;
        m.Caught = 0;
        m.ClosedCell = 0;
        ResetRunCounters(m, c_.Run);
        // The run is timed from the entry: a clock still running from the view this one was
        // converted from (a one-level overhead map is timed from its display) stops here.
        SetTimer2Enabled(c_.Run, false);
        w.FacingStep = 1;
        w.LastFacingStep = 0;
        m.ApproachStep = -3;
        w.FacingRing = {0, FacingEast, FacingSouth, FacingWest, FacingNorth};
        // The hazard waits where it stands (at the exit) until the walker enters; its row is
        // counted from 1 here, whatever view counted it before.
        if (IsMazeCell(m, m.HazardCell) && m.MazeLength > 0)
            c_.HazardRow = static_cast<std::int16_t>(CellRow(m.HazardCell, m.MazeLength, m.MazeWidth));
    } else {
        if (m.Exited == -1) {
            // Out of the maze already: the empty floor, and the pot if it was carried out.
            c_.Canvas.SetPicture(c_.Pictures.MazeFloor);
            if (host.HiddenTreasure() && m.TreasureTime > 0)
                c_.Canvas.PaintPicture(c_.Pictures.TreasurePot, CarriedPotLeft, CarriedPotTop);
            host.ArrowCursor();
            return;
        }
        if (m.Entered == -1 && m.ApproachStep < 1) {
            // Saved during the step into the entrance cell: that step's arrived view comes now,
            // with its marks, its count and the start of the clock.
            finishEntry = true;
            m.WorkCell = m.PlayerCell = m.EntranceCell;
            m.ApproachStep = 0;
            w.WalkMove = ForwardStep;
            w.FacingStep = 1;
            w.LastFacingStep = 1;
        } else {
            m.ApproachStep = static_cast<std::int16_t>(m.ApproachStep - 1);
            if (m.Entered == -1) {
                w.WalkMove = RightTurn;
                if (w.LastFacingStep != 0) {
                    w.FacingStep = w.LastFacingStep;
                    w.LastFacingStep = w.PriorFacingStep;
                } else {
                    w.FacingStep = 1;
                }
                // A run that goes on inside the maze goes on timing (a conversion kept its clock
                // running; a load stopped it).
                if (m.Caught == 0 && !host.RunEnding() && !c_.Run.Timer2Enabled) host.StartClock();
            } else {
                AdvanceWalkEntry();
            }
        }
    }
    if (m.ApproachStep == 0 && !finishEntry) m.ApproachStep = 1;
    w.WalkTick = 0;
    w.WalkFrame = Standing;
    DrawWalkThruView();
    host.ArrowCursor();
}

void WalkThru::AdvanceWalkEntry()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    if (m.PlayerCell != m.EntranceCell || m.Entered != 0) return;
    if (m.ApproachStep == -3) {
        m.ApproachStep = -2;
    } else if (m.ApproachStep == -2) {
        m.ApproachStep = -1;
    } else if (m.ApproachStep == -1) {
        m.ApproachStep = 0;
        m.Entered = -1;
        if (c_.Host.Hazard()) c_.Host.SetHazardTimer(true);
    }
    m.WorkCell = m.PlayerCell = m.EntranceCell;
    w.FacingStep = 1;
    w.LastFacingStep = 0;
}

void WalkThru::KeyUp(int keyCode, int shift)
{
    const MazeModel &m = c_.Maze;
    const WalkThruState &w = c_.Walk;
    if (shift != 0 || m.InputEnabled == 0 || w.MoveBlocked == 1 || w.WalkFrame != Standing) return;
    switch (keyCode) {
    case ArrowUp:
        c_.Maze.InputEnabled = 0;
        StepForward();
        break;
    case ArrowLeft: TurnLeft(); break;
    case ArrowRight: TurnRight(); break;
    default: break;
    }
}

void WalkThru::StepForward()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    AdvanceWalkEntry();
    // Before the walker is inside, the steps lead toward and into the entrance cell untested.
    const bool blocked = m.Caught == -1 || (m.ApproachStep == 1 && m.CellFlags[OpenAhead] == 0) ||
                         (m.WorkCell == m.EntranceCell && w.FacingRing[1] == FacingWest);
    if (blocked) w.MoveBlocked = 1;
    if (!blocked && m.ApproachStep > 0) {
        // The cell being left is marked on the side it is left by.
        static constexpr CellFlag exitedToward[5] = {ExitedEast, ExitedEast, ExitedSouth, ExitedWest, ExitedNorth};
        const int facing = w.FacingRing[1] >= 1 && w.FacingRing[1] <= 4 ? w.FacingRing[1] : 1;
        SetCellFlag(m, m.WorkCell, exitedToward[facing]);
    }
    w.WalkMove = ForwardStep;
    if (blocked) {
        w.WalkFrame = Standing;
        DrawWalkThruView();
    } else {
        c_.WalkTimer.SetInterval(WalkStartMs);
        c_.WalkTimer.SetEnabled(true);
    }
}

void WalkThru::Walk_Timer()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    GameTimer &timer = c_.WalkTimer;
    timer.SetInterval(WalkFrameMs);
    ++w.WalkTick;
    if (w.WalkTick == 1) {
        m.InputEnabled = 0;
        w.Walking = -1;
        w.WalkFrame = MidStep;
        DrawWalkThruView();
    } else if (w.WalkTick == 2) {
        w.WalkFrame = Standing;
        DrawWalkThruView();
    } else {
        timer.SetEnabled(false);
        w.Walking = 0;
        w.WalkTick = 0;
        timer.SetInterval(WalkStartMs);
        m.InputEnabled = -1;
    }
}

void WalkThru::FinishStep()
{
    for (int tick = 0; tick < 3 && c_.WalkTimer.Enabled(); ++tick) Walk_Timer();
}

void WalkThru::DropStep()
{
    WalkThruState &w = c_.Walk;
    w.WalkTick = 0;
    w.Walking = 0;
    w.WalkFrame = Standing;
}

void WalkThru::TurnRight() { Turn(true); }

void WalkThru::TurnLeft() { Turn(false); }

void WalkThru::Turn(bool right)
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    if (m.Entered == 0) {
        // Before entry the walker only laughs.
        if (w.MoveBlocked == 1) return;
        w.MoveBlocked = 1;
        c_.Host.PlayLaugh();
        w.MoveBlocked = 0;
        return;
    }
    if (right) {
        w.FacingStep = TurnRightStep(w.LastFacingStep, m.MazeLength);
        RotateRingRight(w.FacingRing);
        w.WalkMove = RightTurn;
    } else {
        w.FacingStep = TurnLeftStep(w.LastFacingStep, m.MazeLength);
        RotateRingLeft(w.FacingRing);
        w.WalkMove = LeftTurn;
    }
    m.WorkCell = m.PlayerCell;
    TurnFlagsToFacing(m, w.FacingStep);
    w.WalkFrame = Standing;
    DrawWalkThruView();
}

bool WalkThru::HazardStep()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    if (m.Entered != -1) return false;
    // While a step is on its way (from the key to its third tick) the view is left alone and
    // the keys stay off: the step's own ticks draw its views and give the keys back. A redraw
    // in the moment between the key and the first tick would turn the step into a redraw that
    // never moves the walker.
    if (w.Walking == -1 || w.WalkTick != 0 || c_.WalkTimer.Enabled()) return true;
    if (w.MistShown == -1) {
        w.WalkMove = HazardRedraw;
        DrawWalkThruView();
        return true;
    }
    const std::int32_t length = m.MazeLength;
    if (length <= 0) return false;
    const std::int32_t row = (m.WorkCell - 1) / length + 1;
    const std::int32_t column = m.WorkCell - (row - 1) * length;
    const std::int32_t hazardRow = (m.HazardCell - 1) / length + 1;
    const std::int32_t hazardColumn = m.HazardCell - (hazardRow - 1) * length;
    // The player's row and column and the hazard's column are kept (a maze file saves both
    // columns).
    m.PlayerRow = static_cast<std::int16_t>(row);
    c_.ManColumn = static_cast<std::int16_t>(column);
    c_.HazardX = static_cast<std::int16_t>(hazardColumn);
    if (row != hazardRow && column != hazardColumn) return false;
    // Along the line of sight, as far as the view would show.
    m.WorkCell = m.PlayerCell;
    for (int depth = 0; depth <= SightDepths; ++depth) {
        if (m.WorkCell == m.HazardCell) {
            w.WalkMove = HazardRedraw;
            DrawWalkThruView();
            return true;
        }
        TurnFlagsToFacing(m, w.FacingStep);
        if (m.CellFlags[OpenAhead] == 0 || AtRowEnd(m.WorkCell, w.FacingStep, length)) break;
        m.WorkCell = static_cast<std::int16_t>(m.WorkCell + w.FacingStep);
    }
    m.WorkCell = m.PlayerCell;
    TurnFlagsToFacing(m, w.FacingStep);
    return false;
}
