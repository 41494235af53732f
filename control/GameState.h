#pragma once

// The variables of the main window, MazeForm, given a home of their own: the window owns one
// GameState (MazeForm::State) and hands it by reference to the views, so a view never reaches
// through the window and a test can build the state without any window.
//
// The selected viewpoint and the four options are NOT kept here: they are the values of the
// option buttons Option1..Option4 and the check boxes Check1..Check4 of MazeForm
// (MazeForm::SelectedViewpoint(), MazeForm::CheckValue()).
//
// Each engineer keeps the fields of their own piece in their own commented block below.

#include "engine/Maze.h"
#include "engine/MazeFile.h"
#include "engine/RunClock.h"
#include "platform/Geometry.h"
#include "views2d/OverheadState.h"

#include <QString>
#include <array>
#include <bit>
#include <cstdint>

// Which of its two modes the main window is in. The specification form (5265 x 5230 twips) and
// the navigation window (9600 x 7200 twips); set by ShowSpecifications and StartNavigation.
// Rules that must act only in navigation mode (the apple view's buzz, the menus that work on
// the maze held in Cells) test this, never the window's width.
enum WindowMode : std::int16_t {
    SpecificationMode = 0,
    NavigationMode = 1,
};

struct GameState {
    // --- The maze and the run (engine) ---
    // Maze.MazeLength / MazeWidth / MazeDepth: the dimensions last accepted by Text1..Text3
    // (0 after a box rejected its text). Maze.MazeState: the StartMode of the next
    // StartNavigation (NewMaze at start-up). Maze.Cells, the run position, ClosedCell...
    MazeModel Maze;
    // The clock (Timer2) and the score counters.
    RunCounters Run;

    // --- Window mode ---
    std::int16_t Mode = SpecificationMode;  // a WindowMode

    // --- Values the main window's load sets once for the life of the process ---
    std::int16_t PaletteDisplay = 0;         // -1 when the display has a system palette, else 0
    GameColor LightHoleColor = 0;            // pixel (5, 5) of AppleForm's LightHole
    GameColor DarkHoleColor = 0;             // pixel (5, 5) of AppleForm's DarkHole
    GameColor UpDownColor = 0;               // RGB(169, 30, 215): overhead up-and-down squares
    // The per-move time allowances of the scoring. The walkthrough's is the single-precision
    // value with the bit pattern &H3F8BA2F0 (1.0909099...), not 12/11.
    float WalkThruSecondsPerMove = 0.0f;
    float IceFlowSecondsPerMove = 0.0f;
    static constexpr float DesignWalkThruSecondsPerMove = std::bit_cast<float>(std::uint32_t(0x3F8BA2F0));
    static constexpr float DesignIceFlowSecondsPerMove = 0.6f;
    static constexpr GameColor DesignUpDownColor = RGB(169, 30, 215);

    // --- Specification form ---
    // The dimension limits of the selected viewpoint (minimums fixed: 3, 3, 1).
    std::int16_t MaxLength = 50;
    std::int16_t MaxWidth = 35;
    std::int16_t MaxDepth = 10;
    static constexpr std::int16_t MinLength = 3;
    static constexpr std::int16_t MinWidth = 3;
    static constexpr std::int16_t MinDepth = 1;

    // --- Sound ---
    // The name of the sound to play, without folder or extension. It keeps its value after the
    // sound has played (the walkthrough's step outcome reads it back).
    QString SoundName;
    // Never assigned: the empty name asks the sound service to stop all sound.
    QString StopSoundName;

    // --- Navigation mode, refresh and conversion; menus, pause and resume ---
    // -1 from the moment a run starts to end (the player left through the exit, or was
    // caught) until its end-of-run tick (EnableAllMenus) or the next StartNavigation. While
    // it is set, Convert Viewpoint stays disabled, also through a pause and resume, so no
    // conversion can stop the timer that ends the run. Set by the views where the end begins;
    // a view that would open Convert before the end-of-run tick (the fly having left the
    // apple) leaves it closed while this is set: EnableAllMenus opens it.
    std::int16_t RunEnding = 0;
    // The walkthrough's facing state, as the In Current State conversion to the walkthrough
    // sets it: FacingStep 1 (east) .. 4 (north), the step before, the walk animation's tick and
    // frame (4: Standing), and FacingRing (the facing, then right, behind and left).
    std::int16_t FacingStep = 1;
    std::int16_t LastFacingStep = 0;
    std::int16_t WalkTick = 0;
    std::int16_t WalkFrame = 4;
    std::array<std::int16_t, 5> FacingRing{0, 1, 2, 3, 4};

    // --- Views: overhead, apple, ice flow ---
    // The overhead view's geometry (shared with the apple view), the hazard sprite's position,
    // the key handler's scratch and the values of the last scored run.
    OverheadState Overhead;

    // --- Walkthrough ---

    // --- Maze files ---
    // The full path chosen in a file dialog; emptied after a file has been read.
    QString MazeFileName;
    // The file name that the "Save" dialog (CommonDialog3) keeps and offers: the one last
    // chosen in it or last loaded.
    QString SaveDialogFileName;
    // The last maze file read, whole: the Loaded... buffers that the views apply when they
    // start a run in the LoadedSuspended state (the apple view's Timer5, MazeExit and Timer7;
    // the ice flow's nine timers), and the values of the views that hold no variable of
    // their own here yet (the ice flow's man and wolves, PriorFacingStep), kept for them and
    // written back by the next save.
    MazeFileRecord LoadedFile;

    // --- Help ---
};
