// The man's six timers: a half-step left or right in four frames, the change of row, looking
// around while he stands, and the sinking through the ice.
#include "views/iceflow/IceFlowView.h"

#include "engine/IceFlowGeometry.h"
#include "views/RunEvents.h"

using namespace tanglery;
using namespace tanglery::iceflow;

namespace {
constexpr int SinkingTop = RiverTop;
} // namespace

void IceFlowMazeView::MoveManLeft_Timer() { HorizontalMove(-1); }
void IceFlowMazeView::MoveManRight_Timer() { HorizontalMove(+1); }
void IceFlowMazeView::MoveManFront_Timer() { ChangeOfRow(false); }
void IceFlowMazeView::MoveManRear_Timer() { ChangeOfRow(true); }

// One tick of a horizontal move: d = -1 left, +1 right.
void IceFlowMazeView::HorizontalMove(int d)
{
    auto &m = m_;
    auto &v = ice_;
    const bool right = d > 0;
    GameTimer &self = right ? MoveManRight : MoveManLeft;
    std::int16_t &frame = right ? v.MoveManRightFrame : v.MoveManLeftFrame;
    std::int16_t &halfSteps = right ? v.RightHalfSteps : v.LeftHalfSteps;
    std::int16_t &done = right ? v.RightHalfStepsDone : v.LeftHalfStepsDone;

    // 1. He sinks when he stands on, or steps into, the melting spot's place in his row.
    if (Hazard() && hazard_.HazardRow == m.PlayerRow &&
        (v.ManX == v.HazardMeltX || v.ManX == hazard_.HazardX || v.ManTargetX == v.HazardMeltX ||
         v.ManTargetX == hazard_.HazardX)) {
        self.SetEnabled(false);
        ManSinking.SetEnabled(true);
        ManSinking.SetInterval(1);
        return;
    }
    auto trailMark = [&] {
        if (TrailMarking() && m.PlayerCell != hazard_.HazardCellSeen && (!right || m.ApproachStep == 1))
            canvas_.Box(v.ManX + 6, StripTop, v.ManX + 10, StripTop, static_cast<GameColor>(m.TrailColor), true);
    };
    // 2.-5. Two frames where he was, two where he steps to.
    if (frame == 0) {
        if (done == 0) {
            Draw(pictures_.RunningFrame(0), v.ManX, ManTop, right);
            m.TrailColor = m.TrailColor == TrailCyan ? static_cast<std::int32_t>(IceMagenta)
                                                     : static_cast<std::int32_t>(IceDarkRed);
        } else {
            frame = 1;
        }
        trailMark();
    }
    if (frame == 1) Draw(pictures_.RunningFrame(1), v.ManX, ManTop, right);
    if (frame == 2) {
        canvas_.Box(v.ManX, ManTop, v.ManX + 16, ManTop + 30, IceSkyBlue, true);
        Draw(pictures_.RunningFrame(2), v.ManTargetX, ManTop, right);
        trailMark();
    }
    if (frame == 3) Draw(pictures_.RunningFrame(3), v.ManTargetX, ManTop, right);
    // 6.
    frame += 1;
    if (self.Interval() == 1) self.SetInterval(100);
    if (frame < 4) return;
    // 7. The half-step is done.
    frame = 0;
    if (!right) ctx.Sound.PlayOh();
    v.ManX = static_cast<std::int16_t>(v.ManX + 16 * d);
    v.ManTargetX = static_cast<std::int16_t>(v.ManTargetX + 16 * d);
    done += 1;
    // 8. Another half-step to go.
    if (done < halfSteps) {
        if (right) {
            if (v.RightStepSoundToggle) ctx.Sound.PlayOh();
            v.RightStepSoundToggle = !v.RightStepSoundToggle;
            manColumn_ += 1;
        } else {
            manColumn_ -= 1;
        }
        return;
    }
    // 9. The move is complete.
    if (right && iceColumnBase_ == LeftThroughExit) {
        ManLeavesThroughExit();
        return;
    }
    done = 0;
    halfSteps = 0;
    v.ManLookingFrame = 0;
    if (right && manColumn_ == iceColumnBase_ + 1) ManEnters();
    ManLooking.SetEnabled(true);
    ManLooking.SetInterval(50);
    self.SetEnabled(false);
    GiveInputBack();
}

// The end of the run-in: the man steps into cell 1, and the dogs set off after him.
void IceFlowMazeView::ManEnters()
{
    auto &m = m_;
    auto &v = ice_;
    SetCellFlag(m, m.EntranceCell, Visited);
    m.Entered = -1;
    m.ApproachStep = 1;
    SetCellFlag(m, m.EntranceCell, EnteredFromWest);
    manColumn_ -= 1;
    const WolfStart w = WolfStartFor(v.MazeLeft);
    v.Wolf1Steps = static_cast<std::int16_t>(w.Wolf1Steps);
    v.Wolf1X = static_cast<std::int16_t>(w.Wolf1X);
    v.Wolf2X = static_cast<std::int16_t>(w.Wolf2X);
    v.Wolf1StepsRun = 0;
    v.Wolf1RunningFrame = 0;
    Wolf1Running.SetEnabled(true);
    if (Hazard()) {
        ctx.HazardTimer.SetEnabled(true);
        ctx.HazardTimer.SetInterval(1);
    }
    StartClock(run_);
}

// The last half-step out of the exit cell: the man stands on the right bank and the run ends.
void IceFlowMazeView::ManLeavesThroughExit()
{
    auto &m = m_;
    auto &v = ice_;
    StopClock(run_, ctx.State.Choices.Viewpoint);
    m.Exited = -1;
    for (GameTimer *t : {&ctx.HazardTimer, &ManLooking, &MoveManLeft, &MoveManRear, &MoveManFront, &MoveManRight,
                         &Wolf1Running, &Wolf2Running, &Wolf1InPlace, &Wolf2InPlace, &FlowingWater})
        t->SetEnabled(false);
    canvas_.Box(v.ManX, ManTop, v.ManX + 16, ManTop + 30, IceSkyBlue, true);
    Draw(pictures_.Picture2, v.ManX, ManTop);
    // The step onto the bank is a move of its own.
    run_.MoveCount += 1;
    run_.IceFlowMoves() += 1;
    run_.IceFlowTimedMoves() += 1;
    StartMazeExit(ctx, 900);
}

// One tick of a change of row: rear (north, away from the viewer) draws its frames mirrored.
void IceFlowMazeView::ChangeOfRow(bool rear)
{
    auto &m = m_;
    auto &v = ice_;
    GameTimer &self = rear ? MoveManRear : MoveManFront;
    std::int16_t &frame = rear ? v.MoveManRearFrame : v.MoveManFrontFrame;
    if (ManSinking.Enabled()) return;
    ctx.HazardTimer.SetEnabled(false);
    IceMeltTimer.SetEnabled(false);
    if (frame == 0) Draw(pictures_.Picture16, v.ManX, ManTop, rear);
    if (frame == 1) Draw(pictures_.Picture17, v.ManX, ManTop, rear);
    frame += 1;
    self.SetInterval(400);
    if (frame < 2) return;
    // He stands in the new row: its strip is drawn, and the hazard goes on at once.
    ctx.Sound.PlayOh();
    DrawIceFlowStrip();
    ManLooking.SetEnabled(true);
    self.SetEnabled(false);
    if (Hazard()) {
        ctx.HazardTimer.SetEnabled(true);
        ctx.HazardTimer.SetInterval(1);
        v.MeltTick = 0;
    }
    GiveInputBack();
    frame = 0;
    (void)m;
}

void IceFlowMazeView::ManLooking_Timer()
{
    auto &m = m_;
    auto &v = ice_;
    if (m.Caught != 0) return;
    if (Hazard() && hazard_.HazardRow == m.PlayerRow && (v.ManX == v.HazardMeltX || v.ManX == hazard_.HazardX)) {
        ManLooking.SetEnabled(false);
        ManSinking.SetEnabled(true);
        ManSinking.SetInterval(1);
        return;
    }
    ManLooking.SetInterval(300);
    SetIceFlowManX();
    switch (v.ManLookingFrame) {
    case 0:
        Draw(pictures_.Picture2, v.ManX, ManTop);
        if (TrailMarking()) canvas_.Box(v.ManX + 6, StripTop, v.ManX + 10, StripTop, IceMagenta, true);
        break;
    case 1: Draw(pictures_.Picture3, v.ManX, ManTop); break;
    case 2: Draw(pictures_.Picture2, v.ManX, ManTop, true); break;
    default: Draw(pictures_.Picture3, v.ManX, ManTop, true); break;
    }
    v.ManLookingFrame += 1;
    if (v.ManLookingFrame > 3) {
        v.ManLookingFrame = 0;
        if (v.LookSoundToggle) ctx.Sound.PlayOh();
        v.LookSoundToggle = !v.LookSoundToggle;
    }
}

void IceFlowMazeView::ManSinking_Timer()
{
    auto &m = m_;
    auto &v = ice_;
    m.InputEnabled = 0;
    m.Caught = -1;
    ManSinking.SetInterval(250);
    canvas_.Box(v.MazeLeft, ManTop, 630, ManTop + 30, IceSkyBlue, true);
    v.SinkFrame += 1;
    const int n = v.SinkFrame;
    const int x = hazard_.HazardX;
    if (n == 1) {
        canvas_.Box(x, ManTop, x + 31, ManTop + 30, IceSkyBlue, true);
        Draw(pictures_.Picture13, x + 1, SinkingTop, true, RasterOp::MergePaint);
        ctx.State.SoundName = QStringLiteral("splash");
        ctx.Sound.PlaySoundFile();
        for (GameTimer *t : {&Wolf1InPlace, &Wolf2InPlace, &Wolf1Running, &Wolf2Running, &ctx.HazardTimer})
            t->SetEnabled(false);
        ctx.Menus.DisableAllMenus();
        ctx.State.RunEnding = -1;
    } else if (n >= 2 && n <= 8) {
        if (n == 6) {
            // The dogs take up their running or their barking again.
            const bool wolf1Running = v.Wolf1Steps != 0 || v.Wolf1StepsRun != 0;
            (wolf1Running ? Wolf1Running : Wolf1InPlace).SetEnabled(true);
            const bool wolf2Running = v.Wolf2Steps != 0 || v.Wolf2StepsRun != 0;
            (wolf2Running ? Wolf2Running : Wolf2InPlace).SetEnabled(true);
        }
        const int y = SinkingTop + 2 + n; // 223 for the second frame .. 229 for the eighth
        if (n % 2 == 1)
            Draw(pictures_.Picture13, x + 1, y, true, RasterOp::MergePaint);
        else
            Draw(pictures_.Picture13, x, y, false, RasterOp::MergePaint);
    } else {
        v.SinkFrame = 0;
        for (GameTimer *t : {&ManSinking, &Wolf1Running, &Wolf2Running, &Wolf1InPlace, &Wolf2InPlace})
            t->SetEnabled(false);
        StartMazeExit(ctx, 1000);
    }
}
