#pragma once

// Maze files for the tests: a hand-built 3 x 3 x 1 maze with its exact bytes,
// generated mazes of every viewpoint, and a table of damaged files.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/CellGeometry.h"
#include "engine/Generate.h"
#include "engine/Maze.h"
#include "engine/MazeFile.h"

// A 3 x 3 x 1 overhead maze, entered and three moves in:
//   1 - 2 - 3
//   |
//   4   5 - 6        entrance west of 4, exit east of 6
//   |       |
//   7 - 8 - 9
inline MazeFileRecord GoldenRecord()
{
    MazeFileRecord r;
    r.LoadedOption1 = true;
    r.LoadedCheck1 = 1;
    r.LoadedCheck3 = 1;
    r.MazeLength = 3;
    r.MazeWidth = 3;
    r.MazeDepth = 1;
    r.CellCount = 9;
    r.LevelImageWidth = 36;
    r.LevelImageHeight = 36;
    r.LevelImageLeft = 120;
    r.LevelImageTop = 2;
    r.TreasureColumn = 2;
    r.TreasureRow = 2;
    r.HazardRow = 2;
    // The overhead map of a 3 x 3 maze starts at (299, 198): the hazard stands in cell 6, the
    // player in cell 7, the exit mark beside cell 6.
    r.HazardLeft = 326;
    r.HazardTop = 214;
    r.ExitMarkX = 336;
    r.EntranceCell = 4;
    r.ExitCell = 6;
    r.HazardCell = 6;
    r.TreasureCell = 5;
    r.LoadedMarkerLeft = 302;
    r.LoadedMarkerTop = 226;
    r.LoadedMarkerEnabled = true;
    r.LoadedMarkerVisible = true;
    r.ElapsedSeconds = 12.5f;
    r.FacingRing = {0, 1, 2, 3, 4};
    r.ApproachStep = 1;
    r.Entered = true;
    r.FacingStep = 1;
    r.LastFacingStep = 1;
    r.WorkCell = 7;
    r.PreviousCell = 4;
    r.PlayerCell = 7;
    r.PlayerRow = 3;
    r.MoveCount = 3;
    r.InputEnabled = true;
    r.EntranceRow = 2;
    r.ExitRow = 2;
    r.OverheadExcessMoves = 0.5f;
    r.OverheadMoves = 3;
    r.OverheadTimedMoves = 2;
    r.OverheadTime = 12.5f;
    const std::int32_t entered =
        FlagValue(Visited) | FlagValue(EnteredFromWest) | FlagValue(ExitedSouth) | FlagValue(OnPath);
    r.Cells = {
        0, 3,  9, 8, 14 | entered, 1, 11, 5 | FlagValue(Visited) | FlagValue(OnPath) | FlagValue(EnteredFromNorth),
        9, 12, 0};
    return r;
}

inline const char GoldenText[] =
    "#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n"
    "1,0,1,0\r\n"
    "3,3,1,9,36,36,120,2\r\n"
    "2,2,0,0,2,0,326,214\r\n"
    "0,0,0,336,0,4,6,6,5\r\n"
    "302,226,#TRUE#,#TRUE#\r\n"
    "12.5,0,0,0\r\n"
    "1,2,3,4\r\n"
    "1,#TRUE#,#FALSE#,#FALSE#,1,1,0,7,4,7\r\n"
    "#FALSE#,#FALSE#,#FALSE#\r\n"
    "#FALSE#,300\r\n"
    "#FALSE#,#FALSE#,#FALSE#\r\n"
    "#FALSE#,200\r\n"
    "#FALSE#,400\r\n"
    "#FALSE#,400\r\n"
    "#FALSE#,85\r\n"
    "#FALSE#,85\r\n"
    "0,0,0,3,0,3,#TRUE#\r\n"
    "0,0,0,0,0,0,2,2\r\n"
    ".5,0,0,0\r\n"
    "3,0,0,0\r\n"
    "2,0,0,0\r\n"
    "12.5,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0\r\n"
    "3\r\n"
    "9\r\n"
    "8\r\n"
    "2363918\r\n"
    "1\r\n"
    "11\r\n"
    "2360325\r\n"
    "9\r\n"
    "12\r\n";

// The places of the overhead view's marker (at the player's cell, or outside the entrance
// before entry), exit mark and hazard for the cells of a record.
inline void PlaceOverheadSprites(MazeFileRecord &r)
{
    const int L = r.MazeLength, W = r.MazeWidth, D = r.MazeDepth;
    const tanglery::OverheadGeometry g = tanglery::ComputeOverheadGeometry(L, W);
    auto place = [&](int cell) {
        return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, 12, 12, L, W, D, CellLevel(cell, L, W));
    };
    r.ExitMarkX = std::int16_t(place(r.ExitCell).x + 13);
    const tanglery::CellPixel p = place(r.PlayerCell);
    r.LoadedMarkerLeft = std::int16_t(p.x + (r.Entered ? 3 : -11));
    r.LoadedMarkerTop = std::int16_t(p.y + 4);
    const tanglery::CellPixel h = place(r.HazardCell);
    r.HazardLeft = std::int16_t(h.x + 3);
    r.HazardTop = std::int16_t(h.y + 4);
}

// A cell's place in the apple's cross-section.
inline tanglery::CellPixel ApplePlace(const MazeFileRecord &r, int cell)
{
    const int L = r.MazeLength, W = r.MazeWidth, D = r.MazeDepth;
    const tanglery::OverheadGeometry g = tanglery::ComputeAppleGeometry(L, D);
    return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, 14, 14, L, W, D, 0, true, CellLevel(cell, L, W) + 1);
}

// The worm of an apple record on its cell's place in the cross-section.
inline void PlaceAppleWorm(MazeFileRecord &r)
{
    const tanglery::CellPixel h = ApplePlace(r, r.HazardCell);
    r.HazardLeft = std::int16_t(h.x + 3);
    r.HazardTop = std::int16_t(h.y + 3);
}

// The fly of an apple record where the apple view keeps it: on the player cell's place inside
// the maze, one step beyond the exit cell after the exit, waiting left of the apple before the
// entry; the exit mark beside the exit cell.
inline void PlaceAppleFly(MazeFileRecord &r)
{
    const tanglery::CellPixel exit = ApplePlace(r, r.ExitCell);
    r.ExitMarkX = std::int16_t(exit.x + 13);
    const tanglery::CellPixel p = ApplePlace(r, r.PlayerCell);
    r.LoadedMarkerLeft = std::int16_t(!r.Entered ? 12 : r.Exited ? p.x + 17 : p.x + 3);
    r.LoadedMarkerTop = std::int16_t(p.y + 3);
}

// The record's player stepped out through the exit: on the exit cell, the marker one step
// beyond it (in the overhead view).
inline void LeaveThroughExit(MazeFileRecord &r)
{
    r.Entered = r.Exited = true;
    r.PlayerCell = r.WorkCell = r.ExitCell;
    if (r.LoadedOption1) {
        PlaceOverheadSprites(r);
        r.LoadedMarkerLeft = std::int16_t(r.LoadedMarkerLeft + 12);
    }
}

struct Sample {
    std::string Name;
    MazeFileRecord Record;
};

// A generated maze in the state a fresh start of its view leaves it, with the
// player somewhere inside and a few run bits set.
inline Sample GeneratedSample(const std::string &name, int view, int length, int width, int depth, std::uint32_t seed,
                              int trail, int treasure, int hazard, int numbering)
{
    MazeModel m;
    RunCounters counters;
    m.MazeLength = std::int16_t(length);
    m.MazeWidth = std::int16_t(width);
    m.MazeDepth = std::int16_t(depth);
    SeededRandom rnd(seed);
    GenerationOptions options;
    options.HiddenTreasure = treasure != 0;
    options.OverheadSelected = view == OverheadView;
    GenerateMaze(m, counters, rnd, options);

    MazeFileRecord r;
    r.LoadedOption1 = view == OverheadView;
    r.LoadedOption2 = view == AppleView;
    r.LoadedOption3 = view == WalkThruView;
    r.LoadedOption4 = view == IceFlowView;
    r.LoadedCheck1 = std::int16_t(trail);
    r.LoadedCheck2 = std::int16_t(treasure);
    r.LoadedCheck3 = std::int16_t(hazard);
    r.LoadedCheck4 = std::int16_t(numbering);
    r.MazeLength = m.MazeLength;
    r.MazeWidth = m.MazeWidth;
    r.MazeDepth = m.MazeDepth;
    r.CellCount = m.CellCount;
    r.LevelImageWidth = std::int16_t(12 * length + 2);
    r.LevelImageHeight = std::int16_t(12 * width + 2);
    r.LevelImageLeft = 10;
    r.LevelImageTop = 2;
    r.TreasureColumn = m.TreasureColumn;
    r.TreasureRow = m.TreasureRow;
    r.TreasureLevel = m.TreasureLevel;
    r.TreasureCell = m.TreasureCell;
    r.HazardLevel = m.ExitLevel;
    r.HazardRow = m.ExitRow;
    r.HazardCell = m.HazardCell;
    r.ExitLevel = m.ExitLevel;
    r.ExitRow = m.ExitRow;
    r.ExitCell = m.ExitCell;
    r.EntranceLevel = m.EntranceLevel;
    r.EntranceRow = m.EntranceRow;
    r.EntranceCell = m.EntranceCell;
    r.PlayerLevel = m.EntranceLevel;
    r.PlayerRow = m.EntranceRow;
    r.PlayerCell = r.WorkCell = r.PreviousCell = m.EntranceCell;
    r.Entered = true;
    r.ApproachStep = 1;
    r.ElapsedSeconds = float(seed % 50);
    r.MoveCount = 1;
    r.InputEnabled = true;
    // Hidden in the views without sprites, where a new maze put it.
    r.LoadedMarkerLeft = 0;
    r.LoadedMarkerTop = std::int16_t(12 * m.EntranceRow);
    r.LoadedMarkerEnabled = r.LoadedMarkerVisible = true;
    if (view == WalkThruView) {
        r.FacingRing = {0, 2, 3, 4, 1};
        r.FacingStep = length;
        r.LastFacingStep = std::int16_t(length);
        r.PriorFacingStep = 1;
    }
    if (view == OverheadView) PlaceOverheadSprites(r);
    if (view == AppleView) {
        r.PlayerRow = std::int16_t(m.EntranceRow - 1);
        r.HazardRow = std::int16_t(m.ExitRow - 1);
        if (hazard != 0) {
            // With the worm about: the fly has just walked into it in its cell, the end of the run
            // is on its way and no key is taken.
            r.HazardCell = r.PlayerCell;
            r.HazardRow = r.PlayerRow;
            r.HazardLevel = m.EntranceLevel;
            r.LoadedMazeExitEnabled = true;
            r.InputEnabled = false;
        }
        PlaceAppleWorm(r);
        PlaceAppleFly(r);
    }
    if (view == IceFlowView) {
        r.LoadedManLookingEnabled = true;
        r.LoadedManLookingInterval = 50;
        r.LoadedWolf1RunningEnabled = true;
        r.Wolf1Steps = std::int16_t(40 - 2 * length);
        r.Wolf1StepsRun = 3;
        r.Wolf1RunningFrame = 3;
        r.FlowingWaterFrame = 4;
        r.ManLookingFrame = 2;
        r.IceColumnBase = std::int16_t(19 - length);
        r.IceGridLeft = 31;
        // The man stands in the entrance cell, looking about.
        r.ManColumn = r.IceColumnBase;
        r.ManX = std::int16_t(31 + 16 * r.ManColumn);
        r.ManTargetX = std::int16_t(r.ManX + 16);
        r.HazardX = std::int16_t(319 - 16 * length + 32 * length - 16); // the exit cell's place on the strip
    }
    switch (view) {
    case OverheadView:
        r.OverheadMoves = 1;
        r.OverheadTime = r.ElapsedSeconds;
        break;
    case AppleView:
        r.AppleMoves = 1;
        r.AppleTime = r.ElapsedSeconds;
        break;
    case WalkThruView:
        r.WalkThruMoves = 1;
        r.WalkThruTime = r.ElapsedSeconds;
        break;
    default:
        r.IceFlowMoves = 1;
        r.IceFlowTime = r.ElapsedSeconds;
        break;
    }
    r.Cells = m.Cells;
    r.Cells[0] = 0;
    r.Cells[r.Cells.size() - 1] = 0;
    r.Cells[m.EntranceCell] |= FlagValue(Visited) | FlagValue(EnteredFromWest);
    return {name, r};
}

// The numbers after the view are length, width, depth and seed, then trail, treasure, hazard and
// numbering as 0 or 1. Several sizes sit close to a refused one: width 3 passes here and 2 is
// refused, ice flow length 16 passes and 17 is refused.
inline std::vector<Sample> GoodSamples()
{
    return {
        GeneratedSample("overhead-3x3x1", OverheadView, 3, 3, 1, 1, 1, 0, 0, 0),
        GeneratedSample("overhead-12x8x3-all", OverheadView, 12, 8, 3, 2, 1, 1, 1, 1),
        GeneratedSample("overhead-50x35x2", OverheadView, 50, 35, 2, 3, 0, 0, 1, 1),
        GeneratedSample("apple-35x5x4", AppleView, 35, 5, 4, 4, 1, 1, 1, 1),
        GeneratedSample("apple-3x3x10", AppleView, 3, 3, 10, 5, 0, 0, 0, 1),
        GeneratedSample("walkthrough-20x10x1", WalkThruView, 20, 10, 1, 6, 1, 1, 1, 0),
        GeneratedSample("walkthrough-50x35x1", WalkThruView, 50, 35, 1, 7, 0, 0, 1, 0),
        GeneratedSample("iceflow-16x6x1", IceFlowView, 16, 6, 1, 8, 1, 0, 1, 1),
        GeneratedSample("iceflow-3x35x1", IceFlowView, 3, 35, 1, 9, 0, 0, 0, 0),
    };
}

// Number is the expected error and Line the expected file line, counted from 1. In the table 13
// goes with items that cannot be read as their type, 6 with numbers out of range, 62 with files
// that end too soon, and MazeFileDamaged with files whose items can be read but do not fit
// together or are too many.
struct BadSample {
    std::string Name;
    std::string Text;
    int Number;
    int Line;
};

// Splits GoldenText into 34 lines without their line ends, so file line n is at index n - 1. The
// text must end in \r\n: if find returned npos, end + 2 would wrap round to 1 and the loop would
// not finish.
inline std::vector<std::string> GoldenLines()
{
    std::vector<std::string> lines;
    const std::string text = GoldenText;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string Joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines) s += l + "\r\n";
    return s;
}

// The golden file with one line replaced.
inline std::string WithLine(int line, const std::string &text)
{
    std::vector<std::string> lines = GoldenLines();
    lines[std::size_t(line - 1)] = text;
    return Joined(lines);
}

// The golden maze written with one change.
inline std::string WithRecord(const std::function<void(MazeFileRecord &)> &change)
{
    MazeFileRecord r = GoldenRecord();
    change(r);
    return WriteMazeFileText(r);
}

inline void Resize(MazeFileRecord &r, int length, int width, int depth)
{
    r.MazeLength = std::int16_t(length);
    r.MazeWidth = std::int16_t(width);
    r.MazeDepth = std::int16_t(depth);
    r.CellCount = length * width * depth;
    r.Cells.assign(std::size_t(r.CellCount) + 2, 0);
}

// The golden maze (3 x 3 x 1) in other views and phases, each as the game leaves it at a save.

// A run of the apple view: the fly on the player cell's place, rows counted from 0.
inline void AsAppleRun(MazeFileRecord &r)
{
    r.LoadedOption1 = false;
    r.LoadedOption2 = true;
    r.PlayerRow = std::int16_t(CellRow(r.PlayerCell, 3, 3) - 1);
    r.HazardRow = std::int16_t(CellRow(r.HazardCell, 3, 3) - 1);
    PlaceAppleWorm(r);
    PlaceAppleFly(r);
}

// A run of the walkthrough: the walker faces south, the view drawn that way.
inline void AsWalkThruRun(MazeFileRecord &r)
{
    r.LoadedOption1 = false;
    r.LoadedOption3 = true;
    r.FacingRing = {0, 2, 3, 4, 1};
    r.FacingStep = 3;
    r.LastFacingStep = 3;
    r.PriorFacingStep = 1;
}

// A run of the ice flow (L = 3): the man stands on the player cell's place looking about, dog 1
// runs after him, the melting spot stands on its cell's place.
inline void AsIceFlowRun(MazeFileRecord &r)
{
    r.LoadedOption1 = false;
    r.LoadedOption4 = true;
    r.PlayerRow = std::int16_t(CellRow(r.PlayerCell, 3, 3));
    r.HazardRow = std::int16_t(CellRow(r.HazardCell, 3, 3));
    r.IceGridLeft = 31;
    r.IceColumnBase = 16;
    r.ManColumn = std::int16_t(16 + 2 * (CellColumn(r.PlayerCell, 3) - 1));
    r.ManX = std::int16_t(31 + 16 * r.ManColumn);
    r.ManTargetX = std::int16_t(r.ManX + 16);
    r.HazardX = std::int16_t(31 + 16 * (16 + 2 * (CellColumn(r.HazardCell, 3) - 1)));
    r.LoadedManLookingEnabled = true;
    r.LoadedManLookingInterval = 300;
    r.LoadedWolf1RunningEnabled = true;
    r.Wolf1Steps = 34;
    r.Wolf1StepsRun = 3;
}

// The ice flow's man stands on the melting spot, his looking about has found him there and
// handed over to the sinking, which is yet to begin (and is not in the file): none of his timers runs.
inline void IceFlowAboutToSink(MazeFileRecord &r)
{
    r.HazardCell = r.PlayerCell;
    AsIceFlowRun(r);
    r.LoadedManLookingEnabled = false;
}

// The ice flow's man has walked off the exit cell onto the right bank: every timer of the man
// and the dogs stopped, no key taken.
inline void IceFlowOnTheBank(MazeFileRecord &r)
{
    AsIceFlowRun(r);
    r.Entered = r.Exited = true;
    r.PlayerCell = r.WorkCell = r.ExitCell;
    r.PlayerRow = std::int16_t(CellRow(r.ExitCell, 3, 3));
    r.IceColumnBase = 99;
    r.ManColumn = std::int16_t(16 + 2 * 3);
    r.ManX = std::int16_t(31 + 16 * r.ManColumn);
    r.RightHalfSteps = r.RightHalfStepsDone = 2;
    r.LoadedManLookingEnabled = r.LoadedWolf1RunningEnabled = false;
    r.InputEnabled = false;
}

// The ice flow's man runs in from the left bank, five half-steps done of the run-in's 18: no
// trail yet, no excess move, no key taken.
inline void IceFlowRunIn(MazeFileRecord &r)
{
    AsIceFlowRun(r);
    r.Entered = false;
    r.ApproachStep = -3;
    r.PlayerCell = r.WorkCell = r.EntranceCell;
    r.PlayerRow = std::int16_t(CellRow(r.EntranceCell, 3, 3));
    for (std::int32_t &v : r.Cells) v &= OpeningsMask;
    r.OverheadExcessMoves = 0;
    r.LoadedManLookingEnabled = r.LoadedWolf1RunningEnabled = false;
    r.LoadedMoveManRightEnabled = true;
    r.LoadedMoveManRightInterval = 50;
    r.RightHalfSteps = 18;
    r.RightHalfStepsDone = 5;
    r.ManColumn = 5;
    r.ManX = std::int16_t(-2 + 16 * 5);
    r.ManTargetX = std::int16_t(r.ManX + 17);
    r.InputEnabled = false;
}

// An overhead run scored at the exit (neither Hazard nor Hidden Treasure ticked): its rating and
// its efficiency kept.
inline void ScoredAtTheExit(MazeFileRecord &r)
{
    r.LoadedCheck3 = 0;
    LeaveThroughExit(r);
    r.StandardizedRating = 12.25f;
    r.MoveCount = 75;
}

// The cases of the files a player edited by hand that the game once accepted and then could not
// play or save: each as the smallest file the game writes (accepted) and the same file with the
// item that breaks it (refused with its number and line).
struct IssueCase {
    std::string Name;
    std::string State; // what the accepted file holds, in a few words
    std::string Accepted;
    std::string Refused;
    int Number;
    int Line;
};

inline std::vector<IssueCase> IssueCases()
{
    using Change = std::function<void(MazeFileRecord &)>;
    std::vector<IssueCase> t;
    struct Base {
        const char *state;
        Change change;
    };
    const Base golden{"overhead-run", [](MazeFileRecord &) {}};
    const Base onTheBank{"ice-on-the-bank", IceFlowOnTheBank};
    const Base runIn{"ice-run-in", IceFlowRunIn};
    const Base walking{"walkthrough-facing-south", AsWalkThruRun};
    // One case a line (or two), as the table reads best.
    // clang-format off
    auto add = [&](std::string name, const Base &base, const Change &damage, int line, int number = MazeFileDamaged) {
        t.push_back({std::move(name), base.state, WithRecord(base.change),
                     WithRecord([&](MazeFileRecord &r) { base.change(r); damage(r); }), number, line});
    };
    add("1 finished ice run, its walk right on", onTheBank,
        [](MazeFileRecord &r) { r.LoadedMoveManRightEnabled = true; }, 13);
    add("1 finished ice run, all its timers on", onTheBank, [](MazeFileRecord &r) {
            r.LoadedManLookingEnabled = r.LoadedMoveManFrontEnabled = r.LoadedMoveManRearEnabled = true;
            r.LoadedMoveManLeftEnabled = r.LoadedMoveManRightEnabled = true;
            r.LoadedWolf1InPlaceEnabled = r.LoadedWolf2InPlaceEnabled = true;
            r.LoadedWolf1RunningEnabled = r.LoadedWolf2RunningEnabled = true;
        }, 11);
    add("2 walkthrough, last facing step 0 with a turned ring", walking,
        [](MazeFileRecord &r) { r.LastFacingStep = 0; }, 8);
    add("3 ice run-in, the man's column moved", runIn, [](MazeFileRecord &r) { r.ManColumn = 6; }, 18);
    add("3 ice run-in, its half-steps moved", runIn, [](MazeFileRecord &r) { r.RightHalfSteps = 17; }, 19);
    add("4 finished run, negative standardized rating", {"overhead-scored", ScoredAtTheExit},
        [](MazeFileRecord &r) { r.StandardizedRating = -1; }, 18);
    add("4 run under way, standardized rating of an earlier run", golden,
        [](MazeFileRecord &r) { r.StandardizedRating = 0.75f; }, 18);
    add("5 walkthrough mid-run, caught", walking, [](MazeFileRecord &r) { r.Caught = true; }, 7);
    add("6 entered, exited and caught", {"overhead-left-through-the-exit", LeaveThroughExit}, [](MazeFileRecord &r) { r.Caught = true; }, 9);
    add("6 overhead run, keys off", golden, [](MazeFileRecord &r) { r.InputEnabled = false; }, 18);
    add("6 ice run-in, keys on", runIn, [](MazeFileRecord &r) { r.InputEnabled = true; }, 18);
    add("6 apple, the fly at 30000", {"apple-run", AsAppleRun}, [](MazeFileRecord &r) { r.LoadedMarkerLeft = 30000; }, 6);
    add("6 walkthrough, the marker at -30000", walking, [](MazeFileRecord &r) { r.LoadedMarkerTop = -30000; }, 6);
    add("6 ice flow, the marker at 30000", {"ice-run", AsIceFlowRun}, [](MazeFileRecord &r) { r.LoadedMarkerLeft = 30000; }, 6);
    add("ice man about to go through the ice, without the melting spot", {"ice-about-to-sink", IceFlowAboutToSink},
        [](MazeFileRecord &r) { r.LoadedCheck3 = 0; }, 11);
    add("ice run ending on the bank, its end without an exit",
        {"ice-ending-on-the-bank", [](MazeFileRecord &r) { IceFlowOnTheBank(r); r.LoadedMazeExitEnabled = true; }},
        [](MazeFileRecord &r) { r.Exited = false; }, 10);
    t.push_back({"byte-order mark", golden.state, GoldenText, "\xEF\xBB\xBF" + std::string(GoldenText), FileErrorTypeMismatch, 1});
    // clang-format on
    return t;
}

// "issue-" and the case's name in lower case, words joined by hyphens.
inline std::string IssueFileName(const IssueCase &c)
{
    std::string name = "issue-";
    for (char ch : c.Name) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        else if (name.back() != '-')
            name += '-';
    }
    return name;
}

inline std::vector<BadSample> BadSamples()
{
    const int D = MazeFileDamaged;
    std::vector<BadSample> t;
    auto add = [&](std::string name, std::string text, int number, int line) {
        t.push_back({std::move(name), std::move(text), number, line});
    };
    auto first = [](int n) {
        std::vector<std::string> lines = GoldenLines();
        lines.resize(std::size_t(n));
        return Joined(lines);
    };

    // Items of the wrong type, numbers too large, files cut short or too long.
    add("number-for-boolean", WithLine(1, "#TRUE#,#FALSE#,#FALSE#,1"), 13, 1);
    add("boolean-for-number", WithLine(2, "1,0,#TRUE#,0"), 13, 2);
    add("word-for-number", WithLine(3, "3,3,1,9,36,36,120,x"), 13, 3);
    add("blank-in-number", WithLine(3, "3,3,1,9,3 6,36,120,2"), 13, 3);
    add("empty-item", WithLine(7, ",0,0,0"), 13, 7);
    add("empty-line", WithLine(10, ""), 13, 10);
    add("hex-number", WithLine(19, "0,0,0,0,&H10,0,2,2"), 13, 19);
    add("int16-overflow", WithLine(3, "3,3,1,9,99999,36,120,2"), 6, 3);
    add("int32-overflow", WithLine(7, "12.5,0,0,3000000000"), 6, 7);
    add("single-overflow", WithLine(7, "1E+39,0,0,0"), 6, 7);
    add("marker-overflow", WithLine(6, "40000,214,#TRUE#,#TRUE#"), 6, 6);
    add("interval-too-large-for-16-bits", WithLine(11, "#FALSE#,40000"), 6, 11);
    add("cell-not-a-number", WithLine(30, "one"), 13, 30);
    add("cell-overflow", WithLine(30, "1e400"), 6, 30);
    add("empty-file", "", 62, 1);
    add("header-cut-short", first(20), 62, 20);
    add("cells-cut-short", first(31), 62, 31);
    add("item-left-over", Joined(GoldenLines()) + "5\r\n", D, 35);
    add("cell-count-not-the-product", WithLine(3, "3,3,1,10,36,36,120,2"), D, 3);
    add("maze-too-large", WithLine(3, "100,100,100,1000000,36,36,120,2"), D, 3);
    add("negative-size", WithLine(3, "-3,3,-1,9,36,36,120,2"), D, 3);

    // Content that breaks the maze.
    // One damaged file a line (or two), as the table reads best.
    // clang-format off
    add("no-viewpoint", WithRecord([](MazeFileRecord &r) { r.LoadedOption1 = false; }), D, 1);
    add("two-viewpoints", WithRecord([](MazeFileRecord &r) { r.LoadedOption2 = true; }), D, 1);
    add("option-not-0-or-1", WithRecord([](MazeFileRecord &r) { r.LoadedCheck2 = -1; }), D, 2);
    add("walkthrough-with-numbering", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption3 = true; r.LoadedCheck4 = 1; }), D, 2);
    add("iceflow-with-treasure", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption4 = true; r.LoadedCheck2 = 1; }), D, 2);
    add("length-over-limit", WithRecord([](MazeFileRecord &r) { Resize(r, 60, 3, 1); }), D, 3);
    add("iceflow-length-17", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption4 = true; Resize(r, 17, 3, 1); }), D, 3);
    add("walkthrough-two-levels", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption3 = true; Resize(r, 3, 3, 2); }), D, 3);
    add("width-2", WithRecord([](MazeFileRecord &r) { Resize(r, 3, 2, 1); }), D, 3);
    add("level-image-too-wide", WithRecord([](MazeFileRecord &r) { r.LevelImageWidth = 900; }), D, 3);
    add("treasure-outside", WithRecord([](MazeFileRecord &r) { r.LoadedCheck2 = 1; r.TreasureColumn = 4; }), D, 4);
    add("hazard-level-outside", WithRecord([](MazeFileRecord &r) { r.HazardLevel = 2; }), D, 4);
    add("entrance-not-west", WithRecord([](MazeFileRecord &r) { r.EntranceCell = 5; }), D, 5);
    add("entrance-zero", WithRecord([](MazeFileRecord &r) { r.EntranceCell = 0; }), D, 5);
    add("exit-outside", WithRecord([](MazeFileRecord &r) { r.ExitCell = 12; }), D, 5);
    add("exit-level-wrong", WithRecord([](MazeFileRecord &r) { r.ExitLevel = 1; }), D, 5);
    add("exit-passed-2", WithRecord([](MazeFileRecord &r) { r.ExitPassed = 2; }), D, 5);
    add("hazard-cell-outside", WithRecord([](MazeFileRecord &r) { r.HazardCell = 10; }), D, 5);
    add("treasure-cell-mismatch", WithRecord([](MazeFileRecord &r) { r.LoadedCheck2 = 1; r.TreasureCell = 6; }), D, 5);
    add("negative-time", WithRecord([](MazeFileRecord &r) { r.ElapsedSeconds = -1; }), D, 7);
    add("negative-treasure-time", WithRecord([](MazeFileRecord &r) { r.TreasureTime = -5; }), D, 7);
    add("closed-cell-outside", WithRecord([](MazeFileRecord &r) { r.ClosedCell = 10; }), D, 7);
    add("closed-value-generation-mark", WithRecord([](MazeFileRecord &r) { r.ClosedCellValue = UncarvedValue; }), D, 7);
    add("facing-ring-broken", WithRecord([](MazeFileRecord &r) { r.FacingRing = {0, 1, 1, 2, 3}; }), D, 8);
    add("walkthrough-facing-zero", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption3 = true; r.FacingRing = {}; }), D, 8);
    add("walkthrough-facing-step-2", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption3 = true; r.FacingStep = 2; }), D, 9);
    add("approach-step-2", WithRecord([](MazeFileRecord &r) { r.ApproachStep = 2; }), D, 9);
    add("player-cell-outside", WithRecord([](MazeFileRecord &r) { r.PlayerCell = 11; }), D, 9);
    add("previous-cell-negative", WithRecord([](MazeFileRecord &r) { r.PreviousCell = -1; }), D, 9);
    add("interval-zero", WithRecord([](MazeFileRecord &r) { r.LoadedManLookingInterval = 0; }), D, 11);
    add("interval-too-long", WithRecord([](MazeFileRecord &r) { r.LoadedWolf1InPlaceInterval = 5000; }), D, 14);
    add("player-row-outside", WithRecord([](MazeFileRecord &r) { r.PlayerRow = 4; }), D, 18);
    add("negative-moves", WithRecord([](MazeFileRecord &r) { r.MoveCount = -1; }), D, 18);
    add("entrance-row-wrong", WithRecord([](MazeFileRecord &r) { r.EntranceRow = 1; }), D, 19);
    add("negative-viewpoint-time", WithRecord([](MazeFileRecord &r) { r.OverheadTime = -0.5f; }), D, 23);
    add("frame-outside", WithRecord([](MazeFileRecord &r) { r.FlowingWaterFrame = 5; }), D, 24);
    add("row-change-frame-2", WithRecord([](MazeFileRecord &r) { r.MoveManFrontFrame = 2; }), D, 24);
    add("negative-wolf-steps", WithRecord([](MazeFileRecord &r) { r.Wolf2Steps = -1; }), D, 25);

    // Positions the game would use as they are: each loads and then goes wrong.
    auto walkthrough = [](MazeFileRecord &r) { r.LoadedOption1 = false; r.LoadedOption3 = true; };
    auto closeCell = [](MazeFileRecord &r, int cell) {
        r.ClosedCell = std::int16_t(cell);
        r.ClosedCellValue = r.Cells[std::size_t(cell)];
        r.Cells[std::size_t(cell)] = 0;
    };
    add("closed-value-opens-more", WithRecord([](MazeFileRecord &r) { r.ClosedCell = 1; r.ClosedCellValue = 63; }), D, 7);
    add("closed-value-opens-less", WithRecord([](MazeFileRecord &r) { r.ClosedCell = 4; r.ClosedCellValue = 2; }), D, 7);
    add("closed-cell-in-overhead", WithRecord([&](MazeFileRecord &r) { r.Caught = true; closeCell(r, 7); }), D, 7);
    add("closed-cell-not-caught", WithRecord([&](MazeFileRecord &r) { walkthrough(r); closeCell(r, 7); }), D, 7);
    add("closed-cell-not-the-players", WithRecord([&](MazeFileRecord &r) {
            walkthrough(r); r.Caught = true; closeCell(r, 5); }), D, 7);
    add("walkthrough-entered-outside", WithRecord([&](MazeFileRecord &r) { walkthrough(r); r.ApproachStep = -1; }), D, 9);
    add("walkthrough-outside-at-step-1", WithRecord([&](MazeFileRecord &r) {
            walkthrough(r); r.Entered = false; r.PlayerCell = r.WorkCell = r.EntranceCell; }), D, 9);
    add("walkthrough-facing-not-the-ring", WithRecord([&](MazeFileRecord &r) {
            walkthrough(r); r.FacingStep = r.LastFacingStep = 3; }), D, 9);
    add("player-cell-after-the-last", WithRecord([](MazeFileRecord &r) { r.PlayerCell = r.WorkCell = 10; }), D, 9);
    add("player-inside-before-entry", WithRecord([](MazeFileRecord &r) { r.Entered = false; }), D, 9);
    add("player-left-elsewhere", WithRecord([](MazeFileRecord &r) { r.Exited = true; }), D, 9);
    add("caught-before-entry", WithRecord([](MazeFileRecord &r) { r.Entered = false; r.Caught = true; }), D, 9);
    add("work-cell-not-the-players", WithRecord([](MazeFileRecord &r) { r.WorkCell = 8; }), D, 9);
    add("player-level-not-the-cells", WithRecord([](MazeFileRecord &r) { r.PlayerLevel = 1; }), D, 5);
    add("hazard-level-at-the-depth", WithRecord([](MazeFileRecord &r) { r.HazardLevel = 1; }), D, 4);
    add("hazard-row-not-the-cells", WithRecord([](MazeFileRecord &r) { r.HazardRow = 3; }), D, 4);
    add("hazard-place-off-its-cell", WithRecord([](MazeFileRecord &r) { r.HazardLeft = 0; }), D, 4);
    add("exit-mark-off-the-exit", WithRecord([](MazeFileRecord &r) { r.ExitMarkX = 0; }), D, 5);
    add("marker-far-right", WithRecord([](MazeFileRecord &r) { r.LoadedMarkerLeft = 32767; }), D, 6);
    add("marker-off-its-cell", WithRecord([](MazeFileRecord &r) { r.LoadedMarkerTop += 1; }), D, 6);
    add("apple-row-counted-from-1", WithRecord([](MazeFileRecord &r) { r.LoadedOption1 = false; r.LoadedOption2 = true; }), D, 18);
    auto apple = [](MazeFileRecord &r) {
        r.LoadedOption1 = false;
        r.LoadedOption2 = true;
        r.PlayerRow = 2;
        r.HazardRow = 1;
        PlaceAppleWorm(r);
    };
    add("apple-flying-in-after-the-entry", WithRecord([&](MazeFileRecord &r) { apple(r); r.LoadedTimer5Enabled = true; }),
        D, 10);
    add("apple-flying-out-before-the-exit", WithRecord([&](MazeFileRecord &r) { apple(r); r.LoadedTimer7Enabled = true; }),
        D, 10);
    add("apple-ending-twice", WithRecord([&](MazeFileRecord &r) {
            apple(r); LeaveThroughExit(r); r.PlayerRow = 1; r.LoadedTimer7Enabled = r.LoadedMazeExitEnabled = true; }),
        D, 10);
    add("apple-ending-a-run-under-way", WithRecord([&](MazeFileRecord &r) {
            apple(r); r.LoadedCheck3 = 0; r.LoadedMazeExitEnabled = true; }), D, 10);
    add("apple-worm-off-its-cell", WithRecord([&](MazeFileRecord &r) { apple(r); r.HazardLeft += 2; }), D, 4);
    add("iceflow-row-not-the-players", WithRecord([](MazeFileRecord &r) {
            r.LoadedOption1 = false; r.LoadedOption4 = true; r.PlayerRow = 2; }), D, 18);

    // The ice flow's places and steps (the golden maze as a run of the ice flow, L = 3).
    auto ice = [](MazeFileRecord &r) { AsIceFlowRun(r); };
    add("iceflow-hazard-off-its-place", WithRecord([&](MazeFileRecord &r) {
            ice(r); r.HazardX = std::int16_t(r.HazardX - 1); }), D, 4);
    add("iceflow-grid-left", WithRecord([&](MazeFileRecord &r) { ice(r); r.IceGridLeft = 30; }), D, 18);
    add("iceflow-man-column", WithRecord([&](MazeFileRecord &r) { ice(r); r.ManColumn = 23; }), D, 18);
    add("iceflow-man-far-right", WithRecord([&](MazeFileRecord &r) { ice(r); r.ManX = 384; }), D, 18);
    add("iceflow-column-base", WithRecord([&](MazeFileRecord &r) { ice(r); r.IceColumnBase = 17; }), D, 19);
    add("iceflow-half-steps-done", WithRecord([&](MazeFileRecord &r) {
            ice(r); r.LeftHalfSteps = 2; r.LeftHalfStepsDone = 3; }), D, 19);
    add("iceflow-run-in-too-long", WithRecord([&](MazeFileRecord &r) { ice(r); r.RightHalfSteps = 19; }), D, 19);
    add("iceflow-wolf-steps", WithRecord([&](MazeFileRecord &r) { ice(r); r.Wolf1Steps = 32767; }), D, 25);
    add("iceflow-wolf-steps-run", WithRecord([&](MazeFileRecord &r) { ice(r); r.Wolf2StepsRun = 2.5f; }), D, 25);
    add("iceflow-wolf-far-off", WithRecord([&](MazeFileRecord &r) { ice(r); r.Wolf2X = -30000; }), D, 25);

    // Cells.
    add("cell-bit-above-path", WithRecord([](MazeFileRecord &r) { r.Cells[2] |= CellValueLimit; }), D, 27);
    add("cell-negative", WithRecord([](MazeFileRecord &r) { r.Cells[2] = -9; }), D, 27);
    add("cell-generation-mark", WithRecord([](MazeFileRecord &r) { r.Cells[3] |= FrontierValue; }), D, 28);
    add("opening-unmatched", WithRecord([](MazeFileRecord &r) { r.Cells[3] |= FlagValue(OpenSouth); }), D, 28);
    add("opening-out-west", WithRecord([](MazeFileRecord &r) { r.Cells[1] |= FlagValue(OpenWest); }), D, 26);
    add("opening-across-row", WithRecord([](MazeFileRecord &r) {
            r.Cells[3] |= FlagValue(OpenEast); r.Cells[4] |= 0; }), D, 28);
    add("opening-up-single-level", WithRecord([](MazeFileRecord &r) { r.Cells[1] |= FlagValue(OpenUp); }), D, 26);
    add("loop", WithRecord([](MazeFileRecord &r) {
            r.Cells[2] |= FlagValue(OpenSouth); r.Cells[5] |= FlagValue(OpenNorth); }), D, 34);
    add("cell-cut-off", WithRecord([](MazeFileRecord &r) { r.Cells[5] = 0; r.Cells[6] &= ~FlagValue(OpenWest); }), D, 30);
    add("entrance-closed", WithRecord([](MazeFileRecord &r) { r.Cells[4] &= ~FlagValue(OpenWest); }), D, 29);
    add("exit-closed", WithRecord([](MazeFileRecord &r) { r.Cells[6] &= ~FlagValue(OpenEast); }), D, 31);

    // The cases of files edited by hand that the game cannot have written.
    for (const IssueCase &c : IssueCases()) add(IssueFileName(c), c.Refused, c.Number, c.Line);
    // clang-format on
    return t;
}
