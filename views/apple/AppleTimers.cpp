// The apple view's animations: the fly's flight into the apple (Timer5) and out of it (Timer7),
// its wing beat with the honey it carries (GnatTimer), the worm (WormTimer) and the buzzing
// (Buzz). The sprites have no transparent colour: each tick picks the picture whose ground is
// the colour of the canvas under the sprite.
#include "views/apple/AppleView.h"

#include "views/RunEvents.h"

using namespace tanglery;

void AppleMazeView::Timer5_Timer()
{
    auto &s = ctx.State;
    auto &m = s.Maze;
    auto &h = s.Hazard;
    const ApproachTick t = NextApproachTick(s.MarkerLeft, s.Geometry.MazeLeft);
    PlaceMarker(ctx, t.Left, s.MarkerTop);
    if (t.IntoApple) {
        // Through the hole in the skin: the cut face of the entrance's cross-section.
        m.PlayerRow = static_cast<std::int16_t>(m.EntranceRow - 1);
        ShowLevelImage(m.PlayerRow);
        DrawTreasure();
        if (s.Choices.Hazard == 1) {
            ctx.Predator.SetEnabled(true);
            if (h.HazardRow == m.PlayerRow) {
                ctx.Predator.SetVisible(true);
                ctx.Predator.raise();
            }
            WormTimer.SetInterval(1);
            WormTimer.SetEnabled(true);
        }
        ctx.Marker.SetPicture(pictures_->Gnat1LightBrownBackground->Picture());
    }
    if (t.Arrived) {
        // At the entrance cell: the next Right enters the maze.
        m.InputEnabled = -1;
        m.ApproachStep = -1;
        Timer5.SetEnabled(false);
    }
}

void AppleMazeView::Timer7_Timer()
{
    auto &s = ctx.State;
    s.Maze.InputEnabled = 0;
    const ExitFlightTick t = NextExitFlightTick(s.MarkerLeft);
    PlaceMarker(ctx, t.Left, s.MarkerTop);
    if (t.WhiteGround) ctx.Marker.SetPicture(pictures_->Gnat1WhiteBackground->Picture());
    if (t.Out) {
        // Out of the apple: the end of the run follows, with the interval MazeExit holds. The
        // Convert menu opens with the others at the end of the run, so that no conversion can
        // stop it half-way.
        ctx.MazeExit.SetEnabled(true);
        Timer7.SetEnabled(false);
        if (s.RunEnding == 0) ctx.Menus.SetConvertEnabled(true);
    }
}

void AppleMazeView::GnatTimer_Timer()
{
    auto &s = ctx.State;
    auto &a = s.Apple;
    const AppleForm &p = *pictures_;
    a.GnatFrameToggle = static_cast<std::int16_t>(~a.GnatFrameToggle);
    a.SampledColor = ctx.Canvas.Point(s.MarkerLeft - 1, s.MarkerTop + 3);
    const bool raised = a.GnatFrameToggle == 0;
    const PictureBox *picture = nullptr;
    switch (GnatGroundFor(a.SampledColor, s.LightHoleColor, s.DarkHoleColor)) {
    case SpriteGround::White: picture = raised ? p.Gnat1WhiteBackground : p.Gnat2WhiteBackground; break;
    case SpriteGround::LightBrown: picture = raised ? p.Gnat1LightBrownBackground : p.Gnat2LightBrownBackground; break;
    case SpriteGround::DarkBrown: picture = raised ? p.Gnat1DarkBrownBackground : p.Gnat2DarkBrownBackground; break;
    case SpriteGround::Unmatched: break;
    }
    if (picture) ctx.Marker.SetPicture(picture->Picture());
    if (s.Maze.TreasureTime > 0) DrawHoneyDrop(ctx.Marker, a.GnatFrameToggle);
}

void AppleMazeView::WormTimer_Timer()
{
    auto &s = ctx.State;
    auto &a = s.Apple;
    auto &h = s.Hazard;
    // The worm lives in the apple: after a change of viewpoint that did not pass through the
    // apple view's leaving (a refresh into another view), it stays where it is.
    if (s.Choices.Viewpoint != AppleView) {
        WormTimer.SetEnabled(false);
        return;
    }
    WormTimer.SetInterval(250);
    ctx.Predator.SetVisible(false);
    PlacePredator(ctx, h.HazardLeft, h.HazardTop);
    a.SampledColor = ctx.Canvas.Point(ctx.Predator.Left() - 1, ctx.Predator.Top() + 3);
    SetWormPicture(a.WormFrameToggle == 0 ? 1 : 2, a.SampledColor);
    a.WormFrameToggle = static_cast<std::int16_t>(~a.WormFrameToggle);
    if (h.HazardRow == s.Maze.PlayerRow) ctx.Predator.SetVisible(true);
}

void AppleMazeView::Buzz_Timer()
{
    if (ctx.State.Maze.Caught != 0) return;
    ctx.State.SoundName = QStringLiteral("buzz");
    Buzz.SetInterval(8500);
    ctx.Sound.PlaySoundFile();
}
