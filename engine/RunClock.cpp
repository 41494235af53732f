/*
 * Measures a run's elapsed time from the seconds shown by the wall clock. StartClock takes the
 * first reading, a tick adds the seconds since the previous one, and StopClock adds the last part
 * before it disables Timer2. ClockLastSecond carries the reading from call to call, so StartClock
 * has to come before the first update.
 */
#include "engine/RunClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/Maze.h"

int SystemTimeOfDay()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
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

// Reads the wall clock: its text, and the seconds of the minute (0 .. 59).
std::int16_t ReadSeconds(RunCounters& c, std::string& text)
{
    const int t = c.TimeOfDay ? c.TimeOfDay() : SystemTimeOfDay();
    text = TimeOfDayText(t);
    // A negative time wraps as in TimeOfDayText: -5 gives 55, matching the text 23:59:55.
    int s = t % 60;
    if (s < 0) s += 60;
    return static_cast<std::int16_t>(s);
}

} // namespace

void SetTimer2Enabled(RunCounters& c, bool enabled)
{
    c.Timer2Enabled = enabled;
    if (c.OnTimer2Changed) c.OnTimer2Changed(enabled);
}

void StartClock(RunCounters& c)
{
    c.ClockLastSecond = ReadSeconds(c, c.ClockStartText);
    SetTimer2Enabled(c, true);
}

void UpdateElapsedTime(RunCounters& c, int selectedViewpoint)
{
    // Only seconds of the minute are compared, so readings must be less than a minute apart. From
    // 58 to 3 the minute has turned and 60 - 58 + 3 = 5 seconds are added; equal readings add 0.
    c.ClockDelta = 0.0f;
    c.ClockSecond = ReadSeconds(c, c.ClockTimeText);
    if (c.ClockSecond < c.ClockLastSecond)
        c.ClockDelta = static_cast<float>(60 - c.ClockLastSecond + c.ClockSecond);
    if (c.ClockLastSecond < c.ClockSecond)
        c.ClockDelta = static_cast<float>(c.ClockSecond - c.ClockLastSecond);
    c.ClockLastSecond = c.ClockSecond;
    c.ElapsedSeconds += c.ClockDelta;
    if (selectedViewpoint >= 1 && selectedViewpoint <= 4)
        c.ViewpointScore[selectedViewpoint].Seconds += c.ClockDelta;
}

void StopClock(RunCounters& c, int selectedViewpoint)
{
    // Without this test a stopped clock would add the idle seconds since its last reading.
    if (c.Timer2Enabled) UpdateElapsedTime(c, selectedViewpoint);
    SetTimer2Enabled(c, false);
}

void Timer2_Timer(RunCounters& c, int selectedViewpoint)
{
    UpdateElapsedTime(c, selectedViewpoint);
}

void ResetRunCounters(MazeModel& m, RunCounters& c)
{
    c.ElapsedSeconds = 0.0f;
    m.TreasureTime = 0;
    c.ExitingTime = 0;
    c.ExcessMoves = 0.0f;
    c.MoveCount = 0.0f;
    for (ViewpointCounters& v : c.ViewpointScore) v = ViewpointCounters{};
    m.PreviousCell = 0;
    m.PreviousOnPath = 0;
    m.Entered = 0;
}
