// Where the run of a maze file stands, and what the game can have left at the moment of a
// save. A file is accepted only if the game itself could have written it, so that every file
// that loads plays on and saves again.
//
// Where things stand: the cells, levels, rows and sprite places that the game will use as they
// are, tied to one another and to the viewpoint of the file. The checks every viewpoint shares
// come first; then each viewpoint checks what it alone keeps (how it counts levels and rows,
// its sprites' places, its frames and intervals) in its own function of the first table at the
// end.
//
// What a save holds: the run in one of its phases (outside, inside, ending, finished), told
// apart by the file's own flags and the timer that ends a run. Which timers run, which keys are
// taken, which counters and results a run has, where the man stands and which way the walker
// faces all follow from the phase, by what each view's start, keys and timers leave in the
// state between two events (a save is a menu item: it comes between two events, at any moment
// the game's menus are open). The rules every viewpoint shares come first; then each view's own
// in its function of the second table at the end.

#include <string>
#include <string_view>

#include "engine/Cell.h"
#include "engine/CellGeometry.h"
#include "engine/IceFlowGeometry.h"
#include "engine/Maze.h"
#include "engine/MazeFileCheck.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

// A figure of the file with the words that name it in a refusal.
struct NamedFigure {
    const char *name;
    float v;
};

// The maze of the file, with its cell arithmetic.
struct MazeShape {
    int L, W, D, count;
    explicit MazeShape(const MazeFileRecord &r) : L(r.MazeLength), W(r.MazeWidth), D(r.MazeDepth), count(r.CellCount) {}
    int Level(int cell) const { return CellLevel(cell, L, W); } // 0 for the bottom level
    int Row(int cell) const { return CellRow(cell, L, W); }     // 1 for the north row
};

std::string OfCell(const char *what, const char *whose, int cell)
{
    return std::string("the ") + what + " of the " + whose + " " + N(cell);
}

// A level or row the view keeps in step with its cell: the cell's own (offset 0), or counted
// from the other base (offset -1 for rows from 0, +1 for levels from 1).
bool TiedTo(MazeFileChecker &c, int line, const char *item, int v, int own, int offset, const char *what,
            const char *whose, int cell)
{
    const char *base = offset == 0 ? "" : offset < 0 ? " counted from 0" : " counted from 1";
    return c.Equal(line, item, v, own + offset, N(own + offset) + ", " + OfCell(what, whose, cell) + base);
}

// A level or row that a view counts from either base, depending on how the run came into it.
bool TiedToEither(MazeFileChecker &c, int line, const char *item, int v, int own, int a, int b, const char *what,
                  const char *whose, int cell)
{
    if (v == own + a || v == own + b) return true;
    return c.Fail(line, std::string(item) + " " + N(v) + " is neither " + N(own + a) + " nor " + N(own + b) + ", " +
                            OfCell(what, whose, cell) + " as the view counts it.");
}

// The 2-D views keep the work cell on the player's cell between moves.
bool WorkCellIsPlayerCell(const MazeFileRecord &r, MazeFileChecker &c)
{
    return c.Equal(9, "the work cell", r.WorkCell, r.PlayerCell, "the player cell " + N(r.PlayerCell));
}

bool Hazard(const MazeFileRecord &r) { return r.LoadedCheck3 == 1; }

// ---------------------------------------------------------------------------
// The checks every viewpoint shares.

bool CheckRunPositions(const MazeFileRecord &r, MazeFileChecker &c)
{
    const MazeShape m(r);
    // The player stands at the entrance until entering, and leaves only through the exit.
    if (r.Exited && !r.Entered) return c.Fail(9, "the player has left the maze without entering it.");
    if (r.Caught && !r.Entered) return c.Fail(9, "the player was caught without entering the maze.");
    if (!r.Entered && !c.Equal(9, "the player cell", r.PlayerCell, r.EntranceCell,
                               "the entrance cell " + N(r.EntranceCell) + " of a player outside the maze"))
        return false;
    if (r.Exited && !c.Equal(9, "the player cell", r.PlayerCell, r.ExitCell,
                             "the exit cell " + N(r.ExitCell) + " of a player who has left the maze"))
        return false;
    if (Hazard(r) && !c.Range(5, "the hazard cell", r.HazardCell, 1, m.count)) return false;

    // The cell a capture closed. Closed (value 0), it is the caught player's cell in the 3-D
    // Walkthrough, the only viewpoint that keeps it closed, and its kept value must restore
    // the openings the maze needs (the cells' own checks saw to that). Restored by a change of
    // viewpoint, it is kept for the next refresh, which writes the kept value back: that value
    // must then hold exactly the openings the cell has.
    if (r.ClosedCell > 0) {
        const std::int32_t now = r.Cells[static_cast<std::size_t>(r.ClosedCell)];
        if (now == 0) {
            if (r.SelectedViewpoint() != WalkThruView)
                return c.Fail(7, "the closed cell " + N(r.ClosedCell) +
                                     " has no openings, which only the 3-D Walkthrough viewpoint keeps.");
            if (!r.Caught)
                return c.Fail(7, "the closed cell " + N(r.ClosedCell) +
                                     " has no openings, but the player was not caught.");
            if (!c.Equal(7, "the closed cell", r.ClosedCell, r.PlayerCell, "the player cell " + N(r.PlayerCell)))
                return false;
        } else if ((r.ClosedCellValue & OpeningsMask) != (now & OpeningsMask)) {
            return c.Fail(7, "the closed cell's value " + N(r.ClosedCellValue) + " does not hold the openings " +
                                 N(now & OpeningsMask) + " of cell " + N(r.ClosedCell) + ".");
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Each viewpoint's own. Levels count from 0 at the bottom and rows from 1 in the north, unless
// the view says otherwise.

// The overhead map: levels from 0 and kept with every move; the row is not kept by this view
// (it is the last one another view left). The marker and the hazard stand on their cells'
// places of the map, and the exit mark beside the exit cell.
bool CheckOverheadFile(const MazeFileRecord &r, MazeFileChecker &c)
{
    const MazeShape m(r);
    if (!WorkCellIsPlayerCell(r, c)) return false;
    if (!TiedTo(c, 5, "the player level", r.PlayerLevel, m.Level(r.PlayerCell), 0, "level", "player cell",
                r.PlayerCell))
        return false;
    if (!c.Range(18, "the player row", r.PlayerRow, 1, m.W)) return false;

    const tanglery::OverheadGeometry g = tanglery::ComputeOverheadGeometry(m.L, m.W);
    auto place = [&](int cell) {
        return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, g.CellPixelWidth, g.CellPixelHeight, m.L, m.W, m.D,
                                     m.Level(cell));
    };
    auto at = [](int x, int y) { return "(" + N(x) + ", " + N(y) + ")"; };
    const tanglery::CellPixel exit = place(r.ExitCell);
    if (!c.Equal(5, "the exit mark", r.ExitMarkX, exit.x + 13,
                 "the x " + N(exit.x + 13) + " beside the exit cell " + N(r.ExitCell)))
        return false;

    const int left = r.LoadedMarkerLeft, top = r.LoadedMarkerTop;
    if (!r.Entered) {
        // Outside the entrance, or not yet placed (the view's start places a marker at 0).
        const tanglery::CellPixel p = place(r.EntranceCell);
        if (left != 0 && (left != p.x - 11 || top != p.y + 4))
            return c.Fail(6, "the marker's place " + at(left, top) + " is not the place " + at(p.x - 11, p.y + 4) +
                                 " outside the entrance cell " + N(r.EntranceCell) + ".");
    } else if (!r.Exited) {
        const tanglery::CellPixel p = place(r.PlayerCell);
        if (left != p.x + 3 || top != p.y + 4)
            return c.Fail(6, "the marker's place " + at(left, top) + " is not the place " + at(p.x + 3, p.y + 4) +
                                 " of the player cell " + N(r.PlayerCell) + ".");
    } else {
        // Beyond the exit: one step out, or where a change of viewpoint put it.
        if ((left != exit.x + 15 && left != exit.x + 14) || top != exit.y + 4)
            return c.Fail(6, "the marker's place " + at(left, top) + " is not the place " +
                                 at(exit.x + 15, exit.y + 4) + " beyond the exit cell " + N(r.ExitCell) + ".");
    }

    if (!Hazard(r)) return c.Range(4, "the hazard level", r.HazardLevel, 0, m.D - 1);
    if (!TiedTo(c, 4, "the hazard level", r.HazardLevel, m.Level(r.HazardCell), 0, "level", "hazard cell",
                r.HazardCell))
        return false;
    if (!TiedTo(c, 4, "the hazard row", r.HazardRow, m.Row(r.HazardCell), 0, "row", "hazard cell", r.HazardCell))
        return false;
    const tanglery::CellPixel h = place(r.HazardCell);
    if (r.HazardLeft != h.x + 3 || r.HazardTop != h.y + 4)
        return c.Fail(4, "the hazard's place " + at(r.HazardLeft, r.HazardTop) + " is not the place " +
                             at(h.x + 3, h.y + 4) + " of the hazard cell " + N(r.HazardCell) + ".");
    return true;
}

// The apple's cross-sections: rows count from 0 while this view is shown and follow every
// move north or south; the level is the last one its start placed (from 0 or from 1). A
// suspended load starts again the fly's flights and the end of the run as they were (line
// 10): the flight in only before the entry, the flight out only after the exit, the end of the
// run only for a run that is ending, and one end at a time. The worm keeps its place, which
// stands on its cell's place in the cross-section.
bool CheckAppleFile(const MazeFileRecord &r, MazeFileChecker &c)
{
    const MazeShape m(r);
    if (!WorkCellIsPlayerCell(r, c)) return false;
    if (!TiedTo(c, 18, "the player row", r.PlayerRow, m.Row(r.PlayerCell), -1, "row", "player cell", r.PlayerCell))
        return false;
    if (!c.Range(5, "the player level", r.PlayerLevel, 0, m.D)) return false;

    if (r.LoadedTimer5Enabled && r.Entered)
        return c.Fail(10, "the fly is flying into the apple, but the player has entered the maze.");
    if (r.LoadedTimer7Enabled && !r.Exited)
        return c.Fail(10, "the fly is flying out of the apple, but the player has not left the maze.");
    if (r.LoadedMazeExitEnabled) {
        if (r.LoadedTimer7Enabled) return c.Fail(10, "the run ends while the fly is still flying out of the apple.");
        if (r.Caught) return c.Fail(10, "the run ends, but it has ended already (the player was caught).");
        const bool caughtNow = Hazard(r) && r.Entered;
        if (!r.Exited && !caughtNow)
            return c.Fail(10, "the run ends, but the player has neither left the maze nor met the hazard.");
    }

    if (!Hazard(r)) return true;
    if (!TiedTo(c, 4, "the hazard row", r.HazardRow, m.Row(r.HazardCell), -1, "row", "hazard cell", r.HazardCell))
        return false;
    if (!TiedToEither(c, 4, "the hazard level", r.HazardLevel, m.Level(r.HazardCell), 0, 1, "level", "hazard cell",
                      r.HazardCell))
        return false;
    const tanglery::OverheadGeometry g = tanglery::ComputeAppleGeometry(m.L, m.D);
    const tanglery::CellPixel h =
        tanglery::CellToPixel(r.HazardCell, g.MazeLeft, g.MazeTop, g.CellPixelWidth, g.CellPixelHeight, m.L, m.W, m.D,
                              0, true, m.Level(r.HazardCell) + 1);
    if (r.HazardLeft != h.x + 3 || r.HazardTop != h.y + 3)
        return c.Fail(4, "the hazard's place (" + N(r.HazardLeft) + ", " + N(r.HazardTop) + ") is not the place (" +
                             N(h.x + 3) + ", " + N(h.y + 3) + ") of the hazard cell " + N(r.HazardCell) +
                             " in its cross-section.");
    return true;
}

// The walkthrough: one level; the row is not kept by this view. After the walker has stepped
// out through the exit, the work cell is the cell the last view looked at, the one after it.
bool CheckWalkThruFile(const MazeFileRecord &r, MazeFileChecker &c)
{
    const MazeShape m(r);
    // The walker outside steps toward the entrance (-3 to -1); it has entered once it steps into
    // the entrance cell (0 while that step is under way, 1 inside).
    if (r.Entered && r.ApproachStep != 0 && r.ApproachStep != 1)
        return c.Fail(9, "the approach step " + N(r.ApproachStep) + " is not 0 or 1 for a walker inside the maze.");
    if (!r.Entered && (r.ApproachStep < -3 || r.ApproachStep > -1))
        return c.Fail(9, "the approach step " + N(r.ApproachStep) +
                             " is not -3, -2 or -1 for a walker outside the entrance.");
    // Inside, the walker faces the way its ring says: the view is drawn by the one and the
    // steps go by the other.
    if (r.Entered) {
        const int facing = r.FacingRing[1];
        const long long own = facing == 1 ? 1 : facing == 2 ? m.L : facing == 3 ? -1 : -m.L;
        if (r.FacingStep != own)
            return c.Fail(9, "the facing step " + N(r.FacingStep) + " is not the step " + N(own) + " of the facing " +
                                 N(facing) + " of the facing ring.");
        if (r.LastFacingStep != 0 && r.LastFacingStep != own)
            return c.Fail(9, "the last facing step " + N(r.LastFacingStep) + " is not the step " + N(own) +
                                 " of the facing " + N(facing) + " of the facing ring.");
    }
    if (r.Exited && r.WorkCell == r.ExitCell + 1) {
        // looking out beyond the exit
    } else if (!c.Equal(9, "the work cell", r.WorkCell, r.PlayerCell, "the player cell " + N(r.PlayerCell))) {
        return false;
    }
    if (!c.Range(18, "the player row", r.PlayerRow, 1, m.W)) return false;
    if (!c.Range(5, "the player level", r.PlayerLevel, 0, 1)) return false;
    if (!Hazard(r)) return true;
    if (!TiedToEither(c, 4, "the hazard row", r.HazardRow, m.Row(r.HazardCell), 0, -1, "row", "hazard cell",
                      r.HazardCell))
        return false;
    return c.Range(4, "the hazard level", r.HazardLevel, 0, 1);
}

// The ice flow's strip: the places the man, the melting spot and the dogs are drawn at and
// compared by, and the steps his walks and the dogs' runs count to. Each lies where the view
// can put it for this maze; a value the view only ever takes from another maze of the same
// viewpoint (a dog's steps, cut short by a change of view) lies within what any length gives.
bool CheckIceFlowStrip(const MazeFileRecord &r, MazeFileChecker &c)
{
    using namespace tanglery::iceflow;
    const int L = r.MazeLength;
    const int mazeLeft = MazeLeftFor(L);
    const int base = IceColumnBaseFor(mazeLeft);
    const int rightBank = StandingX(mazeLeft, L) + 32;
    constexpr int MostWolfSteps = 40 - 2 * 3, MostWolfFrames = MostWolfSteps + 2;
    if (Hazard(r)) {
        const int spot = StandingX(mazeLeft, CellColumn(r.HazardCell, L));
        if (!c.Equal(4, "the hazard x", r.HazardX, spot,
                     N(spot) + ", the place of the hazard cell " + N(r.HazardCell) + " on the strip"))
            return false;
    }
    const int gridLeft = IceGridLeftFor(mazeLeft);
    if (!c.Equal(18, "the ice grid's left", r.IceGridLeft, gridLeft, N(gridLeft))) return false;
    if (!c.Range(18, "the man's column", r.ManColumn, 0, base + 2 * L)) return false;
    if (!c.Range(18, "the man's x", r.ManX, -2, rightBank)) return false;
    if (r.IceColumnBase != base && r.IceColumnBase != LeftThroughExit)
        return c.Fail(19, "the ice column base " + N(r.IceColumnBase) + " is neither " + N(base) + " nor " +
                              N(LeftThroughExit) + " (out through the exit).");
    if (!c.Range(19, "the left half-steps", r.LeftHalfSteps, 0, 2)) return false;
    if (!c.Range(19, "the left half-steps done", r.LeftHalfStepsDone, 0, r.LeftHalfSteps)) return false;
    if (!c.Range(19, "the right half-steps", r.RightHalfSteps, 0, base + 2)) return false;
    if (!c.Range(19, "the right half-steps done", r.RightHalfStepsDone, 0, r.RightHalfSteps)) return false;
    if (!c.Range(19, "the man's target x", r.ManTargetX, -16, 634)) return false;
    const struct {
        const char *what;
        int v;
    } wolfX[] = {{"the x of wolf 1", r.Wolf1X}, {"the x of wolf 2", r.Wolf2X}};
    for (const auto &w : wolfX)
        if (!c.Range(25, w.what, w.v, -64, 634)) return false;
    if (!c.Range(25, "the step count of wolf 1", r.Wolf1Steps, 0, MostWolfSteps)) return false;
    if (!c.Range(25, "the step count of wolf 2", r.Wolf2Steps, 0, MostWolfSteps)) return false;
    const NamedFigure run[] = {{"the steps run by wolf 1", r.Wolf1StepsRun},
                               {"the steps run by wolf 2", r.Wolf2StepsRun}};
    for (const auto &w : run)
        if (w.v > MostWolfFrames || w.v != float(int(w.v)))
            return c.Fail(25, std::string(w.name) + " " + FormatMazeFileSingle(w.v) +
                                  " is not a whole number from 0 to " + N(MostWolfFrames) + ".");
    return true;
}

// The ice flow: one level; the row shown is the player's, counted from 1, and so is the
// melting spot's.
bool CheckIceFlowFile(const MazeFileRecord &r, MazeFileChecker &c)
{
    const MazeShape m(r);
    if (!WorkCellIsPlayerCell(r, c)) return false;
    if (!TiedTo(c, 18, "the player row", r.PlayerRow, m.Row(r.PlayerCell), 0, "row", "player cell", r.PlayerCell))
        return false;
    if (!c.Range(5, "the player level", r.PlayerLevel, 0, 1)) return false;
    if (Hazard(r)) {
        if (!TiedTo(c, 4, "the hazard row", r.HazardRow, m.Row(r.HazardCell), 0, "row", "hazard cell", r.HazardCell))
            return false;
        if (!c.Range(4, "the hazard level", r.HazardLevel, 0, 1)) return false;
    }
    return CheckIceFlowStrip(r, c);
}

// ---------------------------------------------------------------------------
// What a save holds: the phase of the run.
//   outside   not yet entered;
//   inside    entered, neither left nor caught, no end under way;
//   ending    the end of the run is on its way (MazeExit runs; in the apple view also the fly's
//             flight out of the apple): the player has left through the exit, or has met the
//             hazard;
//   finished  the end-of-run box has been shown: the player left through the exit, or was
//             caught.
// A run is caught only with Hazard ticked and never after leaving. The end-of-run tick marks it
// caught in the overhead and apple views, where the player is caught in his cell; the mist's
// capture and the sinking through the ice mark it at once, before their end comes.

enum class Phase { Outside, Inside, EndingOut, EndingCaught, FinishedOut, FinishedCaught };

bool EndUnderWay(const MazeFileRecord &r)
{
    return r.LoadedMazeExitEnabled || (r.SelectedViewpoint() == AppleView && r.LoadedTimer7Enabled);
}

// Expects a record whose flags have passed CheckRunPhase's first checks.
Phase PhaseOf(const MazeFileRecord &r)
{
    if (!r.Entered) return Phase::Outside;
    if (r.Exited) return EndUnderWay(r) ? Phase::EndingOut : Phase::FinishedOut;
    if (r.Caught) return EndUnderWay(r) ? Phase::EndingCaught : Phase::FinishedCaught;
    return EndUnderWay(r) ? Phase::EndingCaught : Phase::Inside;
}

const char *PhaseText(Phase p)
{
    switch (p) {
    case Phase::Outside: return "the player has not entered the maze";
    case Phase::Inside: return "the player is inside the maze";
    case Phase::EndingOut: return "the player has left the maze and the run is ending";
    case Phase::EndingCaught: return "the player has met the hazard and the run is ending";
    case Phase::FinishedOut: return "the player has left the maze and the run has ended";
    case Phase::FinishedCaught: return "the player was caught and the run has ended";
    }
    return "";
}

// The keys (InputEnabled) a phase of a view leaves: off, on, or either.
enum KeysLeft : unsigned { KeysOff = 1, KeysOn = 2, KeysEither = 3 };

bool KeysAre(MazeFileChecker &c, const MazeFileRecord &r, unsigned left, const std::string &why)
{
    if ((r.InputEnabled ? KeysOn : KeysOff) & left) return true;
    return c.Fail(18, std::string("the keys are ") + (r.InputEnabled ? "on" : "off") + " (InputEnabled " +
                          (r.InputEnabled ? "#TRUE#" : "#FALSE#") + "), but " + why + " leaves them " +
                          (r.InputEnabled ? "off." : "on."));
}

// A timer of the file with its line.
struct FileTimer {
    int line;
    const char *name;
    bool on;
};

struct IceTimers {
    FileTimer man[5];
    FileTimer dogs[4];
};
IceTimers IceTimersOf(const MazeFileRecord &r)
{
    return {{{11, "ManLooking", r.LoadedManLookingEnabled},
             {12, "MoveManFront", r.LoadedMoveManFrontEnabled},
             {12, "MoveManRear", r.LoadedMoveManRearEnabled},
             {12, "MoveManLeft", r.LoadedMoveManLeftEnabled},
             {13, "MoveManRight", r.LoadedMoveManRightEnabled}},
            {{14, "Wolf1InPlace", r.LoadedWolf1InPlaceEnabled},
             {15, "Wolf2InPlace", r.LoadedWolf2InPlaceEnabled},
             {16, "Wolf1Running", r.LoadedWolf1RunningEnabled},
             {17, "Wolf2Running", r.LoadedWolf2RunningEnabled}}};
}

// The result figures. A scored run (one that reached the exit with neither Hazard nor Hidden
// Treasure ticked) keeps them for good once its box has been shown: the standardized rating,
// the efficiency in percent in the move count, the weighted moves and the adjusted seconds of
// each viewpoint; none is negative but the adjusted seconds of a viewpoint used only briefly.
// Every other run has a rating of 0 (a new or refreshed run starts from 0, and only the scoring
// sets it) and counts that only grow from 0.
bool CheckResults(const MazeFileRecord &r, MazeFileChecker &c, Phase phase)
{
    const bool scored = phase == Phase::FinishedOut && !Hazard(r) && r.LoadedCheck2 != 1;
    if (!c.Time(18, "the standardized rating", r.StandardizedRating)) return false;
    if (!scored && r.StandardizedRating != 0.0f)
        return c.Fail(18, "the standardized rating " + FormatMazeFileSingle(r.StandardizedRating) +
                              " belongs to a scored run, but " +
                              (phase != Phase::FinishedOut
                                   ? std::string(PhaseText(phase))
                                   : std::string("a run with Hazard or Hidden Treasure ticked is not scored")) +
                              ".");
    if (!c.Time(18, "the move count", r.MoveCount)) return false;
    if (scored && r.MoveCount > 100.0f)
        return c.Fail(18, "the move count " + FormatMazeFileSingle(r.MoveCount) +
                              " of a scored run is its efficiency, which is at most 100 percent.");
    const NamedFigure weighted[] = {{"the overhead moves", r.OverheadMoves},
                                    {"the apple moves", r.AppleMoves},
                                    {"the walkthrough moves", r.WalkThruMoves},
                                    {"the ice-flow moves", r.IceFlowMoves}};
    for (const auto &w : weighted)
        if (!c.Time(21, w.name, w.v)) return false;
    const NamedFigure seconds[] = {{"the overhead time", r.OverheadTime},
                                   {"the apple time", r.AppleTime},
                                   {"the walkthrough time", r.WalkThruTime},
                                   {"the ice-flow time", r.IceFlowTime}};
    for (const auto &s : seconds)
        if (!(scored ? c.Finite(23, s.name, s.v) : c.Time(23, s.name, s.v))) return false;
    return true;
}

// The rules every viewpoint shares.
bool CheckRunPhase(const MazeFileRecord &r, MazeFileChecker &c)
{
    const int view = r.SelectedViewpoint();
    if (r.Exited && r.Caught) return c.Fail(9, "the player has left the maze and was caught as well.");
    if (r.Caught && !Hazard(r)) return c.Fail(9, "the player was caught, but Hazard is not ticked.");
    if (r.LoadedMazeExitEnabled) {
        if (!r.Entered) return c.Fail(10, "the run ends, but the player has not entered the maze.");
        const bool markedAtOnce = view == WalkThruView || view == IceFlowView;
        if (r.Caught && !markedAtOnce)
            return c.Fail(10, "the run ends, but it has ended already (the player was caught).");
        if (!r.Exited && !r.Caught && (!Hazard(r) || markedAtOnce))
            return c.Fail(10, std::string("the run ends, but the player has neither left the maze nor ") +
                                  (markedAtOnce ? "been caught." : "met the hazard."));
        // Met in his own cell, whether he walked into the hazard or it stepped into his cell.
        if (!r.Exited && !r.Caught && r.HazardCell != r.PlayerCell)
            return c.Fail(5, "the hazard cell " + N(r.HazardCell) + " is not the player cell " + N(r.PlayerCell) +
                                 ", where the player met the hazard that ends the run.");
    }
    // Each view's own timers run only while it is shown.
    if (view != AppleView && (r.LoadedTimer5Enabled || r.LoadedTimer7Enabled))
        return c.Fail(10, "the fly flies into or out of the apple, but the viewpoint is not 2-D Side (Type 1).");
    if (view != IceFlowView) {
        const IceTimers ice = IceTimersOf(r);
        for (const FileTimer *t : {&ice.man[0], &ice.man[1], &ice.man[2], &ice.man[3], &ice.man[4], &ice.dogs[0],
                                   &ice.dogs[1], &ice.dogs[2], &ice.dogs[3]})
            if (t->on)
                return c.Fail(t->line, std::string("the ice flow's timer ") + t->name +
                                           " runs, but the viewpoint is not 2-D Side (Type 2).");
    }
    // The treasure is taken inside the maze, with Hidden Treasure ticked.
    if (r.TreasureTime != 0 && r.LoadedCheck2 != 1)
        return c.Fail(7, "the treasure time " + N(r.TreasureTime) +
                             " belongs to a taken treasure, but Hidden Treasure is not ticked.");
    const Phase phase = PhaseOf(r);
    if (phase == Phase::Outside) {
        // A player outside has left no trail, counted no excess move, taken no treasure, and
        // met no hazard that closed a cell: every new or refreshed run starts from none.
        if (r.TreasureTime != 0)
            return c.Fail(7, "the treasure time " + N(r.TreasureTime) + " belongs to a taken treasure, but " +
                                 PhaseText(phase) + ".");
        if (r.ClosedCell != 0)
            return c.Fail(7, "the closed cell " + N(r.ClosedCell) + " belongs to a capture, but " + PhaseText(phase) +
                                 ".");
        const NamedFigure excess[] = {{"the overhead excess moves", r.OverheadExcessMoves},
                                      {"the apple excess moves", r.AppleExcessMoves},
                                      {"the walkthrough excess moves", r.WalkThruExcessMoves},
                                      {"the ice-flow excess moves", r.IceFlowExcessMoves}};
        for (const auto &e : excess)
            if (e.v != 0.0f)
                return c.Fail(20, std::string(e.name) + " " + FormatMazeFileSingle(e.v) + " are not 0, but " +
                                      PhaseText(phase) + ".");
        for (int k = 1; k <= r.CellCount; ++k)
            if (r.Cells[static_cast<std::size_t>(k)] & ~OpeningsMask)
                return c.Fail(MazeFileHeaderLines + k,
                              "cell " + N(k) + " carries a trail, but " + PhaseText(phase) + ".");
    }
    return CheckResults(r, c, phase);
}

// The overhead map: its start takes the keys (and its keys leave them on) until the run ends;
// walking into the hazard takes them away; after the end a start of a finished run gives them
// back, and they stay unused.
bool CheckOverheadPhase(const MazeFileRecord &r, MazeFileChecker &c)
{
    const Phase phase = PhaseOf(r);
    const unsigned keys = phase == Phase::FinishedOut                                      ? KeysEither
                          : phase == Phase::EndingCaught || phase == Phase::FinishedCaught ? KeysOff
                                                                                           : KeysOn;
    return KeysAre(c, r, keys, PhaseText(phase));
}

// The apple view: the fly waits left of the apple, flies in (Timer5) to the entrance tunnel,
// stands on its cell's place inside, and after the exit flies out beyond the exit mark to the
// right of the apple (Timer7). No key while it flies, nor once the run is ending.
bool CheckApplePhase(const MazeFileRecord &r, MazeFileChecker &c)
{
    const MazeShape m(r);
    const Phase phase = PhaseOf(r);
    const tanglery::OverheadGeometry g = tanglery::ComputeAppleGeometry(m.L, m.D);
    auto place = [&](int cell) {
        return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, g.CellPixelWidth, g.CellPixelHeight, m.L, m.W, m.D, 0,
                                     true, m.Level(cell) + 1);
    };
    auto at = [](int x, int y) { return "(" + N(x) + ", " + N(y) + ")"; };
    const tanglery::CellPixel exit = place(r.ExitCell);
    if (!c.Equal(5, "the exit mark", r.ExitMarkX, exit.x + 13,
                 "the x " + N(exit.x + 13) + " beside the exit cell " + N(r.ExitCell)))
        return false;
    const int left = r.LoadedMarkerLeft, top = r.LoadedMarkerTop;
    unsigned keys = KeysOff;
    if (phase == Phase::Outside) {
        // At x 12 left of the apple, on the way in, or arrived in the entrance tunnel.
        const tanglery::CellPixel e = place(r.EntranceCell);
        const int waiting = 12, arrived = g.MazeLeft - 10;
        if (top != e.y + 3 || left < waiting || left > arrived)
            return c.Fail(6, "the fly's place " + at(left, top) + " is not on its way from " + at(waiting, e.y + 3) +
                                 " to the entrance tunnel at " + at(arrived, e.y + 3) + ".");
        if (r.LoadedTimer5Enabled) {
            if (left == arrived || r.ApproachStep != -3)
                return c.Fail(9, "the approach step " + N(r.ApproachStep) + " and the fly's x " + N(left) +
                                     " are not those of a fly flying into the apple.");
        } else if (!(left == waiting && r.ApproachStep == -3) && !(left == arrived && r.ApproachStep == -1)) {
            return c.Fail(
                9,
                "the approach step " + N(r.ApproachStep) + " and the fly's x " + N(left) +
                    " are neither those of a fly waiting left of the apple nor those of one in the entrance tunnel.");
        }
        keys = r.LoadedTimer5Enabled ? KeysOff : KeysOn;
    } else if (phase == Phase::EndingOut || phase == Phase::FinishedOut) {
        // Beyond the exit mark, on the way out or right of the apple.
        constexpr int farthest = 606;
        if (top != exit.y + 3 || left <= r.ExitMarkX || left > farthest)
            return c.Fail(6, "the fly's place " + at(left, top) + " is not on its way from the exit mark " +
                                 N(r.ExitMarkX) + " at y " + N(exit.y + 3) + " to the right of the apple.");
        keys = phase == Phase::FinishedOut ? KeysEither : KeysOff;
    } else {
        const tanglery::CellPixel p = place(r.PlayerCell);
        if (left != p.x + 3 || top != p.y + 3)
            return c.Fail(6, "the fly's place " + at(left, top) + " is not the place " + at(p.x + 3, p.y + 3) +
                                 " of the player cell " + N(r.PlayerCell) + " in its cross-section.");
        keys = phase == Phase::Inside ? KeysOn : KeysOff;
    }
    return KeysAre(c, r, keys, PhaseText(phase));
}

// The marker of a view without sprites: hidden, where the last 2-D view left it on the canvas
// (or at its left edge, where a new maze puts it).
bool MarkerOnCanvas(const MazeFileRecord &r, MazeFileChecker &c)
{
    if (r.LoadedMarkerLeft >= 0 && r.LoadedMarkerLeft <= CanvasWidth && r.LoadedMarkerTop >= 0 &&
        r.LoadedMarkerTop <= CanvasHeight)
        return true;
    return c.Fail(6, "the marker's place (" + N(r.LoadedMarkerLeft) + ", " + N(r.LoadedMarkerTop) +
                         ") is off the canvas (0, 0) to (" + N(CanvasWidth) + ", " + N(CanvasHeight) + ").");
}

// The walkthrough: a walker faces east until it has entered (it only laughs at a turn before),
// whenever it has just been placed at the entrance or converted into this view (the last facing
// step 0), and when it steps out through the exit; each view drawn leaves the last facing step
// on the facing. A walker caught by the mist is shut in its cell. Its keys come and go with
// every step, in every phase (a step's last tick gives them back, also after the exit and
// after a catch).
bool CheckWalkThruPhase(const MazeFileRecord &r, MazeFileChecker &c)
{
    const Phase phase = PhaseOf(r);
    const bool east = r.FacingRing[1] == 1 && r.FacingRing[2] == 2 && r.FacingRing[3] == 3 && r.FacingRing[4] == 4;
    const char *why = !r.Entered              ? "a walker outside the entrance"
                      : r.LastFacingStep == 0 ? "a walker just placed (the last facing step 0)"
                      : r.ApproachStep == 0   ? "a walker stepping into the entrance cell"
                      : r.Exited              ? "a walker that has stepped out through the exit"
                                              : nullptr;
    if (why && !east)
        return c.Fail(8, "the facing ring " + N(r.FacingRing[1]) + "," + N(r.FacingRing[2]) + "," + N(r.FacingRing[3]) +
                             "," + N(r.FacingRing[4]) + " is not 1,2,3,4 (facing east), as it is for " + why + ".");
    if (!r.Entered && (r.FacingStep != 1 || (r.LastFacingStep != 0 && r.LastFacingStep != 1)))
        return c.Fail(9, "the facing step " + N(r.FacingStep) + " and the last facing step " + N(r.LastFacingStep) +
                             " are not 1 and 0 or 1 (east) for a walker outside the entrance.");
    if (r.ApproachStep == 0 && r.PlayerCell != r.EntranceCell)
        return c.Fail(9, "the approach step 0 is that of a walker stepping into the entrance cell " +
                             N(r.EntranceCell) + ", but the player cell is " + N(r.PlayerCell) + ".");
    if (r.ApproachStep == 0 && phase != Phase::Inside)
        return c.Fail(9, "the approach step 0 is that of a walker stepping into the entrance cell, but " +
                             std::string(PhaseText(phase)) + ".");
    if (r.Caught) {
        const bool shut = r.ClosedCell == r.PlayerCell && r.Cells[static_cast<std::size_t>(r.PlayerCell)] == 0;
        if (!shut)
            return c.Fail(7, "the closed cell " + N(r.ClosedCell) + " is not the player cell " + N(r.PlayerCell) +
                                 " shut by the mist (value 0), as it is for a caught walker.");
    }
    return MarkerOnCanvas(r, c);
}

// The ice flow: the man runs in from the left bank (MoveManRight), stands looking about
// (ManLooking) or walks (one of his four walks) while the dogs run after him and then bark on
// the bank, and after the run stands on the right bank or has gone through the ice, with
// every timer of the man and the dogs stopped. His column, x and half-steps follow his walk.
bool CheckIceFlowPhase(const MazeFileRecord &r, MazeFileChecker &c)
{
    using namespace tanglery::iceflow;
    const MazeShape m(r);
    const Phase phase = PhaseOf(r);
    const int mazeLeft = MazeLeftFor(m.L), base = IceColumnBaseFor(mazeLeft), grid = IceGridLeftFor(mazeLeft);
    const int rightBank = StandingX(mazeLeft, m.L) + 32;
    auto standingColumn = [&](int cell) { return base + 2 * (CellColumn(cell, m.L) - 1); };
    const IceTimers t = IceTimersOf(r);
    const std::string when = PhaseText(phase);
    if (!MarkerOnCanvas(r, c)) return false;

    // Which of the man's and the dogs' timers run.
    const FileTimer *walk = nullptr;
    int manTimers = 0;
    for (const FileTimer &x : t.man)
        if (x.on) {
            ++manTimers;
            if (std::string_view(x.name) != "ManLooking") walk = &x;
        }
    const bool lookingAbout = r.LoadedManLookingEnabled;
    // A man left with none of his timers is going through the ice: his looking about or his walk
    // has found him on the melting spot and handed over to the sinking (which the file does not
    // hold), to begin a moment later. A walk left or right leaves its two half-steps behind.
    const bool sinking = phase == Phase::Inside && manTimers == 0;
    const int walkSide = walk && std::string_view(walk->name) == "MoveManRight"  ? 1
                         : walk && std::string_view(walk->name) == "MoveManLeft" ? -1
                         : sinking && r.RightHalfSteps == 2                      ? 1
                         : sinking && r.LeftHalfSteps == 2                       ? -1
                                                                                 : 0;
    if (phase == Phase::Inside) {
        if (manTimers > 1)
            return c.Fail(11, "the man stands and walks at once (" + N(manTimers) + " of his timers run).");
        const bool onTheSpot = Hazard(r) && r.HazardRow == r.PlayerRow &&
                               (r.ManX == r.HazardX || (walkSide != 0 && r.ManTargetX == r.HazardX));
        if (sinking && !onTheSpot)
            return c.Fail(11,
                          "the man neither stands looking about (ManLooking) nor walks, nor stands or steps on the "
                          "melting spot to go through the ice, but " +
                              when + ".");
        const bool wolf1 = r.LoadedWolf1RunningEnabled, wolf1Barks = r.LoadedWolf1InPlaceEnabled;
        const bool wolf2 = r.LoadedWolf2RunningEnabled, wolf2Barks = r.LoadedWolf2InPlaceEnabled;
        if (wolf1 == wolf1Barks)
            return c.Fail(14, "dog 1 neither runs nor barks, or does both (Wolf1InPlace and Wolf1Running), but " +
                                  when + ".");
        if (wolf2 && wolf2Barks) return c.Fail(15, "dog 2 runs and barks at once (Wolf2InPlace and Wolf2Running).");
        if (!wolf2 && !wolf2Barks && !wolf1)
            return c.Fail(15, "dog 2 has not set off, but dog 1 has already come (it sets off before dog 1 stops).");
        // Dog 2 sets off as dog 1 has 3 steps to go.
        if (!wolf2 && !wolf2Barks && r.Wolf1StepsRun >= r.Wolf1Steps - 3)
            return c.Fail(25, "the steps run by dog 1 " + FormatMazeFileSingle(r.Wolf1StepsRun) +
                                  " are not fewer than its " + N(r.Wolf1Steps) +
                                  " steps less 3, where dog 2 sets off, but dog 2 has not set off.");
    } else {
        const bool runIn = phase == Phase::Outside;
        for (const FileTimer &x : t.man) {
            const bool allowed = runIn && std::string_view(x.name) == "MoveManRight";
            if (x.on != allowed)
                return c.Fail(x.line,
                              std::string("the man's timer ") + x.name + (x.on ? " runs" : " is stopped") + ", but " +
                                  when +
                                  (runIn ? " (he runs in from the bank)." : " (every timer of the man is stopped)."));
        }
        for (const FileTimer &x : t.dogs)
            if (x.on)
                return c.Fail(x.line, std::string("the dogs' timer ") + x.name + " runs, but " + when +
                                          (runIn ? " (they set off when he enters)." : " (they stop with the run)."));
    }

    // Where he stands and how far his walk has come.
    const int manX = r.ManX, column = r.ManColumn;
    auto placeFail = [&](const std::string &what) {
        return c.Fail(18, "the man's column " + N(column) + " and x " + N(manX) + " are not " + what + ".");
    };
    auto halfStepsFail = [&](const std::string &what) {
        return c.Fail(19, "the half-steps " + N(r.LeftHalfSteps) + " left (" + N(r.LeftHalfStepsDone) + " done) and " +
                              N(r.RightHalfSteps) + " right (" + N(r.RightHalfStepsDone) + " done) are not " + what +
                              ".");
    };
    const bool exitWalk = r.IceColumnBase == LeftThroughExit;
    unsigned keys = KeysOff;
    switch (phase) {
    case Phase::Outside: {
        // The run-in: half-steps from x -2 toward cell 1; he enters at the last.
        const int done = r.RightHalfStepsDone;
        if (r.RightHalfSteps != base + 2 || done >= base + 2 || r.LeftHalfSteps != 0 || r.LeftHalfStepsDone != 0)
            return halfStepsFail("those of the run-in (" + N(base + 2) + " right, fewer done)");
        if (column != done || manX != -2 + 16 * done || r.ManTargetX != manX + 17)
            return placeFail("those of the run-in after " + N(done) + " half-steps (column " + N(done) + ", x " +
                             N(-2 + 16 * done) + ", target x " + N(15 + 16 * done) + ")");
        if (exitWalk) return c.Fail(19, "the ice column base 99 (out through the exit), but " + when + ".");
        if (r.ApproachStep != -3)
            return c.Fail(9,
                          "the approach step " + N(r.ApproachStep) + " is not -3 for a man running in from the bank.");
        break;
    }
    case Phase::Inside: {
        const int own = standingColumn(r.PlayerCell);
        if (exitWalk && !(walkSide > 0 && r.PlayerCell == r.ExitCell))
            return c.Fail(
                19, "the ice column base 99 (out through the exit), but the man is not walking out of the exit cell.");
        if (walkSide != 0) {
            // A walk of two half-steps into the player cell (or beyond the exit cell): the key
            // has moved the column to the joint, the first half-step onto the cell.
            const int d = walkSide;
            const int target = own + (exitWalk ? 2 : 0);
            const int done = d > 0 ? r.RightHalfStepsDone : r.LeftHalfStepsDone;
            const int steps = d > 0 ? r.RightHalfSteps : r.LeftHalfSteps;
            const int otherSteps = d > 0 ? r.LeftHalfSteps : r.RightHalfSteps;
            const int otherDone = d > 0 ? r.LeftHalfStepsDone : r.RightHalfStepsDone;
            if (steps != 2 || done > 1 || otherSteps != 0 || otherDone != 0)
                return halfStepsFail(std::string("those of a walk ") + (d > 0 ? "right" : "left") +
                                     " (2, at most 1 done)");
            const int wantColumn = target - d * (1 - done), wantX = ManXOf(target, grid) - 16 * d * (2 - done);
            if (column != wantColumn || manX != wantX || r.ManTargetX != manX + 16 * d)
                return placeFail("those of his walk into column " + N(target) + " after " + N(done) +
                                 " half-step (column " + N(wantColumn) + ", x " + N(wantX) + ", target x " +
                                 N(wantX + 16 * d) + ")");
        } else {
            // Standing, or walking to the row behind or in front: on his cell's place, with no
            // half-step to go. Just in from the bank he stands 1 pixel short until he first looks about.
            if (r.LeftHalfSteps != 0 || r.LeftHalfStepsDone != 0 || r.RightHalfSteps != 0 || r.RightHalfStepsDone != 0)
                return halfStepsFail("0, as they are for a man who is not walking left or right");
            const bool justIn =
                lookingAbout && r.LoadedManLookingInterval == 50 && own == base && manX == ManXOf(base, grid) - 1;
            if (column != own || (manX != ManXOf(own, grid) && !justIn))
                return placeFail("the place of the player cell " + N(r.PlayerCell) + " (column " + N(own) + ", x " +
                                 N(ManXOf(own, grid)) + ")");
        }
        keys = sinking ? KeysEither : walkSide == 0 && lookingAbout ? KeysOn : KeysOff;
        break;
    }
    case Phase::EndingOut:
    case Phase::FinishedOut:
        // On the right bank: walked off the exit cell, or put there by a change of viewpoint.
        if (!exitWalk) return c.Fail(19, "the ice column base " + N(r.IceColumnBase) + " is not 99, but " + when + ".");
        if (manX != rightBank || (column != base + 2 * m.L && column != base + 2 * m.L - 2))
            return placeFail("those of the man on the right bank (x " + N(rightBank) + ")");
        break;
    default: break;
    }
    return KeysAre(c, r, keys, when);
}

using ViewpointCheck = bool (*)(const MazeFileRecord &, MazeFileChecker &);

// In Viewpoint order: 1 overhead, 2 apple, 3 walkthrough, 4 ice flow. Where things stand, and
// what each phase of the run leaves there.
constexpr ViewpointCheck ChecksOf[] = {nullptr, CheckOverheadFile, CheckAppleFile, CheckWalkThruFile, CheckIceFlowFile};
constexpr ViewpointCheck PhaseChecksOf[] = {nullptr, CheckOverheadPhase, CheckApplePhase, CheckWalkThruPhase,
                                            CheckIceFlowPhase};

} // namespace

bool ValidateRunPositions(const MazeFileRecord &r, MazeFileError &err)
{
    MazeFileChecker c(err);
    const int view = r.SelectedViewpoint();
    if (!CheckRunPositions(r, c)) return false;
    if (ChecksOf[view] && !ChecksOf[view](r, c)) return false;
    if (!CheckRunPhase(r, c)) return false;
    return !PhaseChecksOf[view] || PhaseChecksOf[view](r, c);
}
