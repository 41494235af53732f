// Navigation mode: the switch into the navigation window, the start modes, refresh, the
// Generate Maze items, the eight Convert Viewpoint items and leaving a view.

#include "control/MazeForm.h"

#include "control/ProgressForm.h"
#include "engine/Canvas.h"
#include "engine/ConvertRules.h"
#include "engine/Generate.h"
#include "platform/System.h"
#include "views2d/RunEvents.h"

#include <QAction>

namespace {

constexpr int CanvasLeft = -1;
constexpr int CanvasTop = 0;
constexpr GameColor White = 0x00FFFFFF;

} // namespace

void MazeForm::StartNavigation()
{
    MazeModel &m = State.Maze;
    StopViewTimers(TimerGroup::NavigationStart);
    StopIceFlowTimers();
    // The specification form keeps Generate Maze and Convert Viewpoint closed; navigation
    // opens them again when File is open (a generation closes and reopens all three anyway).
    if (State.Mode == SpecificationMode && Menus.File->isEnabled()) {
        Menus.Generate->setEnabled(true);
        Menus.Convert->setEnabled(true);
    }
    State.Mode = NavigationMode;
    // A new start: no run is ending any more.
    State.RunEnding = 0;

    SetSizeTwips(NavigationWidthTwips, NavigationHeightTwips);
    CenterOnScreen();
    SetCaption(QStringLiteral("Tanglery Maze Navigation"));
    Spec.Shape1->hide();
    SetBackgroundButtonFace();

    Picture1->hide();
    Picture1->setEnabled(true);
    PlaceInMain(Picture1, CanvasLeft, CanvasTop);
    const int border = Picture1->BorderWidth();
    Picture1->SetSurfaceSize(CanvasWidth - 2 * border, CanvasHeight - 2 * border);
    Picture1->repaint();
    Picture1->show();
    Picture1->raise();
    InstallCanvasKeys(); // the canvas takes the arrow keys whichever view starts
    Marker->raise();
    Predator->raise();

    Menus.Same->setEnabled(true);
    Menus.Different->setEnabled(true);
    Menus.Refreshen->setEnabled(true);

    setCursor(Qt::WaitCursor);

    Menus.SetConvertTargets(ConvertTargetsFor(SelectedViewpoint(), m.MazeLength, m.MazeWidth, m.MazeDepth,
                                              State.Choices.HiddenTreasure == 1));

    if (m.MazeState < Refreshed) GenerateMaze();

    Menus.SaveMaze->setEnabled(true);

    Views.Current(State).Start();
}

void MazeForm::GenerateMaze()
{
    MazeModel &m = State.Maze;
    Menus.DisableMainMenus();
    Menus.Save->setEnabled(false);
    Marker->SetVisible(false);
    PlaceMarker(*context_, 0, State.MarkerTop);
    Predator->SetVisible(false);
    Predator->SetLeft(0); // hidden; a view places it at the hazard's place when it starts

    GenerationOptions options;
    options.HiddenTreasure = State.Choices.HiddenTreasure == 1;
    options.OverheadSelected = State.Choices.Viewpoint == OverheadView;
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    PlanningProgress *progress = nullptr;
    if (cells > PlanningWindowThreshold) {
        LoadProgress();
        progress = Progress.get();
    }
    ::GenerateMaze(m, State.Run, draws_, options, progress);
    // Without the overhead drawing to follow, planning has put the main window back.
    if (Progress && !Progress->isVisible()) Progress.reset();
}

bool MazeForm::MazeHeldMatchesSpecification() const
{
    const MazeModel &m = State.Maze;
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    return cells > 0 && m.CellCount == cells && m.Cells.size() == std::size_t(cells) + 2
           && DimensionsFit(SelectedViewpoint(), m.MazeLength, m.MazeWidth, m.MazeDepth);
}

void MazeForm::RefreshMaze()
{
    MazeModel &m = State.Maze;
    StopViewTimers(TimerGroup::Refresh);
    PlaySilence();
    Marker->SetVisible(false);
    PlaceMarker(*context_, 0, State.MarkerTop);
    Predator->SetVisible(false);
    Predator->SetLeft(0); // hidden; a view places it at the hazard's place when it starts
    m.HazardCell = m.ExitCell;
    m.Caught = 0;
    Menus.DisableMainMenus();
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) {
        m.Cells[m.ClosedCell] = m.ClosedCellValue;
        m.ClosedCell = 0;
    }
    // Every cell keeps only its six openings: trails, visits and path marks go.
    for (std::int32_t cell = 1; cell <= m.CellCount && std::size_t(cell) < m.Cells.size(); ++cell)
        m.Cells[cell] &= OpeningsMask;
    m.CellFlags.fill(0);
    State.IceColumnBase = 0;
    m.PlayerLevel = m.EntranceLevel;
    m.PlayerRow = m.EntranceRow;
    m.HazardLevel = m.ExitLevel;
    ResetRunCounters(m, State.Run);
    MazeExit.SetEnabled(false);
    SetTimer2Enabled(State.Run, false);
    State.Run.ElapsedSeconds = 0.0f;
    m.MazeState = Refreshed;
    StartNavigation();
}

void MazeForm::Same_Click()
{
    if (!DimensionsFit(SelectedViewpoint(), State.Maze.MazeLength, State.Maze.MazeWidth, State.Maze.MazeDepth))
        return;
    HazardTimer.SetEnabled(false);
    StopViewTimers(TimerGroup::SameSpecifications);
    // The clock of the last maze must not run on into the new one before the player enters.
    SetTimer2Enabled(State.Run, false);
    ClearMazePicture();
    State.Maze.MazeState = NewMaze;
    StartNavigation();
}

void MazeForm::Refreshen_Click()
{
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

// --- Convert Viewpoint: In Refreshed State ---

void MazeForm::ConvertRefreshed(int target)
{
    if (State.Mode != NavigationMode || State.RunEnding != 0) return;
    Spec.Select(target);
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

void MazeForm::RefreshedOver_Click() { ConvertRefreshed(OverheadView); }
void MazeForm::RefreshedSide_Click() { ConvertRefreshed(AppleView); }
void MazeForm::RefreshedWalkthrough_Click() { ConvertRefreshed(WalkThruView); }
void MazeForm::RefreshedIceFlow_Click() { ConvertRefreshed(IceFlowView); }

// --- Convert Viewpoint: In Current State ---

void MazeForm::ConvertCurrent2D(int target)
{
    MazeModel &m = State.Maze;
    if (State.Mode != NavigationMode || State.RunEnding != 0) return;
    LeaveCurrentView();
    Spec.Select(target);
    StopViewTimers(TimerGroup::CurrentStateConversion);
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) m.Cells[m.ClosedCell] = m.ClosedCellValue;
    m.MazeState = ConvertedCurrent;
    StartNavigation();
}

void MazeForm::CurrentOver_Click() { ConvertCurrent2D(OverheadView); }
void MazeForm::CurrentSide_Click() { ConvertCurrent2D(AppleView); }
void MazeForm::CurrentIceFlow_Click() { ConvertCurrent2D(IceFlowView); }

void MazeForm::CurrentWalkthrough_Click()
{
    MazeModel &m = State.Maze;
    if (State.Mode != NavigationMode || State.RunEnding != 0) return;
    LeaveCurrentView();
    Spec.Select(WalkThruView);
    WalkThruState &w = State.WalkThru;
    w.FacingStep = 1;
    w.LastFacingStep = 0;
    StopViewTimers(TimerGroup::CurrentStateConversion);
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

void MazeForm::LeaveCurrentView()
{
    Picture1->Box(State.MarkerLeft - 2, State.MarkerTop - 2, State.MarkerLeft + 6, State.MarkerTop + 6, White, true);
    Views.Current(State).Leave();
}

void MazeForm::ClearMazePicture() { Picture1->Cls(); }
