#pragma once
// The 3-D walkthrough: the walker's moves and its step animation, the hall view renderer with its
// entrance approach and floor arrows, the outcome of each move, and the mist's sight test.
//
// It works on what its context hands it: the maze and the run, the walker's state, the canvas,
// the staging picture and the hall pictures, its Walk timer, and a host for what belongs to the
// rest of the game (the options, sound, the clock, the hazard's timer, the end of the run, the
// menus).
#include "engine/Maze.h"
#include "engine/RunClock.h"
#include "state/WalkThruState.h"
#include "views/walkthrough/HallPictures.h"

#include <QString>
#include <cstdint>

class GameTimer;
class PictureBox;

class WalkThruHost {
public:
    virtual ~WalkThruHost() = default;
    // The options ticked on the form.
    virtual bool TrailMarking() const = 0;
    virtual bool HiddenTreasure() const = 0;
    virtual bool Hazard() const = 0;
    // Plays the sound that SoundName names.
    virtual void PlaySoundFile() = 0;
    // The laugh and its 1000 ms wait.
    virtual void PlayLaugh() = 0;
    // Blocks the window's thread.
    virtual void Sleep(int ms) = 0;
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;
    virtual void SetHazardTimer(bool enabled) = 0;
    // Starts MazeExit, the end of the run: with the interval given, or with the one it holds
    // when intervalMs is 0. A run is ending from then on.
    virtual void StartMazeExit(int intervalMs) = 0;
    virtual bool RunEnding() const = 0;
    virtual void DisableAllMenus() = 0;
    virtual void EnableMainMenus() = 0;
    // The canvas takes the keyboard; the mouse pointer becomes the arrow.
    virtual void FocusCanvas() = 0;
    virtual void ArrowCursor() = 0;
};

struct WalkThruContext {
    MazeModel &Maze;
    RunCounters &Run;
    WalkThruState &Walk;
    QString &SoundName;          // kept after a sound has played; the outcome reads it back
    std::int16_t &IceColumnBase; // 99 once the player has stepped out through the exit
    std::int16_t &HazardRow;     // the hazard's row, counted from 1 in this view
    std::int16_t &ManColumn;     // the player's column at the mist's sight test (State.ManColumn)
    std::int16_t &HazardX;       // and the mist's (a maze file keeps both)
    const std::int16_t &PaletteDisplay;
    PictureBox &Canvas;  // Picture1
    PictureBox &Staging; // the store's StagingArea
    const HallPictures &Pictures;
    GameTimer &WalkTimer; // Walk
    WalkThruHost &Host;
};

class WalkThru {
public:
    explicit WalkThru(const WalkThruContext &context) : c_(context) {}

    // Starts or resumes a 3-D run by the maze's MazeState and draws its first view.
    void StartWalkThruView();
    // The keys released on the canvas (KeyCode 37 Left .. 40 Down, Shift the modifier mask).
    void KeyUp(int keyCode, int shift);
    void AdvanceWalkEntry();
    void StepForward();
    void TurnLeft();
    void TurnRight();
    // The tick of the Walk timer: the mid-step view, the arrived view, then the keys back.
    void Walk_Timer();
    // A step under way, taken to its end at once: the ticks it has left run now, so the cell
    // it marked as left is left (a conversion follows, which draws a view of its own).
    void FinishStep();
    // A step whose Walk timer was stopped for another run: nothing of it is left.
    void DropStep();
    // Step 6 of the hazard's tick in this view, after the hazard has moved: the sight test.
    // Returns true when it redrew the view, or while a step is on its way (the tick then ends
    // without giving the keys back).
    bool HazardStep();

    // The view for PlayerCell, FacingStep, ApproachStep and WalkFrame, then the outcome of the
    // move (sounds, the pick-up, the capture, the exit, the trail and the counters).
    void DrawWalkThruView();

    // Composes every row of the staging picture for each cell (the canvas shows the same
    // either way; tests look at the staging picture itself).
    void SetFullStaging(bool full) { fullStaging_ = full; }

private:
    void Turn(bool right);
    // The renderer's pieces.
    void DrawWalkThruEntranceView();
    void SelectStagingRows(int sourceY, int sourceHeight, int destY, int destHeight);
    void ComposeCell();
    void DrawLeftSide(int facing, bool aheadOpen);
    void DrawRightSide(int facing, bool aheadOpen);
    void DrawFarWall(int facing);
    void DrawFloorArrows(int facing);
    void DrawPotAhead(int facing, bool aheadOpen);
    void CopyCellToCanvas(int facing);
    void DrawCarriedPot(int facing);
    void StepOutcome();
    bool IsExitStep() const;

    WalkThruContext c_;
    bool fullStaging_ = false;
};
