#pragma once

// GameTimer, the game's interval timer with the old semantics, HoldTicks, which holds every
// tick while a box or dialog is up, and the test seams with their fake clock.

#include <QString>
#include <functional>
#include <vector>

class QTimer;

// An interval timer with the old semantics.
// - Interval in milliseconds; Enabled. It ticks every Interval ms while enabled and Interval > 0;
//   an interval of 0 never ticks (the timer stays enabled).
// - SetInterval() on a running timer restarts its countdown with the new interval (even the
//   same value); on a disabled timer it only stores the value.
// - SetEnabled(true) on an enabled timer changes nothing; disabling and enabling again restarts
//   the countdown.
// - A tick never runs inside another game handler: not inside another tick, nor while a
//   HoldTicks is alive (the message-box and dialog wrappers hold one while their box is up,
//   and any handler that runs a nested event loop should too). A tick that falls due while
//   held is skipped; the countdown goes on.
// Ticks use Qt::PreciseTimer.
class GameTimer {
public:
    explicit GameTimer(const QString &name, int interval = 0, bool enabled = false);
    ~GameTimer();
    GameTimer(const GameTimer &) = delete;
    GameTimer &operator=(const GameTimer &) = delete;

    const QString &Name() const { return name_; }
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True while the timer counts down to a tick (enabled with an interval above 0).
    bool Running() const { return enabled_ && interval_ > 0; }

    // The tick handler (the old Name_Timer event).
    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // Holds every timer's ticks for its lifetime (nestable).
    class HoldTicks {
    public:
        HoldTicks();
        ~HoldTicks();
        HoldTicks(const HoldTicks &) = delete;
        HoldTicks &operator=(const HoldTicks &) = delete;
    };
    // True while ticks are held or a tick is running.
    static bool TicksHeld();

    // --- Test seams ---
    // Runs one tick now if the timer would tick (running, not held, not inside a tick), and
    // restarts its countdown as a real tick would. Returns whether the handler ran.
    bool FireForTest();
    // Every timer alive, in order of creation.
    static std::vector<GameTimer *> AllTimers();
    static GameTimer *FindTimer(const QString &name);
    // Milliseconds to the next tick, or -1 while the timer does not count down.
    int RemainingTimeForTest() const;

    // Fake time: while on, no real timer runs; every timer counts down on one fake clock that
    // only AdvanceFakeTimeForTest moves. It delivers, in time order (timers due at the same
    // moment in order of creation), every tick that falls due, each restarting its timer's
    // countdown as a real tick does, with the same rules (held ticks are skipped). Turning
    // it on restarts every running timer's countdown at fake time 0.
    static void UseFakeTimeForTest(bool on);
    static bool FakeTimeForTest();
    // The fake clock in milliseconds since fake time was turned on.
    static long long FakeNowForTest();
    // Moves the fake clock on by ms, delivering the ticks due on the way; returns how many ran.
    static int AdvanceFakeTimeForTest(long long ms);

private:
    void Tick();
    void Apply(bool restart);
    long long due_ = -1; // fake time of the next tick, -1 while not counting down

    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
    std::function<void()> handler_;
    QTimer *timer_ = nullptr;
};
