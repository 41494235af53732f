// The walkthrough as the main window sees it: its start, keys, hazard step and timer, and its
// items of the maze file; and the services of the game that the walk uses.
#include "views/walkthrough/WalkThruView.h"

#include "platform/System.h"
#include "views/RunEvents.h"

std::unique_ptr<MazeView> MakeWalkThruView(ViewContext &context) { return std::make_unique<WalkThruMazeView>(context); }

WalkThruMazeView::WalkThruMazeView(ViewContext &context)
    : MazeView(context), pictures_(std::make_unique<MazeHall3DForm1>())
{
    GameState &s = ctx.State;
    walk_ = std::make_unique<WalkThru>(WalkThruContext{
        s.Maze, s.Run, s.WalkThru, s.SoundName, s.IceColumnBase, s.Hazard.HazardRow, s.ManColumn, s.Hazard.HazardX,
        s.PaletteDisplay, ctx.Canvas, *pictures_->StagingArea, pictures_->Pictures, Walk, *this});
    Walk.SetHandler([this] { Walk_Timer(); });
}

WalkThruMazeView::~WalkThruMazeView() = default;

void WalkThruMazeView::Start()
{
    // The walkthrough has no sprites.
    ctx.Marker.SetVisible(false);
    ctx.Predator.SetVisible(false);
    if (!pictures_) {
        ShowEmptyCanvas(ctx);
        return;
    }
    walk_->StartWalkThruView();
}

void WalkThruMazeView::KeyUp(int keyCode, int shift)
{
    if (pictures_) walk_->KeyUp(keyCode, shift);
}

bool WalkThruMazeView::HazardStep() { return pictures_ && walk_->HazardStep(); }

void WalkThruMazeView::Walk_Timer()
{
    if (pictures_) walk_->Walk_Timer();
}

void WalkThruMazeView::FinishMove()
{
    if (pictures_) walk_->FinishStep();
}

void WalkThruMazeView::DropPendingWork() { walk_->DropStep(); }

void WalkThruMazeView::StopTimers(TimerGroup group)
{
    if (group == TimerGroup::AllTimers || group == TimerGroup::CurrentStateConversion ||
        group == TimerGroup::OtherViewStart)
        Walk.SetEnabled(false);
}

void WalkThruMazeView::OtherViewStarts(Viewpoint starting)
{
    // A run the ice flow starts, afresh or in the current state, keeps no facing of the
    // walker's: a maze file saved from it holds 0 as the last facing step. A suspended load
    // keeps the file's.
    if (starting == IceFlowView && ctx.State.Maze.MazeState != LoadedSuspended) ctx.State.WalkThru.LastFacingStep = 0;
}

void WalkThruMazeView::UnloadPictures()
{
    Walk.SetEnabled(false);
    pictures_.reset();
}

void WalkThruMazeView::SaveTo(MazeFileRecord &r) const
{
    const WalkThruState &s = ctx.State.WalkThru;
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
    s.FacingStep = r.FacingStep;
    s.LastFacingStep = r.LastFacingStep;
    s.PriorFacingStep = r.PriorFacingStep;
}

// --- The game's services ---

bool WalkThruMazeView::TrailMarking() const { return ctx.State.Choices.TrailMarking == 1; }
bool WalkThruMazeView::HiddenTreasure() const { return ctx.State.Choices.HiddenTreasure == 1; }
bool WalkThruMazeView::Hazard() const { return ctx.State.Choices.Hazard == 1; }
void WalkThruMazeView::PlaySoundFile() { ctx.Sound.PlaySoundFile(); }
void WalkThruMazeView::PlayLaugh() { ctx.Sound.PlayLaugh(); }
void WalkThruMazeView::Sleep(int ms) { ::Sleep(ms); }
void WalkThruMazeView::StartClock() { ::StartClock(ctx.State.Run); }
void WalkThruMazeView::StopClock() { ::StopClock(ctx.State.Run, WalkThruView); }
void WalkThruMazeView::SetHazardTimer(bool enabled) { ctx.HazardTimer.SetEnabled(enabled); }
void WalkThruMazeView::StartMazeExit(int intervalMs) { ::StartMazeExit(ctx, intervalMs); }
bool WalkThruMazeView::RunEnding() const { return ctx.State.RunEnding != 0; }
void WalkThruMazeView::DisableAllMenus() { ctx.Menus.DisableAllMenus(); }
void WalkThruMazeView::EnableMainMenus() { ctx.Menus.EnableMainMenus(); }
void WalkThruMazeView::FocusCanvas() { ctx.Canvas.setFocus(); }
void WalkThruMazeView::ArrowCursor() { ctx.Host.SetArrowCursor(); }
