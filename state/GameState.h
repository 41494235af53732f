#pragma once

// The variables of the main window, MazeForm, given a home of their own: the window owns one
// GameState (MazeForm::State) and hands it by reference to the views, so a view never reaches
// through the window and a test can build the state without any window.
//
// The player's choices (the selected viewpoint and the four options) are kept here too: the
// specification form's button and box handlers write them (a program step that selects a
// button or ticks a box runs the same handler, so a load writes them as well), and every rule
// reads them here, never from a widget. So are the places of the player and the hazard: the
// sprites follow them.
//
// Each view keeps its own state in its own header (state/<View>State.h), held here by value.

#include "engine/GameColor.h"
#include "engine/Maze.h"
#include "engine/MazeFile.h"
#include "engine/RunClock.h"
#include "engine/Scoring.h"
#include "state/AppleState.h"
#include "state/CellGeometry.h"
#include "state/IceFlowState.h"
#include "state/OverheadState.h"
#include "state/WalkThruState.h"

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

// The player's choices on the specification form.
struct PlayerChoices {
    std::int16_t Viewpoint = 0;      // the selected option button (a Viewpoint), 0 before any
    std::int16_t TrailMarking = 0;   // Check1: 1 ticked, 0 not
    std::int16_t HiddenTreasure = 0; // Check2
    std::int16_t Hazard = 0;         // Check3
    std::int16_t ViewNumbering = 0;  // Check4
};

// The hazard's place and its walk (positions in the main window's pixels).
struct HazardState {
    std::int16_t HazardLeft = 0, HazardTop = 0; // where the Predator sprite stands
    std::int16_t HazardRow = 0;                 // counted as the selected view counts PlayerRow
    std::int16_t HazardX = 0;                   // ice flow: x of the crack spot; walkthrough: the hazard's column
    std::int16_t HazardMove = 0;                // the direction drawn at this tick (0 once applied)
    std::int16_t HazardCellSeen = 0, PlayerCellSeen = 0, HazardLevelSeen = 0, HazardRowSeen = 0;
};

// The scored values of the last finished run.
struct RunResult {
    float StandardizedRating = 0;
    float PathFactor = 0;
    float OverheadDifficulty = 0, AppleDifficulty = 0, WalkThruDifficulty = 0, IceFlowDifficulty = 0;
    float OverheadRate = 0, AppleRate = 0, WalkThruRate = 0, IceFlowRate = 0;
    std::string RatingText, EfficiencyText, TimeText;
    std::int16_t TimeIndent = 0;
};

struct GameState {
    // --- The maze and the run (engine) ---
    // Maze.MazeLength / MazeWidth / MazeDepth: the dimensions last accepted by Text1..Text3
    // (0 after a box rejected its text). Maze.MazeState: the StartMode of the next
    // StartNavigation (NewMaze at start-up). Maze.Cells, the run position, ClosedCell...
    MazeModel Maze;
    // The clock (Timer2) and the score counters.
    RunCounters Run;

    // --- The player's choices ---
    PlayerChoices Choices;

    // --- Places: the player (the Marker sprite) and the hazard (the Predator sprite) ---
    std::int16_t MarkerLeft = 0, MarkerTop = 0;
    HazardState Hazard;
    // 99 once the player stepped out through the exit (the overhead view), else 0.
    std::int16_t IceColumnBase = 0;
    // The player's column as the maze file keeps it (line 18), written by the view that last
    // placed him: the ice flow's man in 16-pixel columns (IceColumnBase in cell 1; odd offsets
    // are joints), the walkthrough's cell column at the mist's sight test.
    std::int16_t ManColumn = 0;
    // The values of the last scored run.
    RunResult Result;

    // --- Window mode ---
    std::int16_t Mode = SpecificationMode; // a WindowMode

    // --- Values the main window's load sets once for the life of the process ---
    std::int16_t PaletteDisplay = 0; // -1 when the display has a system palette, else 0
    GameColor LightHoleColor = 0;    // pixel (5, 5) of AppleForm's LightHole
    GameColor DarkHoleColor = 0;     // pixel (5, 5) of AppleForm's DarkHole
    GameColor UpDownColor = 0;       // RGB(169, 30, 215): overhead up-and-down squares
    // The per-move time allowances of the scoring. The walkthrough's is the single-precision
    // value with the bit pattern &H3F8BA2F0 (1.0909099...), not 12/11.
    float WalkThruSecondsPerMove = 0.0f;
    float IceFlowSecondsPerMove = 0.0f;
    static constexpr float DesignWalkThruSecondsPerMove = tanglery::DesignWalkThruSecondsPerMove;
    static constexpr float DesignIceFlowSecondsPerMove = tanglery::DesignIceFlowSecondsPerMove;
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

    // --- The views' own state ---
    // The cell geometry of the overhead and apple views (each sets it when it starts).
    CellGeometry Geometry;
    OverheadState Overhead;
    AppleState Apple;
    IceFlowState IceFlow;
    WalkThruState WalkThru;

    // --- Maze files ---
    // The full path chosen in a file dialog; emptied after a file has been read.
    QString MazeFileName;
    // The file name that the "Save" dialog (CommonDialog3) keeps and offers: the one last
    // chosen in it or last loaded.
    QString SaveDialogFileName;
    // The last maze file read, whole: the Loaded... buffers that the views apply when they
    // start a run in the LoadedSuspended state (the apple view's Timer5, MazeExit and Timer7;
    // the ice flow's nine timers).
    MazeFileRecord LoadedFile;

    // --- Help ---
};
