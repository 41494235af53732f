// The maze file's text: the item reader and its number forms, the checks of the header and of
// the cells (one spanning tree), the error texts, and the writer of a record.
#include "engine/MazeFile.h"

#include "engine/Canvas.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <system_error>
#include <type_traits>

#include "engine/Cell.h"
#include "engine/Maze.h"
#include "engine/MazeFileCheck.h"

namespace {

using FileType = MazeFileItemType;

const char *const ViewpointCaptions[] = {"", "2-D Overhead", "2-D Side (Type 1)", "3-D Walkthrough",
                                         "2-D Side (Type 2)"};

// Every interval the game gives the recorded ice-flow timers lies in this range (ms).
constexpr int MinTimerInterval = 1;
constexpr int MaxTimerInterval = 3234;
// Bits a cell may carry in a saved maze: everything up to OnPath but the two
// marks that exist only while a maze is generated.
constexpr std::int32_t GenerationMarks = UncarvedValue | FrontierValue;

// ---------------------------------------------------------------------------
// Writing.

void AppendInteger(std::string &out, long long v) { out += std::to_string(v); }

// ---------------------------------------------------------------------------
// Reading: the items of the text, separated by commas and line ends.

class ItemReader {
public:
    // The reader keeps a view, not a copy: the caller's text must outlive the reader and each item
    // it hands out. Commas are not trimmed here, so a text ending in "5," still has an empty item
    // after the 5.
    explicit ItemReader(std::string_view text) : text_(text)
    {
        // A last line with or without its line end, and blank lines or blanks
        // after the last item, are all the same end of file.
        while (!text_.empty() && IsBlankOrLineEnd(text_.back())) text_.remove_suffix(1);
    }

    // The next item; false at the end of the text.
    bool Next(std::string_view &item, int &line)
    {
        if (pos_ > text_.size() || (text_.empty())) return false;
        const std::size_t start = pos_;
        std::size_t end = start;
        while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n') ++end;
        item = Trim(text_.substr(start, end - start));
        line = line_;
        if (end >= text_.size()) {
            pos_ = text_.size() + 1;
        } else if (text_[end] == ',') {
            pos_ = end + 1;
        } else {
            // CR LF, LF or a lone CR ends the line.
            pos_ = end + 1;
            if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
        }
        return true;
    }

    // The last line of the text.
    int LineAtEnd() const { return line_; }

private:
    static bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // Strips the ends only: a blank inside an item stays and makes it fail as a number.
    static std::string_view Trim(std::string_view s)
    {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    std::string_view text_;
    // Where the next item starts; the size of the text plus 1 once the last item is taken.
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Folds only the letters a to z, whatever the locale. Other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// A decimal number: sign, digits with an optional point (digits on at least
// one side), an optional exponent. Returns the text without a leading '+'.
bool NumberSyntax(std::string_view s, std::string_view &forParse)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i == mantissaStart) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    forParse = (s[0] == '+') ? s.substr(1) : s;
    return true;
}

// TypeMismatch means the text is not of the wanted kind; Overflow means it is a proper number that
// the variable cannot hold. ItemError turns the two into different error numbers.
enum class ReadResult { Ok, TypeMismatch, Overflow };

ReadResult ReadDouble(std::string_view s, double &v)
{
    std::string_view p;
    if (!NumberSyntax(s, p)) return ReadResult::TypeMismatch;
    const auto r = std::from_chars(p.data(), p.data() + p.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large overflows. The exponent's sign tells which.
        const std::size_t e = p.find_first_of("eE");
        if (e != std::string_view::npos && p.substr(e + 1).front() == '-') {
            v = 0.0;
            return ReadResult::Ok;
        }
        return ReadResult::Overflow;
    }
    if (r.ec != std::errc() || r.ptr != p.data() + p.size()) return ReadResult::TypeMismatch;
    return ReadResult::Ok;
}

ReadResult ReadSingle(std::string_view s, float &v)
{
    double d = 0.0;
    const ReadResult res = ReadDouble(s, d);
    if (res != ReadResult::Ok) return res;
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return ReadResult::Overflow;
    // Read the text again as a float, so the value is rounded once.
    std::string_view p;
    NumberSyntax(s, p);
    const auto r = std::from_chars(p.data(), p.data() + p.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        v = 0.0f; // below the smallest single
    else if (r.ec != std::errc())
        return ReadResult::TypeMismatch;
    return ReadResult::Ok;
}

// A number into an integer variable: rounded to the nearest whole number,
// halves to even, as the old platform's conversion did.
template <class Int>
ReadResult ReadInteger(std::string_view s, Int &v)
{
    double d = 0.0;
    const ReadResult res = ReadDouble(s, d);
    if (res != ReadResult::Ok) return res;
    const double rounded = std::nearbyint(d);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        return ReadResult::Overflow;
    v = static_cast<Int>(rounded);
    return ReadResult::Ok;
}

ReadResult ReadBoolean(std::string_view s, bool &v)
{
    if (EqualsNoCase(s, "#TRUE#")) {
        v = true;
        return ReadResult::Ok;
    }
    if (EqualsNoCase(s, "#FALSE#")) {
        v = false;
        return ReadResult::Ok;
    }
    return ReadResult::TypeMismatch;
}

// Makes an item fit for a one-line message: cut to its first characters, with control characters
// shown as question marks.
std::string ShowItem(std::string_view item)
{
    constexpr std::size_t Shown = 24;
    std::string s;
    // The cast matters where char is signed: bytes from 128 up would be negative there and count
    // as control characters.
    for (char c : item.substr(0, Shown)) s += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    if (item.size() > Shown) s += "...";
    return s;
}

MazeFileError ItemError(ReadResult r, int line, int itemInLine, std::string_view item, FileType type)
{
    MazeFileError e;
    e.Line = line;
    if (r == ReadResult::Overflow) {
        e.Number = FileErrorOverflow;
        e.Description = "Overflow in line " + std::to_string(line) + ": item " + std::to_string(itemInLine) + " (" +
                        ShowItem(item) + ") is too large for its variable.";
    } else {
        e.Number = FileErrorTypeMismatch;
        const char *what = type == FileType::Boolean ? "#TRUE# or #FALSE#" : "a number";
        e.Description = "Type mismatch in line " + std::to_string(line) + ": item " + std::to_string(itemInLine);
        e.Description += item.empty() ? std::string(" is empty") : " (" + ShowItem(item) + ")";
        e.Description += std::string(" where the file should hold ") + what + ".";
    }
    return e;
}

MazeFileError PastEnd(int line)
{
    MazeFileError e;
    e.Number = FileErrorPastEnd;
    e.Line = line;
    e.Description =
        "Input past end of file: the file ends in line " + std::to_string(line) + ", before the whole maze is read.";
    return e;
}

// Numbers items within their line, for the messages.
struct ItemCounter {
    int line = 0, index = 0;
    int Count(int l)
    {
        if (l != line) {
            line = l;
            index = 0;
        }
        return ++index;
    }
};

// ---------------------------------------------------------------------------
// Validation.

using Checker = MazeFileChecker;

bool IsFacingTurn(const std::array<std::int16_t, 5> &ring)
{
    // One of the four turns of the clockwise ring east, south, west, north.
    for (int start = 1; start <= 4; ++start) {
        bool ok = true;
        for (int i = 0; i < 4; ++i)
            if (ring[1 + i] != (start - 1 + i) % 4 + 1) ok = false;
        if (ok) return true;
    }
    return false;
}

std::string RingText(const std::array<std::int16_t, 5> &ring)
{
    return std::to_string(ring[1]) + "," + std::to_string(ring[2]) + "," + std::to_string(ring[3]) + "," +
           std::to_string(ring[4]);
}

// ---------------------------------------------------------------------------
// The header's checks: everything that does not need the cells, one check for each line that
// has one of its own, run in file order; the first fault refuses the record. A line's check
// may rely on every line before it having passed (the viewpoint of line 1, the dimensions of
// line 3).

// What the checks of the header share.
struct Header {
    const MazeFileRecord &r;
    Checker &c;
    int view;    // the selected viewpoint (from line 2 on)
    int L, W, D; // the dimensions (within the viewpoint's limits from line 4 on)
    std::int32_t Count() const { return L * W * D; }
};

using HeaderCheck = bool (*)(const Header &h, int line);

// Line 1: exactly one viewpoint.
bool CheckViewpoint(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    const int selected = r.LoadedOption1 + r.LoadedOption2 + r.LoadedOption3 + r.LoadedOption4;
    if (selected != 1)
        return h.c.Fail(line, selected == 0 ? "no viewpoint is selected." : "more than one viewpoint is selected.");
    return true;
}

// Line 2: the options, 0 or 1, and only those the viewpoint offers.
bool CheckOptions(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    const std::int16_t checks[] = {r.LoadedCheck1, r.LoadedCheck2, r.LoadedCheck3, r.LoadedCheck4};
    for (std::int16_t v : checks)
        if (v != 0 && v != 1) return h.c.Fail(line, "the option value " + std::to_string(v) + " is not 0 or 1.");
    if (h.view == WalkThruView && r.LoadedCheck4 != 0)
        return h.c.Fail(line, "View Numbering is not offered with the 3-D Walkthrough viewpoint.");
    if (h.view == IceFlowView && r.LoadedCheck2 != 0)
        return h.c.Fail(line, "Hidden Treasure is not offered with the 2-D Side (Type 2) viewpoint.");
    return true;
}

// Line 3: the dimensions of the viewpoint, the cell count they give, the level image.
bool CheckSize(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    const DimensionLimits lim = LimitsFor(h.view);
    const std::string forView = std::string(" for this viewpoint (") + ViewpointCaptions[h.view] + ").";
    auto dim = [&](const char *what, int v, int lo, int hi) {
        if (v >= lo && v <= hi) return true;
        return c.Fail(line, std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " +
                                std::to_string(hi) + forView);
    };
    if (!dim("the maze length", r.MazeLength, lim.MinLength, lim.MaxLength)) return false;
    if (!dim("the maze width", r.MazeWidth, lim.MinWidth, lim.MaxWidth)) return false;
    if (!dim("the maze depth", r.MazeDepth, lim.MinDepth, lim.MaxDepth)) return false;
    const std::int32_t count = h.Count();
    if (r.CellCount != count)
        return c.Fail(line, "the cell count " + std::to_string(r.CellCount) + " is not " + std::to_string(h.L) + " x " +
                                std::to_string(h.W) + " x " + std::to_string(h.D) + " = " + std::to_string(count) +
                                ".");
    return c.Range(line, "the level image width", r.LevelImageWidth, 0, CanvasWidth) &&
           c.Range(line, "the level image height", r.LevelImageHeight, 0, CanvasHeight) &&
           c.Range(line, "the level image left", r.LevelImageLeft, 0, CanvasWidth) &&
           c.Range(line, "the level image top", r.LevelImageTop, 0, CanvasHeight);
}

// Line 4: the treasure's place (only while Hidden Treasure is ticked: without it the treasure
// variables keep the values of an earlier maze), and the hazard's level and row (counted from
// 0 or from 1 depending on the view).
bool CheckTreasureAndHazard(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    if (r.LoadedCheck2 == 1) {
        if (!c.Range(line, "the treasure column", r.TreasureColumn, 1, h.L)) return false;
        if (!c.Range(line, "the treasure row", r.TreasureRow, 1, h.W)) return false;
        if (!c.Range(line, "the treasure level", r.TreasureLevel, 0, h.D - 1)) return false;
    } else {
        if (!c.Range(line, "the treasure column", r.TreasureColumn, 0, 50)) return false;
        if (!c.Range(line, "the treasure row", r.TreasureRow, 0, 35)) return false;
        if (!c.Range(line, "the treasure level", r.TreasureLevel, 0, 9)) return false;
    }
    return c.Range(line, "the hazard level", r.HazardLevel, 0, h.D) &&
           c.Range(line, "the hazard row", r.HazardRow, 0, h.W);
}

// Line 5: levels, exit flag and cells.
bool CheckLevelsAndCells(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    const int L = h.L, W = h.W;
    const std::int32_t count = h.Count();
    if (!c.Range(line, "the entrance cell", r.EntranceCell, 1, count)) return false;
    if (CellColumn(r.EntranceCell, L) != 1)
        return c.Fail(line, "the entrance cell " + std::to_string(r.EntranceCell) + " is not in the first column.");
    if (!c.Range(line, "the exit cell", r.ExitCell, 1, count)) return false;
    if (CellColumn(r.ExitCell, L) != L)
        return c.Fail(line, "the exit cell " + std::to_string(r.ExitCell) + " is not in the last column.");
    if (r.ExitLevel != CellLevel(r.ExitCell, L, W))
        return c.Fail(line, "the exit level " + std::to_string(r.ExitLevel) + " is not the level " +
                                std::to_string(CellLevel(r.ExitCell, L, W)) + " of the exit cell.");
    if (r.EntranceLevel != CellLevel(r.EntranceCell, L, W))
        return c.Fail(line, "the entrance level " + std::to_string(r.EntranceLevel) + " is not the level " +
                                std::to_string(CellLevel(r.EntranceCell, L, W)) + " of the entrance cell.");
    if (!c.Range(line, "the player level", r.PlayerLevel, 0, h.D)) return false;
    if (!c.Range(line, "the exit-passed flag", r.ExitPassed, 0, 1)) return false;
    if (!c.Range(line, "the hazard cell", r.HazardCell, 0, count)) return false;
    if (r.LoadedCheck2 == 1) {
        const std::int32_t t = CellNumber(L, W, r.TreasureColumn, r.TreasureRow, r.TreasureLevel);
        if (r.TreasureCell != t)
            return c.Fail(line, "the treasure cell " + std::to_string(r.TreasureCell) + " is not the cell " +
                                    std::to_string(t) + " of the treasure's column, row and level.");
        return true;
    }
    return c.Range(line, "the treasure cell", r.TreasureCell, 0, MaxCellCount);
}

// Line 7: the clock and the cell a capture closed.
bool CheckClock(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    if (!c.Time(line, "the elapsed time", r.ElapsedSeconds)) return false;
    if (!c.Range(line, "the treasure time", r.TreasureTime, 0, std::numeric_limits<std::int16_t>::max())) return false;
    if (!c.Range(line, "the closed cell", r.ClosedCell, 0, h.Count())) return false;
    if (r.ClosedCellValue < 0 || r.ClosedCellValue >= CellValueLimit)
        return c.Fail(line, "the closed cell's value " + std::to_string(r.ClosedCellValue) + " is not a cell value.");
    if (r.ClosedCellValue & GenerationMarks)
        return c.Fail(line, "the closed cell's value " + std::to_string(r.ClosedCellValue) +
                                " carries a mark of the maze's generation.");
    return true;
}

// Lines 8 and 9: the walker's facing. A walkthrough run always faces one of the four turns of
// the ring; a file of another view holds what the last walkthrough left (all 0 when none ran),
// maybe of a maze of another length.
bool CheckFacingRing(const Header &h, int line)
{
    const std::array<std::int16_t, 5> &ring = h.r.FacingRing;
    const bool ringZero = ring[1] == 0 && ring[2] == 0 && ring[3] == 0 && ring[4] == 0;
    if (!IsFacingTurn(ring) && (h.view == WalkThruView || !ringZero))
        return h.c.Fail(line, "the facing ring " + RingText(ring) + " is not a turn of 1,2,3,4.");
    return true;
}

bool CheckFacingAndCells(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    const bool walk = h.view == WalkThruView;
    auto stepOk = [&](long long s, bool zeroAllowed) {
        if (s == 0) return zeroAllowed;
        const long long a = s < 0 ? -s : s;
        if (walk) return a == 1 || a == h.L;
        return a == 1 || (a >= 3 && a <= 50);
    };
    if (!c.Range(line, "the approach step", r.ApproachStep, -3, 1)) return false;
    if (!stepOk(r.FacingStep, !walk))
        return c.Fail(line,
                      "the facing step " + std::to_string(r.FacingStep) + " is not a step east, south, west or north.");
    if (!stepOk(r.LastFacingStep, true))
        return c.Fail(line, "the last facing step " + std::to_string(r.LastFacingStep) +
                                " is not 0 or a step east, south, west or north.");
    if (!stepOk(r.PriorFacingStep, true))
        return c.Fail(line, "the prior facing step " + std::to_string(r.PriorFacingStep) +
                                " is not 0 or a step east, south, west or north.");
    const std::int32_t count = h.Count();
    // The walker looks out through the exit onto the cell after it, which may be CellCount + 1.
    return c.Range(line, "the work cell", r.WorkCell, 0, count + 1) &&
           c.Range(line, "the previous cell", r.PreviousCell, 0, count) &&
           c.Range(line, "the player cell", r.PlayerCell, 1, count);
}

// Lines 11 to 17: the recorded intervals of the ice-flow timers, each in its line.
bool CheckIntervals(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    const struct {
        int line;
        const char *name;
        std::int32_t v;
    } intervals[] = {
        {11, "the ManLooking interval", r.LoadedManLookingInterval},
        {13, "the MoveManRight interval", r.LoadedMoveManRightInterval},
        {14, "the Wolf1InPlace interval", r.LoadedWolf1InPlaceInterval},
        {15, "the Wolf2InPlace interval", r.LoadedWolf2InPlaceInterval},
        {16, "the Wolf1Running interval", r.LoadedWolf1RunningInterval},
        {17, "the Wolf2Running interval", r.LoadedWolf2RunningInterval},
    };
    for (const auto &i : intervals)
        if (i.line == line && !h.c.Range(line, i.name, i.v, MinTimerInterval, MaxTimerInterval)) return false;
    return true;
}

// Line 18. The rating and the move count: finite here; what a run of the file's phase can hold
// (a scored run's results, every other run's counts from 0) is checked with the run.
bool CheckRowAndCounts(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    return c.Range(line, "the player row", r.PlayerRow, 0, h.W) &&
           c.Finite(line, "the standardized rating", r.StandardizedRating) &&
           c.Finite(line, "the move count", r.MoveCount);
}

// Line 19: the rows of the entrance and the exit.
bool CheckEndRows(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    const int L = h.L, W = h.W;
    if (r.EntranceRow != CellRow(r.EntranceCell, L, W))
        return h.c.Fail(line, "the entrance row " + std::to_string(r.EntranceRow) + " is not the row " +
                                  std::to_string(CellRow(r.EntranceCell, L, W)) + " of the entrance cell.");
    if (r.ExitRow != CellRow(r.ExitCell, L, W))
        return h.c.Fail(line, "the exit row " + std::to_string(r.ExitRow) + " is not the row " +
                                  std::to_string(CellRow(r.ExitCell, L, W)) + " of the exit cell.");
    return true;
}

// Lines 20 to 23: the counters of the four viewpoints, each in its line. The weighted moves
// (21) and adjusted seconds (23) of a scored run are checked with the run.
bool CheckCounters(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    const struct {
        int line;
        const char *name;
        float v;
    } counters[] = {
        {20, "the overhead excess moves", r.OverheadExcessMoves},
        {20, "the apple excess moves", r.AppleExcessMoves},
        {20, "the walkthrough excess moves", r.WalkThruExcessMoves},
        {20, "the ice-flow excess moves", r.IceFlowExcessMoves},
        {21, "the overhead moves", r.OverheadMoves},
        {21, "the apple moves", r.AppleMoves},
        {21, "the walkthrough moves", r.WalkThruMoves},
        {21, "the ice-flow moves", r.IceFlowMoves},
        {22, "the overhead timed moves", r.OverheadTimedMoves},
        {22, "the apple timed moves", r.AppleTimedMoves},
        {22, "the walkthrough timed moves", r.WalkThruTimedMoves},
        {22, "the ice-flow timed moves", r.IceFlowTimedMoves},
        {23, "the overhead time", r.OverheadTime},
        {23, "the apple time", r.AppleTime},
        {23, "the walkthrough time", r.WalkThruTime},
        {23, "the ice-flow time", r.IceFlowTime},
    };
    const bool result = line == 21 || line == 23;
    for (const auto &k : counters) {
        if (k.line != line) continue;
        if (!(result ? h.c.Finite(line, k.name, k.v) : h.c.Time(line, k.name, k.v))) return false;
    }
    return true;
}

// Line 24: the frame counters of the ice-flow animations.
bool CheckFrames(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    const struct {
        const char *name;
        int v;
        int hi;
    } frames[] = {
        {"the FlowingWater frame", r.FlowingWaterFrame, 4}, {"the ManLooking frame", r.ManLookingFrame, 3},
        {"the Wolf1InPlace frame", r.Wolf1InPlaceFrame, 3}, {"the MoveManLeft frame", r.MoveManLeftFrame, 3},
        {"the MoveManRight frame", r.MoveManRightFrame, 3}, {"the MoveManRear frame", r.MoveManRearFrame, 1},
        {"the MoveManFront frame", r.MoveManFrontFrame, 1}, {"the Wolf2InPlace frame", r.Wolf2InPlaceFrame, 3},
        {"the Wolf1Running frame", r.Wolf1RunningFrame, 3}, {"the Wolf2Running frame", r.Wolf2RunningFrame, 3},
    };
    for (const auto &f : frames)
        if (!h.c.Range(line, f.name, f.v, 0, f.hi)) return false;
    return true;
}

// Line 25: the wolves' steps.
bool CheckWolfSteps(const Header &h, int line)
{
    const MazeFileRecord &r = h.r;
    Checker &c = h.c;
    constexpr int MaxSteps = std::numeric_limits<std::int16_t>::max();
    return c.Range(line, "the step count of wolf 1", r.Wolf1Steps, 0, MaxSteps) &&
           c.Range(line, "the step count of wolf 2", r.Wolf2Steps, 0, MaxSteps) &&
           c.Time(line, "the steps run by wolf 1", r.Wolf1StepsRun) &&
           c.Time(line, "the steps run by wolf 2", r.Wolf2StepsRun);
}

// Each header line's check, by line. Lines 6 (the Marker sprite), 10 (the apple view's timers)
// and 12 (the man's three move timers: no intervals) are checked with the run only
// (MazeFilePositions.cpp).
constexpr HeaderCheck HeaderChecks[MazeFileHeaderLines + 1] = {
    nullptr,
    CheckViewpoint,         // 1
    CheckOptions,           // 2
    CheckSize,              // 3
    CheckTreasureAndHazard, // 4
    CheckLevelsAndCells,    // 5
    nullptr,                // 6
    CheckClock,             // 7
    CheckFacingRing,        // 8
    CheckFacingAndCells,    // 9
    nullptr,                // 10
    CheckIntervals,         // 11
    nullptr,                // 12
    CheckIntervals,         // 13
    CheckIntervals,         // 14
    CheckIntervals,         // 15
    CheckIntervals,         // 16
    CheckIntervals,         // 17
    CheckRowAndCounts,      // 18
    CheckEndRows,           // 19
    CheckCounters,          // 20
    CheckCounters,          // 21
    CheckCounters,          // 22
    CheckCounters,          // 23
    CheckFrames,            // 24
    CheckWolfSteps,         // 25
};

// The header, line by line. Returns false on the first fault.
bool ValidateHeader(const MazeFileRecord &r, MazeFileError &err)
{
    Checker c(err);
    const Header h{r, c, r.SelectedViewpoint(), r.MazeLength, r.MazeWidth, r.MazeDepth};
    for (int line = 1; line <= MazeFileHeaderLines; ++line)
        if (const HeaderCheck check = HeaderChecks[line]; check && !check(h, line)) return false;
    return true;
}

// What reading the cells needs: a cell count that is the product of the
// dimensions and no more than the largest maze holds.
bool SizeFits(const MazeFileRecord &r, MazeFileError &err)
{
    // A size that does not fit is most often a dimension outside its viewpoint's limits: name that
    // first, as the header's own checks do.
    const long long size = static_cast<long long>(r.MazeLength) * r.MazeWidth * r.MazeDepth;
    if (r.CellCount != size && !ValidateHeader(r, err)) return false;
    Checker c(err);
    const long long product = static_cast<long long>(r.MazeLength) * r.MazeWidth * r.MazeDepth;
    if (r.MazeLength < 1 || r.MazeWidth < 1 || r.MazeDepth < 1 || product > MaxCellCount)
        return c.Fail(3, "the maze size " + std::to_string(r.MazeLength) + " x " + std::to_string(r.MazeWidth) + " x " +
                             std::to_string(r.MazeDepth) + " is not the size of a maze.");
    if (r.CellCount != product)
        return c.Fail(3, "the cell count " + std::to_string(r.CellCount) + " is not " + std::to_string(r.MazeLength) +
                             " x " + std::to_string(r.MazeWidth) + " x " + std::to_string(r.MazeDepth) + " = " +
                             std::to_string(product) + ".");
    return true;
}

// The line a cell has in the layout that WriteMazeFileText produces, one cell to a line after the
// header. Cell 1 is on the line after the header's last.
int CellLine(int cell) { return MazeFileHeaderLines + cell; }

// The cells: values, openings that agree and stay inside, one spanning tree.
bool ValidateCells(const MazeFileRecord &r, MazeFileError &err)
{
    Checker c(err);
    const int L = r.MazeLength, W = r.MazeWidth, D = r.MazeDepth;
    const int count = r.CellCount;
    if (r.Cells.size() != static_cast<std::size_t>(count) + 2)
        return c.Fail(3, "the maze holds " + std::to_string(r.Cells.size() < 2 ? 0 : r.Cells.size() - 2) +
                             " cells where the cell count is " + std::to_string(count) + ".");

    // The cell a capture closed (value 0) counts with the value it had.
    auto value = [&](int k) {
        if (k == r.ClosedCell && r.Cells[k] == 0) return r.ClosedCellValue;
        return r.Cells[k];
    };
    for (int k = 1; k <= count; ++k) {
        const std::int32_t v = r.Cells[k];
        if (v < 0 || v >= CellValueLimit)
            return c.Fail(CellLine(k),
                          "the value " + std::to_string(v) + " of cell " + std::to_string(k) + " is not a cell value.");
        if (v & GenerationMarks)
            return c.Fail(CellLine(k), "cell " + std::to_string(k) + " still carries a mark of the maze's generation.");
    }

    struct Side {
        CellFlag open;
        CellFlag back;
        MoveDirection dir;
        const char *name;
        const char *backName;
    };
    const Side sides[] = {
        {OpenEast, OpenWest, MoveDirection::East, "east", "west"},
        {OpenWest, OpenEast, MoveDirection::West, "west", "east"},
        {OpenSouth, OpenNorth, MoveDirection::South, "south", "north"},
        {OpenNorth, OpenSouth, MoveDirection::North, "north", "south"},
        {OpenUp, OpenDown, MoveDirection::Up, "up", "down"},
        {OpenDown, OpenUp, MoveDirection::Down, "down", "up"},
    };
    for (int k = 1; k <= count; ++k) {
        const std::int32_t v = value(k);
        for (const Side &s : sides) {
            if (!HasFlag(v, s.open)) continue;
            const bool outsideAllowed =
                (k == r.EntranceCell && s.open == OpenWest) || (k == r.ExitCell && s.open == OpenEast);
            const int n = NeighbourOf(k, s.dir, L, W, D);
            if (n == 0) {
                if (outsideAllowed) continue;
                return c.Fail(CellLine(k),
                              "cell " + std::to_string(k) + " opens " + s.name + " across the edge of the maze.");
            }
            if (outsideAllowed)
                return c.Fail(CellLine(k), "cell " + std::to_string(k) + " cannot open " + s.name + ".");
            if (!HasFlag(value(n), s.back))
                return c.Fail(CellLine(k), "cell " + std::to_string(k) + " opens " + s.name + " into cell " +
                                               std::to_string(n) + ", which does not open " + s.backName + ".");
        }
    }
    if (!HasFlag(value(r.EntranceCell), OpenWest))
        return c.Fail(CellLine(r.EntranceCell),
                      "the entrance cell " + std::to_string(r.EntranceCell) + " does not open west to the outside.");
    if (!HasFlag(value(r.ExitCell), OpenEast))
        return c.Fail(CellLine(r.ExitCell),
                      "the exit cell " + std::to_string(r.ExitCell) + " does not open east to the outside.");

    // One tree: joining the cells along their east, south and up openings never
    // closes a loop and ends with every cell joined to the entrance.
    std::vector<int> parent(count + 1);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    };
    for (int k = 1; k <= count; ++k) {
        const std::int32_t v = value(k);
        const std::pair<CellFlag, MoveDirection> forward[] = {
            {OpenEast, MoveDirection::East}, {OpenSouth, MoveDirection::South}, {OpenUp, MoveDirection::Up}};
        for (const auto &[flag, dir] : forward) {
            if (!HasFlag(v, flag)) continue;
            const int n = NeighbourOf(k, dir, L, W, D);
            if (n == 0) continue; // the exit's opening to the outside
            const int a = root(k), b = root(n);
            if (a == b)
                return c.Fail(CellLine(n), "the openings of cell " + std::to_string(n) + " close a loop in the maze.");
            parent[a] = b;
        }
    }
    const int entranceRoot = root(r.EntranceCell);
    for (int k = 1; k <= count; ++k)
        if (root(k) != entranceRoot)
            return c.Fail(CellLine(k), "cell " + std::to_string(k) + " cannot be reached from the entrance.");
    return true;
}

} // namespace

// ---------------------------------------------------------------------------

bool MazeFileChecker::Fail(int line, const std::string &what)
{
    err_.Number = MazeFileDamaged;
    err_.Line = line;
    err_.Description = "Line " + std::to_string(line) + ": " + what;
    return false;
}

bool MazeFileChecker::Range(int line, const char *what, long long v, long long lo, long long hi)
{
    if (v >= lo && v <= hi) return true;
    return Fail(line, std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ".");
}

bool MazeFileChecker::Equal(int line, const char *what, long long v, long long want, const std::string &expected)
{
    if (v == want) return true;
    return Fail(line, std::string(what) + " " + std::to_string(v) + " is not " + expected + ".");
}

bool MazeFileChecker::Time(int line, const char *what, float v)
{
    if (std::isfinite(v) && v >= 0.0f) return true;
    if (!std::isfinite(v)) return Fail(line, std::string(what) + " is not a finite number.");
    return Fail(line, std::string(what) + " " + FormatMazeFileSingle(v) + " is negative.");
}

bool MazeFileChecker::Finite(int line, const char *what, float v)
{
    if (std::isfinite(v)) return true;
    return Fail(line, std::string(what) + " is not a finite number.");
}

const char *FileErrorDescription(int number)
{
    for (const FileErrorInfo &e : FileErrorTable)
        if (e.Number == number) return e.Description;
    return "";
}

// Leaves Line as the struct sets it. Callers that know the line, or have a better description,
// fill these in afterwards.
MazeFileError MakeFileError(int number)
{
    MazeFileError e;
    e.Number = number;
    e.Description = FileErrorDescription(number);
    return e;
}

int MazeFileRecord::SelectedViewpoint() const
{
    // None and several both give 0; ValidateHeader tells them apart by the sum. With exactly one
    // option set, the last return needs no test of its own.
    if (LoadedOption1 + LoadedOption2 + LoadedOption3 + LoadedOption4 != 1) return 0;
    if (LoadedOption1) return OverheadView;
    if (LoadedOption2) return AppleView;
    if (LoadedOption3) return WalkThruView;
    return IceFlowView;
}

// Takes three seconds off a time above 2: 10 is saved as 7, 3 and 2.5 as 0, while 2 stays 2. The
// negated test also hands back a NaN unchanged, so validation can still find it.
float ElapsedForSave(float elapsedSeconds)
{
    // The clock counts whole seconds, so above 2 means at least 3; a fraction
    // never takes the time below 0.
    if (!(elapsedSeconds > 2.0f)) return elapsedSeconds;
    return elapsedSeconds - 3.0f > 0.0f ? elapsedSeconds - 3.0f : 0.0f;
}

std::string FormatMazeFileSingle(float value)
{
    if (!std::isfinite(value) || value == 0.0f) return "0";
    // The shortest digits that read back as the same single, as d.ddde±x.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    std::size_t i = 0;
    std::string out;
    if (sci[i] == '-') {
        out += '-';
        ++i;
    }
    std::string digits;
    while (i < sci.size() && sci[i] != 'e') {
        if (sci[i] != '.') digits += sci[i];
        ++i;
    }
    int exponent = 0;
    std::from_chars(sci.data() + i + 1 + (sci[i + 1] == '+'), sci.data() + sci.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());

    if (exponent > 14 || exponent < -10) {
        out += digits[0];
        if (n > 1) out += '.' + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (exponent < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    if (n <= exponent + 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - n), '0');
        return out;
    }
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(exponent + 1));
    return out;
}

std::string WriteMazeFileText(const MazeFileRecord &record)
{
    std::string out;
    out.reserve(2048 + static_cast<std::size_t>(record.CellCount > 0 ? record.CellCount : 0) * 10);
    int line = 1;
    bool first = true;
    ForEachMazeFileItem(record, [&](int itemLine, FileType type, const char *, const auto &field) {
        if (itemLine != line) {
            out += "\r\n";
            line = itemLine;
            first = true;
        }
        if (!first) out += ',';
        first = false;
        using Field = std::decay_t<decltype(field)>;
        if (type == FileType::Boolean) {
            out += static_cast<bool>(field) ? "#TRUE#" : "#FALSE#";
        } else if (type == FileType::Single) {
            out += FormatMazeFileSingle(static_cast<float>(field));
        } else if constexpr (std::is_integral_v<Field>) {
            AppendInteger(out, static_cast<long long>(field));
        }
    });
    out += "\r\n";
    for (std::int32_t k = 1; k <= record.CellCount; ++k) {
        const std::int32_t v = static_cast<std::size_t>(k) < record.Cells.size() ? record.Cells[k] : 0;
        AppendInteger(out, v);
        out += "\r\n";
    }
    return out;
}

bool ParseMazeFile(std::string_view text, MazeFileRecord &out, MazeFileError &err)
{
    if (text.size() > MaxMazeFileBytes) {
        err = MakeFileError(MazeFileDamaged);
        err.Description = "The file is larger than 1 MiB: it cannot be a maze file.";
        return false;
    }
    // A byte-order mark is invisible in the item it spoils: name it.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        err = MakeFileError(FileErrorTypeMismatch);
        err.Line = 1;
        err.Description =
            "Type mismatch in line 1: the file begins with a UTF-8 byte-order mark (the bytes EF BB BF "
            "before item 1), which a maze file never holds.";
        return false;
    }
    ItemReader reader(text);
    ItemCounter counter;
    bool ok = true;
    ForEachMazeFileItem(out, [&](int, FileType type, const char *, auto &field) {
        if (!ok) return;
        std::string_view item;
        int line = 0;
        if (!reader.Next(item, line)) {
            err = PastEnd(reader.LineAtEnd());
            ok = false;
            return;
        }
        const int index = counter.Count(line);
        using Field = std::decay_t<decltype(field)>;
        ReadResult res = ReadResult::TypeMismatch;
        if constexpr (std::is_same_v<Field, bool>) {
            res = ReadBoolean(item, field);
        } else if constexpr (std::is_same_v<Field, float>) {
            res = ReadSingle(item, field);
        } else {
            // Integer variables take integers and singles alike (the marker's
            // place is written as singles), rounded.
            res = ReadInteger(item, field);
        }
        if (type == FileType::Boolean && res == ReadResult::Ok && !std::is_same_v<Field, bool>)
            res = ReadResult::TypeMismatch;
        if (res != ReadResult::Ok) {
            err = ItemError(res, line, index, item, type);
            ok = false;
        }
    });
    if (!ok) return false;

    // The header holds the maze's size: check it before any cell is held.
    if (!SizeFits(out, err)) return false;

    out.Cells.assign(static_cast<std::size_t>(out.CellCount) + 2, 0);
    for (std::int32_t k = 1; k <= out.CellCount; ++k) {
        std::string_view item;
        int line = 0;
        if (!reader.Next(item, line)) {
            err = PastEnd(reader.LineAtEnd());
            return false;
        }
        const int index = counter.Count(line);
        const ReadResult res = ReadInteger(item, out.Cells[static_cast<std::size_t>(k)]);
        if (res != ReadResult::Ok) {
            err = ItemError(res, line, index, item, FileType::Int32);
            return false;
        }
    }
    std::string_view extra;
    int extraLine = 0;
    if (reader.Next(extra, extraLine)) {
        err = MakeFileError(MazeFileDamaged);
        err.Line = extraLine;
        err.Description = "Line " + std::to_string(extraLine) + ": the file goes on after the last cell of the maze.";
        return false;
    }
    return true;
}

bool ReadMazeFileText(std::string_view text, MazeFileRecord &out, MazeFileError &err)
{
    return ParseMazeFile(text, out, err) && ValidateMazeFile(out, err);
}

bool ValidateMazeFile(const MazeFileRecord &record, MazeFileError &err)
{
    return ValidateHeader(record, err) && ValidateCells(record, err) && ValidateRunPositions(record, err);
}
