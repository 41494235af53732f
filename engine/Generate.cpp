#include "engine/Generate.h"

#include <vector>

namespace {

// The RandomEntry order takes the k-th remaining entry of FrontierList, and a
// carved entry it meets is removed with every later entry moved down one
// place. Done literally, that shift costs a pass over the rest of the list
// for every removal. The same k-th entry comes from this index: the list
// stays append-only (entry i keeps its place), a Fenwick tree counts the
// entries still present, and the k-th present entry is found in log time.
class FrontierIndex {
public:
    void Reset(int capacity)
    {
        tree_.assign(static_cast<std::size_t>(capacity) + 1, 0);
        size_ = capacity;
        top_ = 1;
        while (top_ * 2 <= size_) top_ *= 2;
    }
    void Add(int position, int delta)
    {
        for (int i = position; i <= size_; i += i & -i) tree_[i] += delta;
    }
    // The position of the k-th present entry (1-based); k must not exceed the count.
    int Find(int k) const
    {
        int position = 0;
        for (int step = top_; step > 0; step >>= 1) {
            const int next = position + step;
            if (next <= size_ && tree_[next] < k) {
                position = next;
                k -= tree_[next];
            }
        }
        return position + 1;
    }

private:
    std::vector<std::int32_t> tree_;
    int size_ = 0;
    int top_ = 1;
};

inline bool IsCarved(std::int32_t value) { return value < FrontierValue; }

struct Generator {
    MazeModel& m;
    RandomSource& rnd;
    const GenerationOptions& options;
    PlanningProgress* progress;
    FrontierIndex index;
    int appended = 0;  // entries ever appended to FrontierList (indexed search)

    int Pick(int n) { return PickOf(n, rnd.Rnd()); }

    bool Indexed() const
    {
        return options.Search == FrontierSearch::Indexed && m.GrowthMode == RandomEntry;
    }

    void Append(std::int16_t cell)
    {
        ++m.FrontierCount;
        if (Indexed()) {
            ++appended;
            m.FrontierList[appended] = cell;
            index.Add(appended, 1);
        } else {
            m.FrontierList[m.FrontierCount] = cell;
        }
    }

    // One pass: true when the maze is accepted.
    bool Pass(int pass);
    void Carve();
    bool TakeFrontierCell();
};

void Generator::Carve()
{
    m.JoinScan = 0;
    m.FrontierHead = 1;
    m.FrontierCount = 0;
    m.GrowthMode = static_cast<std::int16_t>(PickOf(3, rnd.Rnd()) - 1);
    if (options.ForceGrowthOrder >= RandomEntry && options.ForceGrowthOrder <= OldestFirst)
        m.GrowthMode = static_cast<std::int16_t>(options.ForceGrowthOrder);
    if (Indexed()) {
        index.Reset(m.CellCount);
        appended = 0;
    }
    std::int32_t* cells = m.Cells.data();
    for (;;) {
        ScanNeighbors(m, progress);
        if (m.NeighbourCount > 0) {
            m.PickIndex = static_cast<std::int16_t>(Pick(m.NeighbourCount));
            for (int i = 1; i <= m.NeighbourCount; ++i) {
                const std::int16_t n = m.NeighbourCell[i];
                if (cells[n] == UncarvedValue && i != m.PickIndex) Append(n);
                cells[n] = FrontierValue;
            }
            const std::int16_t picked = m.NeighbourCell[m.PickIndex];
            cells[picked] = m.NeighbourBit[m.PickIndex];
            cells[m.GrowCell] |= m.NeighbourSourceBit[m.PickIndex];
            m.GrowCell = picked;
            continue;
        }
        if (!TakeFrontierCell()) return;
        m.JoinScan = 1;
        ScanNeighbors(m, progress);
        m.JoinScan = 0;
        if (m.JoinCount == 0) continue;  // cannot happen: a frontier cell borders a carved one
        const int k = Pick(m.JoinCount);
        cells[m.CellFlags[k]] |= m.JoinNeighbourBit[k];
        cells[m.GrowCell] = m.JoinSourceBit[k];
        m.GrowCell = m.JoinSource[k];
    }
}

// Takes the frontier cell to grow from at a dead end into GrowCell; false
// when the frontier is used up and carving is finished.
bool Generator::TakeFrontierCell()
{
    const std::int32_t* cells = m.Cells.data();
    switch (m.GrowthMode) {
    case RandomEntry:
        for (;;) {
            if (m.FrontierCount == 0) return false;
            m.PickIndex = static_cast<std::int16_t>(Pick(m.FrontierCount));
            if (Indexed()) {
                const int position = index.Find(m.PickIndex);
                m.GrowCell = m.FrontierList[position];
                if (!IsCarved(cells[m.GrowCell])) return true;
                index.Add(position, -1);
                --m.FrontierCount;
            } else {
                m.GrowCell = m.FrontierList[m.PickIndex];
                if (!IsCarved(cells[m.GrowCell])) return true;
                RemoveFrontierCell(m);
            }
        }
    case NewestFirst:
        for (;;) {
            if (m.FrontierCount == 0) return false;
            m.GrowCell = m.FrontierList[m.FrontierCount];
            --m.FrontierCount;
            if (!IsCarved(cells[m.GrowCell])) return true;
        }
    default:
        for (;;) {
            if (m.FrontierCount < m.FrontierHead) return false;
            m.GrowCell = m.FrontierList[m.FrontierHead];
            ++m.FrontierHead;
            if (!IsCarved(cells[m.GrowCell])) return true;
        }
    }
}

bool Generator::Pass(int pass)
{
    m.ProgressCount = 0.0f;
    m.ProgressDrawn = 0.0f;
    m.CellCount = static_cast<std::int32_t>(m.MazeLength) * m.MazeWidth * m.MazeDepth;
    m.Cells.assign(static_cast<std::size_t>(m.CellCount) + 2, 0);
    m.FrontierList.assign(static_cast<std::size_t>(m.CellCount) + 1, 0);

    if (m.CellCount > PlanningWindowThreshold && progress) {
        const bool replanning = pass > 1 && progress->MainWindowHidden();
        m.ProgressText = replanning ? ReplanningText : PlanningText;
        m.ProgressTextX = static_cast<std::int16_t>(replanning ? ReplanningTextX : PlanningTextX);
        progress->ShowPlanning(replanning);
    }

    for (std::int32_t i = 0; i <= m.CellCount; ++i) m.Cells[i] = UncarvedValue;

    if (!options.HiddenTreasure) {
        m.GrowCell = static_cast<std::int16_t>(Pick(m.CellCount));
    } else {
        m.TreasureLevel = static_cast<std::int16_t>(static_cast<int>(m.MazeDepth / 2.0 + 0.5) - 1);
        m.TreasureRow = static_cast<std::int16_t>(static_cast<int>(m.MazeWidth / 2.0 + 0.5));
        m.TreasureColumn = static_cast<std::int16_t>(static_cast<int>(m.MazeLength / 2.0 + 0.5));
        m.GrowCell = static_cast<std::int16_t>(
            m.MazeLength * (m.TreasureRow + m.TreasureLevel * m.MazeWidth) + m.TreasureColumn);
        m.TreasureCell = static_cast<std::int16_t>(m.GrowCell - m.MazeLength);
    }
    m.Cells[m.GrowCell] = 0;

    Carve();

    const std::int32_t perLevel = static_cast<std::int32_t>(m.MazeLength) * m.MazeWidth;

    // Exit: the east end of a random row on a random level.
    PickEastEdgeCell(m, rnd);
    const std::int16_t exitCell = m.OpeningBit;
    m.Cells[exitCell] |= FlagValue(OpenEast);
    m.ExitLevel = m.HazardLevel = static_cast<std::int16_t>(CellLevel(exitCell, m.MazeLength, m.MazeWidth));
    m.ExitRow = static_cast<std::int16_t>(CellRow(exitCell, m.MazeLength, m.MazeWidth));
    m.ExitCell = m.HazardCell = exitCell;

    // Entrance: the west end of another random row.
    PickEastEdgeCell(m, rnd);
    const std::int16_t entrance = static_cast<std::int16_t>(m.OpeningBit - m.MazeLength + 1);
    m.Cells[entrance] |= FlagValue(OpenWest);
    m.EntranceLevel = m.PlayerLevel = static_cast<std::int16_t>((entrance - 1) / perLevel);
    m.EntranceRow = m.PlayerRow = static_cast<std::int16_t>(CellRow(entrance, m.MazeLength, m.MazeWidth));
    m.EntranceCell = entrance;

    // A straight corridor from the entrance out through the exit is no maze.
    if (m.EntranceLevel != m.ExitLevel) return true;
    for (int c = 0; c < m.MazeLength; ++c) {
        m.WorkCell = static_cast<std::int16_t>(m.EntranceCell + c);
        DecodeCell(m);
        if (m.CellFlags[OpenEast] == 0) return true;
    }
    return false;
}

} // namespace

bool StepProgressBar(MazeModel& m, float total, bool counted)
{
    if (counted) m.ProgressCount += 1.0f;
    if (total <= 0.0f) return false;
    m.ProgressBarLength = static_cast<float>(static_cast<double>(m.ProgressCount) / total * ProgressBarFull);
    if (static_cast<double>(m.ProgressBarLength) >= static_cast<double>(m.ProgressDrawn) + 0.05) {
        m.ProgressDrawn = static_cast<float>(static_cast<int>(m.ProgressBarLength));
        return true;
    }
    return false;
}

void CollectNeighbor(MazeModel& m)
{
    const std::int32_t w = m.WorkCell;
    if (w < 1 || w > m.CellCount) return;
    if (m.ProbeBit <= 8) {
        m.CellColumn = static_cast<std::int16_t>(w % m.MazeLength);
        if (m.ProbeBit == 8 && m.CellColumn == 1) return;
        if (m.ProbeBit == 1 && m.CellColumn == 0) return;
        const std::int32_t perLevel = static_cast<std::int32_t>(m.MazeLength) * m.MazeWidth;
        if ((w - 1) / perLevel != (m.GrowCell - 1) / perLevel) return;
    }
    const bool carved = m.Cells[w] < FrontierValue;
    if (m.JoinScan == 1) {
        if (!carved) return;
        ++m.JoinCount;
        m.CellFlags[m.JoinCount] = w;
        m.JoinNeighbourBit[m.JoinCount] = m.ProbeBit;
        m.JoinSourceBit[m.JoinCount] = m.OpeningBit;
        m.JoinSource[m.JoinCount] = m.GrowCell;
    } else {
        if (carved) return;
        ++m.NeighbourCount;
        m.NeighbourCell[m.NeighbourCount] = static_cast<std::int16_t>(w);
        m.NeighbourBit[m.NeighbourCount] = m.ProbeBit;
        m.NeighbourSourceBit[m.NeighbourCount] = m.OpeningBit;
        m.NeighbourSource[m.NeighbourCount] = m.GrowCell;
    }
}

void ScanNeighbors(MazeModel& m, PlanningProgress* progress)
{
    m.NeighbourCount = 0;
    m.JoinCount = 0;
    const std::int16_t length = m.MazeLength;
    const std::int16_t perLevel = static_cast<std::int16_t>(m.MazeLength * m.MazeWidth);
    struct Probe { std::int16_t step, probe, opening; };
    const Probe probes[6] = {
        {static_cast<std::int16_t>(-1), 1, 8},
        {static_cast<std::int16_t>(-length), 2, 4},
        {1, 8, 1},
        {length, 4, 2},
        {perLevel, 16, 32},
        {static_cast<std::int16_t>(-perLevel), 32, 16},
    };
    for (const Probe& p : probes) {
        m.WorkCell = static_cast<std::int16_t>(m.GrowCell + p.step);
        m.ProbeBit = p.probe;
        m.OpeningBit = p.opening;
        CollectNeighbor(m);
    }
    if (!progress || !progress->MainWindowHidden()) return;
    progress->RepaintIfErased();
    if (StepProgressBar(m, static_cast<float>(m.CellCount), m.JoinScan == 0))
        progress->DrawPlanningBar(m.ProgressBarLength);
}

void RemoveFrontierCell(MazeModel& m)
{
    const int last = m.FrontierCount;
    const int bound = static_cast<int>(m.FrontierList.size()) - 1;
    for (int i = m.PickIndex; i <= last && i < bound; ++i) m.FrontierList[i] = m.FrontierList[i + 1];
    --m.FrontierCount;
}

void PickEastEdgeCell(MazeModel& m, RandomSource& rnd)
{
    const int row = PickOf(m.MazeWidth, rnd.Rnd());
    const int level = PickOf(m.MazeDepth, rnd.Rnd());
    m.OpeningBit = static_cast<std::int16_t>(m.MazeLength * m.MazeWidth * (level - 1) + m.MazeLength * row);
}

bool GenerateMaze(MazeModel& m, RunCounters& counters, RandomSource& rnd,
                  const GenerationOptions& options, PlanningProgress* progress)
{
    if (m.MazeLength < 3 || m.MazeLength > 50 || m.MazeWidth < 3 || m.MazeWidth > 35 ||
        m.MazeDepth < 1 || m.MazeDepth > 10)
        return false;

    m.Caught = 0;
    // A cell closed by an earlier capture belongs to the old maze; restoring it
    // into the new one would write an old value, or past the end.
    m.ClosedCell = 0;
    m.ClosedCellValue = 0;

    Generator g{m, rnd, options, progress, {}, 0};
    for (int pass = 1; !g.Pass(pass); ++pass) {
    }

    m.MazeState = Generated;
    ResetRunCounters(m, counters);
    if (m.CellCount > PlanningWindowThreshold && !options.OverheadSelected && progress)
        progress->EndPlanning();
    return true;
}
