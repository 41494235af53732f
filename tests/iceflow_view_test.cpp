// The ice-flow view on its own, its timers on the fake clock: the strip's geometry for every
// length, the run-in, the strip's pixels, the keys and their counting, the sinking, the dogs,
// the melting, the change of row, a suspended load's restore, and the faults mended on the way.
#include <QtTest>

#include "IceFlowRig.h"
#include "engine/IceFlowGeometry.h"

using namespace icerig;
using namespace tanglery::iceflow;

namespace {
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;

// The expected colour of each x of one strip row, built from runs of (first x, colour).
QVector<QRgb> Runs(std::initializer_list<std::pair<int, QRgb>> runs, int width = 630)
{
    QVector<QRgb> row(width, WhiteRgb);
    const auto list = std::vector<std::pair<int, QRgb>>(runs);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int end = i + 1 < list.size() ? list[i + 1].first : width;
        for (int x = list[i].first; x < end; ++x) row[x] = list[i].second;
    }
    return row;
}

QString Mismatch(const Rig &r, int y, const QVector<QRgb> &want)
{
    for (int x = 0; x < want.size(); ++x)
        if (r.Pixel(x, y) != want[x])
            return QString("y %1 x %2: %3, want %4").arg(y).arg(x).arg(r.Pixel(x, y), 6, 16).arg(want[x], 6, 16);
    return {};
}

// Puts the melting spot in a cell of the row shown and lets it take its step.
void SpotStepsInto(Rig &r, int cell)
{
    r.m.HazardCell = static_cast<std::int16_t>(cell);
    r.shared.HazardRow = static_cast<std::int16_t>(CellRow(cell, r.m.MazeLength, r.m.MazeWidth));
    r.shared.HazardX = static_cast<std::int16_t>(StandingX(r.ice.MazeLeft, CellColumn(cell, r.m.MazeLength)));
    r.shared.HazardMove = 0;
    DecodeHazardCell(r.m);
    r.view.HazardStep();
}
} // namespace

class IceFlowViewTest : public QObject {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void runIn_data();
    void runIn();
    void stripPixels_data();
    void stripPixels();
    void keys_data();
    void keys();
    void exitStepCountsOneMore();
    void sinking_data();
    void sinking();
    void sinkingFramesUseMergePaint();
    void wolves_data();
    void wolves();
    void barkingTakesTurns();
    void melting_data();
    void melting();
    void meltingEnd_data();
    void meltingEnd();
    void changeOfRowCutsMeltingShort();
    void inputWaitsForTheWalk();
    void suspendedLoad_data();
    void suspendedLoad();
    void conversionPlacesTheMan();
    void conversionOfARunNotOnTheIce_data();
    void conversionOfARunNotOnTheIce();
    void trailColourOfAWalk_data();
    void trailColourOfAWalk();
    void walkCutOffStartsAgain_data();
    void walkCutOffStartsAgain();
    void meltsOnlyInTheRowShown_data();
    void meltsOnlyInTheRowShown();
    void soundOrderOverARun();
    void timerGroups_data();
    void timerGroups();
};

// --- Geometry for every length ---

void IceFlowViewTest::geometry_data()
{
    QTest::addColumn<int>("length");
    for (int L = 3; L <= 16; ++L) QTest::newRow(qPrintable(QString("L=%1").arg(L))) << L;
}

void IceFlowViewTest::geometry()
{
    QFETCH(int, length);
    const int L = length;
    Rig r({.length = L, .trail = false, .hazard = true});
    r.view.Start();
    QCOMPARE(int(r.ice.MazeLeft), 319 - 16 * L);
    QCOMPARE(int(r.ice.MazeLeft) % 16, 15);
    QCOMPARE(int(r.ice.IceGridLeft), 31);
    QCOMPARE(int(r.iceColumnBase), 19 - L);
    QCOMPARE(int(r.ice.MazePixelWidth), 32 * L);
    QCOMPARE(r.m.CellCount, L * r.m.MazeWidth);
    // The man's x in cell k, and the melting spot waiting on the exit cell's place.
    for (int k = 1; k <= L; ++k) QCOMPARE(ManXOf(19 - L + 2 * (k - 1), 31), r.ice.MazeLeft + 32 * k - 16);
    QCOMPARE(int(r.shared.HazardX), r.ice.MazeLeft + 32 * L - 16);
    QCOMPARE(int(r.ice.HazardMeltX), int(r.shared.HazardX));
    QCOMPARE(r.m.HazardCell, r.m.ExitCell);
    // The strip of the entrance row: the bridge over the water before cell 1, the exit's
    // joint with two rows of ice, the right bank.
    const int ml = r.ice.MazeLeft, exitJoint = ml + 32 * L;
    QCOMPARE(Mismatch(r, 215, Runs({{0, WhiteRgb}})), QString());
    QCOMPARE(Mismatch(r, 216, Runs({{0, WhiteRgb}, {ml, SkyRgb}, {ml + 16, WhiteRgb}})), QString());
    const auto lower =
        Runs({{0, WhiteRgb}, {ml, SkyRgb}, {ml + 16, WhiteRgb}, {exitJoint, SkyRgb}, {exitJoint + 16, WhiteRgb}});
    QCOMPARE(Mismatch(r, 217, lower), QString());
    QCOMPARE(Mismatch(r, 218, lower), QString());
    if (L == 16) QCOMPARE(exitJoint + 15, 590); // the river's right edge
}

// --- The run-in ---

void IceFlowViewTest::runIn_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("halfSteps");
    QTest::addColumn<int>("frames");
    QTest::newRow("L=3") << 3 << 18 << 55;
    QTest::newRow("L=16") << 16 << 5 << 16;
}

void IceFlowViewTest::runIn()
{
    QFETCH(int, length);
    QFETCH(int, halfSteps);
    QFETCH(int, frames);
    Rig r({.length = length, .hazard = true});
    r.vr.StartThroughHost(); // the walkthrough forgets its last facing as the ice flow starts
    QCOMPARE(int(r.ice.RightHalfSteps), halfSteps);
    QCOMPARE(int(r.ice.ManX), -2);
    QCOMPARE(int(r.ice.ManTargetX), 15);
    QCOMPARE(r.MoveManRight.Interval(), 50);
    QCOMPARE(int(r.m.InputEnabled), 0);
    QCOMPARE(int(r.m.ApproachStep), -3);
    QCOMPARE(int(r.lastFacingStep), 0);
    QVERIFY(!r.Wolf1InPlace.Enabled());
    // Every frame 50 ms apart, the interval kept.
    QCOMPARE(r.RunUntilStopped(r.MoveManRight), 50LL * frames);
    QCOMPARE(r.m.Entered, std::int16_t(-1));
    QCOMPARE(int(r.m.ApproachStep), 1);
    QCOMPARE(int(r.manColumn), int(r.iceColumnBase));
    QCOMPARE(r.m.Cells[r.m.EntranceCell] & (FlagValue(Visited) | FlagValue(EnteredFromWest)),
             FlagValue(Visited) | FlagValue(EnteredFromWest));
    QCOMPARE(int(r.m.InputEnabled), -1);
    QVERIFY(r.run.Timer2Enabled);
    QVERIFY(r.Wolf1Running.Enabled());
    QVERIFY(r.HazardTimer.Enabled() && r.HazardTimer.Interval() == 1);
    QVERIFY(r.ManLooking.Enabled() && r.ManLooking.Interval() == 50);
    // "oh" after every other half-step but the last; no trail during the run-in.
    QCOMPARE(int(r.Sounds().count("oh")), (halfSteps - 1) / 2);
    QCOMPARE(r.Pixel(r.ice.MazeLeft + 16 + 8, 215), WhiteRgb);
    // He stands in cell 1, the magenta mark under him.
    r.Advance(50);
    QCOMPARE(int(r.ice.ManX), r.ice.MazeLeft + 16);
    QCOMPARE(r.Pixel(r.ice.MazeLeft + 16 + 8, 215), MagentaRgb);
    QCOMPARE(r.ManLooking.Interval(), 300);
}

// --- The strip's pixels ---

void IceFlowViewTest::stripPixels_data()
{
    // The runs of each case packed four to a line, as the strip reads.
    // clang-format off
    // The row of the comb L = 3: cells 4 (entrance), 5, 6 (exit); MazeLeft 271, so the cells'
    // east joints start at 303, 335 and 367.
    QTest::addColumn<int>("cell5");
    QTest::addColumn<int>("cell6");
    QTest::addColumn<bool>("exited");
    QTest::addColumn<QVector<QRgb>>("row215");
    QTest::addColumn<QVector<QRgb>>("row217");
    const std::int32_t V = FlagValue(Visited), P = FlagValue(OnPath), EW = FlagValue(EnteredFromWest),
                       XE = FlagValue(ExitedEast);
    // Cell 4 on the path and left east; cell 5 visited, off the path, closed east (a gap).
    QTest::newRow("gap and marks") << int(W | V | EW) << int(E) << false
                                   << Runs({{0, WhiteRgb}, {271, SkyRgb}, {287, WhiteRgb}, {293, RedRgb}, {298, WhiteRgb},
                                            {309, RedRgb}, {314, WhiteRgb}, {325, DarkRedRgb}, {330, WhiteRgb},
                                            {335, SkyRgb}, {351, WhiteRgb}})
                                   << Runs({{0, WhiteRgb}, {271, SkyRgb}, {287, WhiteRgb}, {335, SkyRgb}, {351, WhiteRgb},
                                            {367, SkyRgb}, {383, WhiteRgb}});
    // The man out through the exit: the exit's joint keeps the path's red.
    QTest::newRow("out through the exit") << int(E | W | V | P | EW | XE) << int(E | W | V | P | EW | XE) << true
                                          << Runs({{0, WhiteRgb}, {271, SkyRgb}, {287, WhiteRgb}, {293, RedRgb},
                                                   {298, WhiteRgb}, {309, RedRgb}, {314, WhiteRgb}, {325, RedRgb},
                                                   {330, WhiteRgb}, {341, RedRgb}, {346, WhiteRgb}, {357, RedRgb},
                                                   {362, WhiteRgb}, {373, RedRgb}, {378, WhiteRgb}})
                                          << Runs({{0, WhiteRgb}, {271, SkyRgb}, {287, WhiteRgb}, {367, SkyRgb},
                                                   {383, WhiteRgb}});
    // Not yet out: the exit's joint toward the next row's first cell is dark red.
    QTest::newRow("exit crossed, not out") << int(E | W | V | P | EW | XE) << int(E | W | V | P | EW | XE) << false
                                           << Runs({{0, WhiteRgb}, {271, SkyRgb}, {287, WhiteRgb}, {293, RedRgb},
                                                    {298, WhiteRgb}, {309, RedRgb}, {314, WhiteRgb}, {325, RedRgb},
                                                    {330, WhiteRgb}, {341, RedRgb}, {346, WhiteRgb}, {357, RedRgb},
                                                    {362, WhiteRgb}, {373, DarkRedRgb}, {378, WhiteRgb}})
                                           << Runs({{0, WhiteRgb}, {271, SkyRgb}, {287, WhiteRgb}, {367, SkyRgb},
                                                    {383, WhiteRgb}});
    // clang-format on
}

void IceFlowViewTest::stripPixels()
{
    QFETCH(int, cell5);
    QFETCH(int, cell6);
    QFETCH(bool, exited);
    QFETCH(QVector<QRgb>, row215);
    QFETCH(QVector<QRgb>, row217);
    Rig r({.length = 3});
    r.view.Start();
    r.view.StopTimers(TimerGroup::IceFlowTimers);
    r.m.Cells[4] =
        E | W | N | S | FlagValue(Visited) | FlagValue(OnPath) | FlagValue(EnteredFromWest) | FlagValue(ExitedEast);
    r.m.Cells[5] = cell5;
    r.m.Cells[6] = cell6;
    r.m.Exited = exited ? -1 : 0;
    r.m.WorkCell =
        exited ? 6 : 5; // the man's cell: the west joint of his cell is red when the cell before is on the path
    r.view.DrawIceFlowStrip();
    QCOMPARE(Mismatch(r, 215, row215), QString());
    QCOMPARE(Mismatch(r, 217, row217), QString());
    QCOMPARE(Mismatch(r, 218, row217), QString());
    QCOMPARE(int(r.m.WorkCell), exited ? 6 : 5);
}

// --- Keys and counting ---

void IceFlowViewTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("running"); // a walk already running ("" none)
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("excess");
    QTest::addColumn<QString>("started");
    QTest::newRow("Left in cell 1 beeps and counts") << Left << 0 << "" << 1 << 1 << 1 << "";
    QTest::newRow("Right walks") << Right << 0 << "" << 0 << 1 << 0 << "MoveManRight";
    QTest::newRow("Down walks to the front") << Down << 0 << "" << 0 << 1 << 0 << "MoveManFront";
    QTest::newRow("Up walks to the rear") << Up << 0 << "" << 0 << 1 << 0 << "MoveManRear";
    QTest::newRow("Right while walking right is ignored") << Right << 0 << "MoveManRight" << 0 << 0 << 0 << "";
    QTest::newRow("Up while walking to the rear is ignored") << Up << 0 << "MoveManRear" << 0 << 0 << 0 << "";
    QTest::newRow("Down while walking to the front is ignored") << Down << 0 << "MoveManFront" << 0 << 0 << 0 << "";
    QTest::newRow("Shift+Up is no key here") << Up << 1 << "" << 0 << 0 << 0 << "";
    QTest::newRow("Ctrl+Right is no key here") << Right << 2 << "" << 0 << 0 << 0 << "";
}

void IceFlowViewTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(QString, running);
    QFETCH(int, beeps);
    QFETCH(int, moves);
    QFETCH(int, excess);
    QFETCH(QString, started);
    Rig r({.length = 3});
    r.StartAndEnter();
    const float movesBefore = r.run.MoveCount;
    if (!running.isEmpty()) {
        GameTimer::FindTimer(running)->SetEnabled(true);
        r.m.InputEnabled = -1;
    }
    r.view.KeyUp(key, shift);
    QCOMPARE(r.beeps, beeps);
    QCOMPARE(r.run.MoveCount - movesBefore, float(moves));
    QCOMPARE(r.run.IceFlowMoves(), float(moves));
    QCOMPARE(r.run.IceFlowTimedMoves(), float(moves));
    QCOMPARE(r.run.ExcessMoves, float(excess));
    QCOMPARE(r.run.IceFlowExcessMoves(), float(excess));
    if (!started.isEmpty()) {
        GameTimer *t = GameTimer::FindTimer(started);
        QVERIFY(t->Enabled());
        QCOMPARE(t->Interval(), 1);
        QVERIFY(!r.ManLooking.Enabled());
        QCOMPARE(int(r.m.InputEnabled), 0);
    }
    // Up marks the cell left before it looks whether its walk is running.
    if (key == Up && shift == 0) QVERIFY(HasFlag(r.m.Cells[4], ExitedNorth));
    if (key == Up && !running.isEmpty()) QCOMPARE(int(r.m.PlayerRow), 2);
}

void IceFlowViewTest::exitStepCountsOneMore()
{
    Rig r({.length = 3});
    r.StartAndEnter();
    for (int press = 0; press < 3; ++press) {
        r.view.KeyUp(Right, 0);
        r.RunUntilStopped(r.MoveManRight);
        if (press < 2) r.Advance(50);
    }
    // Three presses: cell 5, cell 6, and out through the exit onto the right bank.
    QCOMPARE(r.run.MoveCount, 4.0f);
    QCOMPARE(r.run.IceFlowMoves(), 4.0f);
    QCOMPARE(r.run.IceFlowTimedMoves(), 4.0f);
    QCOMPARE(r.m.Exited, std::int16_t(-1));
    QCOMPARE(int(r.ice.ManX), r.ice.MazeLeft + 32 * 3 + 16);
    QVERIFY(!r.run.Timer2Enabled);
    QVERIFY(!r.FlowingWater.Enabled() && !r.Wolf1Running.Enabled() && !r.ManLooking.Enabled());
    QVERIFY(r.MazeExit.Enabled());
    QCOMPARE(r.MazeExit.Interval(), 900);
    QCOMPARE(int(r.runEnding), -1);
    // The man stands on the bank, facing the viewer.
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(r.Pixel(r.ice.ManX + x, 184 + y), r.pictures.Picture2.pixel(x, y) & 0xFFFFFFu);
    // A key now does nothing.
    r.m.InputEnabled = -1;
    r.view.KeyUp(Left, 0);
    QCOMPARE(r.run.MoveCount, 4.0f);
}

// --- The sinking ---

void IceFlowViewTest::sinking_data()
{
    QTest::addColumn<int>("spotCell");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("sinksAfter"); // ms after the key (or the spot's move)
    QTest::addColumn<int>("halfStepsDone");
    // Stepping into the spot's cell: at the first tick of the second half-step.
    QTest::newRow("into the spot") << 5 << Right << 401 << 1;
    // Stepping out of the spot's cell: at the first tick of the move.
    QTest::newRow("out of the spot") << 4 << Right << 1 << 0;
    // The spot moving onto his place while he looks around.
    QTest::newRow("while looking") << 4 << 0 << 50 << 0;
}

void IceFlowViewTest::sinking()
{
    QFETCH(int, spotCell);
    QFETCH(int, key);
    QFETCH(int, sinksAfter);
    QFETCH(int, halfStepsDone);
    Rig r({.length = 3, .hazard = true});
    r.StartAndEnter();
    r.Advance(300 - 50); // ManLooking at its 300 ms pace, its next look 50 ms away
    SpotStepsInto(r, spotCell);
    r.IceMeltTimer.SetEnabled(false);
    if (key) r.view.KeyUp(key, 0);
    const long long from = GameTimer::FakeNowForTest();
    while (!r.ManSinking.Enabled() && GameTimer::FakeNowForTest() - from < 2000) r.Advance(1);
    QCOMPARE(GameTimer::FakeNowForTest() - from, (long long)sinksAfter);
    QCOMPARE(r.ManSinking.Interval(), 1);
    QVERIFY(!r.MoveManRight.Enabled() && !r.ManLooking.Enabled());
    QCOMPARE(int(r.ice.RightHalfStepsDone), halfStepsDone);
    // Ten frames later the run is lost.
    r.Advance(1);
    QCOMPARE(r.m.Caught, std::int16_t(-1));
    QCOMPARE(int(r.m.InputEnabled), 0);
    QCOMPARE(r.Sounds().last(), QString("splash"));
    QCOMPARE(r.MenusDisabled(), 1);
    QVERIFY(!r.HazardTimer.Enabled() && !r.Wolf1Running.Enabled() && !r.Wolf1InPlace.Enabled());
    for (int x = r.ice.MazeLeft; x <= 630; x += 7) QCOMPARE(r.Pixel(x, 200), SkyRgb); // the man is gone
    r.Advance(4 * 250);
    QVERIFY(!r.Wolf1Running.Enabled() && !r.Wolf1InPlace.Enabled());
    r.Advance(250);
    QVERIFY(r.Wolf1Running.Enabled() || r.Wolf1InPlace.Enabled()); // the dogs again at the sixth frame
    r.Advance(3 * 250);
    QVERIFY(!r.ManSinking.Enabled() && !r.Wolf1Running.Enabled() && !r.Wolf1InPlace.Enabled());
    QVERIFY(r.MazeExit.Enabled());
    QCOMPARE(r.MazeExit.Interval(), 1000);
    QCOMPARE(int(r.ice.SinkFrame), 0);
}

void IceFlowViewTest::sinkingFramesUseMergePaint()
{
    Rig r({.length = 3, .hazard = true});
    r.StartAndEnter();
    SpotStepsInto(r, 4);
    r.IceMeltTimer.SetEnabled(false);
    r.RunUntilStopped(r.ManLooking);
    r.FlowingWater.SetEnabled(false);
    const QImage before = r.canvas.Image();
    const QImage &man = r.pictures.Picture13;
    const int hx = r.shared.HazardX;
    // Frame 1 mirrored into HazardX + 1 .. HazardX + 16 at y 219; frame 2 plain at y 223.
    for (int n = 1; n <= 2; ++n) {
        const QImage under = r.canvas.Image();
        r.Advance(n == 1 ? 1 : 250);
        const int y0 = n == 1 ? 219 : 223;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 16; ++x) {
                const int cx = n == 1 ? hx + 16 - x : hx + x;
                const QRgb want = (under.pixel(cx, y0 + y) | ~man.pixel(x, y)) & 0xFFFFFFu;
                QCOMPARE(r.Pixel(cx, y0 + y), want);
            }
    }
    Q_UNUSED(before);
}

// --- The dogs ---

void IceFlowViewTest::wolves_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("start1");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rest1");
    QTest::addColumn<int>("start2");
    QTest::addColumn<int>("rest2");
    QTest::newRow("L=3") << 3 << -41 << 36 << 252 << -56 << 229;
    QTest::newRow("L=4") << 4 << -25 << 32 << 236 << -40 << 213;
    QTest::newRow("L=15") << 15 << -41 << 12 << 60 << -56 << 37;
    QTest::newRow("L=16") << 16 << -25 << 8 << 44 << -40 << 21;
}

void IceFlowViewTest::wolves()
{
    QFETCH(int, length);
    QFETCH(int, start1);
    QFETCH(int, frames);
    QFETCH(int, rest1);
    QFETCH(int, start2);
    QFETCH(int, rest2);
    Rig r({.length = length});
    r.view.Start();
    r.RunUntilStopped(r.MoveManRight);
    QCOMPARE(int(r.ice.Wolf1X), start1);
    QCOMPARE(int(r.ice.Wolf1Steps), 40 - 2 * length);
    r.vr.Sound.events.clear();
    long long wolf2Start = -1;
    bool arrived = false;
    const long long entry = GameTimer::FakeNowForTest();
    while (r.Wolf1Running.Enabled() || r.Wolf2Running.Enabled() || wolf2Start < 0) {
        r.Advance(1);
        if (wolf2Start < 0 && r.Wolf2Running.Enabled()) {
            wolf2Start = GameTimer::FakeNowForTest();
            QCOMPARE(int(r.ice.Wolf2X), start2);
            QCOMPARE(r.ice.Wolf1StepsRun, float(40 - 2 * length - 3));
        }
        if (!arrived && !r.Wolf1Running.Enabled()) {
            arrived = true;
            // Wolf 1 has just arrived: it ran `frames` frames, 85 ms apart.
            QCOMPARE(GameTimer::FakeNowForTest() - entry, 85LL * frames);
            QCOMPARE(int(r.ice.Wolf1X), rest1);
            QCOMPARE(rest1, r.ice.MazeLeft - 19);
            // The bridge is gone.
            for (int x = r.ice.MazeLeft; x <= r.ice.MazeLeft + 15; ++x) QCOMPARE(r.Pixel(x, 215), SkyRgb);
        }
        QVERIFY(GameTimer::FakeNowForTest() - entry < 10000);
    }
    QCOMPARE(GameTimer::FakeNowForTest() - wolf2Start, 85LL * frames);
    QCOMPARE(int(r.ice.Wolf2X), rest2);
    QCOMPARE(int(r.ice.Wolf2InPlaceFrame), 3);
    QVERIFY(r.Wolf1InPlace.Enabled() && r.Wolf2InPlace.Enabled());
    // "dog2" after every fourth frame of either dog.
    QCOMPARE(int(r.Sounds().count("dog2")), 2 * frames / 4);
}

void IceFlowViewTest::barkingTakesTurns()
{
    Rig r({.length = 16});
    r.StartAndEnter();
    while (r.Wolf1Running.Enabled() || r.Wolf2Running.Enabled()) r.Advance(1);
    r.ManLooking.SetEnabled(false); // the man's "oh" aside
    r.vr.Sound.events.clear();
    QStringList heard;
    QList<long long> when;
    const long long from = GameTimer::FakeNowForTest();
    bool longWaitsTogether = false;
    for (int ms = 0; ms < 60000; ++ms) {
        const int before = r.Sounds().size();
        r.Advance(1);
        // They take turns: after a howl a dog waits long only while the other keeps its pace.
        longWaitsTogether =
            longWaitsTogether || (r.Wolf1InPlace.Interval() == 3234 && r.Wolf2InPlace.Interval() == 2600);
        const QStringList sounds = r.Sounds();
        for (int i = before; i < sounds.size(); ++i) {
            heard << sounds[i];
            when << GameTimer::FakeNowForTest() - from;
        }
    }
    // Each dog's own cycle: wolf 1 howls "dog1" then barks "bark1"; wolf 2 "dog2" then "bark2".
    const QStringList one = heard.filter(QRegularExpression("^(dog1|bark1)$"));
    const QStringList two = heard.filter(QRegularExpression("^(dog2|bark2)$"));
    QVERIFY(one.size() >= 20 && two.size() >= 10);
    for (int i = 0; i < one.size(); ++i) QCOMPARE(one[i], QString(i % 2 == 0 ? "dog1" : "bark1"));
    for (int i = 0; i < two.size(); ++i) QCOMPARE(two[i], QString(i % 2 == 0 ? "dog2" : "bark2"));
    // The first ones, in order, with their times (ms after the second dog came to rest): wolf
    // 1's first howl comes while wolf 2 has just arrived, so it does not wait; wolf 2's does.
    QCOMPARE(heard.mid(0, 8), QStringList({"dog1", "dog2", "bark1", "dog1", "bark1", "dog1", "bark2", "dog2"}));
    QCOMPARE(when.mid(0, 8), QList<long long>({25, 450, 825, 1625, 2425, 3225, 3450, 4250}));
    QVERIFY(!longWaitsTogether);
    qInfo() << "barking:" << heard.mid(0, 12) << when.mid(0, 12);
}

// --- The melting ---

void IceFlowViewTest::melting_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("exitCell");
    QTest::newRow("middle cell") << 5 << false;
    QTest::newRow("exit cell") << 6 << true;
}

void IceFlowViewTest::melting()
{
    QFETCH(int, cell);
    QFETCH(bool, exitCell);
    Rig r({.length = 3, .hazard = true});
    r.ice.MeltTick = 7; // a melting cut off in an earlier run
    r.StartAndEnter();
    QCOMPARE(int(r.ice.MeltTick), 0);
    r.ManLooking.SetEnabled(false);
    r.view.DrawIceFlowStrip();
    const QImage clean = r.canvas.Image();
    SpotStepsInto(r, cell);
    const long long moved = GameTimer::FakeNowForTest();
    const int x = r.ice.HazardMeltX;
    QCOMPARE(r.ice.HazardOpenEast, 1); // every cell of the comb's row opens east
    auto column = [&](int cx) {
        QString s;
        for (int y = 215; y <= 218; ++y) s += r.Pixel(cx, y) == SkyRgb ? 'w' : r.Pixel(cx, y) == WhiteRgb ? 'i' : '?';
        return s;
    };
    // Tick 1 at once: every third column of the place and of its joint.
    r.Advance(1);
    QCOMPARE(column(x), QString("wwww"));
    QCOMPARE(column(x + 1), QString("iiii"));
    QCOMPARE(column(x + 16 + 12), QString("wwww"));
    // Tick 3: the whole place and its joint are open water.
    r.Advance(500);
    for (int cx = x; cx <= x + 31; ++cx) QCOMPARE(column(cx), QString("wwww"));
    // Tick 10: the columns at offset 0 of every three freeze again; tick 11 those at offset 1.
    r.Advance(7 * 250);
    QCOMPARE(column(x), QString("iiii"));
    QCOMPARE(column(x + 1), QString("wwww"));
    QCOMPARE(column(x + 16), exitCell ? QString("iiww") : QString("iiii"));
    r.Advance(250);
    for (int off = 0; off < 16; ++off) {
        const bool frozen = off < 14 && off % 3 != 2;
        QCOMPARE(column(x + off), QString(frozen ? "iiii" : "wwww"));
        QCOMPARE(column(x + 16 + off), QString(frozen ? (exitCell ? "iiww" : "iiii") : "wwww"));
    }
    // Tick 12, 2751 ms after the move: the strip whole again.
    r.Advance(249);
    QVERIFY(r.IceMeltTimer.Enabled());
    r.Advance(1);
    QVERIFY(!r.IceMeltTimer.Enabled());
    QCOMPARE(GameTimer::FakeNowForTest() - moved, 2751LL);
    for (int cx = 0; cx < 630; ++cx)
        for (int y = 215; y <= 218; ++y) QCOMPARE(r.Pixel(cx, y), clean.pixel(cx, y) & 0xFFFFFFu);
    QCOMPARE(int(r.ice.MeltTick), 0);
}

void IceFlowViewTest::meltingEnd_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("hazardRuns");
    QTest::addColumn<int>("input");
    // The man stands elsewhere: the hazard's wait starts again at 4000 ms, the keys come back.
    QTest::newRow("man elsewhere") << "" << true << -1;
    // He stepped out of the spot's cell and is sinking: no keys, no hazard.
    QTest::newRow("man sinking") << "sinking" << false << 0;
    // He has left through the exit meanwhile: the stopped hazard stays stopped.
    QTest::newRow("run ending") << "exit" << false << 0;
}

void IceFlowViewTest::meltingEnd()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, hazardRuns);
    QFETCH(int, input);
    Rig r({.length = 3, .hazard = true});
    r.StartAndEnter();
    r.Advance(1); // the hazard's first step after the entry (counted by the rig)
    r.HazardTimer.SetInterval(4000);
    long long meltStart = 0;
    if (meanwhile == "exit") {
        // The spot leaves the exit cell for the row behind; the man walks to the exit cell; the
        // spot steps into cell 5 behind him.
        SpotStepsInto(r, 1);
        for (int press = 0; press < 2; ++press) {
            r.view.KeyUp(Right, 0);
            r.RunUntilStopped(r.MoveManRight);
            r.Advance(50);
        }
        SpotStepsInto(r, 5);
        meltStart = GameTimer::FakeNowForTest();
        r.view.KeyUp(Right, 0);
        r.RunUntilStopped(r.MoveManRight);
        QCOMPARE(r.m.Exited, std::int16_t(-1));
    } else if (meanwhile == "sinking") {
        SpotStepsInto(r, 4);
        meltStart = GameTimer::FakeNowForTest();
        r.view.KeyUp(Right, 0); // out of the spot's cell: he sinks at the first tick
    } else {
        SpotStepsInto(r, 5);
        meltStart = GameTimer::FakeNowForTest();
    }
    while (r.IceMeltTimer.Enabled() && GameTimer::FakeNowForTest() - meltStart < 5000) r.Advance(1);
    QCOMPARE(GameTimer::FakeNowForTest() - meltStart, 2751LL);
    QCOMPARE(r.HazardTimer.Enabled(), hazardRuns);
    if (hazardRuns) QCOMPARE(r.HazardTimer.RemainingTimeForTest(), 4000);
    QCOMPARE(int(r.m.InputEnabled), input);
}

// --- The change of row ---

void IceFlowViewTest::changeOfRowCutsMeltingShort()
{
    Rig r({.length = 3, .hazard = true});
    r.StartAndEnter();
    SpotStepsInto(r, 5);
    r.Advance(1 + 250 * 2); // three ticks: the place is open water
    QCOMPARE(r.Pixel(r.ice.HazardMeltX + 1, 217), SkyRgb);
    r.view.KeyUp(Down, 0);
    QCOMPARE(int(r.m.PlayerRow), 3);
    r.Advance(1);
    QVERIFY(!r.IceMeltTimer.Enabled() && !r.HazardTimer.Enabled());
    r.Advance(399);
    QVERIFY(r.MoveManFront.Enabled());
    r.Advance(1);
    QVERIFY(!r.MoveManFront.Enabled());
    // The new row's strip, clean; the hazard at once; the keys back.
    QCOMPARE(r.Pixel(r.ice.HazardMeltX + 1, 217), WhiteRgb);
    QVERIFY(r.HazardTimer.Enabled() && r.HazardTimer.Interval() == 1);
    QCOMPARE(int(r.ice.MeltTick), 0);
    QCOMPARE(int(r.m.InputEnabled), -1);
    QVERIFY(r.ManLooking.Enabled());
    QCOMPARE(r.Sounds().last(), QString("oh"));
    QCOMPARE(int(r.m.PlayerCell), 7);
}

// The keys come back only when no walk of the man runs: not at a dog's arrival, not at the
// hazard's step.
void IceFlowViewTest::inputWaitsForTheWalk()
{
    Rig r({.length = 16, .hazard = true});
    r.view.Start();
    r.RunUntilStopped(r.MoveManRight);
    r.Advance(50);
    int walks = 0;
    while (r.Wolf1Running.Enabled() || r.Wolf2Running.Enabled()) {
        if (r.m.InputEnabled == -1) {
            r.view.KeyUp(Right, 0);
            ++walks;
        }
        const bool walking = r.view.ManWalking();
        r.Advance(1);
        if (walking && r.view.ManWalking()) QCOMPARE(int(r.m.InputEnabled), 0);
        // The hazard's step in the middle of a walk keeps the keys closed.
        if (r.view.ManWalking()) QVERIFY(r.view.HazardStep() == true);
        r.IceMeltTimer.SetEnabled(false);
    }
    QVERIFY(walks >= 2);
    r.RunUntilStopped(r.MoveManRight);
    QCOMPARE(int(r.m.InputEnabled), -1);
}

// --- A suspended load ---

void IceFlowViewTest::suspendedLoad_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("inputAfterWalk");
    QTest::newRow("mid walk left") << "walk" << true << 0 << -1;
    QTest::newRow("standing") << "standing" << true << -1 << -1;
    QTest::newRow("running in") << "runIn" << false << 0 << -1;
    QTest::newRow("on the bank") << "exited" << false << 0 << 0;
    QTest::newRow("sunk") << "caught" << false << 0 << 0;
}

void IceFlowViewTest::suspendedLoad()
{
    QFETCH(QString, at);
    QFETCH(bool, clock);
    QFETCH(int, input);
    QFETCH(int, inputAfterWalk);
    Rig r({.length = 3, .hazard = true});
    auto &f = r.loaded;
    auto &v = r.ice;
    const int base = 16;
    r.iceColumnBase = base;
    v.IceGridLeft = 31;
    r.m.MazeState = LoadedSuspended;
    r.m.Entered = -1;
    r.m.ApproachStep = 1;
    r.m.HazardCell = 6;
    r.shared.HazardRow = 2;
    r.shared.HazardX = 351;
    r.ice.HazardMeltX = 0; // not in the file
    v.Wolf1X = 252;
    v.Wolf2X = 229;
    f.LoadedWolf1InPlaceEnabled = f.LoadedWolf2InPlaceEnabled = true;
    f.LoadedWolf1InPlaceInterval = 3234;
    f.LoadedWolf2InPlaceInterval = 400;
    f.LoadedWolf1RunningInterval = f.LoadedWolf2RunningInterval = 85;
    f.LoadedManLookingInterval = 300;
    f.LoadedMoveManRightInterval = 100;
    if (at == "walk") {
        // Half-way from cell 5 back to cell 4: the second half-step, at its third frame.
        r.m.PlayerCell = r.m.WorkCell = 4;
        r.manColumn = base + 1;
        v.ManX = 319 - 16;
        v.ManTargetX = 319 - 32;
        v.LeftHalfSteps = 2;
        v.LeftHalfStepsDone = 1;
        v.MoveManLeftFrame = 2;
        f.LoadedMoveManLeftEnabled = true;
        r.MoveManLeft.SetInterval(100);
    } else if (at == "standing") {
        r.m.PlayerCell = r.m.WorkCell = 5;
        r.manColumn = base + 2;
        v.ManX = 319;
        f.LoadedManLookingEnabled = true;
    } else if (at == "runIn") {
        r.m.Entered = 0;
        r.m.ApproachStep = -3;
        r.m.PlayerCell = r.m.WorkCell = 4;
        r.manColumn = 8;
        v.ManX = 126;
        v.ManTargetX = 143;
        v.RightHalfSteps = 18;
        v.RightHalfStepsDone = 8;
        f.LoadedMoveManRightEnabled = true;
        f.LoadedMoveManRightInterval = 50;
        f.LoadedWolf1InPlaceEnabled = f.LoadedWolf2InPlaceEnabled = false;
    } else if (at == "exited") {
        r.m.Exited = -1;
        r.m.PlayerCell = r.m.WorkCell = 6;
        r.iceColumnBase = 99;
        v.ManX = 383;
        f.LoadedWolf1InPlaceEnabled = f.LoadedWolf2InPlaceEnabled = false;
    } else {
        r.m.Caught = -1;
        r.m.PlayerCell = r.m.WorkCell = 6;
        r.manColumn = base + 4;
        f.LoadedWolf1InPlaceEnabled = f.LoadedWolf2InPlaceEnabled = false;
    }
    if (at != "walk") r.MoveManLeft.SetInterval(100);
    r.view.Start();
    // The recorded timers and intervals.
    QCOMPARE(r.MoveManLeft.Enabled(), f.LoadedMoveManLeftEnabled);
    QCOMPARE(r.MoveManRight.Enabled(), f.LoadedMoveManRightEnabled);
    QCOMPARE(r.MoveManRight.Interval(), f.LoadedMoveManRightInterval);
    QCOMPARE(r.ManLooking.Enabled(), f.LoadedManLookingEnabled);
    QCOMPARE(r.Wolf1InPlace.Enabled(), f.LoadedWolf1InPlaceEnabled);
    QCOMPARE(r.Wolf1InPlace.Interval(), 3234);
    QCOMPARE(r.Wolf2InPlace.Interval(), 400);
    QCOMPARE(r.MoveManLeft.Interval(), 100); // not recorded: kept as it was
    QVERIFY(r.FlowingWater.Enabled());
    QCOMPARE(r.run.Timer2Enabled, clock);
    QCOMPARE(r.HazardTimer.Enabled(), clock);
    QCOMPARE(int(r.m.InputEnabled), input);
    QCOMPARE(int(r.ice.HazardMeltX), int(r.shared.HazardX));
    if (at == "exited") {
        QCOMPARE(r.Pixel(383 + 8, 184 + 2), r.pictures.Picture2.pixel(8, 2) & 0xFFFFFFu);
        QCOMPARE(r.Pixel(252 + 10, 197 + 8), r.pictures.Picture18.pixel(10, 8) & 0xFFFFFFu);
    }
    // The restored walk (or run-in) goes on to its end, and gives the keys back then.
    r.HazardTimer.SetEnabled(false);
    r.RunUntilStopped(r.MoveManLeft, 3000);
    r.RunUntilStopped(r.MoveManRight, 3000);
    QCOMPARE(int(r.m.InputEnabled), inputAfterWalk);
    if (at == "walk") QCOMPARE(int(r.ice.ManX), 319 - 32);
    if (at == "runIn") QCOMPARE(r.m.Entered, std::int16_t(-1));
}

void IceFlowViewTest::conversionPlacesTheMan()
{
    Rig r({.length = 3, .hazard = true});
    r.m.MazeState = ConvertedCurrent;
    r.m.Entered = -1;
    r.m.PlayerCell = r.m.WorkCell = 8; // row 3, column 2
    r.m.HazardCell = 3;
    r.run.Timer2Enabled = true;
    r.view.Start();
    QCOMPARE(int(r.m.PlayerRow), 3);
    QCOMPARE(int(r.ice.ManX), 319);
    QCOMPARE(int(r.ice.ManTargetX), 335);
    QCOMPARE(int(r.shared.HazardRow), 1);
    QCOMPARE(int(r.shared.HazardX), 351);
    QCOMPARE(int(r.ice.Wolf1X), 252);
    QCOMPARE(int(r.ice.Wolf2X), 227);
    QVERIFY(r.ManLooking.Enabled() && r.ManLooking.Interval() == 300);
    QVERIFY(r.Wolf1InPlace.Enabled() && r.Wolf2InPlace.Interval() == 400);
    QVERIFY(r.HazardTimer.Enabled() && r.HazardTimer.Interval() == 1);
    QVERIFY(r.run.Timer2Enabled); // the clock runs on
    QCOMPARE(int(r.m.InputEnabled), -1);
    QCOMPARE(r.Pixel(271 + 8, 215), SkyRgb); // no bridge once the dogs have come
    QCOMPARE(r.Pixel(270, 215), WhiteRgb);
}

// A run converted into the view before the man set foot on the ice, after he left it, or after
// he went through it.
void IceFlowViewTest::conversionOfARunNotOnTheIce_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("not entered") << "waiting";
    QTest::newRow("out through the exit") << "exited";
    QTest::newRow("caught") << "caught";
}

void IceFlowViewTest::conversionOfARunNotOnTheIce()
{
    QFETCH(QString, run);
    Rig r({.length = 3, .hazard = true});
    const int mazeLeft = MazeLeftFor(3);
    r.m.MazeState = ConvertedCurrent;
    r.run.MoveCount = 5;
    r.run.Timer2Enabled = false;
    if (run == "waiting") {
        r.m.PlayerCell = r.m.WorkCell = r.m.EntranceCell;
    } else {
        r.m.Entered = -1;
        r.m.PlayerCell = r.m.WorkCell = run == "exited" ? r.m.ExitCell : 5;
        (run == "exited" ? r.m.Exited : r.m.Caught) = -1;
    }
    r.view.Start();
    QCOMPARE(int(r.m.InputEnabled), 0);
    QVERIFY(!r.HazardTimer.Enabled());
    QVERIFY(!r.ManLooking.Enabled() && !r.Wolf1InPlace.Enabled() && !r.Wolf2InPlace.Enabled());
    const auto wolfDrawn = [&] {
        const QImage &wolf = r.pictures.Picture18;
        for (int y = 0; y < wolf.height(); ++y)
            for (int x = 0; x < wolf.width(); ++x)
                if (r.Pixel(mazeLeft - 19 + x, WolfTop + y) != (wolf.pixel(x, y) & 0xFFFFFFu)) return false;
        return true;
    };
    if (run == "waiting") {
        // He runs in from the left edge over the bridge, the run counted from its start.
        QVERIFY(r.MoveManRight.Enabled());
        QCOMPARE(r.MoveManRight.Interval(), 50);
        QCOMPARE(int(r.ice.ManX), -2);
        QCOMPARE(int(r.m.ApproachStep), -3);
        QCOMPARE(r.run.MoveCount, 0.0f);
        QCOMPARE(r.Pixel(mazeLeft + 8, StripTop), WhiteRgb);
        QVERIFY(!wolfDrawn());
        r.RunUntilStopped(r.MoveManRight);
        QCOMPARE(r.m.Entered, std::int16_t(-1));
        return;
    }
    // No walk; the dogs stand on the bank; no bridge is left.
    QVERIFY(!r.MoveManRight.Enabled() && !r.MoveManLeft.Enabled());
    QVERIFY(wolfDrawn());
    QCOMPARE(r.Pixel(mazeLeft + 8, StripTop), SkyRgb);
    QCOMPARE(r.run.MoveCount, 5.0f);
    const int bank = StandingX(mazeLeft, 3) + 32;
    if (run == "exited") {
        // The man on the right bank, facing the viewer; no key moves him.
        QCOMPARE(int(r.iceColumnBase), int(LeftThroughExit));
        QCOMPARE(int(r.ice.ManX), bank);
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(r.Pixel(bank + x, ManTop + y), r.pictures.Picture2.pixel(x, y) & 0xFFFFFFu);
        r.m.InputEnabled = -1;
        r.view.KeyUp(Left, 0);
        QVERIFY(!r.MoveManLeft.Enabled());
        QCOMPARE(r.run.MoveCount, 5.0f);
    } else {
        // Gone through the ice: no man anywhere on the strip.
        for (int x = mazeLeft; x < 630; x += 3) QCOMPARE(r.Pixel(x, ManTop + 15), SkyRgb);
    }
}

// The marks the man leaves while he walks: magenta for a step onto new ice, dark red for a step
// back, under him from the walk's first frame and in the joint he crosses.
void IceFlowViewTest::trailColourOfAWalk_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("onto new ice") << Right << MagentaRgb;
    QTest::newRow("back along the path") << Left << DarkRedRgb;
}

void IceFlowViewTest::trailColourOfAWalk()
{
    QFETCH(int, key);
    QFETCH(QRgb, colour);
    Rig r({.length = 3});
    r.StartAndEnter();
    if (key == Left) {
        r.view.KeyUp(Right, 0);
        r.RunUntilStopped(r.MoveManRight);
        r.Advance(300);
    }
    const int x0 = r.ice.ManX;
    r.view.KeyUp(key, 0);
    r.Advance(1);
    QCOMPARE(r.Pixel(x0 + 8, StripTop), colour);
    GameTimer &walk = key == Right ? r.MoveManRight : r.MoveManLeft;
    r.RunUntilStopped(walk);
    const int joint = key == Right ? x0 + 16 : x0 - 16;
    for (int x = joint + 6; x <= joint + 10; ++x) QCOMPARE(r.Pixel(x, StripTop), colour);
    QCOMPARE(r.Pixel(joint + 5, StripTop), WhiteRgb);
}

// A walk cut off half-way (its frame counter at 3) by a conversion and back, a refresh, or a
// file saved so and loaded: the next walk that way draws all its frames, so the man leaves his
// old place (no second man stays on the ice) and the marks take the walk's colour.
void IceFlowViewTest::walkCutOffStartsAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("key");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("converted and back") << "convert" << Right << MagentaRgb;
    QTest::newRow("refreshed") << "refresh" << Left << DarkRedRgb;
    QTest::newRow("loaded with the walk's timer off") << "load" << Right << MagentaRgb;
}

void IceFlowViewTest::walkCutOffStartsAgain()
{
    QFETCH(QString, how);
    QFETCH(int, key);
    QFETCH(QRgb, colour);
    Rig r({.length = 16});
    r.StartAndEnter();
    r.Advance(300);
    auto walk = [&](int k) {
        r.view.KeyUp(k, 0);
        r.RunUntilStopped(k == Right ? r.MoveManRight : r.MoveManLeft);
        r.Advance(300);
    };
    if (key == Left) walk(Right);
    // Cut off after three of the first half-step's four frames.
    r.view.KeyUp(key, 0);
    r.Advance(201);
    QCOMPARE(int(key == Right ? r.ice.MoveManRightFrame : r.ice.MoveManLeftFrame), 3);
    r.view.StopTimers(TimerGroup::IceFlowTimers);
    if (how == "convert") {
        r.m.MazeState = ConvertedCurrent;
        r.view.Start();
    } else if (how == "refresh") {
        for (std::size_t c = 1; c + 1 < r.m.Cells.size(); ++c) r.m.Cells[c] &= OpeningsMask;
        r.m.PlayerRow = r.m.EntranceRow;
        r.m.MazeState = Refreshed;
        r.view.Start();
        r.RunUntilStopped(r.MoveManRight);
        r.Advance(300);
        walk(Right);
    } else {
        // The man stands in the cell the key took him to, as a file written after a
        // conversion keeps him: looking around, the walk's timer off, its frame at 3.
        r.manColumn = static_cast<std::int16_t>(r.iceColumnBase + 2 * (CellColumn(r.m.PlayerCell, 16) - 1));
        r.view.SetIceFlowManX();
        r.ice.ManTargetX = static_cast<std::int16_t>(r.ice.ManX + 16);
        r.ice.RightHalfSteps = r.ice.RightHalfStepsDone = 0;
        r.view.SaveTo(r.loaded);
        r.loaded.LoadedManLookingEnabled = true;
        r.loaded.LoadedManLookingInterval = 300;
        r.m.MazeState = LoadedSuspended;
        r.view.Start();
    }
    r.Advance(300); // he stands and looks around
    const int x0 = r.ice.ManX;
    r.view.KeyUp(key, 0);
    r.RunUntilStopped(key == Right ? r.MoveManRight : r.MoveManLeft);
    QCOMPARE(int(r.ice.ManX), key == Right ? x0 + 32 : x0 - 32);
    for (int y = ManTop; y <= ManTop + 30; ++y)
        for (int x = x0; x < x0 + 16; ++x)
            QVERIFY2(r.Pixel(x, y) == SkyRgb, qPrintable(QString("a man left at %1, %2").arg(x).arg(y)));
    const int joint = key == Right ? x0 + 16 : x0 - 16;
    QCOMPARE(r.Pixel(joint + 8, StripTop), colour);
}

// The ice melts where the spot moves only when that lies in the row shown.
void IceFlowViewTest::meltsOnlyInTheRowShown_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("melts");
    QTest::newRow("in the row shown") << 5 << true;
    QTest::newRow("in the row behind") << 2 << false;
    QTest::newRow("in the row in front") << 8 << false;
}

void IceFlowViewTest::meltsOnlyInTheRowShown()
{
    QFETCH(int, cell);
    QFETCH(bool, melts);
    Rig r({.length = 3, .hazard = true});
    r.StartAndEnter();
    r.ManLooking.SetEnabled(false);
    r.view.DrawIceFlowStrip();
    const QImage clean = r.canvas.Image();
    SpotStepsInto(r, cell);
    QCOMPARE(r.IceMeltTimer.Enabled(), melts);
    r.Advance(1 + 250 * 2);
    const int x = StandingX(r.ice.MazeLeft, CellColumn(cell, 3));
    bool opened = false;
    for (int cx = x; cx < x + 16; ++cx)
        opened = opened || r.Pixel(cx, StripTop + 1) != (clean.pixel(cx, StripTop + 1) & 0xFFFFFFu);
    QCOMPARE(opened, melts);
}

// --- What a player hears over a run ---

void IceFlowViewTest::soundOrderOverARun()
{
    Rig r({.length = 16, .hazard = true});
    r.StartAndEnter();
    r.Advance(8000); // the dogs come and bark
    SpotStepsInto(r, r.m.PlayerCell);
    r.Advance(2500);
    QVERIFY(r.MazeExit.Enabled());
    const QStringList s = r.Sounds();
    int last = -1;
    for (const char *name : {"oh", "dog2", "dog1", "bark1", "bark2", "splash"}) {
        const int at = s.indexOf(name);
        QVERIFY2(at > last, qPrintable(QString("%1 in %2").arg(name, s.join(','))));
        last = at;
    }
    QCOMPARE(s.count("splash"), 1);
}

// --- Its timers ---

void IceFlowViewTest::timerGroups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("running");
    const QStringList none;
    QTest::newRow("all") << int(TimerGroup::AllTimers) << none;
    QTest::newRow("ice flow: all but the sinking") << int(TimerGroup::IceFlowTimers) << QStringList{"ManSinking"};
    const QStringList allButMelt{"ManSinking",   "ManLooking",   "MoveManLeft",  "MoveManRight",
                                 "MoveManRear",  "MoveManFront", "FlowingWater", "Wolf1Running",
                                 "Wolf2Running", "Wolf1InPlace", "Wolf2InPlace"};
    // Another view's start (once the overhead and the apple view's own, which stopped the melt).
    QTest::newRow("another view's start: all but the sinking")
        << int(TimerGroup::OtherViewStart) << QStringList{"ManSinking"};
    QStringList allButRiver = allButMelt;
    allButRiver.removeAll("FlowingWater");
    allButRiver.insert(6, "IceMeltTimer");
    QTest::newRow("end of the run") << int(TimerGroup::EndOfRun) << allButRiver;
}

void IceFlowViewTest::timerGroups()
{
    QFETCH(int, group);
    QFETCH(QStringList, running);
    Rig r;
    QStringList names;
    for (GameTimer *t : r.view.Timers()) {
        names << t->Name();
        t->SetEnabled(true);
    }
    QCOMPARE(names, QStringList({"ManSinking", "ManLooking", "MoveManLeft", "MoveManRight", "MoveManRear",
                                 "MoveManFront", "IceMeltTimer", "FlowingWater", "Wolf1Running", "Wolf2Running",
                                 "Wolf1InPlace", "Wolf2InPlace"}));
    r.view.StopTimers(TimerGroup(group));
    QStringList still;
    for (GameTimer *t : r.view.Timers())
        if (t->Enabled()) still << t->Name();
    QCOMPARE(still, running);
}

QTEST_MAIN(IceFlowViewTest)
#include "iceflow_view_test.moc"
