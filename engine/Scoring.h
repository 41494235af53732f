#pragma once
// End-of-run arithmetic and texts: the scored result box, the win and lose boxes,
// the treasure and exiting times. Pure functions over plain values, so every
// case can be checked without a window.
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/Maze.h"

namespace tanglery {


// Seconds allowed per timed move: single-precision constants fixed at start-up.
// The walkthrough's is the single-precision value with the bit pattern &H3F8BA2F0
// (1.0909099...), not 12/11.
inline constexpr float DesignWalkThruSecondsPerMove = std::bit_cast<float>(std::uint32_t{0x3F8BA2F0u});
inline constexpr float DesignIceFlowSecondsPerMove = 0.6f;
inline constexpr float WalkThruSecondsPerMoveValue() { return DesignWalkThruSecondsPerMove; }
inline constexpr float IceFlowSecondsPerMoveValue = DesignIceFlowSecondsPerMove;
// The overhead and apple views allow a ninth of a second per timed move.
inline constexpr float TwoDMovesPerSecond = 9.0f;
// The standardized rating is the sum of the four viewpoints' rates times this.
inline constexpr float StandardizedRatingScale = 10.0f;
// A scored run counts at least this many elapsed seconds (and its viewpoint's adjusted time too).
inline constexpr float MinimumElapsedSeconds = 1.0f;

// The counters of one viewpoint (all single precision, as the run keeps them).
struct ViewScore {
    float ExcessMoves = 0;
    float Moves = 0;
    float TimedMoves = 0;
    float Time = 0;
};

struct ScoreInput {
    float ElapsedSeconds = 0;
    float MoveCount = 0;
    float ExcessMoves = 0;
    int32_t CellCount = 0;
    int MazeLength = 0, MazeWidth = 0, MazeDepth = 0;
    Viewpoint Selected = OverheadView;
    std::array<ViewScore, 4> Views{};
    float WalkThruSecondsPerMove = WalkThruSecondsPerMoveValue();
    float IceFlowSecondsPerMove = IceFlowSecondsPerMoveValue;
};

struct ScoreResult {
    float ElapsedSeconds = 0; // held at 1 or more
    float PathFactor = 0;
    std::array<float, 4> Difficulty{};
    std::array<float, 4> Rate{};
    std::array<ViewScore, 4> Views{}; // adjusted seconds, weighted moves
    float StandardizedRating = 0;
    float MoveCount = 0; // the efficiency in percent
    std::string RatingText, EfficiencyText, TimeText;
    int TimeIndent = 0;
    std::string Title;  // "        THIS IS HOW YOU DID:"
    std::string Prompt; // five lines joined by CR
};

// The scored result of a run that reached the exit without hazard or treasure. The moves less
// the excess moves count no fewer than none (in the path factor, each viewpoint's weighted moves
// and the efficiency), so no result is negative but the adjusted seconds of a viewpoint used
// only briefly.
ScoreResult ScoreRun(const ScoreInput &in);

// "###.############": integer digits (none below 1), a point, at most 12 decimals without
// trailing zeros; a whole value is written as plain text instead ("100", "0").
std::string FormatScoreNumber(float value);

// Number-to-text as the game writes it: a leading blank before a non-negative number.
std::string NumberText(long long value);

// Whole seconds rounded half to even, kept in the 16-bit range of the counters that hold them.
int16_t RoundSecondsClamped(double seconds);
// Treasure pick-up time: the rounded elapsed seconds, at least 1.
int16_t TreasureTimeAt(float elapsedSeconds);

// The end of a run.
enum class EndCase { HazardCaught /* A */, HazardEscaped /* B */, ReachedExit /* C */ };
enum class TreasureState { None, NotTaken, Taken };
enum class EndSound { None, Laugh, Fanfare };

struct EndBox {
    EndSound Sound = EndSound::None;
    std::string Title;
    std::string Prompt;  // lines joined by CR (character 13)
    bool Scored = false; // case C without the treasure: ScoreRun gives the box
    bool Lost = false;
    int16_t ExitingTime = 0;
};

EndCase DecideEndCase(bool hazardTicked, bool exited);
// treasureTime and elapsedSeconds are only read in case C with the treasure taken.
EndBox EndOfRunBox(EndCase c, Viewpoint view, TreasureState treasure, int16_t treasureTime, float elapsedSeconds);

} // namespace tanglery
