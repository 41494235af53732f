// Maze generation: the pick of n, a perfect maze with its entrance and exit for every size and
// order, the indexed form matching the literal one draw for draw, the hidden treasure, the
// replanned straight row, the planning bar, and sizes out of range refused.
#include <QtTest>

#include <deque>

#include "engine/Generate.h"

namespace {

constexpr std::int32_t V(CellFlag k) { return FlagValue(k); }

// Only the three sizes are set, narrowed to the model's 16-bit fields. CellCount and the rest are
// filled in by GenerateMaze.
MazeModel SizedModel(int length, int width, int depth)
{
    MazeModel m;
    m.MazeLength = static_cast<std::int16_t>(length);
    m.MazeWidth = static_cast<std::int16_t>(width);
    m.MazeDepth = static_cast<std::int16_t>(depth);
    return m;
}

// Counts the draws, and records GrowCell at each one.
class SpyRandom : public RandomSource {
public:
    SpyRandom(RandomSource &inner, const MazeModel &m) : inner_(inner), m_(m) {}
    float Rnd() override
    {
        growCellAtDraw.push_back(m_.GrowCell);
        return inner_.Rnd();
    }
    std::vector<int> growCellAtDraw;

private:
    RandomSource &inner_;
    const MazeModel &m_;
};

// Draws 0 until told to switch, then seeded draws; the draw just below 1
// and 0 turn up often, to reach both ends of every pick.
class SwitchRandom : public RandomSource {
public:
    explicit SwitchRandom(std::uint32_t seed, bool extremes = false) : seeded_(seed), extremes_(extremes) {}
    float Rnd() override
    {
        // The zero phase uses up no seeded draws, so after the switch the seeded sequence begins
        // at its first number.
        if (!switched) return 0.0f;
        const float r = seeded_.Rnd();
        if (!extremes_) return r;
        // With extremes on, a call takes two seeded draws, and the second decides what is
        // returned. A choice of 0.1 gives 0, a choice of 0.3 gives the largest float below 1, and
        // from 0.4 up the first draw r is returned.
        const float choice = seeded_.Rnd();
        if (choice < 0.2f) return 0.0f;
        if (choice < 0.4f) return std::nextafter(1.0f, 0.0f);
        return r;
    }
    // Starts as true, so a test that wants the zero phase has to clear it before generating.
    bool switched = true;

private:
    SeededRandom seeded_;
    bool extremes_;
};

// A Progress window that records what it was asked to do.
class FakeProgress : public PlanningProgress {
public:
    void ShowPlanning(bool replanning) override
    {
        shows.push_back(replanning);
        // Each pass starts with an empty list, while shows keeps one entry for every pass.
        lengths.clear();
        // Runs while the generator waits for this call to return, so a test can change the source
        // exactly between two passes.
        if (replanning && onReplan) onReplan();
    }
    bool MainWindowHidden() const override { return hidden; }
    void RepaintIfErased() override { ++repaints; }
    void DrawPlanningBar(float barLength) override { lengths.push_back(barLength); }
    void EndPlanning() override { ++ends; }

    bool hidden = true;
    std::vector<bool> shows;
    std::vector<float> lengths; // bar lengths drawn in the current pass
    int repaints = 0;
    int ends = 0;
    std::function<void()> onReplan;
};

// Checks everything a finished maze promises; returns an empty text or the fault.
QString MazeFault(const MazeModel &m)
{
    const int L = m.MazeLength, W = m.MazeWidth, D = m.MazeDepth, N = m.CellCount;
    if (N != L * W * D) return "CellCount";
    if (int(m.Cells.size()) != N + 2 || m.Cells[N + 1] != 0) return "bounds of Cells";
    const MoveDirection all[] = {MoveDirection::East,  MoveDirection::West, MoveDirection::South,
                                 MoveDirection::North, MoveDirection::Up,   MoveDirection::Down};
    int inner = 0, outside = 0;
    for (int c = 1; c <= N; ++c) {
        const std::int32_t v = m.Cells[c];
        if (v < 0 || v > OpeningsMask) return QString("value %1 of cell %2").arg(v).arg(c);
        if (D == 1 && (HasFlag(v, OpenUp) || HasFlag(v, OpenDown))) return "level opening at depth 1";
        for (MoveDirection d : all) {
            const MoveRule r = MoveRuleFor(d);
            if (!HasFlag(v, r.OpeningLeft)) continue;
            const int n = NeighbourOf(c, d, L, W, D);
            if (n == 0) {
                ++outside;
                const bool entrance = d == MoveDirection::West && c == m.EntranceCell;
                const bool exit = d == MoveDirection::East && c == m.ExitCell;
                if (!entrance && !exit) return QString("opening out of cell %1").arg(c);
            } else {
                if (!HasFlag(m.Cells[n], r.OpeningEntered)) return QString("one-sided opening at %1").arg(c);
                ++inner;
            }
        }
    }
    if (inner != 2 * (N - 1)) return QString("%1 inner openings").arg(inner / 2);
    if (outside != 2) return QString("%1 outside openings").arg(outside);
    if (CellColumn(m.EntranceCell, L) != 1 || CellColumn(m.ExitCell, L) != L) return "entrance or exit column";
    // Every cell is reached from the entrance.
    std::vector<char> seen(N + 1, 0);
    std::deque<int> queue{m.EntranceCell};
    seen[m.EntranceCell] = 1;
    int reached = 1;
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        for (MoveDirection d : all) {
            const int n = NeighbourOf(c, d, L, W, D);
            if (n && HasFlag(m.Cells[c], MoveRuleFor(d).OpeningLeft) && !seen[n]) {
                seen[n] = 1;
                ++reached;
                queue.push_back(n);
            }
        }
    }
    if (reached != N) return QString("%1 cells reached").arg(reached);
    // No accepted straight corridor from the entrance out through the exit.
    if (m.EntranceLevel == m.ExitLevel) {
        bool straight = true;
        for (int c = m.EntranceCell; c < m.EntranceCell + L; ++c) straight = straight && HasFlag(m.Cells[c], OpenEast);
        if (straight) return "straight entrance row";
    }
    if (m.EntranceLevel != CellLevel(m.EntranceCell, L, W) || m.EntranceRow != CellRow(m.EntranceCell, L, W) ||
        m.ExitLevel != CellLevel(m.ExitCell, L, W) || m.ExitRow != CellRow(m.ExitCell, L, W))
        return "entrance or exit position";
    if (m.PlayerLevel != m.EntranceLevel || m.PlayerRow != m.EntranceRow || m.HazardCell != m.ExitCell ||
        m.HazardLevel != m.ExitLevel)
        return "start positions";
    if (m.MazeState != Generated) return "MazeState";
    return {};
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH.
class EngineGenerateTest : public QObject {
    Q_OBJECT
private slots:
    void pickOf_data();
    void pickOf();
    void mazeProperties_data();
    void mazeProperties();
    void indexedFormMatchesLiteral_data();
    void indexedFormMatchesLiteral();
    void removeFrontierCell();
    void treasure_data();
    void treasure();
    void straightEntranceRowIsReplanned();
    void planningBar_data();
    void planningBar();
    void replanRestartsTheBar();
    void clearsClosedCellAndRun();
    void rejectsOddSizes_data();
    void rejectsOddSizes();
};

void EngineGenerateTest::pickOf_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("k");
    const float top = std::nextafter(1.0f, 0.0f);
    QTest::newRow("0 picks 1") << 6 << 0.0f << 1;
    // Picks count from 1: half of 4 is 2, and the pick is the entry after it, 3.
    QTest::newRow("middle") << 4 << 0.5f << 3;
    QTest::newRow("top of 3") << 3 << top << 3;
    // Float rounding could lift 17500 times the top draw to 17500 itself, and the pick would then
    // be 17501, past the end of the list.
    QTest::newRow("top of the largest maze stays inside") << 17500 << top << 17500;
}

void EngineGenerateTest::pickOf()
{
    QFETCH(int, n);
    QFETCH(float, r);
    QFETCH(int, k);
    QCOMPARE(PickOf(n, r), k);
}

void EngineGenerateTest::mazeProperties_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("order");
    const int sizes[][3] = {{3, 3, 1}, {3, 35, 1}, {50, 3, 1}, {4, 4, 10}, {50, 35, 10}};
    const char *names[] = {"RandomEntry", "NewestFirst", "OldestFirst"};
    for (const auto &s : sizes)
        for (int order = 0; order < 3; ++order)
            QTest::addRow("%dx%dx%d %s", s[0], s[1], s[2], names[order]) << s[0] << s[1] << s[2] << order;
}

void EngineGenerateTest::mazeProperties()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(int, order);
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        MazeModel m = SizedModel(length, width, depth);
        RunCounters counters;
        // Even seeds mix in the extreme draws, and seeds 3 and 6 hide a treasure, so seed 6 tests
        // both together.
        SwitchRandom rnd(seed, seed % 2 == 0);
        GenerationOptions options;
        options.ForceGrowthOrder = order;
        options.HiddenTreasure = seed % 3 == 0;
        QVERIFY(GenerateMaze(m, counters, rnd, options));
        QCOMPARE(m.GrowthMode, order);
        const QString fault = MazeFault(m);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
    }
}

void EngineGenerateTest::indexedFormMatchesLiteral_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("extremes");
    QTest::addColumn<int>("order");
    const char *names[] = {"RandomEntry", "NewestFirst", "OldestFirst"};
    for (int order = 0; order < 3; ++order) {
        QTest::addRow("3x3x1 %s", names[order]) << 3 << 3 << 1 << false << order;
        QTest::addRow("17x9x2 extreme draws %s", names[order]) << 17 << 9 << 2 << true << order;
        QTest::addRow("50x35x10 %s", names[order]) << 50 << 35 << 10 << false << order;
    }
    QTest::newRow("50x35x10 extreme draws RandomEntry") << 50 << 35 << 10 << true << int(RandomEntry);
}

// The indexed form picks, entry for entry, what the literal form picks: the
// same draws give the same maze and use up the same number of draws.
void EngineGenerateTest::indexedFormMatchesLiteral()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(bool, extremes);
    QFETCH(int, order);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        MazeModel results[2];
        std::vector<int> draws[2];
        for (int i = 0; i < 2; ++i) {
            results[i] = SizedModel(length, width, depth);
            RunCounters counters;
            SwitchRandom inner(seed, extremes);
            SpyRandom rnd(inner, results[i]);
            GenerationOptions options;
            options.ForceGrowthOrder = order;
            options.Form = i == 0 ? GenerationForm::Indexed : GenerationForm::Literal;
            QVERIFY(GenerateMaze(results[i], counters, rnd, options));
            draws[i] = rnd.growCellAtDraw;
        }
        QCOMPARE(draws[0], draws[1]); // the same draws, each taken at the same grow cell
        QVERIFY(results[0].Cells == results[1].Cells);
        QCOMPARE(results[0].EntranceCell, results[1].EntranceCell);
        QCOMPARE(results[0].ExitCell, results[1].ExitCell);
    }
}

void EngineGenerateTest::removeFrontierCell()
{
    MazeModel m;
    // The list counts from 1, so element 0 is not an entry. PickIndex 2 points at 12.
    m.FrontierList = {0, 11, 12, 13, 14, 0};
    m.FrontierCount = 4;
    m.PickIndex = 2;
    RemoveFrontierCell(m);
    QCOMPARE(m.FrontierCount, 3);
    QCOMPARE(m.FrontierList[1], 11);
    // The later entries move down and keep their order, which oldest-first and newest-first growth
    // depend on. Filling the gap with the last entry would give 11, 14, 13.
    QCOMPARE(m.FrontierList[2], 13);
    QCOMPARE(m.FrontierList[3], 14);
}

void EngineGenerateTest::treasure_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("treasure");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    // In each row the start cell lies one row south of the treasure, so it is the treasure cell
    // plus the length: 5 + 3 = 8 here, and 7875 + 50 = 7925 in the next.
    QTest::newRow("3x3x1") << 3 << 3 << 1 << 5 << 8 << 2 << 2 << 0;
    QTest::newRow("50x35x10") << 50 << 35 << 10 << 7875 << 7925 << 25 << 18 << 4;
    QTest::newRow("4x4x2") << 4 << 4 << 2 << 6 << 10 << 2 << 2 << 0;
}

void EngineGenerateTest::treasure()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(int, treasure);
    QFETCH(int, start);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, level);
    MazeModel m = SizedModel(length, width, depth);
    RunCounters counters;
    SeededRandom inner(7);
    SpyRandom rnd(inner, m);
    GenerationOptions options;
    options.HiddenTreasure = true;
    QVERIFY(GenerateMaze(m, counters, rnd, options));
    QCOMPARE(m.TreasureCell, treasure);
    QCOMPARE(m.TreasureColumn, column);
    QCOMPARE(m.TreasureRow, row);
    QCOMPARE(m.TreasureLevel, level);
    // No draw for the start cell: the first draw is the growth order, taken
    // while GrowCell is the start cell.
    QCOMPARE(rnd.growCellAtDraw.front(), start);

    // Without Hidden Treasure the treasure variables keep their values.
    m.TreasureCell = 99;
    // The same model is generated again with default options, and 99 is a value that the treasure
    // rule would not give for any of these sizes.
    QVERIFY(GenerateMaze(m, counters, inner));
    QCOMPARE(m.TreasureCell, 99);
}

// With every draw 0 the first row grows east into a straight corridor and the
// exit and entrance both land on it: the maze is thrown away and planned
// again. 3 x 3 x 1 in RandomEntry order takes 18 draws for that pass: start,
// order, 8 grow picks, 4 picks of carved frontier entries, 2 + 2 for the edges.
void EngineGenerateTest::straightEntranceRowIsReplanned()
{
    std::vector<float> draws(18 + 14, 0.0f);
    draws.insert(draws.end(), {0.9f, 0.0f, 0.0f, 0.0f}); // second pass: exit on row 3
    ScriptedRandom rnd(draws);
    MazeModel m = SizedModel(3, 3, 1);
    RunCounters counters;
    QVERIFY(GenerateMaze(m, counters, rnd));
    QCOMPARE(rnd.DrawCount(), draws.size());
    QCOMPARE(m.EntranceCell, 1);
    QCOMPARE(m.ExitCell, 9);
    QCOMPARE(m.Cells[1], V(OpenWest) | V(OpenEast));
    QVERIFY(MazeFault(m).isEmpty());
}

void EngineGenerateTest::planningBar_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("overhead");
    QTest::newRow("50x35x10 overhead") << 50 << 35 << 10 << true;
    QTest::newRow("50x35x10 apple") << 35 << 35 << 10 << false;
    // 13 x 11 x 7 is 1001 cells, one above the limit for showing the bar, and the next row sits
    // exactly on it.
    QTest::newRow("1001 cells") << 13 << 11 << 7 << false;
    QTest::newRow("1000 cells") << 10 << 10 << 10 << false;
}

void EngineGenerateTest::planningBar()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(bool, overhead);
    MazeModel m = SizedModel(length, width, depth);
    RunCounters counters;
    SeededRandom rnd(3);
    FakeProgress progress;
    const bool large = length * width * depth > 1000;
    progress.hidden = large; // the window hides the main window only for large mazes
    GenerationOptions options;
    options.OverheadSelected = overhead;
    QVERIFY(GenerateMaze(m, counters, rnd, options, &progress));
    if (!large) {
        QVERIFY(progress.shows.empty());
        QVERIFY(progress.lengths.empty());
        QCOMPARE(progress.ends, 0);
        return;
    }
    QVERIFY(!progress.shows.empty());
    QCOMPARE(progress.shows.front(), false);
    QCOMPARE(m.ProgressText, std::string(progress.shows.back() ? ReplanningText : PlanningText));
    QCOMPARE(progress.ends, overhead ? 0 : 1);
    // Exactly CellCount grow scans, and the bar ends at full length.
    QCOMPARE(m.ProgressCount, float(m.CellCount));
    QVERIFY(!progress.lengths.empty());
    QCOMPARE(progress.lengths.back(), 354.0f);
    QCOMPARE(m.ProgressDrawn, 354.0f);
    // Drawn only when grown by at least 0.05 pixel over the last whole length.
    for (std::size_t i = 1; i < progress.lengths.size(); ++i)
        QVERIFY(progress.lengths[i] >= std::floor(progress.lengths[i - 1]) + 0.05f - 1e-4f);
    QVERIFY(progress.repaints >= m.CellCount);
}

void EngineGenerateTest::replanRestartsTheBar()
{
    // All draws 0 plan a straight first row; switch to seeded draws once the
    // replan shows, so the second pass is a different maze.
    SwitchRandom rnd(5);
    rnd.switched = false;
    FakeProgress progress;
    progress.onReplan = [&] { rnd.switched = true; };
    MazeModel m = SizedModel(50, 21, 1);
    RunCounters counters;
    QVERIFY(GenerateMaze(m, counters, rnd, {}, &progress));
    QCOMPARE(progress.shows, (std::vector<bool>{false, true}));
    QCOMPARE(m.ProgressText, std::string("Now Replanning...."));
    QCOMPARE(m.ProgressTextX, 158);
    QVERIFY(progress.lengths.front() < 1.0f); // the bar started again from empty
    QCOMPARE(progress.lengths.back(), 354.0f);
    QVERIFY(MazeFault(m).isEmpty());
}

void EngineGenerateTest::clearsClosedCellAndRun()
{
    MazeModel m = SizedModel(5, 4, 1);
    RunCounters counters;
    m.ClosedCell = 17000; // left by a capture in a larger maze
    m.ClosedCellValue = 0x1234;
    m.Caught = -1;
    m.Entered = -1;
    m.PreviousCell = 3;
    m.PreviousOnPath = 1;
    m.TreasureTime = 9;
    counters.MoveCount = 12;
    counters.WalkThruTime() = 40;
    SeededRandom rnd(2);
    QVERIFY(GenerateMaze(m, counters, rnd));
    QCOMPARE(m.ClosedCell, 0);
    QCOMPARE(m.ClosedCellValue, 0);
    QCOMPARE(m.Caught, 0);
    QCOMPARE(m.Entered, 0);
    QCOMPARE(m.PreviousCell, 0);
    QCOMPARE(m.PreviousOnPath, 0);
    QCOMPARE(m.TreasureTime, 0);
    QCOMPARE(counters.MoveCount, 0.0f);
    QCOMPARE(counters.WalkThruTime(), 0.0f);
    QCOMPARE(m.Cells[0], UncarvedValue);
}

void EngineGenerateTest::rejectsOddSizes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::newRow("zero") << 0 << 0 << 0;
    QTest::newRow("one row") << 10 << 1 << 1;
    QTest::newRow("too long") << 51 << 35 << 10;
    QTest::newRow("too deep") << 50 << 35 << 11;
    QTest::newRow("negative") << -3 << 5 << 1;
}

void EngineGenerateTest::rejectsOddSizes()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, depth);
    MazeModel m = SizedModel(4, 4, 1);
    RunCounters counters;
    SeededRandom rnd(1);
    // A good maze is made first, so that there is something a refused call could damage.
    QVERIFY(GenerateMaze(m, counters, rnd));
    const CellArray before = m.Cells;
    m.MazeLength = static_cast<std::int16_t>(length);
    m.MazeWidth = static_cast<std::int16_t>(width);
    m.MazeDepth = static_cast<std::int16_t>(depth);
    // The sizes must be refused before anything is written: the cells and the count of 16 still
    // belong to the 4 x 4 x 1 maze, although the model already holds the new dimensions.
    QVERIFY(!GenerateMaze(m, counters, rnd));
    QVERIFY(m.Cells == before);
    QCOMPARE(m.CellCount, 16);
}

// The engine needs no application object, so none is created. The .moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(EngineGenerateTest)
#include "engine_generate_test.moc"
