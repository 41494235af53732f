// The main window's side of the Progress window (loading it, the drawing status and bar) and
// of the level images (save, show, delete).

#include "control/MazeForm.h"

#include "control/ProgressForm.h"
#include "engine/Generate.h"

namespace {

constexpr const char *DrawingText = "Now Drawing....";
constexpr int DrawingTextX = 167;
constexpr GameColor DrawingTextColor = 0x000000FF;  // red

} // namespace

// --- Progress window ---

void MazeForm::LoadProgress()
{
    if (!Progress) Progress = std::make_unique<ProgressForm>(State.Maze, this);
}

void MazeForm::UnloadProgress()
{
    if (!Progress) return;
    Progress->hide();
    Progress.reset();
}

void MazeForm::ShowDrawingProgress()
{
    MazeModel &m = State.Maze;
    Picture3->SetSurfaceSize(State.Geometry.LevelImageWidth, State.Geometry.LevelImageHeight);
    if (m.CellCount <= PlanningWindowThreshold) return;
    LoadProgress();
    // After the planning of a large overhead maze the main window is hidden already and the
    // Progress window still up.
    if (isVisible() || !Progress->isVisible()) Progress->ShowInPlaceOfMainWindow();
    Progress->setCursor(Qt::WaitCursor);
    m.ProgressCount = 0.0f;
    m.ProgressDrawn = 0.0f;
    Progress->ShowStatus(QString::fromLatin1(DrawingText), DrawingTextX, DrawingTextColor);
    m.ProgressTextX = DrawingTextX;
    m.ProgressText = DrawingText;
}

void MazeForm::AdvanceDrawingProgress()
{
    MazeModel &m = State.Maze;
    if (!Progress) return;
    RepaintProgressIfErased();
    // A view that has not said how much it draws gets no bar (no division by zero).
    if (m.DrawProgressTotal <= 0) return;
    if (StepProgressBar(m, float(m.DrawProgressTotal), true)) Progress->DrawBar(m.ProgressBarLength, true);
}

void MazeForm::RepaintProgressIfErased()
{
    if (Progress) Progress->RepaintProgressIfErased();
}

// --- Level images ---

QRect MazeForm::LevelImageRect() const
{
    const CellGeometry &o = State.Geometry;
    return QRect(o.LevelImageLeft, o.LevelImageTop, o.LevelImageWidth, o.LevelImageHeight);
}

void MazeForm::SaveLevelImage(std::int16_t n)
{
    // A file that cannot be written is kept in memory: the game goes on.
    LevelImageFiles.Save(n, *Picture1, *Picture3, LevelImageRect());
}

void MazeForm::ShowLevelImage(std::int16_t n) { Views.Current(State).ShowLevelImage(n); }

void MazeForm::ShowLevelImageFile(std::int16_t n, const QImage &background)
{
    LevelImageFiles.Show(n, *Picture1, *Picture3, background, LevelImageRect());
}

void MazeForm::DeleteLevelImages()
{
    if (!Views.Current(State).KeepsLevelImages())
        return;
    LevelImageFiles.DeleteAll();
}

void MazeForm::CloseDrawingProgress()
{
    if (!Progress)
        return;
    Progress->ShowMainWindowAgain();
    UnloadProgress();
}

void MazeForm::SetWaitCursor() { setCursor(Qt::WaitCursor); }
void MazeForm::SetArrowCursor() { unsetCursor(); }
