#pragma once

// The "3-D Walkthrough" viewpoint: the maze seen from the eyes of a walker. Not drawn yet: it
// starts as an empty canvas. It owns the step animation's timer (Walk), its state
// (State.WalkThru) and its picture store (MazeHall3DForm1).

#include "views2d/MazeView.h"
#include "walkthrough/MazeHall3DForm1.h"

class WalkThruMazeView : public MazeView {
public:
    explicit WalkThruMazeView(ViewContext &context);
    ~WalkThruMazeView() override;

    Viewpoint Id() const override { return WalkThruView; }
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    bool HazardStep() override;
    int HazardInterval() const override { return 4000; }
    void StopTimers(TimerGroup group) override;
    std::vector<GameTimer *> Timers() override { return {&Walk}; }
    void UnloadPictures() override { pictures_.reset(); }
    bool PicturesLoaded() const override { return pictures_ != nullptr; }
    void SaveTo(MazeFileRecord &record) const override;
    void LoadFrom(const MazeFileRecord &record) override;

    // The step animation's timer (its design interval is never used), its tick below.
    GameTimer Walk{QStringLiteral("Walk"), 1250};
    void Walk_Timer() {}

private:
    std::unique_ptr<MazeHall3DForm1> pictures_;
};
