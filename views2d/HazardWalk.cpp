// The hazard's walk: one step per tick of HazardTimer (members of MazeForm).
#include "control/MazeForm.h"

#include "platform/System.h"
#include "engine/HazardRule.h"
#include "state/OverheadState.h"

#include <QCheckBox>

using namespace tanglery;

namespace {
// The twelve white corner pixels of the 9 x 9 disc sprites (x, y from the top-left).
constexpr int CornerPixels[12][2] = {{0, 0}, {1, 0}, {0, 1}, {7, 0}, {8, 0}, {8, 1},
                                     {0, 7}, {0, 8}, {1, 8}, {8, 7}, {7, 8}, {8, 8}};
} // namespace

void MazeForm::BlendHazardCorners()
{
    const int left = Predator->Left(), top = Predator->Top();
    Predator->SetDrawWidth(1);
    for (const auto& c : CornerPixels) {
        const GameColor under = Picture1->Point(left + c[0] - 1, top + c[1] - 2);
        if (under != 0xFFFFFFFFu)
            Predator->PSet(c[0], c[1], under);
    }
}

void MazeForm::HazardTimer_Timer()
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    const int view = SelectedViewpoint();
    // 1. The pace: set at every tick, so the 1 ms first step after the entry is followed by
    // the normal one.
    HazardTimer.SetInterval(view == WalkThruView || view == IceFlowView ? 4000 : 1000);
    // 2.-3. The direction, uniform among the inner openings; none at all and it stays.
    DecodeHazardCell(m);
    const HazardMazeShape shape{m.MazeLength, m.MazeWidth, m.MazeDepth, m.EntranceCell, m.ExitCell};
    const std::int32_t value = IsMazeCell(m, m.HazardCell) ? m.Cells[m.HazardCell] : 0;
    v.HazardMove = static_cast<std::int16_t>(DrawHazardDirection(value, m.HazardCell, shape, GameRng()));
    // 4.
    const int perLevel = m.MazeLength * m.MazeWidth;
    switch (v.HazardMove) {
    case HazardEast: m.HazardCell += 1; break;
    case HazardSouth: m.HazardCell = static_cast<std::int16_t>(m.HazardCell + m.MazeLength); ++v.HazardRow; break;
    case HazardNorth: m.HazardCell = static_cast<std::int16_t>(m.HazardCell - m.MazeLength); --v.HazardRow; break;
    case HazardWest: m.HazardCell -= 1; break;
    case HazardDown: m.HazardCell = static_cast<std::int16_t>(m.HazardCell - perLevel); --m.HazardLevel; break;
    case HazardUp: m.HazardCell = static_cast<std::int16_t>(m.HazardCell + perLevel); ++m.HazardLevel; break;
    default: break;
    }
    // 5. No key is handled half-way through the step.
    m.InputEnabled = 0;
    DecodeHazardCell(m);
    // 6. What the selected view shows of it.
    bool tickEnded = false;
    switch (view) {
    case OverheadView:
        tickEnded = OverheadHazardStep();
        break;
    case AppleView:
        tickEnded = AppleHazardStep && AppleHazardStep();
        break;
    case WalkThruView:
        tickEnded = WalkThruHazardStep && WalkThruHazardStep();
        break;
    case IceFlowView:
        tickEnded = IceFlowHazardStep && IceFlowHazardStep();
        break;
    default:
        break;
    }
    if (tickEnded)
        return;
    // 7.
    m.InputEnabled = -1;
}

bool MazeForm::OverheadHazardStep()
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    switch (v.HazardMove) {
    case HazardEast: v.HazardLeft += 12; break;
    case HazardWest: v.HazardLeft -= 12; break;
    case HazardSouth: v.HazardTop += 12; break;
    case HazardNorth: v.HazardTop -= 12; break;
    default: break;
    }
    v.HazardMove = 0;
    Predator->Move(v.HazardLeft, v.HazardTop);
    BlendHazardCorners();
    if (m.HazardLevel != m.PlayerLevel) {
        Predator->SetVisible(false);
        return false;
    }
    Predator->SetVisible(true);
    Predator->raise();
    if (m.HazardCell == m.PlayerCell && m.Entered == -1) {
        HazardCatch();
        return true;
    }
    return false;
}

void MazeForm::HazardCatch()
{
    auto& m = State.Maze;
    DisableAllMenus();
    if (SelectedViewpoint() == OverheadView)
        Predator->SetPicture(CheckValue(Check2) == 1 && m.TreasureTime != 0 ? PredatorFullWithTreasure->Picture()
                                                                           : PredatorFull->Picture());
    HazardTimer.SetEnabled(false);
    Marker->SetVisible(false);
    PlayGulp();
    State.RunEnding = -1;
    MazeExit.SetInterval(1000);
    MazeExit.SetEnabled(true);
}
