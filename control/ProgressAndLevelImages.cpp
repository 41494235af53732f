// The main window's services to the views: the Progress window (loading it, the drawing status
// and bar), the level images (save, show, delete), the cursor and the views' timer groups.

#include "control/MainWindowHost.h"

#include "control/MazeForm.h"
#include "control/ProgressForm.h"
#include "control/ViewSet.h"
#include "engine/Generate.h"

namespace {

constexpr const char *DrawingText = "Now Drawing....";
constexpr int DrawingTextX = 167;
constexpr GameColor DrawingTextColor = 0x000000FF; // red

} // namespace

bool MainWindowHost::MainWindowVisible() const { return window_.isVisible(); }

// --- Progress window ---

void MainWindowHost::LoadProgress()
{
    if (!progress_) progress_ = std::make_unique<ProgressForm>(state_.Maze, &window_);
}

void MainWindowHost::UnloadProgress()
{
    if (!progress_) return;
    progress_->hide();
    progress_.reset();
}

void MainWindowHost::ShowDrawingProgress()
{
    MazeModel &m = state_.Maze;
    staging_.SetSurfaceSize(state_.Geometry.LevelImageWidth, state_.Geometry.LevelImageHeight);
    if (m.CellCount <= PlanningWindowThreshold) return;
    LoadProgress();
    // After the planning of a large overhead maze the main window is hidden already and the
    // Progress window still up.
    if (window_.isVisible() || !progress_->isVisible()) progress_->ShowInPlaceOfMainWindow();
    progress_->setCursor(Qt::WaitCursor);
    m.ProgressCount = 0.0f;
    m.ProgressDrawn = 0.0f;
    progress_->ShowStatus(QString::fromLatin1(DrawingText), DrawingTextX, DrawingTextColor);
    m.ProgressTextX = DrawingTextX;
    m.ProgressText = DrawingText;
}

void MainWindowHost::AdvanceDrawingProgress()
{
    MazeModel &m = state_.Maze;
    if (!progress_) return;
    RepaintProgressIfErased();
    // A view that has not said how much it draws gets no bar (no division by zero).
    if (m.DrawProgressTotal <= 0) return;
    if (StepProgressBar(m, float(m.DrawProgressTotal), true)) progress_->DrawBar(m.ProgressBarLength, true);
}

void MainWindowHost::RepaintProgressIfErased()
{
    if (progress_) progress_->RepaintProgressIfErased();
}

void MainWindowHost::CloseDrawingProgress()
{
    if (!progress_) return;
    progress_->ShowMainWindowAgain();
    UnloadProgress();
}

// --- Level images ---

QRect MainWindowHost::LevelImageRect() const
{
    const CellGeometry &o = state_.Geometry;
    return QRect(o.LevelImageLeft, o.LevelImageTop, o.LevelImageWidth, o.LevelImageHeight);
}

void MainWindowHost::SaveLevelImage(std::int16_t n)
{
    // A file that cannot be written is kept in memory: the game goes on.
    levelImages_.Save(n, canvas_, staging_, LevelImageRect());
}

void MainWindowHost::ShowLevelImageFile(std::int16_t n, const QImage &background)
{
    levelImages_.Show(n, canvas_, staging_, background, LevelImageRect());
}

void MazeForm::ShowLevelImage(std::int16_t n) { Views.Current(State).ShowLevelImage(n); }

void MazeForm::DeleteLevelImages()
{
    if (!Views.Current(State).KeepsLevelImages()) return;
    LevelImageFiles.DeleteAll();
}

// --- The cursor and the views' timers ---

void MainWindowHost::SetWaitCursor() { window_.setCursor(Qt::WaitCursor); }
void MainWindowHost::SetArrowCursor() { window_.unsetCursor(); }

void MainWindowHost::StopViewTimers(TimerGroup group)
{
    views_.ForEach([group](MazeView &v) { v.StopTimers(group); });
}

// --- The Progress window of the planning ---

PlanningProgress *MazeForm::LoadPlanningProgress()
{
    host_->LoadProgress();
    return Progress.get();
}

void MazeForm::DropHiddenProgress()
{
    if (Progress && !Progress->isVisible()) Progress.reset();
}
