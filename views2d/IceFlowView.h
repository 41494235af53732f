#pragma once
// The "2-D Side (Type 2)" view: a strip of ice on a river at night, one row of the maze at a
// time, seen from the side. The man walks the strip, two polar dogs run after him and bark on
// the bank, the river flows under the ice, and the melting spot (the hazard) cracks the ice.
//
// The view works on what it is given (IceFlowContext): the canvas, the maze and run, its own
// state, its timers and pictures, and a host for what lies outside it (sound, beep, menus,
// counting, the canvas's focus).
#include "engine/Maze.h"
#include "engine/MazeFile.h"
#include "engine/RunClock.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "views2d/IceFlowPictures.h"
#include "views2d/IceFlowState.h"
#include "views2d/MoveCounting.h"
#include "views2d/OverheadState.h"

#include <QString>

// What the view asks of the game around it.
class IceFlowHost {
public:
    virtual ~IceFlowHost() = default;
    // Plays a sound of the game by name ("oh", "dog1", "splash", ...).
    virtual void PlaySound(const QString &name) = 0;
    virtual void Beep() = 0;
    // Counts a handled key in the run's counters and the ice flow's (its timed moves too).
    virtual void CountMove(tanglery::MoveOutcome outcome) = 0;
    virtual void EnableMainMenus() = 0;
    virtual void DisableAllMenus() = 0;
    // The canvas stands: the sprites of the other views hidden, the keyboard focus and the
    // arrow pointer on the canvas.
    virtual void CanvasReady() = 0;
    // Check1 (Trail Marking) .. Check4 (View Numbering): 1 ticked, 0 not.
    virtual int CheckValue(int check) const = 0;
};

// The view's timers, and the two of the main window it starts and stops.
struct IceFlowTimers {
    GameTimer &ManLooking, &MoveManLeft, &MoveManRight, &MoveManFront, &MoveManRear, &ManSinking;
    GameTimer &IceMeltTimer, &FlowingWater, &Wolf1InPlace, &Wolf2InPlace, &Wolf1Running, &Wolf2Running;
    GameTimer &HazardTimer, &MazeExit;
};

struct IceFlowContext {
    PictureBox &Canvas;
    MazeModel &Maze;
    RunCounters &Run;
    // The 2-D views' shared values: the hazard's row, x and cell at its last move, its
    // direction, IceColumnBase and the standardized rating.
    OverheadState &Shared;
    IceFlowState &Ice;
    std::int16_t &LastFacingStep;   // the walkthrough's, cleared by the start
    std::int16_t &RunEnding;        // -1 from the exit or the sinking to the end of the run
    // The last maze file read: its timer buffers are applied by a suspended load's start.
    const MazeFileRecord &LoadedFile;
    IceFlowTimers Timers;
    const IceFlowPictures &Pictures;
    IceFlowHost &Host;
};

class IceFlowViewpoint {
public:
    explicit IceFlowViewpoint(const IceFlowContext &context);

    // Connects the tick handlers below to the timers.
    void ConnectTimers();

    // StartIceFlowView: by Maze.MazeState, a fresh run-in, a conversion in current state or a
    // suspended load.
    void Start();
    // The arrow keys (KeyCode 37 Left .. 40 Down; Shift the modifier mask).
    void KeyUp(int keyCode, int shift);
    // The ice flow's part of the hazard's step (after the move and the decode): the spot's x
    // and the melting. Returns true when the step must not give the input back (one of the
    // man's walks or his sinking is running: they give it back themselves).
    bool HazardStep();
    // StopIceFlowTimers: every timer of the view but ManSinking; no key is taken afterwards.
    void StopTimers();

    // The view's part of a maze file: the man's place and steps, the frames, the dogs, and
    // the timers' enabled states and intervals (lines 11 to 19, 24 and 25).
    void SaveToFile(MazeFileRecord &r) const;
    void LoadFromFile(const MazeFileRecord &r);

    // Drawing.
    void DrawIceFlowStrip();
    void SetIceFlowManX();
    void DrawWolfArrival();
    void DrawStripDots(int x);
    void DrawIceCracks(int x);
    void HealIceCracks(int x);

    // The ticks.
    void ManLooking_Timer();
    void MoveManLeft_Timer();
    void MoveManRight_Timer();
    void MoveManFront_Timer();
    void MoveManRear_Timer();
    void ManSinking_Timer();
    void Wolf1Running_Timer();
    void Wolf2Running_Timer();
    void Wolf1InPlace_Timer();
    void Wolf2InPlace_Timer();
    void FlowingWater_Timer();
    void IceMeltTimer_Timer();

    // True while one of the man's walks (left, right, front, rear) runs.
    bool ManWalking() const;

private:
    void HorizontalMove(int d);
    void ChangeOfRow(bool rear);
    void ManEnters();
    void ManLeavesThroughExit();
    // Gives the keys back, unless one of the man's walks or his sinking runs or the run is
    // ending: those give them back themselves, or never.
    void GiveInputBack();
    void DrawWolvesInPlace();
    void Draw(const QImage &picture, int x, int y, bool mirrored = false, RasterOp op = RasterOp::SrcCopy);
    void Rest() {}  // a silent frame of a bark cycle (Wolf1Rest, Wolf2Rest)
    void Play(const char *name) { host_.PlaySound(QString::fromLatin1(name)); }
    bool Ticked(int check) const { return host_.CheckValue(check) == 1; }
    std::int32_t CellValue(int cell) const;

    PictureBox &canvas_;
    MazeModel &m_;
    RunCounters &run_;
    OverheadState &shared_;
    IceFlowState &ice_;
    std::int16_t &lastFacingStep_;
    std::int16_t &runEnding_;
    const MazeFileRecord &loaded_;
    IceFlowTimers t_;
    const IceFlowPictures &pictures_;
    IceFlowHost &host_;
};
