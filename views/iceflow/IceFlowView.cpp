// The ice-flow view's start, its keys, its part of the hazard's step and of a maze file.
#include "views/iceflow/IceFlowView.h"

#include "engine/HazardRule.h"
#include "platform/Dialogs.h"
#include "views/RunEvents.h"

#include "engine/IceFlowGeometry.h"

using namespace tanglery;
using namespace tanglery::iceflow;

namespace {
constexpr int KeyCodeLeft = 37, KeyCodeUp = 38, KeyCodeRight = 39, KeyCodeDown = 40;

void Enable(GameTimer &t, bool on, int interval)
{
    t.SetEnabled(on);
    t.SetInterval(interval);
}
} // namespace

std::unique_ptr<MazeView> MakeIceFlowView(ViewContext &context) { return std::make_unique<IceFlowMazeView>(context); }

IceFlowMazeView::IceFlowMazeView(ViewContext &context)
    : MazeView(context), store_(std::make_unique<IceForm>()), pictures_(store_->Pictures()), canvas_(context.Canvas),
      m_(context.State.Maze), run_(context.State.Run), hazard_(context.State.Hazard), ice_(context.State.IceFlow),
      iceColumnBase_(context.State.IceColumnBase), manColumn_(context.State.ManColumn)
{
    ManLooking.SetHandler([this] { ManLooking_Timer(); });
    MoveManLeft.SetHandler([this] { MoveManLeft_Timer(); });
    MoveManRight.SetHandler([this] { MoveManRight_Timer(); });
    MoveManFront.SetHandler([this] { MoveManFront_Timer(); });
    MoveManRear.SetHandler([this] { MoveManRear_Timer(); });
    ManSinking.SetHandler([this] { ManSinking_Timer(); });
    IceMeltTimer.SetHandler([this] { IceMeltTimer_Timer(); });
    FlowingWater.SetHandler([this] { FlowingWater_Timer(); });
    Wolf1InPlace.SetHandler([this] { Wolf1InPlace_Timer(); });
    Wolf2InPlace.SetHandler([this] { Wolf2InPlace_Timer(); });
    Wolf1Running.SetHandler([this] { Wolf1Running_Timer(); });
    Wolf2Running.SetHandler([this] { Wolf2Running_Timer(); });
}

IceFlowMazeView::~IceFlowMazeView() = default;

void IceFlowMazeView::UnloadPictures()
{
    pictures_ = IceFlowPictures();
    store_.reset();
}

// --- Small helpers ---

bool IceFlowMazeView::ManWalking() const
{
    return MoveManLeft.Running() || MoveManRight.Running() || MoveManFront.Running() || MoveManRear.Running();
}

void IceFlowMazeView::GiveInputBack()
{
    if (ManWalking() || ManSinking.Running()) return;
    if (m_.Caught != 0 || m_.Exited != 0 || ctx.State.RunEnding != 0) return;
    m_.InputEnabled = -1;
}

void IceFlowMazeView::Draw(const QImage &picture, int x, int y, bool mirrored, RasterOp op)
{
    // A mirrored sprite is flipped and drawn 16 pixels wide from x to x + 15.
    if (mirrored)
        canvas_.PaintPicture(picture, x + 15, y, -16, picture.height(), 0, 0, Omitted, Omitted, op);
    else
        canvas_.PaintPicture(picture, x, y, Omitted, Omitted, 0, 0, Omitted, Omitted, op);
}

std::int32_t IceFlowMazeView::CellValue(int cell) const
{
    return cell >= 0 && static_cast<std::size_t>(cell) < m_.Cells.size() ? m_.Cells[static_cast<std::size_t>(cell)] : 0;
}

void IceFlowMazeView::DrawWolvesInPlace()
{
    Draw(pictures_.Picture18, ice_.Wolf1X, WolfTop);
    Draw(pictures_.Picture19, ice_.Wolf2X, WolfTop);
}

void IceFlowMazeView::SetIceFlowManX() { ice_.ManX = static_cast<std::int16_t>(ManXOf(manColumn_, ice_.IceGridLeft)); }

void IceFlowMazeView::StopTimers(TimerGroup group)
{
    switch (group) {
    case TimerGroup::AllTimers:
        for (GameTimer *t : Timers()) t->SetEnabled(false);
        break;
    case TimerGroup::IceFlowTimers:
    case TimerGroup::OtherViewStart: // the sinking, once due, runs its course
        for (GameTimer *t : {&IceMeltTimer, &MoveManLeft, &MoveManRight, &MoveManFront, &MoveManRear, &FlowingWater,
                             &ManLooking, &Wolf1InPlace, &Wolf2InPlace, &Wolf1Running, &Wolf2Running})
            t->SetEnabled(false);
        break;
    case TimerGroup::EndOfRun: FlowingWater.SetEnabled(false); break;
    default: break;
    }
}

std::vector<GameTimer *> IceFlowMazeView::Timers()
{
    return {&ManSinking,   &ManLooking,   &MoveManLeft,  &MoveManRight, &MoveManRear,  &MoveManFront,
            &IceMeltTimer, &FlowingWater, &Wolf1Running, &Wolf2Running, &Wolf1InPlace, &Wolf2InPlace};
}

// --- The start ---

void IceFlowMazeView::Start()
{
    auto &m = m_;
    auto &v = ice_;
    const int L = m.MazeLength;
    const int state = m.MazeState;
    const bool hazard = Hazard();

    // 1.
    ctx.HazardTimer.SetEnabled(false);
    ctx.Menus.EnableMainMenus();
    canvas_.SetPicture(pictures_.Picture1);
    // 2. The geometry.
    v.CellPixelWidth = 16;
    v.MazePixelWidth = 32 * L;
    v.MazeLeft = MazeLeftFor(L);
    m.CellCount = L * m.MazeWidth;
    // No melting and no sinking is under way at a start: they begin at their first tick. Nor
    // is a walk, unless a suspended load gives it back with its timer running: a walk cut off
    // starts again at its frame 0, which draws the man where he stands and sets the trail's
    // colour.
    v.MeltTick = 0;
    v.SinkFrame = 0;
    const MazeFileRecord &file = ctx.State.LoadedFile;
    const bool loaded = state == LoadedSuspended;
    if (!(loaded && file.LoadedMoveManLeftEnabled)) v.MoveManLeftFrame = 0;
    if (!(loaded && file.LoadedMoveManRightEnabled)) v.MoveManRightFrame = 0;
    if (!(loaded && file.LoadedMoveManFrontEnabled)) v.MoveManFrontFrame = 0;
    if (!(loaded && file.LoadedMoveManRearEnabled)) v.MoveManRearFrame = 0;

    // 3. The man, by the start mode.
    bool runIn = false;
    if (state == LoadedSuspended) {
        const MazeFileRecord &r = ctx.State.LoadedFile;
        Enable(ManLooking, r.LoadedManLookingEnabled, r.LoadedManLookingInterval);
        MoveManFront.SetEnabled(r.LoadedMoveManFrontEnabled);
        MoveManRear.SetEnabled(r.LoadedMoveManRearEnabled);
        MoveManLeft.SetEnabled(r.LoadedMoveManLeftEnabled);
        Enable(MoveManRight, r.LoadedMoveManRightEnabled, r.LoadedMoveManRightInterval);
        Enable(Wolf1InPlace, r.LoadedWolf1InPlaceEnabled, r.LoadedWolf1InPlaceInterval);
        Enable(Wolf2InPlace, r.LoadedWolf2InPlaceEnabled, r.LoadedWolf2InPlaceInterval);
        Enable(Wolf1Running, r.LoadedWolf1RunningEnabled, r.LoadedWolf1RunningInterval);
        Enable(Wolf2Running, r.LoadedWolf2RunningEnabled, r.LoadedWolf2RunningInterval);
        // The melting spot as it stood at its last move (a load restores no melting).
        v.HazardMeltX = hazard_.HazardX;
        hazard_.HazardCellSeen = m.HazardCell;
    } else {
        iceColumnBase_ = static_cast<std::int16_t>(IceColumnBaseFor(v.MazeLeft));
        v.IceGridLeft = static_cast<std::int16_t>(IceGridLeftFor(v.MazeLeft));
        if (state == ConvertedCurrent) {
            if (hazard) {
                const int column = CellColumn(m.HazardCell, L);
                hazard_.HazardRow = static_cast<std::int16_t>((m.HazardCell - 1) / L + 1);
                hazard_.HazardX = static_cast<std::int16_t>(ManXOf(iceColumnBase_ + 2 * (column - 1), v.IceGridLeft));
                v.HazardMeltX = hazard_.HazardX;
                hazard_.HazardCellSeen = m.HazardCell;
            }
            if (m.PlayerCell != m.EntranceCell || m.Entered == -1) {
                // The man past the entrance: placed in his cell, looking around; the dogs on the bank.
                m.WorkCell = m.PlayerCell;
                m.PlayerRow = static_cast<std::int16_t>((m.PlayerCell - 1) / L + 1);
                v.RightHalfSteps = 0;
                manColumn_ = static_cast<std::int16_t>(iceColumnBase_ + 2 * (CellColumn(m.PlayerCell, L) - 1));
                SetIceFlowManX();
                v.Wolf1X = static_cast<std::int16_t>(v.MazeLeft - 19);
                v.Wolf2X = static_cast<std::int16_t>(v.Wolf1X - 25);
                if (m.Exited == -1) {
                    iceColumnBase_ = LeftThroughExit;
                    v.ManX = static_cast<std::int16_t>(v.ManX + 32);
                    Draw(pictures_.Picture2, v.ManX, ManTop);
                    m.InputEnabled = 0;
                    DrawWolvesInPlace();
                } else if (m.Caught == 0) {
                    v.ManTargetX = static_cast<std::int16_t>(v.ManX + 16);
                    GiveInputBack();
                    Enable(ManLooking, true, 300);
                    Enable(Wolf1InPlace, true, 400);
                    Enable(Wolf2InPlace, true, 400);
                } else {
                    m.InputEnabled = 0;
                    DrawWolvesInPlace();
                }
                v.LeftHalfStepsDone = v.LeftHalfSteps = v.RightHalfStepsDone = 0;
            } else {
                runIn = true;
            }
        } else {
            m.PlayerCell = m.EntranceCell;
            m.Entered = m.Exited = m.Caught = 0;
            runIn = true;
        }
        if (runIn) {
            // The man runs in from the left edge over the bridge; keys wait until he stands in cell 1.
            m.WorkCell = m.EntranceCell;
            m.ApproachStep = -3;
            v.RightHalfSteps = static_cast<std::int16_t>(iceColumnBase_ + 2);
            ResetRunCounters(m, run_);
            ctx.State.Result.StandardizedRating = 0;
            v.ManX = -2;
            v.ManTargetX = 15;
            manColumn_ = 0;
            m.InputEnabled = 0;
            Enable(MoveManRight, true, 50);
            v.LeftHalfStepsDone = v.LeftHalfSteps = v.RightHalfStepsDone = 0;
        }
    }

    // 4. The strip, the river, the canvas ready for the keys.
    canvas_.SetDrawWidth(1);
    DrawIceFlowStrip();
    ctx.Marker.SetVisible(false);
    ctx.Predator.SetVisible(false);
    canvas_.setFocus(Qt::OtherFocusReason);
    ctx.Host.SetArrowCursor();
    FlowingWater.SetEnabled(true);

    // 5. A fresh run: the melting spot waits in the exit cell, before any move.
    if (state < LoadedSuspended) {
        m.HazardCell = m.ExitCell;
        hazard_.HazardRow = m.ExitRow;
        hazard_.HazardX = static_cast<std::int16_t>(StandingX(v.MazeLeft, L));
        v.HazardMeltX = hazard_.HazardX;
        hazard_.HazardCellSeen = 0;
    }
    // 6. A suspended load: a finished run shows its end; a run on the maze goes on.
    if (state == LoadedSuspended) {
        if (m.Exited == -1) {
            Draw(pictures_.Picture2, v.ManX, ManTop);
            DrawWolvesInPlace();
            return;
        }
        if (m.Caught == -1) {
            DrawWolvesInPlace();
            return;
        }
        // Saved in the moment between finding himself on the melting spot and going through the
        // ice (nothing else leaves him on the maze with none of his timers): he goes through now.
        if (hazard && !ManWalking() && !ManLooking.Enabled()) Enable(ManSinking, true, 1);
        if (manColumn_ >= iceColumnBase_) {
            StartClock(run_);
            if (hazard) Enable(ctx.HazardTimer, true, 1);
            GiveInputBack();
        }
    }
    // 7. A conversion: the hazard goes on when the man is inside.
    if (state == ConvertedCurrent) {
        if (m.Exited == -1 || m.Caught == -1) return;
        if (m.Entered == -1 && hazard) Enable(ctx.HazardTimer, true, 1);
    }
    // 8. The thin bridge over the water before cell 1, until the dogs have come.
    if (!Wolf1InPlace.Enabled()) canvas_.Box(v.MazeLeft, StripTop, v.MazeLeft + 15, StripTop, IceWhite, true);
}

// --- The keys ---

void IceFlowMazeView::KeyUp(int keyCode, int shift)
{
    auto &m = m_;
    auto &v = ice_;
    if (m.Exited == -1) return;
    if (shift != 0 || m.InputEnabled == 0) return;
    if (keyCode < KeyCodeLeft || keyCode > KeyCodeDown) return;
    SetIceFlowManX();
    BeginMove(m);
    auto refuse = [&] {
        Beep();
        CountTwoDMove(ctx, MoveOutcome::Refused, true);
    };
    // A step into a neighbour: the exited bit of the cell left, the trail rule, the entered-from bit.
    auto stepInto = [&](int delta, CellFlag enteredBit) {
        m.WorkCell = static_cast<std::int16_t>(m.WorkCell + delta);
        UpdateTrail(m, false);
        if (m.CellFlags[enteredBit] == 0) SetCellFlag(m, m.WorkCell, enteredBit);
    };
    auto start = [](GameTimer &t) { Enable(t, true, 1); };

    switch (keyCode) {
    case KeyCodeLeft:
        if (manColumn_ == iceColumnBase_ || m.CellFlags[OpenWest] == 0) return refuse();
        if (MoveManLeft.Running()) return;
        SetCellFlag(m, m.WorkCell, ExitedWest);
        stepInto(-1, EnteredFromEast);
        CountTwoDMove(ctx, MoveOutcome::Moved, true);
        v.ManTargetX = static_cast<std::int16_t>(v.ManX - 16);
        manColumn_ -= 1;
        v.LeftHalfSteps = 2;
        start(MoveManLeft);
        break;
    case KeyCodeRight:
        if (m.CellFlags[OpenEast] == 0) return refuse();
        if (MoveManRight.Running()) return;
        if (m.WorkCell == m.ExitCell) {
            // The step out through the exit: the cell is held and joins the path.
            SetCellFlag(m, m.WorkCell, ExitedEast);
            SetCellFlag(m, m.WorkCell, OnPath);
            m.PlayerCell = m.WorkCell;
            iceColumnBase_ = LeftThroughExit;
            m.TrailColor = TrailCyan;
            CountTwoDMove(ctx, MoveOutcome::ExitStep, true);
        } else {
            SetCellFlag(m, m.WorkCell, ExitedEast);
            stepInto(1, EnteredFromWest);
            CountTwoDMove(ctx, MoveOutcome::Moved, true);
        }
        v.ManTargetX = static_cast<std::int16_t>(v.ManX + 16);
        manColumn_ += 1;
        v.RightHalfSteps = 2;
        start(MoveManRight);
        break;
    case KeyCodeDown:
        if (m.CellFlags[OpenSouth] == 0) return refuse();
        if (MoveManFront.Running()) return;
        SetCellFlag(m, m.WorkCell, ExitedSouth);
        stepInto(m.MazeLength, EnteredFromNorth);
        CountTwoDMove(ctx, MoveOutcome::Moved, true);
        m.PlayerRow += 1;
        start(MoveManFront);
        break;
    case KeyCodeUp:
        if (m.CellFlags[OpenNorth] == 0) return refuse();
        // The cell left is marked before the running test.
        SetCellFlag(m, m.WorkCell, ExitedNorth);
        if (MoveManRear.Running()) return;
        stepInto(-m.MazeLength, EnteredFromSouth);
        CountTwoDMove(ctx, MoveOutcome::Moved, true);
        m.PlayerRow -= 1;
        start(MoveManRear);
        break;
    default: return;
    }
    // The walk has started: the man's timer gives the keys back when it ends.
    ManLooking.SetEnabled(false);
    m.InputEnabled = 0;
}

// --- The hazard's step ---

bool IceFlowMazeView::HazardStep()
{
    auto &v = ice_;
    switch (hazard_.HazardMove) {
    case HazardEast: hazard_.HazardX = static_cast<std::int16_t>(hazard_.HazardX + 32); break;
    case HazardWest: hazard_.HazardX = static_cast<std::int16_t>(hazard_.HazardX - 32); break;
    default: break;
    }
    hazard_.HazardCellSeen = m_.HazardCell;
    v.HazardMeltX = hazard_.HazardX;
    hazard_.HazardMove = 0;
    v.HazardOpenEast = m_.HazardCellFlags[OpenEast];
    // The ice melts where the spot moved, when that is in the row shown.
    if (hazard_.HazardRow == m_.PlayerRow) Enable(IceMeltTimer, true, 1);
    return ManWalking() || ManSinking.Running();
}

// --- The maze file ---

void IceFlowMazeView::SaveTo(MazeFileRecord &r) const
{
    const auto &v = ice_;
    r.LoadedManLookingEnabled = ManLooking.Enabled();
    r.LoadedManLookingInterval = static_cast<std::int16_t>(ManLooking.Interval());
    r.LoadedMoveManFrontEnabled = MoveManFront.Enabled();
    r.LoadedMoveManRearEnabled = MoveManRear.Enabled();
    r.LoadedMoveManLeftEnabled = MoveManLeft.Enabled();
    r.LoadedMoveManRightEnabled = MoveManRight.Enabled();
    r.LoadedMoveManRightInterval = MoveManRight.Interval();
    r.LoadedWolf1InPlaceEnabled = Wolf1InPlace.Enabled();
    r.LoadedWolf1InPlaceInterval = Wolf1InPlace.Interval();
    r.LoadedWolf2InPlaceEnabled = Wolf2InPlace.Enabled();
    r.LoadedWolf2InPlaceInterval = Wolf2InPlace.Interval();
    r.LoadedWolf1RunningEnabled = Wolf1Running.Enabled();
    r.LoadedWolf1RunningInterval = Wolf1Running.Interval();
    r.LoadedWolf2RunningEnabled = Wolf2Running.Enabled();
    r.LoadedWolf2RunningInterval = Wolf2Running.Interval();
    r.IceGridLeft = v.IceGridLeft;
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

void IceFlowMazeView::LoadFrom(const MazeFileRecord &r)
{
    auto &v = ice_;
    v.IceGridLeft = r.IceGridLeft;
    v.ManX = r.ManX;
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
    v.Wolf1Steps = r.Wolf1Steps;
    v.Wolf2Steps = r.Wolf2Steps;
    v.Wolf1StepsRun = r.Wolf1StepsRun;
    v.Wolf2StepsRun = r.Wolf2StepsRun;
}
