// The overhead view's part of the hazard's walk: the Circletaur's step on the map.
#include "views/overhead/OverheadView.h"

#include "engine/HazardRule.h"
#include "views/RunEvents.h"

using namespace tanglery;

namespace {
// The twelve white corner pixels of the 9 x 9 disc sprites (x, y from the top-left).
constexpr int CornerPixels[12][2] = {{0, 0}, {1, 0}, {0, 1}, {7, 0}, {8, 0}, {8, 1},
                                     {0, 7}, {0, 8}, {1, 8}, {8, 7}, {7, 8}, {8, 8}};
} // namespace

void OverheadMazeView::BlendHazardCorners()
{
    const int left = ctx.State.Hazard.HazardLeft, top = ctx.State.Hazard.HazardTop;
    ctx.Predator.SetDrawWidth(1);
    for (const auto &c : CornerPixels) {
        const GameColor under = ctx.Canvas.Point(left + c[0] - 1, top + c[1] - 2);
        if (under != 0xFFFFFFFFu) ctx.Predator.PSet(c[0], c[1], under);
    }
}

bool OverheadMazeView::HazardStep()
{
    auto &m = ctx.State.Maze;
    auto &h = ctx.State.Hazard;
    int left = h.HazardLeft, top = h.HazardTop;
    switch (h.HazardMove) {
    case HazardEast: left += 12; break;
    case HazardWest: left -= 12; break;
    case HazardSouth: top += 12; break;
    case HazardNorth: top -= 12; break;
    default: break;
    }
    h.HazardMove = 0;
    PlacePredator(ctx, left, top);
    BlendHazardCorners();
    if (m.HazardLevel != m.PlayerLevel) {
        ctx.Predator.SetVisible(false);
        return false;
    }
    ctx.Predator.SetVisible(true);
    ctx.Predator.raise();
    if (m.HazardCell == m.PlayerCell && m.Entered == -1) {
        ctx.Predator.SetPicture(FullCircletaurPicture());
        CatchPlayer(ctx, CatchKind::HazardStepped);
        return true;
    }
    return false;
}
