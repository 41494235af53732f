// GameTimer: the live timers, their countdowns, the ticks held or running, and the fake clock
// that tests move on.
#include "platform/GameTimer.h"

#include <QTimer>
#include <algorithm>

namespace {

// Holds a pointer to each live timer without owning it: the constructor adds it and the destructor
// takes it out. The order is that of creation, which settles ties in fake time.
std::vector<GameTimer *> &Registry()
{
    static std::vector<GameTimer *> timers;
    return timers;
}

int holdCount = 0;
bool inTick = false;
bool fakeTime = false;
long long fakeNow = 0;

} // namespace

GameTimer::GameTimer(const QString &name, int interval, bool enabled)
    : name_(name), interval_(std::max(0, interval)), enabled_(enabled)
{
    timer_ = new QTimer();
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    Registry().push_back(this);
    Apply(true);
}

GameTimer::~GameTimer()
{
    auto &r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    delete timer_;
}

// Brings the countdown in line with Running() on whichever clock is in use. In fake time the
// QTimer stays stopped and due_ is an absolute time: at 200 with an interval of 50 it becomes 250.
void GameTimer::Apply(bool restart)
{
    if (fakeTime) {
        timer_->stop();
        if (!Running())
            due_ = -1;
        else if (restart || due_ < 0)
            due_ = fakeNow + interval_;
        return;
    }
    if (!Running()) {
        timer_->stop();
        return;
    }
    if (restart || !timer_->isActive()) timer_->start(interval_);
}

void GameTimer::SetInterval(int ms)
{
    // A negative interval becomes 0, so the timer never ticks.
    interval_ = std::max(0, ms);
    // A running timer starts counting again; a stopped one only keeps the value.
    if (enabled_) Apply(true);
}

void GameTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Apply(true);
}

void GameTimer::Tick()
{
    if (!Running() || TicksHeld()) return;
    inTick = true;
    // The destructor clears inTick even if the handler throws; left set, it would hold every later
    // tick.
    struct Leave {
        ~Leave() { inTick = false; }
    } leave;
    if (handler_) handler_();
}

bool GameTimer::FireForTest()
{
    // Checked before the countdown restarts, so a refused call leaves it as it was.
    if (!Running() || TicksHeld()) return false;
    if (fakeTime)
        due_ = fakeNow + interval_;
    else
        timer_->start(interval_);
    Tick();
    return true;
}

bool GameTimer::TicksHeld() { return holdCount > 0 || inTick; }

GameTimer::HoldTicks::HoldTicks() { ++holdCount; }
GameTimer::HoldTicks::~HoldTicks() { --holdCount; }

std::vector<GameTimer *> GameTimer::AllTimers() { return Registry(); }

GameTimer *GameTimer::FindTimer(const QString &name)
{
    // Of timers with the same name, the one created first is found.
    for (GameTimer *t : Registry())
        if (t->name_ == name) return t;
    return nullptr;
}

int GameTimer::RemainingTimeForTest() const
{
    if (fakeTime) return due_ < 0 ? -1 : int(due_ - fakeNow);
    return timer_->isActive() ? timer_->remainingTime() : -1;
}

void GameTimer::UseFakeTimeForTest(bool on)
{
    // Set before the loop, since Apply() picks the clock by it.
    fakeTime = on;
    fakeNow = 0;
    for (GameTimer *t : Registry()) {
        t->due_ = -1;
        t->Apply(true);
    }
}

bool GameTimer::FakeTimeForTest() { return fakeTime; }

long long GameTimer::FakeNowForTest() { return fakeNow; }

// With intervals of 100 and 250 started at 0, advancing by 300 ticks at 100, 200, 250 and 300 and
// returns 4.
int GameTimer::AdvanceFakeTimeForTest(long long ms)
{
    if (!fakeTime) return 0;
    const long long target = fakeNow + std::max(0LL, ms);
    int ticks = 0;
    for (;;) {
        GameTimer *next = nullptr;
        // Searched afresh each round, because a handler may change the timers. The strict
        // comparison keeps the earlier created one on a tie.
        for (GameTimer *t : Registry())
            if (t->Running() && t->due_ >= 0 && t->due_ <= target && (!next || t->due_ < next->due_)) next = t;
        if (!next) break;
        fakeNow = next->due_;
        // The tick restarts the countdown before its handler runs, so a handler that sets its
        // own interval counts from now with the new value.
        next->due_ = fakeNow + next->interval_;
        // A held tick has already had its due_ moved on, so the loop still ends.
        if (!TicksHeld()) {
            next->Tick();
            ++ticks;
        }
    }
    fakeNow = target;
    return ticks;
}
