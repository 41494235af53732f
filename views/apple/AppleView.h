#pragma once

// The "2-D Side (Type 1)" viewpoint: one cross-section of the maze at a time (a row of cells on
// every level) as the cut face of an apple with worm tunnels in it; the player is a fruit fly,
// the hazard a worm, the treasure a drop of apple honey. Its start and drawing (AppleView.cpp),
// its keys and its part of the hazard's walk (AppleKeys.cpp), and its five animation timers
// (AppleTimers.cpp). It owns those timers and its picture store (AppleForm).

#include "views/MazeView.h"
#include "views/apple/AppleDraw.h"
#include "views/apple/AppleForm.h"

class AppleMazeView : public MazeView {
public:
    explicit AppleMazeView(ViewContext &context);
    ~AppleMazeView() override;

    Viewpoint Id() const override { return AppleView; }
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    bool HazardStep() override;
    bool HazardEncounter() override;
    void CheckTreasureFound() override;
    void Leave() override;
    void Pause() override;
    void RestartBuzz() override;
    bool BuzzRunning() const override { return Buzz.Enabled(); }
    void StopTimers(TimerGroup group) override;
    std::vector<GameTimer *> Timers() override;
    // Cross-section n shown again on the cut face, with its number.
    void ShowLevelImage(std::int16_t n) override;
    bool KeepsLevelImages() const override;
    void FormLoad() override;
    void UnloadPictures() override { pictures_.reset(); }
    bool PicturesLoaded() const override { return pictures_ != nullptr; }
    void SaveTo(MazeFileRecord &record) const override;

    const AppleForm &Pictures() const { return *pictures_; }

    // The view's timers (design intervals) and their ticks.
    GameTimer Buzz{QStringLiteral("Buzz"), 3850};          // the buzzing, every 8500 ms
    GameTimer GnatTimer{QStringLiteral("GnatTimer"), 50};  // the fly's wings and its honey drop
    GameTimer WormTimer{QStringLiteral("WormTimer"), 250}; // the worm follows its place and wriggles
    GameTimer Timer5{QStringLiteral("Timer5"), 100};       // the fly's flight into the apple
    GameTimer Timer7{QStringLiteral("Timer7"), 100};       // the fly's flight out of it
    void Buzz_Timer();
    void GnatTimer_Timer();
    void WormTimer_Timer();
    void Timer5_Timer();
    void Timer7_Timer();

private:
    // The top-left corner of a cell whose level, counted from 1 at the bottom, is loopIndex.
    tanglery::CellPixel CellToPixel(int cell, int loopIndex) const;
    // The honey cross on the cross-section shown, while it lies there and the fly is inside.
    void DrawTreasure();
    // The worm's picture on the ground under it: wriggling (frame 1 or 2) or full (0).
    // Returns false, leaving the picture, when the ground is neither brown.
    bool SetWormPicture(int frame, GameColor ground);
    // The worm shows only on the fly's cross-section; true when it stands in the fly's cell
    // with the fly inside the maze.
    bool WormMeetsFly();
    // The catch: the buzz and the wings stop, and the worm, still, shows itself full on its cell.
    void SwallowFly();
    void Move(int keyCode, bool shifted);
    void MarkSliceChange();
    // The step out of the exit cell has taken the fly beyond the exit mark: the run is left and
    // the fly flies out of the apple (Timer7).
    bool FlyLeftThroughExit();

    std::unique_ptr<AppleForm> pictures_;
};

// The view of the viewpoint (the views layer makes it: views/Viewpoints.cpp).
std::unique_ptr<MazeView> MakeAppleView(ViewContext &context);
