#pragma once

// The run clock and the run's counters. The clock is the window timer Timer2
// (interval 1000 ms): Timer2Enabled is its enabled state. StartClock and
// StopClock change it and call OnTimer2Changed (when set) so the window can
// enable or disable its timer; the timer's tick calls Timer2_Timer.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct MazeModel;

// The four counters of one viewpoint.
struct ViewpointCounters {
    float ExcessMoves = 0.0f;
    float Moves = 0.0f;
    float TimedMoves = 0.0f;
    float Seconds = 0.0f;
};

// Time of day in whole seconds since midnight. The clock counts the seconds between two
// readings, however far apart; a source may count on past midnight (86400 and beyond) or start
// again at 0 there (a reading below the last one then counts as the next day's).
using TimeOfDaySource = std::function<int()>;
// The machine's time of day (local time) when first read, counted on from then by a steady
// clock: it never goes back, not at midnight and not when the wall clock is set.
int SystemTimeOfDay();
// "hh:mm:ss" of a time of day (a count past midnight shows the time of its day).
std::string TimeOfDayText(int secondsSinceMidnight);

struct RunCounters {
    float ElapsedSeconds = 0.0f;
    std::int16_t ClockLastSecond = 0;  // seconds of the minute (0 .. 59) at the last reading
    std::int16_t ClockSecond = 0;      // the same at this reading
    std::int64_t ClockLastReading = 0; // the whole last reading, which the next one counts from
    float ClockDelta = 0.0f;
    std::string ClockStartText;
    std::string ClockTimeText;
    float MoveCount = 0.0f;
    float ExcessMoves = 0.0f; // always the sum of the four excess counters
    std::int16_t ExitingTime = 0;

    // Indexed by Viewpoint (1..4); element 0 is unused.
    std::array<ViewpointCounters, 5> ViewpointScore{};

    bool Timer2Enabled = false;                  // the clock runs
    TimeOfDaySource TimeOfDay = SystemTimeOfDay; // injectable wall clock
    std::function<void(bool)> OnTimer2Changed;   // window hook for its timer

    // The counters under their own names.
    float &OverheadExcessMoves() { return ViewpointScore[1].ExcessMoves; }
    float &OverheadMoves() { return ViewpointScore[1].Moves; }
    float &OverheadTimedMoves() { return ViewpointScore[1].TimedMoves; }
    float &OverheadTime() { return ViewpointScore[1].Seconds; }
    float &AppleExcessMoves() { return ViewpointScore[2].ExcessMoves; }
    float &AppleMoves() { return ViewpointScore[2].Moves; }
    float &AppleTimedMoves() { return ViewpointScore[2].TimedMoves; }
    float &AppleTime() { return ViewpointScore[2].Seconds; }
    float &WalkThruExcessMoves() { return ViewpointScore[3].ExcessMoves; }
    float &WalkThruMoves() { return ViewpointScore[3].Moves; }
    float &WalkThruTimedMoves() { return ViewpointScore[3].TimedMoves; }
    float &WalkThruTime() { return ViewpointScore[3].Seconds; }
    float &IceFlowExcessMoves() { return ViewpointScore[4].ExcessMoves; }
    float &IceFlowMoves() { return ViewpointScore[4].Moves; }
    float &IceFlowTimedMoves() { return ViewpointScore[4].TimedMoves; }
    float &IceFlowTime() { return ViewpointScore[4].Seconds; }
};

// Reads the time of day and enables Timer2.
void StartClock(RunCounters &c);
// Brings the time up to date (only while the clock runs) and disables Timer2.
void StopClock(RunCounters &c, int selectedViewpoint);
// Adds the seconds since the last reading to ElapsedSeconds and to the
// selected viewpoint's seconds (selectedViewpoint 1..4, the option selected):
// all of them, also when ticks were held for a minute or more (a message box).
void UpdateElapsedTime(RunCounters &c, int selectedViewpoint);
// The tick of Timer2.
void Timer2_Timer(RunCounters &c, int selectedViewpoint);
// Stops Timer2 without a last update (StopAllTimers, refresh, end of run).
void SetTimer2Enabled(RunCounters &c, bool enabled);
// Zeroes the run: ElapsedSeconds, TreasureTime, ExitingTime, ExcessMoves,
// MoveCount, the sixteen viewpoint counters, PreviousCell, PreviousOnPath and
// Entered. Leaves Timer2, ClockLastSecond, Exited and Caught alone.
void ResetRunCounters(MazeModel &m, RunCounters &c);
