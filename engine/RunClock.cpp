// The run clock: the time of day and its text, the clock's start, ticks and stop adding every
// second since the last reading, and the reset of a run's counters.
#include "engine/RunClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/Maze.h"

namespace {

int WallTimeOfDay()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

} // namespace

int SystemTimeOfDay()
{
    using Steady = std::chrono::steady_clock;
    static const int firstTimeOfDay = WallTimeOfDay();
    static const Steady::time_point firstRead = Steady::now();
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(Steady::now() - firstRead).count();
    return firstTimeOfDay + static_cast<int>(since);
}

std::string TimeOfDayText(int secondsSinceMidnight)
{
    int t = secondsSinceMidnight % 86400;
    if (t < 0) t += 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600, (t / 60) % 60, t % 60);
    return text;
}

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Reads the clock: its text, the seconds of the minute (0 .. 59), and the whole reading.
std::int64_t ReadClock(RunCounters &c, std::string &text, std::int16_t &secondOfMinute)
{
    const int t = c.TimeOfDay ? c.TimeOfDay() : SystemTimeOfDay();
    text = TimeOfDayText(t);
    int s = t % 60;
    if (s < 0) s += 60;
    secondOfMinute = static_cast<std::int16_t>(s);
    return t;
}

} // namespace

void SetTimer2Enabled(RunCounters &c, bool enabled)
{
    c.Timer2Enabled = enabled;
    if (c.OnTimer2Changed) c.OnTimer2Changed(enabled);
}

void StartClock(RunCounters &c)
{
    c.ClockLastReading = ReadClock(c, c.ClockStartText, c.ClockLastSecond);
    SetTimer2Enabled(c, true);
}

void UpdateElapsedTime(RunCounters &c, int selectedViewpoint)
{
    // Every second since the last reading counts, not only those of the minute: ticks are
    // held while a message box is up, and a box may stand open for minutes.
    const std::int64_t reading = ReadClock(c, c.ClockTimeText, c.ClockSecond);
    std::int64_t delta = reading - c.ClockLastReading;
    if (delta < 0) delta = (delta % SecondsPerDay + SecondsPerDay) % SecondsPerDay; // past midnight
    c.ClockDelta = static_cast<float>(delta);
    c.ClockLastReading = reading;
    c.ClockLastSecond = c.ClockSecond;
    c.ElapsedSeconds += c.ClockDelta;
    if (selectedViewpoint >= 1 && selectedViewpoint <= 4) c.ViewpointScore[selectedViewpoint].Seconds += c.ClockDelta;
}

void StopClock(RunCounters &c, int selectedViewpoint)
{
    if (c.Timer2Enabled) UpdateElapsedTime(c, selectedViewpoint);
    SetTimer2Enabled(c, false);
}

void Timer2_Timer(RunCounters &c, int selectedViewpoint) { UpdateElapsedTime(c, selectedViewpoint); }

void ResetRunCounters(MazeModel &m, RunCounters &c)
{
    c.ElapsedSeconds = 0.0f;
    m.TreasureTime = 0;
    c.ExitingTime = 0;
    c.ExcessMoves = 0.0f;
    c.MoveCount = 0.0f;
    for (ViewpointCounters &v : c.ViewpointScore) v = ViewpointCounters{};
    m.PreviousCell = 0;
    m.PreviousOnPath = 0;
    m.Entered = 0;
}
