// Maze generation: the growth from a start cell in each of its three orders (with the frontier
// index of the random order), the neighbour scans, the planning bar's steps, the exit and the
// entrance, and the new plan of a straight entrance row.
#include "engine/Generate.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The RandomEntry order takes the k-th remaining entry of FrontierList, and a
// carved entry it meets is removed with every later entry moved down one
// place. Done literally, that shift costs a pass over the rest of the list
// for every removal. The same k-th entry comes from this index: the list
// stays append-only (entry i keeps its place i), one bit per place tells
// whether the entry is still present, and three levels of counts (per block
// of 64 places, per group of 8 blocks, per part of 8 groups) lead to the
// block of the k-th present entry; the bit within the block is found by
// counting. Appending and removing change one bit and three counts; a search
// reads at most 5 + 8 + 8 counts for the largest maze, all within a few
// kilobytes, so it stays in the first-level cache.
class FrontierIndex {
public:
    void Reset(int capacity)
    {
        const int blocks = capacity / 64 + 1;
        bits_.assign(static_cast<std::size_t>(blocks), 0);
        blockCount_.assign(static_cast<std::size_t>(blocks), 0);
        groupCount_.assign(static_cast<std::size_t>(blocks / 8 + 1), 0);
        superCount_.assign(static_cast<std::size_t>(blocks / 64 + 1), 0);
        appended_ = 0;
    }
    // Appends a present entry at the next place.
    void Append()
    {
        const int p = ++appended_;
        bits_[p >> 6] |= std::uint64_t{1} << (p & 63);
        ++blockCount_[p >> 6];
        ++groupCount_[p >> 9];
        ++superCount_[p >> 12];
    }
    // Marks the entry at place p as removed.
    void Remove(int p)
    {
        bits_[p >> 6] &= ~(std::uint64_t{1} << (p & 63));
        --blockCount_[p >> 6];
        --groupCount_[p >> 9];
        --superCount_[p >> 12];
    }
    // The place of the k-th present entry (1-based); k must not exceed the count.
    int Find(int k) const
    {
        int super = 0;
        while (superCount_[super] < k) k -= superCount_[super++];
        int group = super * 8;
        while (groupCount_[group] < k) k -= groupCount_[group++];
        int block = group * 8;
        while (blockCount_[block] < k) k -= blockCount_[block++];
        return block * 64 + SelectInWord(bits_[block], k);
    }
    int Appended() const { return appended_; }

private:
    // The place (0..63) of the k-th set bit of word, by counting the bits of
    // all eight bytes at once: no branch, no loop.
    static int SelectInWord(std::uint64_t word, int k)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
        std::uint64_t s = word - ((word >> 1) & 0x5555555555555555ull);
        s = (s & 0x3333333333333333ull) + ((s >> 2) & 0x3333333333333333ull);
        s = (s + (s >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        const std::uint64_t sums = s * Ones; // byte i: set bits in bytes 0..i
        const std::uint64_t before = static_cast<std::uint64_t>(k - 1);
        // High bit of byte i set when bytes 0..i hold no more than k - 1 set bits.
        const std::uint64_t full = ((before * Ones | Highs) - sums) & Highs;
        const int place = static_cast<int>(((full >> 7) * Ones) >> 56) * 8;
        const int rank = static_cast<int>(before - (((sums << 8) >> place) & 0xFF));
        return place + SelectInByte[((word >> place) & 0xFF) | static_cast<unsigned>(rank) << 8];
    }
    // SelectInByte[byte | r << 8]: the place of the (r + 1)-th set bit of byte.
    static constexpr std::array<std::uint8_t, 2048> SelectInByte = [] {
        std::array<std::uint8_t, 2048> t{};
        for (unsigned byte = 0; byte < 256; ++byte) {
            unsigned r = 0;
            for (unsigned bit = 0; bit < 8; ++bit)
                if (byte & (1u << bit)) t[byte | (r++ << 8)] = static_cast<std::uint8_t>(bit);
        }
        return t;
    }();
    std::vector<std::uint64_t> bits_;
    std::vector<std::int32_t> blockCount_;
    std::vector<std::int32_t> groupCount_;
    std::vector<std::int32_t> superCount_;
    int appended_ = 0;
};

inline bool IsCarved(std::int32_t value) { return value < FrontierValue; }

void ScanNeighborsByProbe(MazeModel &m, PlanningProgress *progress);
void AdvancePlanningBar(MazeModel &m, PlanningProgress *progress);
// Edge marks of a cell: which of the four same-level probes stay in its row and level.
enum : std::uint8_t { WestInside = 1, NorthInside = 2, EastInside = 4, SouthInside = 8 };
std::uint8_t EdgeMarks(const MazeModel &m, int cell);
void ScanFromGrowCell(MazeModel &m, std::uint8_t marks);

struct Generator {
    MazeModel &m;
    RandomSource &rnd;
    const GenerationOptions &options;
    PlanningProgress *progress;
    FrontierIndex index;
    std::vector<std::uint8_t> marks; // EdgeMarks of every cell, worked out once per pass

    int Pick(int n) { return PickOf(n, rnd.Rnd()); }

    bool Indexed() const { return options.Form == GenerationForm::Indexed && m.GrowthMode == RandomEntry; }
    void Scan()
    {
        if (options.Form == GenerationForm::Literal) {
            ScanNeighborsByProbe(m, progress);
        } else {
            ScanFromGrowCell(m, marks[m.GrowCell]);
            if (progress) AdvancePlanningBar(m, progress);
        }
    }

    void Append(std::int16_t cell)
    {
        ++m.FrontierCount;
        if (Indexed()) {
            m.FrontierList[index.Appended() + 1] = cell;
            index.Append();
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
    }
    std::int32_t *cells = m.Cells.data();
    for (;;) {
        Scan();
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
        Scan();
        m.JoinScan = 0;
        if (m.JoinCount == 0) continue; // cannot happen: a frontier cell borders a carved one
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
    const std::int32_t *cells = m.Cells.data();
    switch (m.GrowthMode) {
    case RandomEntry:
        for (;;) {
            if (m.FrontierCount == 0) return false;
            m.PickIndex = static_cast<std::int16_t>(Pick(m.FrontierCount));
            if (Indexed()) {
                const int position = index.Find(m.PickIndex);
                m.GrowCell = m.FrontierList[position];
                if (!IsCarved(cells[m.GrowCell])) return true;
                index.Remove(position);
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

    if (options.Form == GenerationForm::Indexed) {
        marks.resize(static_cast<std::size_t>(m.CellCount) + 1);
        std::uint8_t *mark = marks.data() + 1;
        for (int level = 0; level < m.MazeDepth; ++level)
            for (int row = 1; row <= m.MazeWidth; ++row)
                for (int column = 1; column <= m.MazeLength; ++column)
                    *mark++ = static_cast<std::uint8_t>((column > 1 ? WestInside : 0) | (row > 1 ? NorthInside : 0) |
                                                        (column < m.MazeLength ? EastInside : 0) |
                                                        (row < m.MazeWidth ? SouthInside : 0));
    }

    if (!options.HiddenTreasure) {
        m.GrowCell = static_cast<std::int16_t>(Pick(m.CellCount));
    } else {
        m.TreasureLevel = static_cast<std::int16_t>(static_cast<int>(m.MazeDepth / 2.0 + 0.5) - 1);
        m.TreasureRow = static_cast<std::int16_t>(static_cast<int>(m.MazeWidth / 2.0 + 0.5));
        m.TreasureColumn = static_cast<std::int16_t>(static_cast<int>(m.MazeLength / 2.0 + 0.5));
        m.GrowCell = static_cast<std::int16_t>(m.MazeLength * (m.TreasureRow + m.TreasureLevel * m.MazeWidth) +
                                               m.TreasureColumn);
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

bool StepProgressBar(MazeModel &m, float total, bool counted)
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

void CollectNeighbor(MazeModel &m)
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

namespace {

// The planning bar advances at every scan while the main window is hidden.
void AdvancePlanningBar(MazeModel &m, PlanningProgress *progress)
{
    if (!progress || !progress->MainWindowHidden()) return;
    progress->RepaintIfErased();
    if (StepProgressBar(m, static_cast<float>(m.CellCount), m.JoinScan == 0))
        progress->DrawPlanningBar(m.ProgressBarLength);
}

// The scan probe by probe through CollectNeighbor, in the order west, north,
// east, south, the level above, the level below.
void ScanNeighborsByProbe(MazeModel &m, PlanningProgress *progress)
{
    m.NeighbourCount = 0;
    m.JoinCount = 0;
    const std::int16_t length = m.MazeLength;
    const std::int16_t perLevel = static_cast<std::int16_t>(m.MazeLength * m.MazeWidth);
    struct Probe {
        std::int16_t step, probe, opening;
    };
    const Probe probes[6] = {
        {static_cast<std::int16_t>(-1), 1, 8},
        {static_cast<std::int16_t>(-length), 2, 4},
        {1, 8, 1},
        {length, 4, 2},
        {perLevel, 16, 32},
        {static_cast<std::int16_t>(-perLevel), 32, 16},
    };
    for (const Probe &p : probes) {
        m.WorkCell = static_cast<std::int16_t>(m.GrowCell + p.step);
        m.ProbeBit = p.probe;
        m.OpeningBit = p.opening;
        CollectNeighbor(m);
    }
    AdvancePlanningBar(m, progress);
}

std::uint8_t EdgeMarks(const MazeModel &m, int cell)
{
    const int column = (cell - 1) % m.MazeLength + 1;
    const int row = ((cell - 1) / m.MazeLength) % m.MazeWidth + 1;
    return static_cast<std::uint8_t>((column > 1 ? WestInside : 0) | (row > 1 ? NorthInside : 0) |
                                     (column < m.MazeLength ? EastInside : 0) | (row < m.MazeWidth ? SouthInside : 0));
}

// The scan of ScanNeighbors from the grow cell's edge marks, with no division
// per probe: a west probe qualifies exactly when the grow cell is not in the
// first column (the step would wrap into the row before), an east probe when
// it is not in the last, a north probe when it is not in the first row of
// its level, a south probe when it is not in the last; the level probes only
// need to stay within the maze. The lists come out entry for entry as
// CollectNeighbor builds them.
[[gnu::always_inline]] inline void ScanFromGrowCell(MazeModel &m, std::uint8_t marks)
{
    const int g = m.GrowCell;
    const int length = m.MazeLength;
    const int perLevel = length * m.MazeWidth;
    std::int32_t *cells = m.Cells.data();
    int neighbours = 0, joins = 0;
    auto collect = [&](int w, std::int16_t probe, std::int16_t opening) {
        const bool carved = cells[w] < FrontierValue;
        if (m.JoinScan == 1) {
            if (!carved) return;
            ++joins;
            m.CellFlags[joins] = w;
            m.JoinNeighbourBit[joins] = probe;
            m.JoinSourceBit[joins] = opening;
            m.JoinSource[joins] = static_cast<std::int16_t>(g);
        } else {
            if (carved) return;
            ++neighbours;
            m.NeighbourCell[neighbours] = static_cast<std::int16_t>(w);
            m.NeighbourBit[neighbours] = probe;
            m.NeighbourSourceBit[neighbours] = opening;
            m.NeighbourSource[neighbours] = static_cast<std::int16_t>(g);
        }
    };
    if (marks & WestInside) collect(g - 1, 1, 8);
    if (marks & NorthInside) collect(g - length, 2, 4);
    if (marks & EastInside) collect(g + 1, 8, 1);
    if (marks & SouthInside) collect(g + length, 4, 2);
    if (g + perLevel <= m.CellCount) collect(g + perLevel, 16, 32);
    if (g - perLevel >= 1) collect(g - perLevel, 32, 16);
    m.NeighbourCount = static_cast<std::int16_t>(neighbours);
    m.JoinCount = static_cast<std::int16_t>(joins);
    // As after the last probe.
    m.WorkCell = static_cast<std::int16_t>(g - perLevel);
    m.ProbeBit = 32;
    m.OpeningBit = 16;
}

} // namespace


void ScanNeighbors(MazeModel &m, PlanningProgress *progress)
{
    ScanFromGrowCell(m, EdgeMarks(m, m.GrowCell));
    AdvancePlanningBar(m, progress);
}

void RemoveFrontierCell(MazeModel &m)
{
    const int last = m.FrontierCount;
    const int bound = static_cast<int>(m.FrontierList.size()) - 1;
    for (int i = m.PickIndex; i <= last && i < bound; ++i) m.FrontierList[i] = m.FrontierList[i + 1];
    --m.FrontierCount;
}

void PickEastEdgeCell(MazeModel &m, RandomSource &rnd)
{
    const int row = PickOf(m.MazeWidth, rnd.Rnd());
    const int level = PickOf(m.MazeDepth, rnd.Rnd());
    m.OpeningBit = static_cast<std::int16_t>(m.MazeLength * m.MazeWidth * (level - 1) + m.MazeLength * row);
}

bool GenerateMaze(MazeModel &m, RunCounters &counters, RandomSource &rnd, const GenerationOptions &options,
                  PlanningProgress *progress)
{
    if (m.MazeLength < 3 || m.MazeLength > 50 || m.MazeWidth < 3 || m.MazeWidth > 35 || m.MazeDepth < 1 ||
        m.MazeDepth > 10)
        return false;

    m.Caught = 0;
    // A cell closed by an earlier capture belongs to the old maze; restoring it
    // into the new one would write an old value, or past the end.
    m.ClosedCell = 0;
    m.ClosedCellValue = 0;

    Generator g{m, rnd, options, progress, {}, {}};
    for (int pass = 1; !g.Pass(pass); ++pass) {}

    m.MazeState = Generated;
    ResetRunCounters(m, counters);
    if (m.CellCount > PlanningWindowThreshold && !options.OverheadSelected && progress) progress->EndPlanning();
    return true;
}
