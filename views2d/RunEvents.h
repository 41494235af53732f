#pragma once

// The events of a run that every view shares, written once: the sprites following the
// places, the counting of a 2-D move, the treasure pick-up, the hazard check and the catch,
// the exit test, the start of the end of the run, and the two shared timer ticks (the hazard's
// walk and the end of the run).

#include "engine/MoveCounting.h"
#include "views2d/MazeView.h"

// The player's and the hazard's places: the state changes and the sprite follows.
void PlaceMarker(ViewContext &ctx, int left, int top);
void PlacePredator(ViewContext &ctx, int left, int top);

// Counts a handled key of a 2-D view in the run's counters and the selected view's, from the
// flags in State.Maze.CellFlags. timed: the view's timed moves count it too.
void CountTwoDMove(ViewContext &ctx, tanglery::MoveOutcome outcome, bool timed);

// The pick-up of the treasure found at (treasureX, treasureY): the "get" sound, the dot
// covered with the colour next to it, the pick-up time.
void TakeTreasure(ViewContext &ctx, int treasureX, int treasureY);

// The hazard check after a move (Hazard ticked): the values seen, the view's part, and the
// catch when the player walked into the hazard.
void CheckHazardEncounter(ViewContext &ctx, MazeView &view);

enum class CatchKind {
    HazardStepped,  // the hazard stepped into the player's cell: every menu closes
    WalkedIn,       // the player walked into the hazard: the keys close, the menus stay
};
// The catch: the hazard stops, the player disappears, the gulp, and the end of the run a
// second later.
void CatchPlayer(ViewContext &ctx, CatchKind kind);

// The exit test after a step east: true when the player has just left the maze (the marker
// beyond the exit mark for the first time); then the run is left, the clock stops, and unless
// the file was saved with the marker already beyond the exit the end of the run starts.
bool PlayerLeftThroughExit(ViewContext &ctx);

// The start of the end of the run: MazeExit ticks once after intervalMs.
void StartMazeExit(ViewContext &ctx, int intervalMs);

// HazardTimer's tick: the pace, the direction drawn, the move, and the view's part.
void HazardTimerTick(ViewContext &ctx, MazeView &current);

// MazeExit's tick: the end of a run in every view, with its box and sound.
void MazeExitTick(ViewContext &ctx, MazeView &current);

// View Numbering: the number n + 1 of a level (or cross-section) at the canvas's top-left
// corner, when the option is ticked.
void PrintLevelNumber(ViewContext &ctx, int n);

// The start of a view that draws nothing yet: the work cell on the player's cell and the rows
// counted as the view counts them (as every start leaves them), the empty canvas, no sprites,
// the arrow pointer, the keys on the canvas, and the menus back.
void ShowEmptyCanvas(ViewContext &ctx);
