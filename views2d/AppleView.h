#pragma once

// The "2-D Side (Type 1)" viewpoint: one cross-section of the maze at a time as the cut face of
// an apple, the player a fruit fly, the hazard a worm. Not drawn yet: it starts as an empty
// canvas. It owns the fly's and the worm's timers and its picture store (AppleForm).

#include "views2d/AppleForm.h"
#include "views2d/MazeView.h"

class AppleMazeView : public MazeView {
public:
    explicit AppleMazeView(ViewContext &context);
    ~AppleMazeView() override;

    Viewpoint Id() const override { return AppleView; }
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    bool HazardStep() override;
    void Leave() override;
    void Pause() override;
    void RestartBuzz() override;
    bool BuzzRunning() const override { return Buzz.Enabled(); }
    void StopTimers(TimerGroup group) override;
    std::vector<GameTimer *> Timers() override;
    bool KeepsLevelImages() const override;
    void FormLoad() override;
    void UnloadPictures() override { pictures_.reset(); }
    bool PicturesLoaded() const override { return pictures_ != nullptr; }
    void SaveTo(MazeFileRecord &record) const override;

    // The view's timers (design intervals), their ticks below.
    GameTimer Buzz{QStringLiteral("Buzz"), 3850};
    GameTimer GnatTimer{QStringLiteral("GnatTimer"), 50};
    GameTimer WormTimer{QStringLiteral("WormTimer"), 250};
    GameTimer Timer5{QStringLiteral("Timer5"), 100};
    GameTimer Timer7{QStringLiteral("Timer7"), 100};
    void Buzz_Timer() {}
    void GnatTimer_Timer() {}
    void WormTimer_Timer() {}
    void Timer5_Timer() {}
    void Timer7_Timer() {}

private:
    std::unique_ptr<AppleForm> pictures_;
};
