// The ice-flow view: its start (an empty canvas for now), its timers and its items of the
// maze file.
#include "views2d/IceFlowView.h"

#include "views2d/RunEvents.h"

std::unique_ptr<MazeView> MakeIceFlowView(ViewContext &context)
{
    return std::make_unique<IceFlowMazeView>(context);
}

IceFlowMazeView::IceFlowMazeView(ViewContext &context) : MazeView(context), pictures_(std::make_unique<IceForm>())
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

void IceFlowMazeView::Start() { ShowEmptyCanvas(ctx); }

void IceFlowMazeView::KeyUp(int, int) {}

bool IceFlowMazeView::HazardStep() { return false; }

void IceFlowMazeView::StopTimers(TimerGroup group)
{
    switch (group) {
    case TimerGroup::AllTimers:
        for (GameTimer *t : Timers()) t->SetEnabled(false);
        break;
    case TimerGroup::IceFlowTimers:
        for (GameTimer *t : {&IceMeltTimer, &MoveManLeft, &MoveManRight, &MoveManFront, &MoveManRear, &FlowingWater,
                             &ManLooking, &Wolf1InPlace, &Wolf2InPlace, &Wolf1Running, &Wolf2Running})
            t->SetEnabled(false);
        break;
    case TimerGroup::OverheadStart:
    case TimerGroup::AppleStart: IceMeltTimer.SetEnabled(false); break;
    case TimerGroup::EndOfRun: FlowingWater.SetEnabled(false); break;
    default: break;
    }
}

std::vector<GameTimer *> IceFlowMazeView::Timers()
{
    return {&ManSinking, &ManLooking, &MoveManLeft, &MoveManRight, &MoveManRear, &MoveManFront,
            &IceMeltTimer, &FlowingWater, &Wolf1Running, &Wolf2Running, &Wolf1InPlace, &Wolf2InPlace};
}

void IceFlowMazeView::SaveTo(MazeFileRecord &r) const
{
    const IceFlowState &s = ctx.State.IceFlow;
    r.LoadedManLookingEnabled = ManLooking.Enabled();
    r.LoadedManLookingInterval = std::int16_t(ManLooking.Interval());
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
    r.IceGridLeft = s.IceGridLeft;
    r.ManColumn = s.ManColumn;
    r.ManX = s.ManX;
    r.LeftHalfSteps = s.LeftHalfSteps;
    r.LeftHalfStepsDone = s.LeftHalfStepsDone;
    r.RightHalfSteps = s.RightHalfSteps;
    r.RightHalfStepsDone = s.RightHalfStepsDone;
    r.ManTargetX = s.ManTargetX;
    r.FlowingWaterFrame = s.FlowingWaterFrame;
    r.ManLookingFrame = s.ManLookingFrame;
    r.Wolf1InPlaceFrame = s.Wolf1InPlaceFrame;
    r.MoveManLeftFrame = s.MoveManLeftFrame;
    r.MoveManRightFrame = s.MoveManRightFrame;
    r.MoveManRearFrame = s.MoveManRearFrame;
    r.MoveManFrontFrame = s.MoveManFrontFrame;
    r.Wolf2InPlaceFrame = s.Wolf2InPlaceFrame;
    r.Wolf1RunningFrame = s.Wolf1RunningFrame;
    r.Wolf2RunningFrame = s.Wolf2RunningFrame;
    r.Wolf1X = s.Wolf1X;
    r.Wolf2X = s.Wolf2X;
    r.Wolf1Steps = s.Wolf1Steps;
    r.Wolf2Steps = s.Wolf2Steps;
    r.Wolf1StepsRun = s.Wolf1StepsRun;
    r.Wolf2StepsRun = s.Wolf2StepsRun;
}

void IceFlowMazeView::LoadFrom(const MazeFileRecord &r)
{
    IceFlowState &s = ctx.State.IceFlow;
    s.IceGridLeft = r.IceGridLeft;
    s.ManColumn = r.ManColumn;
    s.ManX = r.ManX;
    s.LeftHalfSteps = r.LeftHalfSteps;
    s.LeftHalfStepsDone = r.LeftHalfStepsDone;
    s.RightHalfSteps = r.RightHalfSteps;
    s.RightHalfStepsDone = r.RightHalfStepsDone;
    s.ManTargetX = r.ManTargetX;
    s.FlowingWaterFrame = r.FlowingWaterFrame;
    s.ManLookingFrame = r.ManLookingFrame;
    s.Wolf1InPlaceFrame = r.Wolf1InPlaceFrame;
    s.MoveManLeftFrame = r.MoveManLeftFrame;
    s.MoveManRightFrame = r.MoveManRightFrame;
    s.MoveManRearFrame = r.MoveManRearFrame;
    s.MoveManFrontFrame = r.MoveManFrontFrame;
    s.Wolf2InPlaceFrame = r.Wolf2InPlaceFrame;
    s.Wolf1RunningFrame = r.Wolf1RunningFrame;
    s.Wolf2RunningFrame = r.Wolf2RunningFrame;
    s.Wolf1X = r.Wolf1X;
    s.Wolf2X = r.Wolf2X;
    s.Wolf1Steps = r.Wolf1Steps;
    s.Wolf2Steps = r.Wolf2Steps;
    s.Wolf1StepsRun = r.Wolf1StepsRun;
    s.Wolf2StepsRun = r.Wolf2StepsRun;
}
