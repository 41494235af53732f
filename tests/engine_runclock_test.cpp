// The run clock: the elapsed time of each tick in total and per viewpoint, a stopped clock,
// ticks held for any length (across the minute, the hour and midnight), and the counters' reset.
#include <QtTest>

#include "engine/Maze.h"
#include "engine/RunClock.h"

class EngineRunClockTest : public QObject {
    Q_OBJECT
private slots:
    void update_data();
    void update();
    void stoppedClockAddsNothing();
    void heldTickOfAnyLength_data();
    void heldTickOfAnyLength();
    void resetRunCounters();
};

void EngineRunClockTest::update_data()
{
    QTest::addColumn<int>("first");  // seconds of the minute when the clock starts
    QTest::addColumn<int>("second"); // at the next reading
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("viewpoint");
    QTest::newRow("10 to 11") << 10 << 11 << 1 << int(OverheadView);
    QTest::newRow("58 to 01") << 58 << 1 << 3 << int(AppleView);
    QTest::newRow("same second") << 30 << 30 << 0 << int(WalkThruView);
    QTest::newRow("59 to 00") << 59 << 0 << 1 << int(IceFlowView);
}

void EngineRunClockTest::update()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, delta);
    QFETCH(int, viewpoint);
    int now = 13 * 3600 + 27 * 60 + first;
    RunCounters c;
    c.TimeOfDay = [&] { return now; };
    std::vector<bool> timer;
    c.OnTimer2Changed = [&](bool on) { timer.push_back(on); };
    c.ElapsedSeconds = 100;
    c.ViewpointScore[viewpoint].Seconds = 20;

    StartClock(c);
    QVERIFY(c.Timer2Enabled);
    QCOMPARE(c.ClockLastSecond, first);
    QCOMPARE(c.ClockStartText, TimeOfDayText(now));
    now += (second - first + 60) % 60;
    Timer2_Timer(c, viewpoint);
    QCOMPARE(c.ClockDelta, float(delta));
    QCOMPARE(c.ElapsedSeconds, 100.0f + delta);
    for (int v = 1; v <= 4; ++v) QCOMPARE(c.ViewpointScore[v].Seconds, v == viewpoint ? 20.0f + delta : 0.0f);

    // Stopping brings the time up to date once more and stops the timer.
    ++now;
    StopClock(c, viewpoint);
    QVERIFY(!c.Timer2Enabled);
    QCOMPARE(c.ElapsedSeconds, 101.0f + delta);
    QCOMPARE(timer, (std::vector<bool>{true, false}));
}

void EngineRunClockTest::stoppedClockAddsNothing()
{
    int now = 40;
    RunCounters c;
    c.TimeOfDay = [&] { return now; };
    StartClock(c);
    now = 45;
    StopClock(c, AppleView);
    QCOMPARE(c.ElapsedSeconds, 5.0f);
    // A second pause without a resume between, and a pause long after.
    now = 58;
    // The clock is already stopped, so the 13 seconds from 45 to 58 must not be counted.
    StopClock(c, AppleView);
    QCOMPARE(c.ElapsedSeconds, 5.0f);
    QCOMPARE(c.AppleTime(), 5.0f);
    // Converted to another viewpoint: only its seconds grow from then on.
    StartClock(c);
    // 62 is second 2 of the next minute, 4 seconds after the restart at 58. They go to the
    // overhead view, and the total becomes 5 + 4 = 9.
    now = 62;
    StopClock(c, OverheadView);
    QCOMPARE(c.AppleTime(), 5.0f);
    QCOMPARE(c.OverheadTime(), 4.0f);
    QCOMPARE(c.ElapsedSeconds, 9.0f);
}

// Ticks are held while a message box is up, so two readings can lie a minute or more apart:
// every second between them counts, across the minute, the hour and midnight.
void EngineRunClockTest::heldTickOfAnyLength_data()
{
    QTest::addColumn<int>("start"); // time of day of the reading before the hold
    QTest::addColumn<int>("later"); // the next reading, as the source gives it
    QTest::addColumn<int>("delta");
    const int t = 13 * 3600 + 27 * 60 + 10;
    QTest::newRow("59 s") << t << t + 59 << 59;
    QTest::newRow("60 s") << t << t + 60 << 60;
    QTest::newRow("65 s") << t << t + 65 << 65;
    QTest::newRow("an hour") << t << t + 3600 << 3600;
    QTest::newRow("counted on past midnight") << 86399 << 86400 + 4 << 5;
    QTest::newRow("more than a day") << t << t + 90000 << 90000;
    QTest::newRow("a time of day that starts again at midnight") << 86395 << 3 << 8;
}

void EngineRunClockTest::heldTickOfAnyLength()
{
    QFETCH(int, start);
    QFETCH(int, later);
    QFETCH(int, delta);
    int now = start;
    RunCounters c;
    c.TimeOfDay = [&] { return now; };
    StartClock(c);
    now = later;
    Timer2_Timer(c, IceFlowView);
    QCOMPARE(c.ClockDelta, float(delta));
    QCOMPARE(c.ElapsedSeconds, float(delta));
    QCOMPARE(c.IceFlowTime(), float(delta));
    QCOMPARE(int(c.ClockLastSecond), later % 60);
    // The next second counts one, from the reading after the hold.
    ++now;
    StopClock(c, IceFlowView);
    QCOMPARE(c.ElapsedSeconds, float(delta + 1));
}

void EngineRunClockTest::resetRunCounters()
{
    MazeModel m;
    RunCounters c;
    c.ElapsedSeconds = 5;
    c.ExitingTime = 3;
    c.ExcessMoves = 4;
    c.MoveCount = 9;
    for (auto &v : c.ViewpointScore) v = {1, 2, 3, 4};
    c.ClockLastSecond = 17;
    c.Timer2Enabled = true;
    m.TreasureTime = 8;
    m.PreviousCell = 6;
    m.PreviousOnPath = 1;
    m.Entered = -1;
    m.Exited = -1;
    m.Caught = -1;
    ResetRunCounters(m, c);
    QCOMPARE(c.ElapsedSeconds, 0.0f);
    QCOMPARE(c.ExitingTime, 0);
    QCOMPARE(c.ExcessMoves, 0.0f);
    QCOMPARE(c.MoveCount, 0.0f);
    for (int v = 1; v <= 4; ++v) {
        QCOMPARE(c.ViewpointScore[v].ExcessMoves, 0.0f);
        QCOMPARE(c.ViewpointScore[v].Moves, 0.0f);
        QCOMPARE(c.ViewpointScore[v].TimedMoves, 0.0f);
        QCOMPARE(c.ViewpointScore[v].Seconds, 0.0f);
    }
    QCOMPARE(m.TreasureTime, 0);
    QCOMPARE(m.PreviousCell, 0);
    QCOMPARE(m.PreviousOnPath, 0);
    QCOMPARE(m.Entered, 0);
    // Left alone: the timer, the last reading, and how the last run ended.
    QVERIFY(c.Timer2Enabled);
    QCOMPARE(c.ClockLastSecond, 17);
    QCOMPARE(m.Exited, -1);
    QCOMPARE(m.Caught, -1);
}

QTEST_APPLESS_MAIN(EngineRunClockTest)
#include "engine_runclock_test.moc"
