// The walkthrough: its start (an empty canvas for now), its timer and its items of the maze
// file.
#include "walkthrough/WalkThruView.h"

#include "views2d/RunEvents.h"

std::unique_ptr<MazeView> MakeWalkThruView(ViewContext &context)
{
    return std::make_unique<WalkThruMazeView>(context);
}

WalkThruMazeView::WalkThruMazeView(ViewContext &context)
    : MazeView(context), pictures_(std::make_unique<MazeHall3DForm1>())
{
    // The handler captures this, which is sound because Walk is a member and goes away with the
    // view.
    Walk.SetHandler([this] { Walk_Timer(); });
}

WalkThruMazeView::~WalkThruMazeView() = default;

void WalkThruMazeView::Start() { ShowEmptyCanvas(ctx); }

void WalkThruMazeView::KeyUp(int, int) {}

bool WalkThruMazeView::HazardStep() { return false; }

void WalkThruMazeView::StopTimers(TimerGroup group)
{
    // Requests for other timer groups leave Walk as it is.
    if (group == TimerGroup::AllTimers || group == TimerGroup::CurrentStateConversion)
        Walk.SetEnabled(false);
}

void WalkThruMazeView::SaveTo(MazeFileRecord &r) const
{
    const WalkThruState &s = ctx.State.WalkThru;
    // The ring is used from 1 to 4. Slot 0 is written as a fixed 0, so the record never carries a
    // leftover value, and LoadFrom skips it.
    r.FacingRing[0] = 0;
    for (int i = 1; i <= 4; ++i) r.FacingRing[i] = s.FacingRing[i];
    r.FacingStep = s.FacingStep;
    r.LastFacingStep = s.LastFacingStep;
    r.PriorFacingStep = s.PriorFacingStep;
}

void WalkThruMazeView::LoadFrom(const MazeFileRecord &r)
{
    WalkThruState &s = ctx.State.WalkThru;
    for (int i = 1; i <= 4; ++i) s.FacingRing[i] = r.FacingRing[i];
    // The record's value is narrowed to 16 bits here, so a value outside that range would not
    // survive the load.
    s.FacingStep = std::int16_t(r.FacingStep);
    s.LastFacingStep = r.LastFacingStep;
    s.PriorFacingStep = r.PriorFacingStep;
}
