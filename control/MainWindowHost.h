#pragma once

// MainWindowHost: the main window's services to the views (their ViewHost), as the window owns
// them: its visibility and cursor, the Progress window while a large maze is drawn, the level
// images of the canvas, the views' timer groups and the parent of the game's message boxes.

#include "platform/LevelImages.h"
#include "views/MazeView.h"

#include <memory>

class ProgressForm;
class ViewSet;

class MainWindowHost : public ViewHost {
public:
    // The window's pieces it serves the views with: the window, the state, the four views, the
    // canvas and its off-screen staging, the level-image files and the Progress window's place.
    MainWindowHost(QWidget &window, GameState &state, const ViewSet &views, PictureBox &canvas, PictureBox &staging,
                   LevelImageKeeper &levelImages, std::unique_ptr<ProgressForm> &progress)
        : window_(window), state_(state), views_(views), canvas_(canvas), staging_(staging), levelImages_(levelImages),
          progress_(progress)
    {}

    bool MainWindowVisible() const override;
    void SetWaitCursor() override;
    void SetArrowCursor() override;
    void ShowDrawingProgress() override;
    void AdvanceDrawingProgress() override;
    void CloseDrawingProgress() override;
    // Level images "mzt n.bmp" of the rectangle LevelImageLeft/Top/Width/Height of Picture1,
    // kept in the game's private level-image folder.
    void SaveLevelImage(std::int16_t n) override;
    void ShowLevelImageFile(std::int16_t n, const QImage &background) override;
    void StopViewTimers(TimerGroup group) override;
    QWidget *DialogParent() override { return &window_; }

    // Loads the Progress window, once (planning a large maze, drawing one).
    void LoadProgress();
    // Unloads the Progress window (the views then show the main window again).
    void UnloadProgress();

private:
    QRect LevelImageRect() const;
    void RepaintProgressIfErased();

    QWidget &window_;
    GameState &state_;
    const ViewSet &views_;
    PictureBox &canvas_;
    PictureBox &staging_;
    LevelImageKeeper &levelImages_;
    std::unique_ptr<ProgressForm> &progress_;
};
