#pragma once

// Maze generation: a perfect maze grown as a tree from a start cell in one of
// three growth orders chosen at random, an exit on the east side, an entrance
// on the west side, and a new plan whenever the entrance row is one straight
// corridor out through the exit.

#include <cstdint>

#include "engine/Maze.h"
#include "engine/Random.h"
#include "engine/RunClock.h"

// GrowthMode: how a frontier cell is taken at a dead end.
enum GrowthOrder : std::int16_t {
    RandomEntry = 0, // a random entry of FrontierList
    NewestFirst = 1, // the last entry (a stack)
    OldestFirst = 2, // the entry at FrontierHead (a queue)
};

// Status texts of the Progress window while a maze is planned (y is always 74).
inline constexpr const char *PlanningText = "Now Planning....";
inline constexpr int PlanningTextX = 165;
inline constexpr std::int32_t PlanningTextColor = 0x000000FF; // red
inline constexpr const char *ReplanningText = "Now Replanning....";
inline constexpr int ReplanningTextX = 158;
inline constexpr std::int32_t ReplanningTextColor = 0x0000FF00; // green
// The bar: a filled box from (34, 103) to (34 + length, 123) in blue; full length 354.
inline constexpr float ProgressBarFull = 354.0f;
inline constexpr std::int32_t ProgressBarColor = 0x00FF0000;
// Mazes of more than this many cells are planned behind the Progress window.
inline constexpr std::int32_t PlanningWindowThreshold = 1000;

// What the Progress window does for the planning of a large maze. The engine
// decides when; the window draws. Called only for mazes of more than 1000 cells.
class PlanningProgress {
public:
    virtual ~PlanningProgress() = default;
    // Start of a pass. replanning false (first pass): hide the main window,
    // show Progress (not modal, hourglass pointer) and print PlanningText at
    // (PlanningTextX, 74) in red. replanning true (a new pass while the main
    // window is hidden): clear Progress and print ReplanningText at
    // (ReplanningTextX, 74) in green. The engine has already stored the text
    // and x in MazeModel::ProgressText / ProgressTextX.
    virtual void ShowPlanning(bool replanning) = 0;
    // Whether the main window is hidden; the bar advances only then.
    virtual bool MainWindowHidden() const = 0;
    // RepaintProgressIfErased: called before every bar step.
    virtual void RepaintIfErased() = 0;
    // Draw the filled bar from (34, 103) to (34 + barLength, 123) in blue.
    virtual void DrawPlanningBar(float barLength) = 0;
    // End of an accepted plan when the overhead view does not follow: unload
    // Progress and show the main window (not modal).
    virtual void EndPlanning() = 0;
};

// Two forms of the same algorithm: the same draws give the same mazes.
enum class GenerationForm {
    // The game's: each scan reads the grow cell's edge marks (worked out once
    // per pass) instead of dividing per probe, and the RandomEntry order
    // finds its k-th remaining frontier entry through counts of blocks of the
    // append-only list instead of shifting it.
    Indexed,
    // Step by step as the algorithm reads: every probe through
    // CollectNeighbor, and RemoveFrontierCell moving every later entry down
    // one place. Kept as the reference the indexed form is checked against.
    Literal,
};

struct GenerationOptions {
    bool HiddenTreasure = false;   // Check2
    bool OverheadSelected = false; // Option1
    GenerationForm Form = GenerationForm::Indexed;
    // -1 (the game): the growth order is drawn. 0..2 (tests, benchmarks): the
    // draw is still taken, so the sequence of draws is unchanged, but this
    // order is used.
    int ForceGrowthOrder = -1;
};

// Builds a new maze of MazeLength x MazeWidth x MazeDepth into m and zeroes the
// run (ResetRunCounters). Draws its random numbers from rnd in the documented
// order. progress may be null (no window: the bar never advances). The caller
// disables the main menus and the Save item and hides Marker and Predator
// (their left := 0) first. Returns false, and changes nothing, when the
// dimensions lie outside 3..50 x 3..35 x 1..10.
bool GenerateMaze(MazeModel &m, RunCounters &counters, RandomSource &rnd, const GenerationOptions &options = {},
                  PlanningProgress *progress = nullptr);

// Draws row = pick of MazeWidth, then level = pick of MazeDepth, and leaves in
// OpeningBit the last cell (column MazeLength) of that row on that level. The
// views call it too, only to use up two draws.
void PickEastEdgeCell(MazeModel &m, RandomSource &rnd);

// The steps of generation, exposed for tests. ScanNeighbors probes the six
// neighbours of GrowCell and fills the grow list (JoinScan 0) or the join list
// (JoinScan 1); with progress given and the main window hidden it advances the bar.
void ScanNeighbors(MazeModel &m, PlanningProgress *progress = nullptr);
void CollectNeighbor(MazeModel &m);
// Removes entry PickIndex of FrontierList, moving every later entry down one place.
void RemoveFrontierCell(MazeModel &m);
// One step of the bar: ProgressCount + 1 when counted, ProgressBarLength :=
// ProgressCount / total x 354; returns true (and sets ProgressDrawn to its
// whole part) when the bar has grown by at least 0.05 pixel and is to be drawn.
bool StepProgressBar(MazeModel &m, float total, bool counted);
