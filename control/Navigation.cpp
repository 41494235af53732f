// Navigation mode: the switch into the navigation window, the start modes, refresh, the
// Generate Maze items, the eight Convert Viewpoint items and leaving a view.

#include "control/Navigation.h"

#include "control/MainMenus.h"
#include "control/SpecificationForm.h"
#include "control/ViewSet.h"
#include "engine/Canvas.h"
#include "engine/ConvertRules.h"
#include "engine/Generate.h"
#include "platform/System.h"
#include "views/RunEvents.h"

#include <QAction>

namespace {

constexpr int CanvasLeft = -1;
constexpr int CanvasTop = 0;
constexpr GameColor White = 0x00FFFFFF;

// A new or refreshed run stands outside the entrance, whichever view starts it (each view's
// fresh start places it there too; a view that does not yet must still leave a run that saves).
void PlaceRunAtEntrance(MazeModel &m)
{
    m.WorkCell = m.PlayerCell = m.EntranceCell;
    m.Exited = 0;
    m.ApproachStep = -3;
}

// The result figures of a scored run (the standardized rating, the rates, the texts of its box)
// belong to that run: a new or refreshed run starts without them, as its counters start from 0.
void ResetRunResult(GameState &s) { s.Result = RunResult{}; }

} // namespace

void Navigation::StartNavigation()
{
    MazeModel &m = state_.Maze;
    f_.StopViewTimers(TimerGroup::NavigationStart);
    f_.StopIceFlowTimers();
    // Another run starts with nothing of the last one pending (a step half-way, the fly's
    // flight out, the end of a run): its ticks were held while a dialog was open. A conversion
    // in the current state carries its run on.
    if (m.MazeState != ConvertedCurrent) f_.StopLastRun();
    // The specification form keeps Generate Maze and Convert Viewpoint closed; navigation
    // opens them again when File is open (a generation closes and reopens all three anyway).
    if (state_.Mode == SpecificationMode && menus_.File->isEnabled()) {
        menus_.Generate->setEnabled(true);
        menus_.Convert->setEnabled(true);
    }
    state_.Mode = NavigationMode;
    // A new start: no run is ending any more.
    state_.RunEnding = 0;

    f_.ShowNavigationFrame();

    canvas().hide();
    canvas().setEnabled(true);
    f_.PlaceInMain(&canvas(), CanvasLeft, CanvasTop);
    const int border = canvas().BorderWidth();
    canvas().SetSurfaceSize(CanvasWidth - 2 * border, CanvasHeight - 2 * border);
    canvas().repaint();
    canvas().show();
    canvas().raise();
    f_.InstallCanvasKeys(); // the canvas takes the arrow keys whichever view starts
    ctx().Marker.raise();
    ctx().Predator.raise();

    menus_.Same->setEnabled(true);
    menus_.Different->setEnabled(true);
    menus_.Refreshen->setEnabled(true);

    ctx().Host.SetWaitCursor();

    menus_.SetConvertTargets(ConvertTargetsFor(state_.Choices.Viewpoint, m.MazeLength, m.MazeWidth, m.MazeDepth,
                                               state_.Choices.HiddenTreasure == 1));

    if (m.MazeState < Refreshed) GenerateMaze();

    menus_.SaveMaze->setEnabled(true);

    views_.StartCurrent(state_);
}

void Navigation::GenerateMaze()
{
    MazeModel &m = state_.Maze;
    menus_.DisableMainMenus();
    menus_.Save->setEnabled(false);
    ctx().Marker.SetVisible(false);
    PlaceMarker(ctx(), 0, state_.MarkerTop);
    ctx().Predator.SetVisible(false);
    ctx().Predator.SetLeft(0); // hidden; a view places it at the hazard's place when it starts

    GenerationOptions options;
    options.HiddenTreasure = state_.Choices.HiddenTreasure == 1;
    options.OverheadSelected = state_.Choices.Viewpoint == OverheadView;
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    PlanningProgress *progress = nullptr;
    if (cells > PlanningWindowThreshold) {
        progress = f_.LoadPlanningProgress();
    }
    ::GenerateMaze(m, state_.Run, ctx().Random, options, progress);
    ResetRunResult(state_);
    PlaceRunAtEntrance(m);
    // Without the overhead drawing to follow, planning has put the main window back.
    f_.DropHiddenProgress();
}

bool Navigation::MazeHeldMatchesSpecification() const
{
    const MazeModel &m = state_.Maze;
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    return cells > 0 && m.CellCount == cells && m.Cells.size() == std::size_t(cells) + 2 &&
           DimensionsFit(state_.Choices.Viewpoint, m.MazeLength, m.MazeWidth, m.MazeDepth);
}

void Navigation::RefreshMaze()
{
    MazeModel &m = state_.Maze;
    f_.StopViewTimers(TimerGroup::Refresh);
    ctx().Sound.PlaySilence();
    ctx().Marker.SetVisible(false);
    PlaceMarker(ctx(), 0, state_.MarkerTop);
    ctx().Predator.SetVisible(false);
    ctx().Predator.SetLeft(0); // hidden; a view places it at the hazard's place when it starts
    m.HazardCell = m.ExitCell;
    m.Caught = 0;
    menus_.DisableMainMenus();
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) {
        m.Cells[m.ClosedCell] = m.ClosedCellValue;
        m.ClosedCell = 0;
    }
    // Every cell keeps only its six openings: trails, visits and path marks go.
    for (std::int32_t cell = 1; cell <= m.CellCount && std::size_t(cell) < m.Cells.size(); ++cell)
        m.Cells[cell] &= OpeningsMask;
    m.CellFlags.fill(0);
    state_.IceColumnBase = 0;
    m.PlayerLevel = m.EntranceLevel;
    m.PlayerRow = m.EntranceRow;
    m.HazardLevel = m.ExitLevel;
    ResetRunCounters(m, state_.Run);
    ResetRunResult(state_);
    PlaceRunAtEntrance(m);
    ctx().MazeExit.SetEnabled(false);
    SetTimer2Enabled(state_.Run, false);
    state_.Run.ElapsedSeconds = 0.0f;
    m.MazeState = Refreshed;
    StartNavigation();
}

void Navigation::Same_Click()
{
    if (!DimensionsFit(state_.Choices.Viewpoint, state_.Maze.MazeLength, state_.Maze.MazeWidth, state_.Maze.MazeDepth))
        return;
    ctx().HazardTimer.SetEnabled(false);
    // A run that just ended waits for its end-of-run tick: the new maze must not get its box.
    ctx().MazeExit.SetEnabled(false);
    f_.StopViewTimers(TimerGroup::SameSpecifications);
    // The clock of the last maze must not run on into the new one before the player enters.
    SetTimer2Enabled(state_.Run, false);
    ClearMazePicture();
    state_.Maze.MazeState = NewMaze;
    StartNavigation();
}

void Navigation::Refreshen_Click()
{
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

// --- Convert Viewpoint: In Refreshed State ---

void Navigation::ConvertRefreshed(int target)
{
    if (state_.Mode != NavigationMode || state_.RunEnding != 0) return;
    spec_.Select(target);
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

void Navigation::RefreshedOver_Click() { ConvertRefreshed(OverheadView); }
void Navigation::RefreshedSide_Click() { ConvertRefreshed(AppleView); }
void Navigation::RefreshedWalkthrough_Click() { ConvertRefreshed(WalkThruView); }
void Navigation::RefreshedIceFlow_Click() { ConvertRefreshed(IceFlowView); }

// --- Convert Viewpoint: In Current State ---

bool Navigation::ReadyToConvertCurrent()
{
    if (state_.Mode != NavigationMode || state_.RunEnding != 0) return false;
    // A move under way ends first, so that the run converts as its trail shows it; a step that
    // ends the run leaves nothing to convert.
    views_.Current(state_).FinishMove();
    return state_.RunEnding == 0;
}

void Navigation::ConvertCurrent2D(int target)
{
    MazeModel &m = state_.Maze;
    if (!ReadyToConvertCurrent()) return;
    LeaveCurrentView();
    spec_.Select(target);
    f_.StopViewTimers(TimerGroup::CurrentStateConversion);
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) m.Cells[m.ClosedCell] = m.ClosedCellValue;
    m.MazeState = ConvertedCurrent;
    StartNavigation();
}

void Navigation::CurrentOver_Click() { ConvertCurrent2D(OverheadView); }
void Navigation::CurrentSide_Click() { ConvertCurrent2D(AppleView); }
void Navigation::CurrentIceFlow_Click() { ConvertCurrent2D(IceFlowView); }

void Navigation::CurrentWalkthrough_Click()
{
    MazeModel &m = state_.Maze;
    if (!ReadyToConvertCurrent()) return;
    LeaveCurrentView();
    spec_.Select(WalkThruView);
    WalkThruState &w = state_.WalkThru;
    w.FacingStep = 1;
    w.LastFacingStep = 0;
    f_.StopViewTimers(TimerGroup::CurrentStateConversion);
    w.WalkTick = 0;
    w.WalkFrame = 4;
    m.InputEnabled = -1;
    for (int i = 0; i <= 4; ++i) w.FacingRing[i] = std::int16_t(i);
    if (m.Caught == -1 && IsMazeCell(m, m.WorkCell)) {
        // The player's cell closes, as a capture in the walkthrough closes it.
        m.ClosedCell = m.WorkCell;
        m.ClosedCellValue = m.Cells[m.WorkCell];
        m.Cells[m.WorkCell] = 0;
    }
    m.MazeState = ConvertedCurrent;
    StartNavigation();
}

void Navigation::LeaveCurrentView()
{
    canvas().Box(state_.MarkerLeft - 2, state_.MarkerTop - 2, state_.MarkerLeft + 6, state_.MarkerTop + 6, White, true);
    views_.Current(state_).Leave();
}

void Navigation::ClearMazePicture() { canvas().Cls(); }
