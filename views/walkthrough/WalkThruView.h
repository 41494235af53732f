#pragma once

// The "3-D Walkthrough" viewpoint: the maze seen from the eyes of a walker. It owns the step
// animation's timer (Walk), its state (State.WalkThru) and its picture store
// (MazeHall3DForm1); the walk itself (views/walkthrough/WalkThru.h) reaches the rest of the game
// through this view, which is its host.

#include "views/MazeView.h"
#include "views/walkthrough/MazeHall3DForm1.h"
#include "views/walkthrough/WalkThru.h"

class WalkThruMazeView : public MazeView, private WalkThruHost {
public:
    explicit WalkThruMazeView(ViewContext &context);
    ~WalkThruMazeView() override;

    Viewpoint Id() const override { return WalkThruView; }
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    bool HazardStep() override;
    int HazardInterval() const override { return 4000; }
    void StopTimers(TimerGroup group) override;
    void OtherViewStarts(Viewpoint starting) override;
    std::vector<GameTimer *> Timers() override { return {&Walk}; }
    // A step under way is taken to its end at once.
    void FinishMove() override;
    void UnloadPictures() override;
    bool PicturesLoaded() const override { return pictures_ != nullptr; }
    void SaveTo(MazeFileRecord &record) const override;
    void LoadFrom(const MazeFileRecord &record) override;

    // The step animation's timer (its design interval is never used), and its tick.
    GameTimer Walk{QStringLiteral("Walk"), 1250};
    void Walk_Timer();

    // The walk (tests drive parts of it directly).
    WalkThru &Walker() { return *walk_; }

protected:
    // A step cut off: no tick of it is left to come.
    void DropPendingWork() override;

private:
    // What the walk asks of the game.
    bool TrailMarking() const override;
    bool HiddenTreasure() const override;
    bool Hazard() const override;
    void PlaySoundFile() override;
    void PlayLaugh() override;
    void Sleep(int ms) override;
    void StartClock() override;
    void StopClock() override;
    void SetHazardTimer(bool enabled) override;
    void StartMazeExit(int intervalMs) override;
    bool RunEnding() const override;
    void DisableAllMenus() override;
    void EnableMainMenus() override;
    void FocusCanvas() override;
    void ArrowCursor() override;

    std::unique_ptr<MazeHall3DForm1> pictures_;
    std::unique_ptr<WalkThru> walk_;
};

// The view of the viewpoint (the views layer makes it: views/Viewpoints.cpp).
std::unique_ptr<MazeView> MakeWalkThruView(ViewContext &context);
