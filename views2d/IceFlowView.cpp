// The ice-flow view's start, its keys, its part of the hazard's step and of a maze file.
#include "views2d/IceFlowView.h"

#include "engine/IceFlowGeometry.h"

using namespace tanglery;
using namespace tanglery::iceflow;

namespace {
// KeyUp filters by range, from Left to Down, so the four codes must stay consecutive with Left
// lowest and Down highest.
constexpr int KeyCodeLeft = 37, KeyCodeUp = 38, KeyCodeRight = 39, KeyCodeDown = 40;
constexpr int Check1TrailMarking = 1, Check3Hazard = 3;

// Sets both values in either case, so a timer restored as stopped still gets its saved interval.
void Enable(GameTimer &t, bool on, int interval)
{
    t.SetEnabled(on);
    t.SetInterval(interval);
}
} // namespace

// Copies references, not objects: the context itself may be a temporary, but the canvas, maze,
// states, timers, pictures and host behind it must outlive the view. The copied timer group still
// refers to the same timers.
IceFlowViewpoint::IceFlowViewpoint(const IceFlowContext &c)
    : canvas_(c.Canvas), m_(c.Maze), run_(c.Run), shared_(c.Shared), ice_(c.Ice), lastFacingStep_(c.LastFacingStep),
      runEnding_(c.RunEnding), loaded_(c.LoadedFile), t_(c.Timers), pictures_(c.Pictures), host_(c.Host)
{
}

// The handlers capture this, so the view must stay at its address for as long as a timer can tick.
// HazardTimer and MazeExit get no handler here, because they belong to the main window and the
// view just starts or stops them.
void IceFlowViewpoint::ConnectTimers()
{
    t_.ManLooking.SetHandler([this] { ManLooking_Timer(); });
    t_.MoveManLeft.SetHandler([this] { MoveManLeft_Timer(); });
    t_.MoveManRight.SetHandler([this] { MoveManRight_Timer(); });
    t_.MoveManFront.SetHandler([this] { MoveManFront_Timer(); });
    t_.MoveManRear.SetHandler([this] { MoveManRear_Timer(); });
    t_.ManSinking.SetHandler([this] { ManSinking_Timer(); });
    t_.IceMeltTimer.SetHandler([this] { IceMeltTimer_Timer(); });
    t_.FlowingWater.SetHandler([this] { FlowingWater_Timer(); });
    t_.Wolf1InPlace.SetHandler([this] { Wolf1InPlace_Timer(); });
    t_.Wolf2InPlace.SetHandler([this] { Wolf2InPlace_Timer(); });
    t_.Wolf1Running.SetHandler([this] { Wolf1Running_Timer(); });
    t_.Wolf2Running.SetHandler([this] { Wolf2Running_Timer(); });
}

// --- Small helpers ---

bool IceFlowViewpoint::ManWalking() const
{
    // The sinking is left out, so a caller that must wait for it as well tests ManSinking
    // separately, as GiveInputBack and HazardStep do.
    return t_.MoveManLeft.Running() || t_.MoveManRight.Running() || t_.MoveManFront.Running() ||
           t_.MoveManRear.Running();
}

// When a test fails, InputEnabled keeps its present value; it is not cleared here. A caller that
// needs the keys off must set it to 0 itself.
void IceFlowViewpoint::GiveInputBack()
{
    if (ManWalking() || t_.ManSinking.Running()) return;
    if (m_.Caught != 0 || m_.Exited != 0 || runEnding_ != 0) return;
    m_.InputEnabled = -1;
}

// With x = 100 the mirrored branch starts at 115 and runs 16 pixels left to 100, so both branches
// cover the same place. It fixes the width at 16 whatever the picture's width, so a wider sprite
// would be squeezed.
void IceFlowViewpoint::Draw(const QImage &picture, int x, int y, bool mirrored, RasterOp op)
{
    // A mirrored sprite is flipped and drawn 16 pixels wide from x to x + 15.
    if (mirrored)
        canvas_.PaintPicture(picture, x + 15, y, -16, picture.height(), 0, 0, Omitted, Omitted, op);
    else
        canvas_.PaintPicture(picture, x, y, Omitted, Omitted, 0, 0, Omitted, Omitted, op);
}

// An index outside the table gives 0, so a neighbour may be looked up beyond the maze's edge. The
// sign is tested before the cast, since a negative index would turn into a huge unsigned one.
std::int32_t IceFlowViewpoint::CellValue(int cell) const
{
    return cell >= 0 && static_cast<std::size_t>(cell) < m_.Cells.size() ? m_.Cells[static_cast<std::size_t>(cell)] : 0;
}

// Paints the dogs once where Wolf1X and Wolf2X stand, so both must be set or loaded first.
void IceFlowViewpoint::DrawWolvesInPlace()
{
    Draw(pictures_.Picture18, ice_.Wolf1X, WolfTop);
    Draw(pictures_.Picture19, ice_.Wolf2X, WolfTop);
}

// Derives the x from the column, which makes ManColumn the authority and ManX the result.
// IceGridLeft must be set before the call.
void IceFlowViewpoint::SetIceFlowManX() { ice_.ManX = static_cast<std::int16_t>(ManXOf(ice_.ManColumn, ice_.IceGridLeft)); }

void IceFlowViewpoint::StopTimers()
{
    // Just the enabled state changes: intervals, frames and step counts stay as they are. The list
    // holds pointers because an initializer list cannot hold references.
    for (GameTimer *t : {&t_.IceMeltTimer, &t_.MoveManLeft, &t_.MoveManRight, &t_.MoveManFront, &t_.MoveManRear,
                         &t_.FlowingWater, &t_.ManLooking, &t_.Wolf1InPlace, &t_.Wolf2InPlace, &t_.Wolf1Running,
                         &t_.Wolf2Running})
        t->SetEnabled(false);
    m_.InputEnabled = 0;
}

// --- The start ---

void IceFlowViewpoint::Start()
{
    // MazeState picks one of three ways in: a suspended load resumes its timers, a conversion
    // places the man in his present cell, and the rest run him in from the left. A conversion with
    // the man still at the entrance and not yet entered joins the run-in too.
    auto &m = m_;
    auto &v = ice_;
    const int L = m.MazeLength;
    const int state = m.MazeState;
    const bool hazard = Ticked(Check3Hazard);

    // 1.
    t_.HazardTimer.SetEnabled(false);
    host_.EnableMainMenus();
    // The background goes on before step 3, which in some branches already paints the man and the
    // dogs.
    canvas_.SetPicture(pictures_.Picture1);
    // 2. The geometry.
    v.CellPixelWidth = 16;
    // For L = 10 the strip is 320 pixels wide and starts at 319 - 160 = 159.
    v.MazePixelWidth = 32 * L;
    v.MazeLeft = MazeLeftFor(L);
    // Counts the cells of one level, without the depth: 10 by 8 gives 80.
    m.CellCount = L * m.MazeWidth;
    // No melting and no sinking is under way at a start: they begin at their first tick.
    v.MeltTick = 0;
    v.SinkFrame = 0;

    // 3. The man, by the start mode.
    bool runIn = false;
    // This branch does not set the man's column and x, IceGridLeft or the dogs' places, but takes
    // them as they stand. LoadFromFile must therefore have run before.
    if (state == LoadedSuspended) {
        const MazeFileRecord &r = loaded_;
        Enable(t_.ManLooking, r.LoadedManLookingEnabled, r.LoadedManLookingInterval);
        // Front, rear and left are saved without an interval and keep the one they have. The right
        // walk needs its own, since it runs at 50 in the run-in and is started at 1 by a key.
        t_.MoveManFront.SetEnabled(r.LoadedMoveManFrontEnabled);
        t_.MoveManRear.SetEnabled(r.LoadedMoveManRearEnabled);
        t_.MoveManLeft.SetEnabled(r.LoadedMoveManLeftEnabled);
        Enable(t_.MoveManRight, r.LoadedMoveManRightEnabled, r.LoadedMoveManRightInterval);
        Enable(t_.Wolf1InPlace, r.LoadedWolf1InPlaceEnabled, r.LoadedWolf1InPlaceInterval);
        Enable(t_.Wolf2InPlace, r.LoadedWolf2InPlaceEnabled, r.LoadedWolf2InPlaceInterval);
        Enable(t_.Wolf1Running, r.LoadedWolf1RunningEnabled, r.LoadedWolf1RunningInterval);
        Enable(t_.Wolf2Running, r.LoadedWolf2RunningEnabled, r.LoadedWolf2RunningInterval);
        // The melting spot as it stood at its last move (a load restores no melting).
        v.HazardMeltX = shared_.HazardX;
        shared_.HazardCellSeen = m.HazardCell;
    } else {
        // Both origins must be set before the ManXOf calls below, which turn a 16-pixel column
        // into an x.
        shared_.IceColumnBase = static_cast<std::int16_t>(IceColumnBaseFor(v.MazeLeft));
        v.IceGridLeft = static_cast<std::int16_t>(IceGridLeftFor(v.MazeLeft));
        if (state == ConvertedCurrent) {
            if (hazard) {
                const int column = CellColumn(m.HazardCell, L);
                // Cells count from 1, so 1 is taken off before dividing: with L = 10, cell 23
                // gives 22 / 10 + 1 = row 3, and cell 20 stays in row 2.
                shared_.HazardRow = static_cast<std::int16_t>((m.HazardCell - 1) / L + 1);
                // A cell is two 16-pixel columns wide, so the third cell of a row stands 2 * (3 -
                // 1) = 4 columns right of the base.
                shared_.HazardX = static_cast<std::int16_t>(ManXOf(shared_.IceColumnBase + 2 * (column - 1), v.IceGridLeft));
                v.HazardMeltX = shared_.HazardX;
                shared_.HazardCellSeen = m.HazardCell;
            }
            if (m.PlayerCell != m.EntranceCell || m.Entered == -1) {
                // The man past the entrance: placed in his cell, looking around; the dogs on the bank.
                m.WorkCell = m.PlayerCell;
                m.PlayerRow = static_cast<std::int16_t>((m.PlayerCell - 1) / L + 1);
                v.RightHalfSteps = 0;
                v.ManColumn = static_cast<std::int16_t>(shared_.IceColumnBase + 2 * (CellColumn(m.PlayerCell, L) - 1));
                SetIceFlowManX();
                // With MazeLeft = 159 the dogs stand at 140 and 115, left of the strip.
                v.Wolf1X = static_cast<std::int16_t>(v.MazeLeft - 19);
                v.Wolf2X = static_cast<std::int16_t>(v.Wolf1X - 25);
                if (m.Exited == -1) {
                    // From here IceColumnBase is a marker and no longer a column, so the man's
                    // column and x had to be worked out from it first.
                    shared_.IceColumnBase = LeftThroughExit;
                    // One full cell further east, which puts him beyond the exit cell.
                    v.ManX = static_cast<std::int16_t>(v.ManX + 32);
                    Draw(pictures_.Picture2, v.ManX, ManTop);
                    m.InputEnabled = 0;
                    DrawWolvesInPlace();
                } else if (m.Caught == 0) {
                    v.ManTargetX = static_cast<std::int16_t>(v.ManX + 16);
                    GiveInputBack();
                    Enable(t_.ManLooking, true, 300);
                    Enable(t_.Wolf1InPlace, true, 400);
                    Enable(t_.Wolf2InPlace, true, 400);
                } else {
                    // The run is over, so no bark timer starts and the dogs are painted once
                    // instead.
                    m.InputEnabled = 0;
                    DrawWolvesInPlace();
                }
                lastFacingStep_ = 0;
                v.LeftHalfStepsDone = v.LeftHalfSteps = v.RightHalfStepsDone = 0;
            } else {
                runIn = true;
            }
        } else {
            // A fresh run forgets the old position and outcome. A conversion skips this and keeps
            // its flags.
            m.PlayerCell = m.EntranceCell;
            m.Entered = m.Exited = m.Caught = 0;
            runIn = true;
        }
        if (runIn) {
            // The man runs in from the left edge over the bridge; keys wait until he stands in cell 1.
            m.WorkCell = m.EntranceCell;
            m.ApproachStep = -3;
            // The run-in is counted in the same half steps as a key's move, which takes 2. It is
            // longer because the man starts at column 0, left of the strip.
            v.RightHalfSteps = static_cast<std::int16_t>(shared_.IceColumnBase + 2);
            ResetRunCounters(m, run_);
            shared_.StandardizedRating = 0;
            v.ManX = -2;
            v.ManTargetX = 15;
            v.ManColumn = 0;
            m.InputEnabled = 0;
            Enable(t_.MoveManRight, true, 50);
            lastFacingStep_ = 0;
            v.LeftHalfStepsDone = v.LeftHalfSteps = v.RightHalfStepsDone = 0;
        }
    }

    // 4. The strip, the river, the canvas ready for the keys.
    canvas_.SetDrawWidth(1);
    DrawIceFlowStrip();
    host_.CanvasReady();
    // Started ahead of the early returns in steps 6 and 7, so the river also flows when a finished
    // run is shown.
    t_.FlowingWater.SetEnabled(true);

    // 5. A fresh run: the melting spot waits in the exit cell, before any move.
    if (state < LoadedSuspended) {
        // The test relies on the order of the MazeState values: ConvertedCurrent must not lie
        // below LoadedSuspended, or a conversion would lose the hazard's place set in step 3.
        m.HazardCell = m.ExitCell;
        shared_.HazardRow = m.ExitRow;
        shared_.HazardX = static_cast<std::int16_t>(StandingX(v.MazeLeft, L));
        v.HazardMeltX = shared_.HazardX;
        // Cells count from 1, so 0 matches none of them.
        shared_.HazardCellSeen = 0;
    }
    // 6. A suspended load: a finished run shows its end; a run on the maze goes on.
    if (state == LoadedSuspended) {
        if (m.Exited == -1) {
            // ManX comes from the file as it was saved, so the 32 pixels a conversion adds are not
            // added here.
            Draw(pictures_.Picture2, v.ManX, ManTop);
            DrawWolvesInPlace();
            return;
        }
        if (m.Caught == -1) {
            DrawWolvesInPlace();
            return;
        }
        // Left of the base the man is still running in. His restored timer carries on, and the
        // clock, hazard and keys stay off.
        if (v.ManColumn >= shared_.IceColumnBase) {
            StartClock(run_);
            // The interval of 1 brings the first hazard tick at once; that tick then sets the
            // normal pace, 4000 in this view.
            if (hazard) Enable(t_.HazardTimer, true, 1);
            // Does nothing if the load restored a walk in progress, which returns the keys at its
            // end.
            GiveInputBack();
        }
    }
    // 7. A conversion: the hazard goes on when the man is inside.
    if (state == ConvertedCurrent) {
        if (m.Exited == -1 || m.Caught == -1) return;
        if (m.Entered == -1 && hazard) Enable(t_.HazardTimer, true, 1);
    }
    // 8. The thin bridge over the water before cell 1, until the dogs have come.
    if (!t_.Wolf1InPlace.Enabled())
        canvas_.Box(v.MazeLeft, StripTop, v.MazeLeft + 15, StripTop, IceWhite, true);
}

// --- The keys ---

void IceFlowViewpoint::KeyUp(int keyCode, int shift)
{
    auto &m = m_;
    auto &v = ice_;
    // After the exit a key is dropped without a beep or a count.
    if (m.Exited == -1) return;
    if (shift != 0 || m.InputEnabled == 0) return;
    if (keyCode < KeyCodeLeft || keyCode > KeyCodeDown) return;
    // Realigns the x with the column, so the targets set below start from an exact place.
    SetIceFlowManX();
    BeginMove(m);
    // A refused key leaves InputEnabled and ManLooking alone, so the man goes on looking around
    // and the next key is taken.
    auto refuse = [&] {
        host_.Beep();
        host_.CountMove(MoveOutcome::Refused);
    };
    // A step into a neighbour: the exited bit of the cell left, the trail rule, the entered-from bit.
    auto stepInto = [&](int delta, CellFlag enteredBit) {
        // Moves WorkCell, so the caller must mark the exited bit of the old cell before calling
        // this.
        m.WorkCell = static_cast<std::int16_t>(m.WorkCell + delta);
        UpdateTrail(m, false);
        if (m.CellFlags[enteredBit] == 0) SetCellFlag(m, m.WorkCell, enteredBit);
    };
    auto start = [](GameTimer &t) { Enable(t, true, 1); };

    switch (keyCode) {
    case KeyCodeLeft:
        // ManColumn equals the base in the first cell of every row, so the man cannot walk off the
        // strip's left end even where the cell is open to the west.
        if (v.ManColumn == shared_.IceColumnBase || m.CellFlags[OpenWest] == 0) return refuse();
        if (t_.MoveManLeft.Running()) return;
        SetCellFlag(m, m.WorkCell, ExitedWest);
        stepInto(-1, EnteredFromEast);
        host_.CountMove(MoveOutcome::Moved);
        // Target and column cover the first half step, 16 pixels to the joint. LeftHalfSteps = 2
        // makes up the whole 32-pixel cell.
        v.ManTargetX = static_cast<std::int16_t>(v.ManX - 16);
        v.ManColumn -= 1;
        v.LeftHalfSteps = 2;
        start(t_.MoveManLeft);
        break;
    case KeyCodeRight:
        if (m.CellFlags[OpenEast] == 0) return refuse();
        if (t_.MoveManRight.Running()) return;
        // No cell lies beyond the exit, so WorkCell stays and stepInto is not called.
        if (m.WorkCell == m.ExitCell) {
            // The step out through the exit: the cell is held and joins the path.
            SetCellFlag(m, m.WorkCell, ExitedEast);
            SetCellFlag(m, m.WorkCell, OnPath);
            m.PlayerCell = m.WorkCell;
            shared_.IceColumnBase = LeftThroughExit;
            m.TrailColor = TrailCyan;
            host_.CountMove(MoveOutcome::ExitStep);
        } else {
            SetCellFlag(m, m.WorkCell, ExitedEast);
            stepInto(1, EnteredFromWest);
            host_.CountMove(MoveOutcome::Moved);
        }
        // Shared by both branches: the step out through the exit starts with the same walk as a
        // step to the east neighbour.
        v.ManTargetX = static_cast<std::int16_t>(v.ManX + 16);
        v.ManColumn += 1;
        v.RightHalfSteps = 2;
        start(t_.MoveManRight);
        break;
    case KeyCodeDown:
        if (m.CellFlags[OpenSouth] == 0) return refuse();
        if (t_.MoveManFront.Running()) return;
        SetCellFlag(m, m.WorkCell, ExitedSouth);
        // A row further is MazeLength cells further: with L = 10, cell 14 leads to cell 24.
        stepInto(m.MazeLength, EnteredFromNorth);
        host_.CountMove(MoveOutcome::Moved);
        // The row changes as the walk starts, so a hazard step during the walk is already compared
        // with the new row. The man's column and target x stay, as he moves straight down.
        m.PlayerRow += 1;
        start(t_.MoveManFront);
        break;
    case KeyCodeUp:
        if (m.CellFlags[OpenNorth] == 0) return refuse();
        // The cell left is marked before the running test.
        SetCellFlag(m, m.WorkCell, ExitedNorth);
        if (t_.MoveManRear.Running()) return;
        stepInto(-m.MazeLength, EnteredFromSouth);
        host_.CountMove(MoveOutcome::Moved);
        m.PlayerRow -= 1;
        start(t_.MoveManRear);
        break;
    default:
        return;
    }
    // The walk has started: the man's timer gives the keys back when it ends.
    t_.ManLooking.SetEnabled(false);
    // Reached just when a walk has started, since refusals and repeated keys return earlier.
    // Without it a second key could start another walk on top of this one.
    m.InputEnabled = 0;
}

// --- The hazard's step ---

bool IceFlowViewpoint::HazardStep()
{
    auto &v = ice_;
    // Runs after the hazard walk has updated the cell and row, so just the x is left to do. It
    // shifts by 32, one cell, for east and west; the other directions leave it.
    switch (shared_.HazardMove) {
    case 1: shared_.HazardX = static_cast<std::int16_t>(shared_.HazardX + 32); break; // east
    case 4: shared_.HazardX = static_cast<std::int16_t>(shared_.HazardX - 32); break; // west
    default: break;
    }
    shared_.HazardCellSeen = m_.HazardCell;
    v.HazardMeltX = shared_.HazardX;
    // Cleared once used, so the same move cannot shift the x a second time.
    shared_.HazardMove = 0;
    // Kept as a copy because the decoded flags change with the hazard's next move, while the
    // melting still needs those of this cell.
    v.HazardOpenEast = m_.HazardCellFlags[OpenEast];
    // The ice melts where the spot moved, when that is in the row shown.
    if (shared_.HazardRow == m_.PlayerRow) Enable(t_.IceMeltTimer, true, 1);
    // On true the hazard tick ends with InputEnabled at the 0 it set before the call; on false it
    // sets -1.
    return ManWalking() || t_.ManSinking.Running();
}

// --- The maze file ---

void IceFlowViewpoint::SaveToFile(MazeFileRecord &r) const
{
    // The melting and the sinking are not saved, and Start resets their counters. A field added
    // here needs its line in LoadFromFile too, or it is written and then ignored.
    const auto &v = ice_;
    r.LoadedManLookingEnabled = t_.ManLooking.Enabled();
    // The cast limits this interval to 32767; Start uses 300.
    r.LoadedManLookingInterval = static_cast<std::int16_t>(t_.ManLooking.Interval());
    r.LoadedMoveManFrontEnabled = t_.MoveManFront.Enabled();
    r.LoadedMoveManRearEnabled = t_.MoveManRear.Enabled();
    r.LoadedMoveManLeftEnabled = t_.MoveManLeft.Enabled();
    r.LoadedMoveManRightEnabled = t_.MoveManRight.Enabled();
    r.LoadedMoveManRightInterval = t_.MoveManRight.Interval();
    r.LoadedWolf1InPlaceEnabled = t_.Wolf1InPlace.Enabled();
    r.LoadedWolf1InPlaceInterval = t_.Wolf1InPlace.Interval();
    r.LoadedWolf2InPlaceEnabled = t_.Wolf2InPlace.Enabled();
    r.LoadedWolf2InPlaceInterval = t_.Wolf2InPlace.Interval();
    r.LoadedWolf1RunningEnabled = t_.Wolf1Running.Enabled();
    r.LoadedWolf1RunningInterval = t_.Wolf1Running.Interval();
    r.LoadedWolf2RunningEnabled = t_.Wolf2Running.Enabled();
    r.LoadedWolf2RunningInterval = t_.Wolf2Running.Interval();
    r.IceGridLeft = v.IceGridLeft;
    r.ManColumn = v.ManColumn;
    r.ManX = v.ManX;
    r.LeftHalfSteps = v.LeftHalfSteps;
    r.LeftHalfStepsDone = v.LeftHalfStepsDone;
    r.RightHalfSteps = v.RightHalfSteps;
    r.RightHalfStepsDone = v.RightHalfStepsDone;
    r.ManTargetX = v.ManTargetX;
    r.FlowingWaterFrame = v.FlowingWaterFrame;
    r.ManLookingFrame = v.ManLookingFrame;
    r.Wolf1InPlaceFrame = v.Wolf1InPlaceFrame;
    r.MoveManLeftFrame = v.MoveManLeftFrame;
    r.MoveManRightFrame = v.MoveManRightFrame;
    r.MoveManRearFrame = v.MoveManRearFrame;
    r.MoveManFrontFrame = v.MoveManFrontFrame;
    r.Wolf2InPlaceFrame = v.Wolf2InPlaceFrame;
    r.Wolf1RunningFrame = v.Wolf1RunningFrame;
    r.Wolf2RunningFrame = v.Wolf2RunningFrame;
    r.Wolf1X = v.Wolf1X;
    r.Wolf2X = v.Wolf2X;
    r.Wolf1Steps = v.Wolf1Steps;
    r.Wolf2Steps = v.Wolf2Steps;
    r.Wolf1StepsRun = v.Wolf1StepsRun;
    r.Wolf2StepsRun = v.Wolf2StepsRun;
}

// Restores values and touches no timer: the saved timer states wait in the record until Start
// applies them. It has to run before a suspended Start, which would otherwise resume from the
// previous run's places.
void IceFlowViewpoint::LoadFromFile(const MazeFileRecord &r)
{
    auto &v = ice_;
    // Taken from the file because a suspended Start does not work it out again.
    v.IceGridLeft = r.IceGridLeft;
    v.ManColumn = r.ManColumn;
    v.ManX = r.ManX;
    // Total and done belong together: a walk saved after 1 of 2 half steps can finish the second
    // one.
    v.LeftHalfSteps = r.LeftHalfSteps;
    v.LeftHalfStepsDone = r.LeftHalfStepsDone;
    v.RightHalfSteps = r.RightHalfSteps;
    v.RightHalfStepsDone = r.RightHalfStepsDone;
    v.ManTargetX = r.ManTargetX;
    v.FlowingWaterFrame = r.FlowingWaterFrame;
    v.ManLookingFrame = r.ManLookingFrame;
    v.Wolf1InPlaceFrame = r.Wolf1InPlaceFrame;
    v.MoveManLeftFrame = r.MoveManLeftFrame;
    v.MoveManRightFrame = r.MoveManRightFrame;
    v.MoveManRearFrame = r.MoveManRearFrame;
    v.MoveManFrontFrame = r.MoveManFrontFrame;
    v.Wolf2InPlaceFrame = r.Wolf2InPlaceFrame;
    v.Wolf1RunningFrame = r.Wolf1RunningFrame;
    v.Wolf2RunningFrame = r.Wolf2RunningFrame;
    v.Wolf1X = r.Wolf1X;
    v.Wolf2X = r.Wolf2X;
    // The dogs' distance to run and the part already run are restored as a pair too, so a dog
    // saved in mid-run does not start over.
    v.Wolf1Steps = r.Wolf1Steps;
    v.Wolf2Steps = r.Wolf2Steps;
    v.Wolf1StepsRun = r.Wolf1StepsRun;
    v.Wolf2StepsRun = r.Wolf2StepsRun;
}
