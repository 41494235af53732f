// The apple view: its start (an empty canvas for now), its leaving, its buzz and its timers.
#include "views2d/AppleView.h"

#include "platform/LevelImages.h"
#include "views2d/RunEvents.h"

std::unique_ptr<MazeView> MakeAppleView(ViewContext &context)
{
    return std::make_unique<AppleMazeView>(context);
}

AppleMazeView::AppleMazeView(ViewContext &context) : MazeView(context), pictures_(std::make_unique<AppleForm>())
{
    // The handlers capture this, so no tick may reach them once the view is gone.
    Buzz.SetHandler([this] { Buzz_Timer(); });
    GnatTimer.SetHandler([this] { GnatTimer_Timer(); });
    WormTimer.SetHandler([this] { WormTimer_Timer(); });
    Timer5.SetHandler([this] { Timer5_Timer(); });
    Timer7.SetHandler([this] { Timer7_Timer(); });
}

AppleMazeView::~AppleMazeView() = default;

void AppleMazeView::Start() { ShowEmptyCanvas(ctx); }

void AppleMazeView::KeyUp(int, int) {}

// False means no redraw was made here, so the hazard's tick does not end early.
bool AppleMazeView::HazardStep() { return false; }

// Call it once per departure: PlayerRow grows by 1 each time, so row 0 leaves as 1 and a second
// call would make it 2.
void AppleMazeView::Leave()
{
    auto &m = ctx.State.Maze;
    ctx.Marker.SetVisible(false);
    ctx.Marker.SetPicture(m.TreasureTime > 0 ? ctx.Pictures.TreasureMarker->Picture()
                                             : ctx.Pictures.Picture2->Picture());
    // The apple view counts rows from 0, every other view from 1.
    m.PlayerRow = std::int16_t(m.PlayerRow + 1);
    Buzz.SetEnabled(false);
    ctx.Sound.PlaySilence();
    GnatTimer.SetEnabled(false);
    Timer5.SetEnabled(false);
    // MazeExit belongs to the context and is not among Timers(), so StopTimers does not reach it.
    ctx.MazeExit.SetEnabled(false);
    Timer7.SetEnabled(false);
}

void AppleMazeView::Pause() { Buzz.SetEnabled(false); }

// An early return leaves the buzz as it was, running or not.
void AppleMazeView::RestartBuzz()
{
    // Only in the navigation window, and not after the player was caught.
    if (ctx.State.Maze.Caught != 0) return;
    if (ctx.State.Mode != NavigationMode) return;
    Buzz.SetEnabled(false);
    Buzz.SetInterval(500);
    Buzz.SetEnabled(true);
}

void AppleMazeView::StopTimers(TimerGroup group)
{
    switch (group) {
    case TimerGroup::AllTimers:
        // Goes through Timers(), so a timer left out of that list would keep running.
        for (GameTimer *t : Timers()) t->SetEnabled(false);
        break;
    case TimerGroup::NavigationStart: GnatTimer.SetEnabled(false); break;
    case TimerGroup::Refresh:
        Buzz.SetEnabled(false);
        Timer5.SetEnabled(false);
        Timer7.SetEnabled(false);
        break;
    case TimerGroup::SameSpecifications: Timer5.SetEnabled(false); break;
    case TimerGroup::OverheadStart: WormTimer.SetEnabled(false); break;
    default: break;
    }
}

std::vector<GameTimer *> AppleMazeView::Timers() { return {&WormTimer, &GnatTimer, &Buzz, &Timer5, &Timer7}; }

bool AppleMazeView::KeepsLevelImages() const
{
    return ViewKeepsLevelImages(false, true, ctx.State.Maze.MazeDepth, ctx.State.Maze.MazeWidth);
}

void AppleMazeView::FormLoad()
{
    if (!pictures_) return;
    // The hole colours are sampled from the pictures, so replacing a picture can change its colour
    // too; without the store both keep their former values.
    ctx.State.LightHoleColor = pictures_->LightHole->Point(5, 5);
    ctx.State.DarkHoleColor = pictures_->DarkHole->Point(5, 5);
}

void AppleMazeView::SaveTo(MazeFileRecord &r) const
{
    // Just the on/off state of these two is written, not their intervals or the other three
    // timers.
    r.LoadedTimer5Enabled = Timer5.Enabled();
    r.LoadedTimer7Enabled = Timer7.Enabled();
}
