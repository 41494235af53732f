// Where the run of a maze file stands: the cells, levels, rows and sprite places that the
// game will use as they are, tied to one another and to the viewpoint of the file. A file
// whose positions disagree would load and then leave the player stuck, walking into a cell
// with no openings, ending the run at the first key, or unable to save; it is refused with
// the line and the item instead.
//
// The checks every viewpoint shares come first; then each viewpoint checks what it alone
// keeps (how it counts levels and rows, its sprites' places, its frames and intervals) in its
// own function of the table at the end. A view that keeps more of the run in the file adds its
// checks to its own function there.

#include <string>

#include "engine/Cell.h"
#include "engine/CellGeometry.h"
#include "engine/IceFlowGeometry.h"
#include "engine/Maze.h"
#include "engine/MazeFileCheck.h"

namespace {

std::string N(long long v) { return std::to_string(v); }

// The maze of the file, with its cell arithmetic.
struct MazeShape {
    int L, W, D, count;
    explicit MazeShape(const MazeFileRecord& r) : L(r.MazeLength), W(r.MazeWidth), D(r.MazeDepth), count(r.CellCount) {}
    int Level(int cell) const { return CellLevel(cell, L, W); }  // 0 for the bottom level
    int Row(int cell) const { return CellRow(cell, L, W); }      // 1 for the north row
};

std::string OfCell(const char* what, const char* whose, int cell)
{
    return std::string("the ") + what + " of the " + whose + " " + N(cell);
}

// A level or row the view keeps in step with its cell: the cell's own (offset 0), or counted
// from the other base (offset -1 for rows from 0, +1 for levels from 1).
bool TiedTo(MazeFileChecker& c, int line, const char* item, int v, int own, int offset, const char* what,
            const char* whose, int cell)
{
    const char* base = offset == 0 ? "" : offset < 0 ? " counted from 0" : " counted from 1";
    return c.Equal(line, item, v, own + offset, N(own + offset) + ", " + OfCell(what, whose, cell) + base);
}

// A level or row that a view counts from either base, depending on how the run came into it.
bool TiedToEither(MazeFileChecker& c, int line, const char* item, int v, int own, int a, int b, const char* what,
                  const char* whose, int cell)
{
    if (v == own + a || v == own + b) return true;
    return c.Fail(line, std::string(item) + " " + N(v) + " is neither " + N(own + a) + " nor " + N(own + b) + ", " +
                            OfCell(what, whose, cell) + " as the view counts it.");
}

// The 2-D views keep the work cell on the player's cell between moves.
bool WorkCellIsPlayerCell(const MazeFileRecord& r, MazeFileChecker& c)
{
    return c.Equal(9, "the work cell", r.WorkCell, r.PlayerCell, "the player cell " + N(r.PlayerCell));
}

bool Hazard(const MazeFileRecord& r) { return r.LoadedCheck3 == 1; }

// ---------------------------------------------------------------------------
// The checks every viewpoint shares.

bool CheckRunPositions(const MazeFileRecord& r, MazeFileChecker& c)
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
                return c.Fail(7, "the closed cell " + N(r.ClosedCell) + " has no openings, but the player was not caught.");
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
bool CheckOverheadFile(const MazeFileRecord& r, MazeFileChecker& c)
{
    const MazeShape m(r);
    if (!WorkCellIsPlayerCell(r, c)) return false;
    if (!TiedTo(c, 5, "the player level", r.PlayerLevel, m.Level(r.PlayerCell), 0, "level", "player cell", r.PlayerCell))
        return false;
    if (!c.Range(18, "the player row", r.PlayerRow, 1, m.W)) return false;

    const tanglery::OverheadGeometry g = tanglery::ComputeOverheadGeometry(m.L, m.W);
    auto place = [&](int cell) {
        return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, g.CellPixelWidth, g.CellPixelHeight, m.L, m.W, m.D,
                                     m.Level(cell));
    };
    auto at = [](int x, int y) { return "(" + N(x) + ", " + N(y) + ")"; };
    const tanglery::CellPixel exit = place(r.ExitCell);
    if (!c.Equal(5, "the exit mark", r.ExitMarkX, exit.x + 13, "the x " + N(exit.x + 13) + " beside the exit cell " + N(r.ExitCell)))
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
            return c.Fail(6, "the marker's place " + at(left, top) + " is not the place " + at(exit.x + 15, exit.y + 4) +
                                 " beyond the exit cell " + N(r.ExitCell) + ".");
    }

    if (!Hazard(r)) return c.Range(4, "the hazard level", r.HazardLevel, 0, m.D - 1);
    if (!TiedTo(c, 4, "the hazard level", r.HazardLevel, m.Level(r.HazardCell), 0, "level", "hazard cell", r.HazardCell))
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
bool CheckAppleFile(const MazeFileRecord& r, MazeFileChecker& c)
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
        if (r.LoadedTimer7Enabled)
            return c.Fail(10, "the run ends while the fly is still flying out of the apple.");
        if (r.Caught)
            return c.Fail(10, "the run ends, but it has ended already (the player was caught).");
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
    const tanglery::CellPixel h = tanglery::CellToPixel(r.HazardCell, g.MazeLeft, g.MazeTop, g.CellPixelWidth,
                                                        g.CellPixelHeight, m.L, m.W, m.D, 0, true,
                                                        m.Level(r.HazardCell) + 1);
    if (r.HazardLeft != h.x + 3 || r.HazardTop != h.y + 3)
        return c.Fail(4, "the hazard's place (" + N(r.HazardLeft) + ", " + N(r.HazardTop) + ") is not the place (" +
                             N(h.x + 3) + ", " + N(h.y + 3) + ") of the hazard cell " + N(r.HazardCell) +
                             " in its cross-section.");
    return true;
}

// The walkthrough: one level; the row is not kept by this view. After the walker has stepped
// out through the exit, the work cell is the cell the last view looked at, the one after it.
bool CheckWalkThruFile(const MazeFileRecord& r, MazeFileChecker& c)
{
    const MazeShape m(r);
    // The walker outside steps toward the entrance (-3 to -1); it has entered once it steps into
    // the entrance cell (0 while that step is under way, 1 inside).
    if (r.Entered && r.ApproachStep != 0 && r.ApproachStep != 1)
        return c.Fail(9, "the approach step " + N(r.ApproachStep) + " is not 0 or 1 for a walker inside the maze.");
    if (!r.Entered && (r.ApproachStep < -3 || r.ApproachStep > -1))
        return c.Fail(9, "the approach step " + N(r.ApproachStep) + " is not -3, -2 or -1 for a walker outside the entrance.");
    // Inside, the walker faces the way its ring says: the view is drawn by the one and the
    // steps go by the other.
    if (r.Entered) {
        const int facing = r.FacingRing[1];
        const long long own = facing == 1 ? 1 : facing == 2 ? m.L : facing == 3 ? -1 : -m.L;
        if (r.FacingStep != own)
            return c.Fail(9, "the facing step " + N(r.FacingStep) + " is not the step " + N(own) +
                                 " of the facing " + N(facing) + " of the facing ring.");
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
    if (!TiedToEither(c, 4, "the hazard row", r.HazardRow, m.Row(r.HazardCell), 0, -1, "row", "hazard cell", r.HazardCell))
        return false;
    return c.Range(4, "the hazard level", r.HazardLevel, 0, 1);
}

// The ice flow's strip: the places the man, the melting spot and the dogs are drawn at and
// compared by, and the steps his walks and the dogs' runs count to. Each lies where the view
// can put it for this maze; a value the view only ever takes from another maze of the same
// viewpoint (a dog's steps, cut short by a change of view) lies within what any length gives.
bool CheckIceFlowStrip(const MazeFileRecord& r, MazeFileChecker& c)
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
    const struct { const char* what; int v; } wolfX[] = {{"the x of wolf 1", r.Wolf1X}, {"the x of wolf 2", r.Wolf2X}};
    for (const auto& w : wolfX)
        if (!c.Range(25, w.what, w.v, -64, 634)) return false;
    if (!c.Range(25, "the step count of wolf 1", r.Wolf1Steps, 0, MostWolfSteps)) return false;
    if (!c.Range(25, "the step count of wolf 2", r.Wolf2Steps, 0, MostWolfSteps)) return false;
    const struct { const char* what; float v; } run[] = {{"the steps run by wolf 1", r.Wolf1StepsRun},
                                                         {"the steps run by wolf 2", r.Wolf2StepsRun}};
    for (const auto& w : run)
        if (w.v > MostWolfFrames || w.v != float(int(w.v)))
            return c.Fail(25, std::string(w.what) + " " + FormatMazeFileSingle(w.v) + " is not a whole number from 0 to " +
                                  N(MostWolfFrames) + ".");
    return true;
}

// The ice flow: one level; the row shown is the player's, counted from 1, and so is the
// melting spot's.
bool CheckIceFlowFile(const MazeFileRecord& r, MazeFileChecker& c)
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

using ViewpointCheck = bool (*)(const MazeFileRecord&, MazeFileChecker&);

// In Viewpoint order: 1 overhead, 2 apple, 3 walkthrough, 4 ice flow.
constexpr ViewpointCheck ChecksOf[] = {nullptr, CheckOverheadFile, CheckAppleFile, CheckWalkThruFile, CheckIceFlowFile};

} // namespace

bool ValidateRunPositions(const MazeFileRecord& r, MazeFileError& err)
{
    MazeFileChecker c(err);
    if (!CheckRunPositions(r, c)) return false;
    const ViewpointCheck own = ChecksOf[r.SelectedViewpoint()];
    return !own || own(r, c);
}
