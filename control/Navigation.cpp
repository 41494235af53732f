// Navigation mode: the switch into the navigation window, the start modes, refresh, the
// Generate Maze items, the eight Convert Viewpoint items and leaving a view.

#include "control/MazeForm.h"

#include "engine/ConvertRules.h"
#include "control/ProgressForm.h"
#include "engine/Generate.h"
#include "platform/System.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

namespace {

constexpr int CanvasLeft = -1;
constexpr int CanvasTop = 0;
constexpr int CanvasWidth = 634;
constexpr int CanvasHeight = 436;
constexpr GameColor White = 0x00FFFFFF;

// Selects an option button as a program step: its click rule runs when it was not selected.
void Select(QRadioButton *button)
{
    if (!button->isChecked()) button->setChecked(true);
}

} // namespace

void MazeForm::StartNavigation()
{
    MazeModel &m = State.Maze;
    GnatTimer.SetEnabled(false);
    StopIceFlowTimers();
    // The specification form keeps Generate Maze and Convert Viewpoint closed; navigation
    // opens them again when File is open (a generation closes and reopens all three anyway).
    if (State.Mode == SpecificationMode && File->isEnabled()) {
        Generate->setEnabled(true);
        Convert->setEnabled(true);
    }
    State.Mode = NavigationMode;
    // A new start: no run is ending any more.
    State.RunEnding = 0;

    SetSizeTwips(NavigationWidthTwips, NavigationHeightTwips);
    CenterOnScreen();
    SetCaption(QStringLiteral("Tanglery Maze Navigation"));
    Shape1->hide();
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

    Same->setEnabled(true);
    Different->setEnabled(true);
    Refreshen->setEnabled(true);

    setCursor(Qt::WaitCursor);

    const ConvertTargets targets = ConvertTargetsFor(SelectedViewpoint(), m.MazeLength, m.MazeWidth, m.MazeDepth,
                                                     CheckValue(Check2) == 1);
    Overhead->setEnabled(targets.Overhead);
    Side->setEnabled(targets.Side);
    Walkthrough->setEnabled(targets.Walkthrough);
    IceFlow->setEnabled(targets.IceFlow);

    if (m.MazeState < Refreshed) GenerateMaze();

    SaveMaze->setEnabled(true);

    switch (SelectedViewpoint()) {
    case AppleView: StartAppleSideView(); break;
    case WalkThruView: StartWalkThruView(); break;
    case IceFlowView: StartIceFlowView(); break;
    default: StartOverheadView(); break;
    }
}

void MazeForm::GenerateMaze()
{
    MazeModel &m = State.Maze;
    DisableMainMenus();
    Save->setEnabled(false);
    Marker->SetVisible(false);
    Marker->SetLeft(0);
    Predator->SetVisible(false);
    Predator->SetLeft(0);

    GenerationOptions options;
    options.HiddenTreasure = CheckValue(Check2) == 1;
    options.OverheadSelected = Option1->isChecked();
    const std::int32_t cells = std::int32_t(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    PlanningProgress *progress = nullptr;
    if (cells > PlanningWindowThreshold) {
        LoadProgress();
        progress = Progress.get();
    }
    ::GenerateMaze(m, State.Run, GameRng(), options, progress);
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
    Buzz.SetEnabled(false);
    PlaySilence();
    Marker->SetVisible(false);
    Marker->SetLeft(0);
    Predator->SetVisible(false);
    Predator->SetLeft(0);
    m.HazardCell = m.ExitCell;
    m.Caught = 0;
    DisableMainMenus();
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) {
        m.Cells[m.ClosedCell] = m.ClosedCellValue;
        m.ClosedCell = 0;
    }
    // Every cell keeps only its six openings: trails, visits and path marks go.
    for (std::int32_t cell = 1; cell <= m.CellCount && std::size_t(cell) < m.Cells.size(); ++cell)
        m.Cells[cell] &= OpeningsMask;
    m.CellFlags.fill(0);
    State.Overhead.IceColumnBase = 0;
    m.PlayerLevel = m.EntranceLevel;
    m.PlayerRow = m.EntranceRow;
    m.HazardLevel = m.ExitLevel;
    ResetRunCounters(m, State.Run);
    Timer5.SetEnabled(false);
    MazeExit.SetEnabled(false);
    Timer7.SetEnabled(false);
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
    Timer5.SetEnabled(false);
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

void MazeForm::ConvertRefreshed(QRadioButton *target)
{
    if (State.Mode != NavigationMode || State.RunEnding != 0) return;
    Select(target);
    if (!MazeHeldMatchesSpecification()) return;
    RefreshMaze();
}

void MazeForm::RefreshedOver_Click() { ConvertRefreshed(Option1); }
void MazeForm::RefreshedSide_Click() { ConvertRefreshed(Option2); }
void MazeForm::RefreshedWalkthrough_Click() { ConvertRefreshed(Option3); }
void MazeForm::RefreshedIceFlow_Click() { ConvertRefreshed(Option4); }

// --- Convert Viewpoint: In Current State ---

void MazeForm::ConvertCurrent2D(QRadioButton *target)
{
    MazeModel &m = State.Maze;
    if (State.Mode != NavigationMode || State.RunEnding != 0) return;
    LeaveCurrentView();
    Select(target);
    Walk.SetEnabled(false);
    if (m.ClosedCell > 0 && IsMazeCell(m, m.ClosedCell)) m.Cells[m.ClosedCell] = m.ClosedCellValue;
    m.MazeState = ConvertedCurrent;
    StartNavigation();
}

void MazeForm::CurrentOver_Click() { ConvertCurrent2D(Option1); }
void MazeForm::CurrentSide_Click() { ConvertCurrent2D(Option2); }
void MazeForm::CurrentIceFlow_Click() { ConvertCurrent2D(Option4); }

void MazeForm::CurrentWalkthrough_Click()
{
    MazeModel &m = State.Maze;
    if (State.Mode != NavigationMode || State.RunEnding != 0) return;
    LeaveCurrentView();
    Select(Option3);
    State.FacingStep = 1;
    State.LastFacingStep = 0;
    Walk.SetEnabled(false);
    State.WalkTick = 0;
    State.WalkFrame = 4;
    m.InputEnabled = -1;
    for (int i = 0; i <= 4; ++i) State.FacingRing[i] = std::int16_t(i);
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
    MazeModel &m = State.Maze;
    Picture1->Box(Marker->Left() - 2, Marker->Top() - 2, Marker->Left() + 6, Marker->Top() + 6, White, true);
    if (!Option2->isChecked()) return;
    Marker->SetVisible(false);
    Marker->SetPicture(m.TreasureTime > 0 ? TreasureMarker->Picture() : Picture2->Picture());
    // The apple view counts rows from 0, every other view from 1.
    m.PlayerRow = std::int16_t(m.PlayerRow + 1);
    Buzz.SetEnabled(false);
    PlaySilence();
    GnatTimer.SetEnabled(false);
    Timer5.SetEnabled(false);
    MazeExit.SetEnabled(false);
    Timer7.SetEnabled(false);
}

void MazeForm::ClearMazePicture() { Picture1->Cls(); }
