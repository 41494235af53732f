// Timers keep the old semantics: interval 0 never ticks, a new interval restarts a running
// countdown and does not start a stopped timer, and no tick runs inside another handler.
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"

#include <QtTest>

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void intervalZeroNeverTicks();
    void setIntervalRestartsRunningCountdown();
    void setIntervalDoesNotStartStoppedTimer();
    void enablingRunningTimerChangesNothing();
    void noTickInsideAnotherTick();
    void noTickWhileHandlersMessageBoxIsUp();
    void heldTicksAreSkippedThenResume();
    void listsTimersByName();
    void fakeTimeDeliversTicksInTimeOrder();
};

void TimerTest::intervalZeroNeverTicks()
{
    int ticks = 0;
    GameTimer t("Zero", 0, true);
    t.SetHandler([&] { ++ticks; });
    QVERIFY(t.Enabled());
    QVERIFY(!t.Running());
    QCOMPARE(t.RemainingTimeForTest(), -1);
    QVERIFY(!t.FireForTest());
    QCOMPARE(ticks, 0);
    t.SetInterval(500);
    QVERIFY(t.Running()); // still enabled: the new interval starts it
    QVERIFY(t.FireForTest());
    QCOMPARE(ticks, 1);
}

void TimerTest::setIntervalRestartsRunningCountdown()
{
    GameTimer t("Clock", 10000, true);
    QTest::qSleep(60);
    QVERIFY(t.RemainingTimeForTest() <= 9945);
    t.SetInterval(10000); // the same value still restarts the countdown
    QVERIFY(t.RemainingTimeForTest() > 9945);
    t.SetInterval(20000);
    QVERIFY(t.RemainingTimeForTest() > 10000);
}

void TimerTest::setIntervalDoesNotStartStoppedTimer()
{
    int ticks = 0;
    GameTimer t("Stopped", 0, false);
    t.SetHandler([&] { ++ticks; });
    t.SetInterval(500);
    QVERIFY(!t.Running());
    QCOMPARE(t.RemainingTimeForTest(), -1);
    QVERIFY(!t.FireForTest());
    t.SetEnabled(true);
    QCOMPARE(t.Interval(), 500);
    QVERIFY(t.FireForTest());
    QCOMPARE(ticks, 1);
}

void TimerTest::enablingRunningTimerChangesNothing()
{
    GameTimer t("Running", 10000, true);
    QTest::qSleep(60);
    t.SetEnabled(true);
    QVERIFY(t.RemainingTimeForTest() <= 9945);
    t.SetEnabled(false);
    t.SetEnabled(true); // off and on again: a fresh countdown
    QVERIFY(t.RemainingTimeForTest() > 9945);
}

void TimerTest::noTickInsideAnotherTick()
{
    int aTicks = 0, bTicks = 0;
    bool nestedFired = true;
    GameTimer a("A", 100, true), b("B", 100, true);
    b.SetHandler([&] { ++bTicks; });
    a.SetHandler([&] {
        ++aTicks;
        nestedFired = b.FireForTest() || a.FireForTest();
    });
    QVERIFY(a.FireForTest());
    QCOMPARE(aTicks, 1);
    QCOMPARE(bTicks, 0);
    QVERIFY(!nestedFired);
    QVERIFY(b.FireForTest()); // after the handler, ticks run again
    QCOMPARE(bTicks, 1);
}

void TimerTest::noTickWhileHandlersMessageBoxIsUp()
{
    int ticks = 0;
    bool firedDuringBox = true;
    GameTimer clock("Timer2", 1000, true);
    clock.SetHandler([&] { ++ticks; });
    SetMsgBoxResponderForTest([&](const MsgBoxRequest &) {
        firedDuringBox = clock.FireForTest();
        return MsgBoxResult::Ok;
    });
    MsgBox(nullptr, "Done", MsgBoxButtons::OkOnly, "Tanglery");
    SetMsgBoxResponderForTest({});
    QVERIFY(!firedDuringBox);
    QCOMPARE(ticks, 0);
    QVERIFY(clock.FireForTest());
    QCOMPARE(ticks, 1);
}

void TimerTest::heldTicksAreSkippedThenResume()
{
    int ticks = 0;
    GameTimer fast("Fast", 1, true);
    fast.SetHandler([&] { ++ticks; });
    {
        GameTimer::HoldTicks hold;
        QVERIFY(GameTimer::TicksHeld());
        QTest::qWait(30); // the event loop runs, the real timer falls due, nothing ticks
        QCOMPARE(ticks, 0);
    }
    QVERIFY(!GameTimer::TicksHeld());
    QTRY_VERIFY(ticks > 0);
}

void TimerTest::listsTimersByName()
{
    GameTimer a("HazardTimer"), b("Buzz", 8500, false);
    QVERIFY(GameTimer::FindTimer("Buzz") == &b);
    QCOMPARE(GameTimer::FindTimer("Buzz")->Interval(), 8500);
    QVERIFY(GameTimer::FindTimer("Nothing") == nullptr);
    const auto all = GameTimer::AllTimers();
    QCOMPARE(all.size(), size_t(2));
    QVERIFY(all[0] == &a && all[1] == &b);
}

// On the fake clock the ticks come in time order (ties in order of creation); a handler's new
// interval counts from its tick; a new interval restarts a running countdown and never starts
// a stopped timer.
void TimerTest::fakeTimeDeliversTicksInTimeOrder()
{
    QStringList order;
    GameTimer a("A", 300, true), b("B", 500, true), c("C", 0, false);
    GameTimer::UseFakeTimeForTest(true);
    a.SetHandler([&] {
        order << QString("A@%1").arg(GameTimer::FakeNowForTest());
        if (a.Interval() == 300) a.SetInterval(100); // the handler's interval counts from now
    });
    b.SetHandler([&] {
        order << QString("B@%1").arg(GameTimer::FakeNowForTest());
        c.SetInterval(50); // stopped: only stores the value
    });
    c.SetHandler([&] { order << QString("C@%1").arg(GameTimer::FakeNowForTest()); });
    QCOMPARE(GameTimer::AdvanceFakeTimeForTest(600), 5);
    QCOMPARE(order, QStringList({"A@300", "A@400", "A@500", "B@500", "A@600"}));
    QCOMPARE(GameTimer::FakeNowForTest(), 600LL);
    QVERIFY(!c.Running());
    b.SetInterval(500); // restarts B's countdown at 600
    QCOMPARE(b.RemainingTimeForTest(), 500);
    order.clear();
    GameTimer::AdvanceFakeTimeForTest(450);
    QCOMPARE(order.filter("B").size(), 0);
    GameTimer::UseFakeTimeForTest(false);
    QVERIFY(a.RemainingTimeForTest() > 0); // back on the real timers
}

QTEST_MAIN(TimerTest)
#include "platform_timer_test.moc"
