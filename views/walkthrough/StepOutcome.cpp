// The outcome of a walkthrough move, at the end of every view: its sounds, the rest of a pick-up,
// the capture by the mist, the step out through the exit, the trail marks and the counters, and
// the walker made ready for the next key.
#include "views/walkthrough/WalkThru.h"

#include "platform/PictureBox.h"
#include "views/walkthrough/CarriedPot.h"
#include "views/walkthrough/Facing.h"

using namespace walkthru;

namespace {

constexpr int GetAfterSwoopMs = 550;
constexpr int ExitEndDelayMs = 1500;
constexpr std::int16_t ExitedColumnBase = 99;

// The entered-from bit of the side behind the walker, by facing.
CellFlag EnteredBehind(int facing)
{
    switch (facing) {
    case FacingSouth: return EnteredFromNorth;
    case FacingWest: return EnteredFromEast;
    case FacingNorth: return EnteredFromSouth;
    default: return EnteredFromWest;
    }
}

} // namespace

void WalkThru::StepOutcome()
{
    MazeModel &m = c_.Maze;
    RunCounters &run = c_.Run;
    WalkThruState &w = c_.Walk;
    WalkThruHost &host = c_.Host;
    ViewpointCounters &view = run.ViewpointScore[WalkThruView];
    auto playSteps = [this] {
        c_.SoundName = QStringLiteral("steps");
        c_.Host.PlaySoundFile();
    };

    // Sounds.
    if (w.MoveBlocked == 0) {
        if (w.WalkMove == LeftTurn || w.WalkMove == RightTurn || m.ApproachStep == -3) playSteps();
        if (c_.SoundName == QLatin1String("swoop")) {
            // The treasure was taken in this view.
            host.Sleep(GetAfterSwoopMs);
            c_.SoundName = QStringLiteral("get");
            host.PlaySoundFile();
        } else if (w.WalkMove == ForwardStep && m.ApproachStep != -3) {
            playSteps();
        }
    } else if (!(w.WalkMove == HazardRedraw || (w.WalkMove == ForwardStep && m.ApproachStep <= 0))) {
        host.PlayLaugh();
        run.ExcessMoves += 1;
        view.ExcessMoves += 1;
    }

    // The walker's own cell in the facing frame, as it was before this view's marks.
    m.WorkCell = m.PlayerCell;
    TurnFlagsToFacing(m, w.FacingStep);
    const int facing = w.FacingRing[1];

    if (m.Caught == -1 && m.ClosedCell == 0) {
        // Caught by the mist in this view: the walker is shut in its cell for good.
        host.DisableAllMenus();
        SetCellFlag(m, m.PlayerCell, Visited);
        if (IsMazeCell(m, m.PlayerCell)) {
            m.ClosedCell = m.PlayerCell;
            m.ClosedCellValue = m.Cells[m.PlayerCell];
            m.Cells[m.PlayerCell] = 0;
        }
        host.StartMazeExit(0);
    } else if (w.WalkFrame == Standing && w.WalkMove == ForwardStep && m.ApproachStep >= 0) {
        if (w.MoveBlocked == 0 && m.PreviousCell == m.ExitCell && facing == FacingEast && m.Caught == 0) {
            // Out through the exit.
            if (m.Exited == 0) {
                m.Exited = -1;
                c_.IceColumnBase = ExitedColumnBase;
                run.MoveCount += 1;
                view.Moves += 1;
                view.TimedMoves += 1;
                SetCellFlag(m, m.ExitCell, OnPath);
                if (run.ElapsedSeconds > 1) run.ElapsedSeconds -= 2;
                if (view.Seconds > 1) view.Seconds -= 2;
                host.StopClock();
                host.StartMazeExit(ExitEndDelayMs);
            }
            // Back on the exit cell: the view from beyond it gives way to the empty floor.
            m.PlayerCell = m.PreviousCell;
            c_.Canvas.SetPicture(c_.Pictures.MazeFloor);
            if (host.HiddenTreasure() && m.TreasureTime > 0)
                c_.Canvas.PaintPicture(c_.Pictures.TreasurePot, CarriedPotLeft, CarriedPotTop);
            return; // keys stay off, the hazard stays still
        }
        if (w.MoveBlocked == 0) {
            SetCellFlag(m, m.PlayerCell, EnteredBehind(facing));
            UpdateTrail(m, true);
            // The step into the entrance cell: it is visited, and on the path only once the
            // walker leaves it forward.
            if (m.ApproachStep == 0) ClearCellFlag(m, m.PlayerCell, OnPath);
        }
        // Back onto the current path (or a bump in a cell of it).
        if (m.CellFlags[Visited] == 1 && m.CellFlags[OnPath] == 1) {
            run.ExcessMoves += 2;
            view.ExcessMoves += 2;
        }
        if (m.Entered == -1) {
            run.MoveCount += 1;
            view.Moves += 1;
        }
    }

    // The end of the view.
    w.PriorFacingStep = w.LastFacingStep;
    w.LastFacingStep = static_cast<std::int16_t>(w.FacingStep);
    w.MoveBlocked = 0;
    if (m.ApproachStep == 0 && w.WalkFrame == Standing) m.ApproachStep = 1;
    if (m.ApproachStep > 0) view.TimedMoves += 1;
    if (host.Hazard() && m.Entered == -1 && m.Caught == 0) host.SetHazardTimer(true);
    if (w.WalkFrame == Standing && w.WalkTick == 0) m.InputEnabled = -1;
}
