// Navigation mode: the switch into the navigation window, the start modes, refresh, the
// Generate Maze items, the eight Convert Viewpoint items and leaving a view.

#include "control/Navigation.h"

#include "control/MazeForm.h"

#include "control/ProgressForm.h"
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
    MazeModel &m = f_.State.Maze;
    f_.StopViewTimers(TimerGroup::NavigationStart);
    f_.StopIceFlowTimers();
    // Another run starts with nothing of the last one pending (a step half-way, the fly's
    // flight out, the end of a run): its ticks were held while a dialog was open. A conversion
    // in the current state carries its run on.
    if (m.MazeState != ConvertedCurrent) f_.StopLastRun();
    // The specification form keeps Generate Maze and Convert Viewpoint closed; navigation
    // opens them again when File is open (a generation closes and reopens all three anyway).
    if (f_.State.Mode == SpecificationMode && f_.Menus.File->isEnabled()) {
        f_.Menus.Generate->setEnabled(true);
        f_.Menus.Convert->setEnabled(true);
    }
    f_.State.Mode = NavigationMode;
    // A new start: no run is ending any more.
    f_.State.RunEnding = 0;

    f_.SetSizeTwips(MazeForm::NavigationWidthTwips, MazeForm::NavigationHeightTwips);
    f_.CenterOnScreen();
    f_.SetCaption(QStringLiteral("Tanglery Maze Navigation"));
    f_.Spec.Shape1->hide();
    f_.SetBackgroundButtonFace();

    f_.Picture1->hide();
    f_.Picture1->setEnabled(true);
    f_.PlaceInMain(f_.Picture1, CanvasLeft, CanvasTop);
    const int border = f_.Picture1->BorderWidth();
    f_.Picture1->SetSurfaceSize(CanvasWidth - 2 * border, CanvasHeight - 2 * border);
    f_.Picture1->repaint();
    f_.Picture1->show();
    f_.Picture1->raise();
    f_.InstallCanvasKeys(); // the canvas takes the arrow keys whichever view starts
    f_.Marker->raise();
    f_.Predator->raise();

    f_.Menus.Same->setEnabled(true);
    f_.Menus.Different->setEnabled(true);
    f_.Menus.Refreshen->setEnabled(true);

    f_.Host().SetWaitCursor();

    f_.Menus.SetConvertTargets(ConvertTargetsFor(f_.SelectedViewpoint(), m.MazeLength, m.MazeWidth, m.MazeDepth,
                                              f_.State.Choices.HiddenTreasure == 1));

    if (m.MazeState < Refreshed) GenerateMaze();

    f_.Menus.SaveMaze->setEnabled(true);

    f_.Views.Current(f_.State).Start();
}

void Navigation::GenerateMaze()
{
    MazeModel &m = f_.State.Maze;
    f_.Menus.DisableMainMenus();
    f_.Menus.Save->setEnabled(false);
    f_.Marker->SetVisible(false);
    PlaceMarker(f_.Context(), 0, f_.State.MarkerTop);
    f_.Predator->SetVisible(false);
    f_.Predator->SetLeft(0); // hidden; a view places it at the hazard's place when it starts

    GenerationOptions options;
    options.HiddenTreasure = f_.State.Choices.HiddenTreasure == 1;
    options.OverheadSelected = f_.State.Choices.Viewpoint == OverheadView;
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    PlanningProgress *progress = nullptr;
    if (cells > PlanningWindowThreshold) {
        f_.Host().LoadProgress();
        progress = f_.Progress.get();
    }
    ::GenerateMaze(m, f_.State.Run, f_.Context().Random, options, progress);
    ResetRunResult(f_.State);
    PlaceRunAtEntrance(m);
    // Without the overhead drawing to follow, planning has put the main window back.
    if (f_.Progress && !f_.Progress->isVisible()) f_.Progress.reset();
}

bool Navigation::MazeHeldMatchesSpecification() const
{
    const MazeModel &m = f_.State.Maze;
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    return cells > 0 && m.CellCount == cells && m.Cells.size() == std::size_t(cells) + 2
           && DimensionsFit(f_.SelectedViewpoint(), m.MazeLength, m.MazeWidth, m.MazeDepth);
}

void Navigation::RefreshMaze()
{
    MazeModel &m = f_.State.Maze;
    f_.StopViewTimers(TimerGroup::Refresh);
    f_.Sounds.PlaySilence();
    f_.Marker->SetVisible(false);
    PlaceMarker(f_.Context(), 0, f_.State.MarkerTop);
    f_.Predator->SetVisible(false);
    f_.Predator->SetLeft(0); // hidden; a view places it at the hazard's place when it starts
    m.HazardCell = m.ExitCell;
    m.Caught = 0;
    f_.Menus.DisableMainMenus();
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) {
        m.Cells[m.ClosedCell] = m.ClosedCellValue;
        m.ClosedCell = 0;
    }
    // Every cell keeps only its six openings: trails, visits and path marks go.
    for (std::int32_t cell = 1; cell <= m.CellCount && std::size_t(cell) < m.Cells.size(); ++cell)
        m.Cells[cell] &= OpeningsMask;
    m.CellFlags.fill(0);
    f_.State.IceColumnBase = 0;
    m.PlayerLevel = m.EntranceLevel;
    m.PlayerRow = m.EntranceRow;
    m.HazardLevel = m.ExitLevel;
    ResetRunCounters(m, f_.State.Run);
    ResetRunResult(f_.State);
    PlaceRunAtEntrance(m);
    f_.MazeExit.SetEnabled(false);
    SetTimer2Enabled(f_.State.Run, false);
    f_.State.Run.ElapsedSeconds = 0.0f;
    m.MazeState = Refreshed;
    StartNavigation();
}

void Navigation::Same_Click()
{
    if (!DimensionsFit(f_.SelectedViewpoint(), f_.State.Maze.MazeLength, f_.State.Maze.MazeWidth, f_.State.Maze.MazeDepth))
        return;
    f_.HazardTimer.SetEnabled(false);
    // A run that just ended waits for its end-of-run tick: the new maze must not get its box.
    f_.MazeExit.SetEnabled(false);
    f_.StopViewTimers(TimerGroup::SameSpecifications);
    // The clock of the last maze must not run on into the new one before the player enters.
    SetTimer2Enabled(f_.State.Run, false);
    ClearMazePicture();
    f_.State.Maze.MazeState = NewMaze;
    StartNavigation();
}

void Navigation::Refreshen_Click()
{
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

// --- Convert Viewpoint: In Refreshed f_.State ---

void Navigation::ConvertRefreshed(int target)
{
    if (f_.State.Mode != NavigationMode || f_.State.RunEnding != 0) return;
    f_.Spec.Select(target);
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

void Navigation::RefreshedOver_Click() { ConvertRefreshed(OverheadView); }
void Navigation::RefreshedSide_Click() { ConvertRefreshed(AppleView); }
void Navigation::RefreshedWalkthrough_Click() { ConvertRefreshed(WalkThruView); }
void Navigation::RefreshedIceFlow_Click() { ConvertRefreshed(IceFlowView); }

// --- Convert Viewpoint: In Current f_.State ---

bool Navigation::ReadyToConvertCurrent()
{
    if (f_.State.Mode != NavigationMode || f_.State.RunEnding != 0) return false;
    // A move under way ends first, so that the run converts as its trail shows it; a step that
    // ends the run leaves nothing to convert.
    f_.Views.Current(f_.State).FinishMove();
    return f_.State.RunEnding == 0;
}

void Navigation::ConvertCurrent2D(int target)
{
    MazeModel &m = f_.State.Maze;
    if (!ReadyToConvertCurrent()) return;
    LeaveCurrentView();
    f_.Spec.Select(target);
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
    MazeModel &m = f_.State.Maze;
    if (!ReadyToConvertCurrent()) return;
    LeaveCurrentView();
    f_.Spec.Select(WalkThruView);
    WalkThruState &w = f_.State.WalkThru;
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
    f_.Picture1->Box(f_.State.MarkerLeft - 2, f_.State.MarkerTop - 2, f_.State.MarkerLeft + 6, f_.State.MarkerTop + 6, White, true);
    f_.Views.Current(f_.State).Leave();
}

void Navigation::ClearMazePicture() { f_.Picture1->Cls(); }
