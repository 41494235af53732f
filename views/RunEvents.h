#pragma once

// The events of a run that every view shares, written once: the sprites following the
// places, the counting of a 2-D move, the treasure pick-up, the hazard check and the catch,
// the exit test, the start of the end of the run, and the two shared timer ticks (the hazard's
// walk and the end of the run).

#include "engine/MoveCounting.h"
#include "views/MazeView.h"

#include <functional>

// The arrow keys (key codes) and the Shift mask of the canvas's key handler.
inline constexpr int ArrowLeft = 37, ArrowUp = 38, ArrowRight = 39, ArrowDown = 40;
inline constexpr int ShiftMask = 1;
// The 2-D views handle an arrow key alone, or Shift with Up or Down; nothing else (Shift with
// Left or Right, any Ctrl or Alt, other keys).
inline bool TwoDKeyHandled(int keyCode, int shift)
{
    const bool arrow = keyCode >= ArrowLeft && keyCode <= ArrowDown;
    return arrow && (shift == 0 || (shift == ShiftMask && (keyCode == ArrowUp || keyCode == ArrowDown)));
}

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
    HazardStepped, // the hazard stepped into the player's cell: every menu closes
    WalkedIn,      // the player walked into the hazard: the keys close, the menus stay
};
// The catch: the hazard stops, the player disappears, the gulp, and the end of the run a
// second later.
void CatchPlayer(ViewContext &ctx, CatchKind kind);

// The moves of the 2-D views. A refused key: the beep, counted (and an excess move once the
// player's cell has been visited).
void RefuseMove(ViewContext &ctx);
// A step from WorkCell to the neighbour delta away: the exited bit of the cell left, the trail
// rule on the cell entered, and its entered-from bit.
void StepToNeighbour(MazeModel &m, CellFlag exitedBit, int delta, CellFlag enteredBit);
// A handled key of a 2-D view begins: the player's cell is decoded and recorded as the cell
// left (BeginMove), StairCell is set, the pen is 1 pixel wide. True while the player stands
// outside the entrance, not yet entered.
bool BeginTwoDMove(ViewContext &ctx);
// A move toward d: refused (the beep, counted) when `refused` or the player's cell has no
// opening that way, else the step, counted. True when the player moved.
bool MoveOrRefuse(ViewContext &ctx, MoveDirection d, bool refused);
// The entry into the entrance cell: its bits, the run entered, the clock, the hazard's first
// step at once; counted. The view moves its marker.
void EnterMaze(ViewContext &ctx);
// A step east: refused (the beep, counted) when the cell has no opening east, else into the
// next cell or, from the exit cell, out through the exit (the player stays on the cell, which
// joins the path). Not counted: the view counts it after its exit test. True when it stepped.
bool StepEastOrOut(ViewContext &ctx);

// The exit test after a step east: true when the player has just left the maze (the marker
// beyond the exit mark for the first time); then the run is left, the clock stops, and unless
// the file was saved with the marker already beyond the exit the end of the run starts: by
// startEnd when the view has its own way out (the apple's fly flies out first), else at once.
bool PlayerLeftThroughExit(ViewContext &ctx, const std::function<void()> &startEnd = {});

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
