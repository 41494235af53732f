#pragma once
// How a handled key of the 2-D views is counted for the ratings.

namespace tanglery {

enum class MoveOutcome {
    Refused,  // the beep: the player stays in the cell
    Moved,    // into a neighbouring cell (or a level change)
    Entry,    // the step into the entrance cell
    ExitStep, // the step out through the exit
};

struct MoveCountDelta {
    int Excess = 0; // to ExcessMoves and the view's excess counter
    int Moves = 0;  // to MoveCount, the view's moves and the view's timed moves
};

// `visited` and `onPath` are the flags of the cell now held, as they were before this move
// changed its bits: the player's cell for a refusal, the cell entered for a move.
inline MoveCountDelta CountMove(MoveOutcome outcome, bool visited, bool onPath)
{
    MoveCountDelta d;
    d.Moves = 1;
    if (outcome == MoveOutcome::Refused)
        d.Excess = visited ? 1 : 0;
    else if (outcome == MoveOutcome::Moved)
        d.Excess = (visited && onPath) ? 2 : 0;
    return d;
}

} // namespace tanglery
