// The strip of ice with its gaps and trail marks, the dogs running in and barking on the
// bank, the river flowing under the ice, and the melting of the ice under the hazard.
#include "views/iceflow/IceFlowView.h"

#include "engine/IceFlowGeometry.h"
#include "platform/System.h"

using namespace tanglery;
using namespace tanglery::iceflow;

namespace {
constexpr std::int32_t OnPathValue = 0x200000;
// The crack columns of a melting, every third pixel of a 16-pixel place.
constexpr int CrackOffsets[] = {0, 3, 6, 9, 12};
} // namespace

// --- The strip ---

void IceFlowMazeView::DrawIceFlowStrip()
{
    auto &m = m_;
    auto &v = ice_;
    const int L = m.MazeLength;
    const bool trail = TrailMarking();
    // 1. The row number at the top-left corner.
    if (ctx.State.Choices.ViewNumbering == 1) {
        canvas_.Box(0, 0, 30, 11, IceSkyBlue, true);
        canvas_.PSet(0, 0, IceSkyBlue);
        canvas_.SetCurrentX(-2);
        canvas_.Print(Str(int(m.PlayerRow)));
    }
    // 2.-3. The ice from bank to bank, the water before cell 1.
    m.PlayerCell = m.WorkCell;
    m.WorkCell = static_cast<std::int16_t>((m.PlayerRow - 1) * L + 1);
    canvas_.Box(0, StripTop, 634, StripBottom, IceWhite, true);
    canvas_.Box(v.MazeLeft, StripTop, v.MazeLeft + 15, StripBottom, IceSkyBlue, true);
    // 4. Each cell: its trail marks, and water where it is closed toward the east.
    for (int i = 1; i <= L; ++i) {
        const int xe = v.MazeLeft + 32 * i;
        DecodeCell(m);
        const auto &f = m.CellFlags;
        if (trail) {
            if (f[Visited] == 1) {
                v.IceTrailColor = f[OnPath] == 1 ? IceRed : IceDarkRed;
                canvas_.Box(xe - 10, StripTop, xe - 6, StripTop, v.IceTrailColor, true);
            }
            if (f[EnteredFromEast] == 1 || f[ExitedEast] == 1) {
                canvas_.Box(xe + 6, StripTop, xe + 10, StripTop, v.IceTrailColor, true);
                // The joint is red only when both cells beside it are on the path.
                if (!(m.WorkCell == m.ExitCell && m.Exited == -1)) {
                    if (CellValue(m.WorkCell) < OnPathValue)
                        canvas_.Box(xe + 6, StripTop, xe + 10, StripTop, IceDarkRed, true);
                    if (CellValue(m.WorkCell + 1) < OnPathValue)
                        canvas_.Box(xe + 6, StripTop, xe + 10, StripTop, IceDarkRed, true);
                }
            }
            if (f[OpenWest] == 1 && m.WorkCell != m.EntranceCell && m.WorkCell == m.PlayerCell &&
                CellValue(m.WorkCell - 1) >= OnPathValue)
                canvas_.Box(xe - 26, StripTop, xe - 22, StripTop, IceRed, true);
        }
        if (f[OpenEast] == 0) canvas_.Box(xe, StripTop, xe + 15, StripBottom, IceSkyBlue, true);
        // The exit's joint keeps only its two upper rows of ice.
        if (m.WorkCell == m.ExitCell) canvas_.Box(xe, StripTop + 2, xe + 15, StripBottom, IceSkyBlue, true);
        m.WorkCell += 1;
    }
    // 5.
    m.WorkCell = m.PlayerCell;
}

// A column of the strip from its top down to `bottom` (both rows included).
static void StripColumn(PictureBox &canvas, int x, int bottom, GameColor colour)
{
    canvas.Box(x, StripTop, x, bottom, colour, true);
}

void IceFlowMazeView::DrawStripDots(int x)
{
    for (int i : CrackOffsets) canvas_.PSet(x + i, StripTop, IceSkyBlue);
}

void IceFlowMazeView::DrawIceCracks(int x)
{
    for (int i : CrackOffsets) {
        StripColumn(canvas_, x + i, StripBottom, IceSkyBlue);
        if (ice_.HazardOpenEast == 1) StripColumn(canvas_, x + 16 + i, StripBottom, IceSkyBlue);
    }
}

void IceFlowMazeView::HealIceCracks(int x)
{
    // The exit's joint freezes only in its two upper rows.
    const int jointBottom = hazard_.HazardCellSeen == m_.ExitCell ? StripTop + 1 : StripBottom;
    for (int i : CrackOffsets) {
        StripColumn(canvas_, x + i, StripBottom, IceWhite);
        if (ice_.HazardOpenEast == 1) StripColumn(canvas_, x + 16 + i, jointBottom, IceWhite);
    }
}

// --- The melting ---

void IceFlowMazeView::IceMeltTimer_Timer()
{
    auto &v = ice_;
    IceMeltTimer.SetInterval(250);
    v.MeltTick += 1;
    const int n = v.MeltTick;
    const int x = v.HazardMeltX;
    if (n == 1)
        DrawIceCracks(x);
    else if (n == 2)
        DrawIceCracks(x + 1);
    else if (n == 3) {
        DrawIceCracks(x + 2);
        StripColumn(canvas_, x + 15, StripBottom, IceSkyBlue);
        if (v.HazardOpenEast == 1) StripColumn(canvas_, x + 31, StripBottom, IceSkyBlue);
    } else if (n == 10)
        HealIceCracks(x);
    else if (n == 11)
        HealIceCracks(x + 1);
    else if (n >= 12) {
        // The ice has frozen again.
        DrawIceFlowStrip();
        v.MeltTick = 0;
        IceMeltTimer.SetEnabled(false);
        if (hazard_.HazardCellSeen != m_.PlayerCell) {
            // The hazard's wait starts again; a hazard stopped by the end of the run stays stopped.
            ctx.HazardTimer.SetInterval(4000);
            GiveInputBack();
        }
    }
}

// --- The river ---

void IceFlowMazeView::FlowingWater_Timer()
{
    auto &v = ice_;
    if (v.FlowingWaterFrame < 0 || v.FlowingWaterFrame > 4) v.FlowingWaterFrame = 0;
    Draw(pictures_.RiverFrame(v.FlowingWaterFrame), RiverLeft, RiverTop);
    v.FlowingWaterFrame = static_cast<std::int16_t>(v.FlowingWaterFrame == 4 ? 0 : v.FlowingWaterFrame + 1);
}

// --- The dogs ---

void IceFlowMazeView::DrawWolfArrival()
{
    const auto &v = ice_;
    const int left = v.MazeLeft;
    if (v.Wolf1StepsRun >= v.Wolf1Steps - 2) DrawStripDots(left);
    if (v.Wolf1StepsRun >= v.Wolf1Steps - 1) DrawStripDots(left + 1);
    if (v.Wolf1StepsRun >= v.Wolf1Steps) DrawStripDots(left + 2);
    if (v.Wolf1StepsRun > v.Wolf1Steps) canvas_.PSet(left + 15, StripTop, IceSkyBlue);
}

void IceFlowMazeView::Wolf1Running_Timer()
{
    auto &v = ice_;
    Draw(pictures_.DogFrame(v.Wolf1RunningFrame), v.Wolf1X, WolfTop);
    canvas_.Box(v.Wolf1X - 8, WolfTop, v.Wolf1X - 1, ManTop + 30, IceSkyBlue, true);
    v.Wolf1X = static_cast<std::int16_t>(v.Wolf1X + 8);
    v.Wolf1StepsRun += 1;
    if (v.Wolf1StepsRun == v.Wolf1Steps - 3) {
        // The second dog sets off.
        v.Wolf2Steps = v.Wolf1Steps;
        v.Wolf2StepsRun = 0;
        v.Wolf2RunningFrame = 0;
        Wolf2Running.SetEnabled(true);
    }
    DrawWolfArrival();
    v.Wolf1RunningFrame += 1;
    if (v.Wolf1RunningFrame < 4) return;
    v.Wolf1RunningFrame = 0;
    ctx.Sound.PlayDog2();
    if (v.Wolf1StepsRun < v.Wolf1Steps) return;
    // Arrived: the bridge is gone, and the dog starts barking on the bank.
    canvas_.PSet(v.MazeLeft + 15, StripTop, IceSkyBlue);
    Wolf1Running.SetEnabled(false);
    v.Wolf1InPlaceFrame = 0;
    v.Wolf1X = static_cast<std::int16_t>(v.Wolf1X + 5);
    Wolf1InPlace.SetEnabled(true);
    Wolf1InPlace.SetInterval(50);
    v.Wolf1StepsRun = 0;
    v.Wolf1Steps = 0;
    GiveInputBack();
}

void IceFlowMazeView::Wolf2Running_Timer()
{
    auto &v = ice_;
    Draw(pictures_.DogFrame(v.Wolf2RunningFrame), v.Wolf2X, WolfTop);
    canvas_.Box(v.Wolf2X - 8, WolfTop, v.Wolf2X - 1, ManTop + 30, IceSkyBlue, true);
    v.Wolf2StepsRun += 1;
    v.Wolf2RunningFrame += 1;
    if (v.Wolf2RunningFrame > 3) {
        v.Wolf2RunningFrame = 0;
        ctx.Sound.PlayDog2();
        if (v.Wolf2StepsRun >= v.Wolf2Steps) {
            Wolf2Running.SetEnabled(false);
            v.Wolf2InPlaceFrame = 3;
            v.Wolf2X = static_cast<std::int16_t>(v.Wolf2X + 5);
            Wolf2InPlace.SetEnabled(true);
            Wolf2InPlace.SetInterval(50);
            v.Wolf2StepsRun = 0;
            v.Wolf2Steps = 0;
            GiveInputBack();
            return;
        }
    }
    v.Wolf2X = static_cast<std::int16_t>(v.Wolf2X + 8);
}

void IceFlowMazeView::Wolf1InPlace_Timer()
{
    auto &v = ice_;
    GameTimer &self = Wolf1InPlace;
    if (self.Interval() == 50) canvas_.Box(v.Wolf1X - 12, WolfTop, v.Wolf1X, ManTop + 30, IceSkyBlue, true);
    self.SetInterval(400);
    switch (v.Wolf1InPlaceFrame) {
    case 0: Draw(pictures_.Picture18, v.Wolf1X, WolfTop); break;
    case 1:
        Draw(pictures_.Picture19, v.Wolf1X, WolfTop);
        // After a howl it waits, while the other dog keeps its pace: the two take turns.
        if (Wolf2InPlace.Interval() == 400) self.SetInterval(3234);
        ctx.Sound.PlayDog1();
        break;
    case 2:
        Draw(pictures_.Picture18, v.Wolf1X, WolfTop);
        Rest();
        break;
    default:
        Draw(pictures_.Picture20, v.Wolf1X, WolfTop);
        ctx.Sound.PlayBark1();
        break;
    }
    v.Wolf1InPlaceFrame = static_cast<std::int16_t>(v.Wolf1InPlaceFrame >= 3 ? 0 : v.Wolf1InPlaceFrame + 1);
}

void IceFlowMazeView::Wolf2InPlace_Timer()
{
    auto &v = ice_;
    GameTimer &self = Wolf2InPlace;
    if (self.Interval() == 50) canvas_.Box(v.Wolf2X - 12, WolfTop, v.Wolf2X, ManTop + 30, IceSkyBlue, true);
    self.SetInterval(400);
    switch (v.Wolf2InPlaceFrame) {
    case 0:
        Draw(pictures_.Picture19, v.Wolf2X, WolfTop);
        if (Wolf1InPlace.Interval() == 400) self.SetInterval(2600);
        ctx.Sound.PlayDog2();
        break;
    case 1:
        Draw(pictures_.Picture18, v.Wolf2X, WolfTop);
        Rest();
        break;
    case 2:
        Draw(pictures_.Picture20, v.Wolf2X, WolfTop);
        ctx.Sound.PlayBark2();
        break;
    default: Draw(pictures_.Picture18, v.Wolf2X, WolfTop); break;
    }
    v.Wolf2InPlaceFrame = static_cast<std::int16_t>(v.Wolf2InPlaceFrame >= 3 ? 0 : v.Wolf2InPlaceFrame + 1);
}
