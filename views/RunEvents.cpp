// The events of a run that every view shares.
#include "views/RunEvents.h"

#include "engine/HazardRule.h"
#include "engine/Scoring.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

using namespace tanglery;

void PlaceMarker(ViewContext &ctx, int left, int top)
{
    ctx.State.MarkerLeft = static_cast<std::int16_t>(left);
    ctx.State.MarkerTop = static_cast<std::int16_t>(top);
    ctx.Marker.Move(left, top);
}

// The same pairing for the hazard. The state holds 16-bit values while the sprite gets the full
// int, so the two agree only for places that fit in 16 bits.
void PlacePredator(ViewContext &ctx, int left, int top)
{
    ctx.State.Hazard.HazardLeft = static_cast<std::int16_t>(left);
    ctx.State.Hazard.HazardTop = static_cast<std::int16_t>(top);
    ctx.Predator.Move(left, top);
}

// Books a move twice, in the totals of the run and in the score of the selected viewpoint.
// CountMove judges it by the Visited and OnPath flags as they stand at the call, and MoveOrRefuse
// calls this after the step.
void CountTwoDMove(ViewContext &ctx, MoveOutcome outcome, bool timed)
{
    auto &m = ctx.State.Maze;
    auto &run = ctx.State.Run;
    const auto d = CountMove(outcome, m.CellFlags[Visited] == 1, m.CellFlags[OnPath] == 1);
    const int view = ctx.State.Choices.Viewpoint;
    // Viewpoints count from 1 to 4; a value outside that range is booked under 1, which keeps the
    // index valid.
    auto &score = run.ViewpointScore[view >= 1 && view <= 4 ? view : 1];
    run.ExcessMoves += static_cast<float>(d.Excess);
    score.ExcessMoves += static_cast<float>(d.Excess);
    run.MoveCount += static_cast<float>(d.Moves);
    score.Moves += static_cast<float>(d.Moves);
    if (timed) score.TimedMoves += static_cast<float>(d.Moves);
}

void TakeTreasure(ViewContext &ctx, int treasureX, int treasureY)
{
    ctx.Sound.PlayGet();
    // The colour beside the treasure is taken to paint it over: for a treasure at (100, 60) the
    // pixel (99, 59) is read and the box runs from (100, 60) to (104, 64).
    const GameColor cover = ctx.Canvas.Point(treasureX - 1, treasureY - 1);
    ctx.Canvas.Box(treasureX, treasureY, treasureX + 4, treasureY + 4, cover, true);
    // MazeExitTick takes a time of 1 or more as the sign that the treasure was taken.
    ctx.State.Maze.TreasureTime = TreasureTimeAt(ctx.State.Run.ElapsedSeconds);
}

// Notes where the hazard and the player are before the view is asked, and the view's answer alone
// decides on the catch. In a run without the hazard the noted values stay untouched.
void CheckHazardEncounter(ViewContext &ctx, MazeView &view)
{
    auto &m = ctx.State.Maze;
    auto &h = ctx.State.Hazard;
    if (ctx.State.Choices.Hazard != 1) return;
    h.HazardCellSeen = m.HazardCell;
    h.PlayerCellSeen = m.PlayerCell;
    h.HazardLevelSeen = m.HazardLevel;
    h.HazardRowSeen = h.HazardRow;
    if (view.HazardEncounter()) CatchPlayer(ctx, CatchKind::WalkedIn);
}

// Ends the chase and leaves the closing box to MazeExitTick one second later. Exited is not set
// here, and that is how the tick tells a catch from a player who got out.
void CatchPlayer(ViewContext &ctx, CatchKind kind)
{
    if (kind == CatchKind::HazardStepped) ctx.Menus.DisableAllMenus();
    ctx.HazardTimer.SetEnabled(false);
    // HazardTimerTick switches the keys off before it calls HazardStep and leaves them off when
    // that returns true; a catch from the player's own move has to do it here.
    if (kind == CatchKind::WalkedIn) ctx.State.Maze.InputEnabled = 0;
    ctx.Marker.SetVisible(false);
    ctx.Sound.PlayGulp();
    StartMazeExit(ctx, 1000);
}

// The player stays where he is, but the try is still passed to the counting as a move with the
// outcome Refused.
void RefuseMove(ViewContext &ctx)
{
    Beep();
    CountTwoDMove(ctx, MoveOutcome::Refused, true);
}

// The order matters: the exited flag belongs to the old cell and the entered flag to the new one,
// so WorkCell changes between them. With delta 1 from cell 12, cell 12 gets exitedBit and cell 13
// enteredBit. Nothing here checks the target; both callers in this file test the opening first.
void StepToNeighbour(MazeModel &m, CellFlag exitedBit, int delta, CellFlag enteredBit)
{
    SetCellFlag(m, m.WorkCell, exitedBit);
    m.WorkCell = static_cast<std::int16_t>(m.WorkCell + delta);
    UpdateTrail(m, false);
    if (m.CellFlags[enteredBit] == 0) SetCellFlag(m, m.WorkCell, enteredBit);
}

bool BeginTwoDMove(ViewContext &ctx)
{
    auto &m = ctx.State.Maze;
    // Taken before BeginMove gets the model, so the result tells how the move found the player.
    const bool beforeEntry = m.WorkCell == m.EntranceCell && m.Entered == 0;
    BeginMove(m);
    ctx.State.Overhead.StairCell = (m.CellFlags[OpenDown] == 1 || m.CellFlags[OpenUp] == 1) ? 1 : 0;
    ctx.Canvas.SetDrawWidth(1);
    return beforeEntry;
}

// A caller with its own reason to forbid the move passes refused as true; otherwise a closed
// opening refuses it. Either way the refusal is already counted, and a true result means stepped
// and counted.
bool MoveOrRefuse(ViewContext &ctx, MoveDirection d, bool refused)
{
    auto &m = ctx.State.Maze;
    const MoveRule rule = MoveRuleFor(d);
    if (refused || m.CellFlags[rule.OpeningLeft] == 0) {
        RefuseMove(ctx);
        return false;
    }
    StepToNeighbour(m, rule.ExitedBit, MoveStep(d, m.MazeLength, m.MazeWidth), rule.EnteredBit);
    CountTwoDMove(ctx, MoveOutcome::Moved, true);
    return true;
}

void EnterMaze(ViewContext &ctx)
{
    auto &m = ctx.State.Maze;
    SetCellFlag(m, m.WorkCell, Visited);
    SetCellFlag(m, m.WorkCell, EnteredFromWest);
    // Ends the state that BeginTwoDMove reports as before the entry. The clock is started here
    // too, not when the view starts.
    m.Entered = -1;
    m.ApproachStep = 1;
    StartClock(ctx.State.Run);
    if (ctx.State.Choices.Hazard == 1) {
        ctx.HazardTimer.SetInterval(1);
        ctx.HazardTimer.SetEnabled(true);
    }
    CountTwoDMove(ctx, MoveOutcome::Entry, true);
}

// Returns false only for a closed east side. A step that succeeds is not counted here, unlike in
// MoveOrRefuse.
bool StepEastOrOut(ViewContext &ctx)
{
    auto &m = ctx.State.Maze;
    if (m.CellFlags[OpenEast] == 0) {
        RefuseMove(ctx);
        return false;
    }
    if (m.WorkCell != m.ExitCell) {
        StepToNeighbour(m, ExitedEast, 1, EnteredFromWest);
        return true;
    }
    // The exit cell has no neighbour to step to, so WorkCell stays and only its flags and the
    // trail colour change. The run itself ends later, in PlayerLeftThroughExit.
    SetCellFlag(m, m.WorkCell, ExitedEast);
    SetCellFlag(m, m.WorkCell, OnPath);
    m.PlayerCell = m.WorkCell;
    ctx.State.IceColumnBase = 99;
    m.TrailColor = TrailCyan;
    return true;
}

bool PlayerLeftThroughExit(ViewContext &ctx, const std::function<void()> &startEnd)
{
    auto &m = ctx.State.Maze;
    // The test is on pixels and strict: with ExitMarkX at 300 a marker at 300 is still inside and
    // one at 301 is out. ExitPassed makes a second call return false, so the exit is handled once.
    if (!(ctx.State.MarkerLeft > m.ExitMarkX && m.ExitPassed == 0)) return false;
    m.Exited = -1;
    StopClock(ctx.State.Run, ctx.State.Choices.Viewpoint);
    // A suspended run loaded with the player already past the exit gets no new ending; its clock
    // is stopped and its marker disabled all the same.
    if (!(m.MazeState == LoadedSuspended && m.LoadedPastExit == 1)) {
        ctx.HazardTimer.SetEnabled(false);
        if (startEnd)
            startEnd();
        else
            StartMazeExit(ctx, 0);
    }
    m.ExitPassed = 1;
    ctx.Marker.SetEnabled(false);
    return true;
}

void StartMazeExit(ViewContext &ctx, int intervalMs)
{
    ctx.State.RunEnding = -1;
    // An interval of 0 keeps the one the timer has, which MazeExitTick leaves at 500 ms; a catch
    // asks for 1000.
    if (intervalMs > 0) ctx.MazeExit.SetInterval(intervalMs);
    ctx.MazeExit.SetEnabled(true);
}

void HazardTimerTick(ViewContext &ctx, MazeView &current)
{
    auto &m = ctx.State.Maze;
    auto &h = ctx.State.Hazard;
    // 1. The pace: set at every tick, so the 1 ms first step after the entry is followed by
    // the normal one.
    ctx.HazardTimer.SetInterval(current.HazardInterval());
    // 2.-3. The direction, uniform among the inner openings; none at all and it stays.
    DecodeHazardCell(m);
    const HazardMazeShape shape{m.MazeLength, m.MazeWidth, m.MazeDepth, m.EntranceCell, m.ExitCell};
    // A hazard cell outside the maze counts as 0 instead of being read from the array.
    const std::int32_t value = IsMazeCell(m, m.HazardCell) ? m.Cells[m.HazardCell] : 0;
    h.HazardMove = static_cast<std::int16_t>(DrawHazardDirection(value, m.HazardCell, shape, ctx.Random));
    // 4.
    const int perLevel = m.MazeLength * m.MazeWidth;
    // Cells are numbered eastwards along a row, then row by row to the south, then level by level
    // upwards. With length 10 and width 8, south of cell 25 is 35 and above it is 105. The row and
    // level are kept beside the cell number and must change with it.
    switch (h.HazardMove) {
    case HazardEast: m.HazardCell += 1; break;
    case HazardSouth:
        m.HazardCell = static_cast<std::int16_t>(m.HazardCell + m.MazeLength);
        ++h.HazardRow;
        break;
    case HazardNorth:
        m.HazardCell = static_cast<std::int16_t>(m.HazardCell - m.MazeLength);
        --h.HazardRow;
        break;
    case HazardWest: m.HazardCell -= 1; break;
    case HazardDown:
        m.HazardCell = static_cast<std::int16_t>(m.HazardCell - perLevel);
        --m.HazardLevel;
        break;
    case HazardUp:
        m.HazardCell = static_cast<std::int16_t>(m.HazardCell + perLevel);
        ++m.HazardLevel;
        break;
    default: break;
    }
    // 5. No key is handled half-way through the step.
    m.InputEnabled = 0;
    // Decoded again because the first decoding describes the cell the hazard has just left.
    DecodeHazardCell(m);
    // 6. What the selected view shows of it.
    if (current.HazardStep()) return;
    // 7.
    m.InputEnabled = -1;
}

void MazeExitTick(ViewContext &ctx, MazeView &current)
{
    auto &m = ctx.State.Maze;
    auto &run = ctx.State.Run;
    auto &res = ctx.State.Result;
    const auto &choices = ctx.State.Choices;
    // 1. The tick is one-shot: the timer is stopped before its box opens, so no second box
    // can follow from a tick inside the box's own event loop.
    ctx.MazeExit.SetInterval(500);
    ctx.MazeExit.SetEnabled(false);
    SetTimer2Enabled(run, false);
    ctx.HazardTimer.SetEnabled(false);
    ctx.Host.StopViewTimers(TimerGroup::EndOfRun);
    // Cleared at each ending and set to -1 below only when the hazard caught the player.
    m.Caught = 0;

    // 2.-3. The case and the treasure.
    const EndCase endCase = DecideEndCase(choices.Hazard == 1, m.Exited == -1);
    if (endCase == EndCase::HazardCaught) m.Caught = -1;
    const TreasureState treasure = choices.HiddenTreasure != 1
                                       ? TreasureState::None
                                       : (m.TreasureTime >= 1 ? TreasureState::Taken : TreasureState::NotTaken);
    const Viewpoint view = current.Id();
    const EndBox box = EndOfRunBox(endCase, view, treasure, m.TreasureTime, run.ElapsedSeconds);
    if (endCase == EndCase::ReachedExit && treasure == TreasureState::Taken) run.ExitingTime = box.ExitingTime;

    // 4. The sound and the box.
    if (box.Scored) {
        ctx.Sound.Fanfare();
        ScoreInput in;
        in.ElapsedSeconds = run.ElapsedSeconds;
        in.MoveCount = run.MoveCount;
        in.ExcessMoves = run.ExcessMoves;
        in.CellCount = m.CellCount;
        in.MazeLength = m.MazeLength;
        in.MazeWidth = m.MazeWidth;
        in.MazeDepth = m.MazeDepth;
        in.Selected = view;
        // The scores of the run count from 1 and the scoring arrays from 0, so index 0 is
        // viewpoint 1.
        for (int i = 0; i < 4; ++i) {
            const auto &c = run.ViewpointScore[i + 1];
            in.Views[i] = {c.ExcessMoves, c.Moves, c.TimedMoves, c.Seconds};
        }
        in.WalkThruSecondsPerMove = ctx.State.WalkThruSecondsPerMove;
        in.IceFlowSecondsPerMove = ctx.State.IceFlowSecondsPerMove;
        const ScoreResult r = ScoreRun(in);
        // A finished run keeps its scored values for good.
        run.ElapsedSeconds = r.ElapsedSeconds;
        // Only the seconds and moves are written back per viewpoint; the excess and timed moves
        // stay as counted.
        for (int i = 0; i < 4; ++i) {
            run.ViewpointScore[i + 1].Seconds = r.Views[i].Time;
            run.ViewpointScore[i + 1].Moves = r.Views[i].Moves;
        }
        run.MoveCount = r.MoveCount;
        res.PathFactor = r.PathFactor;
        res.OverheadDifficulty = r.Difficulty[0];
        res.AppleDifficulty = r.Difficulty[1];
        res.WalkThruDifficulty = r.Difficulty[2];
        res.IceFlowDifficulty = r.Difficulty[3];
        res.OverheadRate = r.Rate[0];
        res.AppleRate = r.Rate[1];
        res.WalkThruRate = r.Rate[2];
        res.IceFlowRate = r.Rate[3];
        res.StandardizedRating = r.StandardizedRating;
        res.RatingText = r.RatingText;
        res.EfficiencyText = r.EfficiencyText;
        res.TimeText = r.TimeText;
        res.TimeIndent = static_cast<std::int16_t>(r.TimeIndent);
        // The results are stored before the box opens, so whatever runs in its event loop finds
        // the final values.
        MsgBox(ctx.Host.DialogParent(), QString::fromStdString(r.Prompt), MsgBoxButtons::OkOnly,
               QString::fromStdString(r.Title));
    } else {
        // The laugh blocks for a second, so the box opens after it. Any other sound value than
        // these two plays nothing here.
        if (box.Sound == EndSound::Laugh)
            ctx.Sound.PlayLaugh();
        else if (box.Sound == EndSound::Fanfare)
            ctx.Sound.Fanfare();
        MsgBox(ctx.Host.DialogParent(), QString::fromStdString(box.Prompt), MsgBoxButtons::OkOnly,
               QString::fromStdString(box.Title));
    }

    // 5. Closing. A walkthrough run lost to the mist keeps its keys inside the mist.
    if (!(endCase == EndCase::HazardCaught && view == WalkThruView)) m.InputEnabled = 0;
    ctx.MazeExit.SetEnabled(false);
    ctx.Sound.RestartBuzz();
    ctx.Menus.EnableAllMenus(); // the run has ended: RunEnding is cleared with the menus
}

void PrintLevelNumber(ViewContext &ctx, int n)
{
    // Levels count from 0 inside the program and from 1 on the canvas, so n 0 is printed as 1.
    if (ctx.State.Choices.ViewNumbering != 1) return;
    ctx.Canvas.SetCurrentX(-2);
    ctx.Canvas.SetCurrentY(0);
    ctx.Canvas.Print(Str(n + 1));
}

void ShowEmptyCanvas(ViewContext &ctx)
{
    // What every view's start keeps of the run whatever it draws: the work cell on the
    // player's cell, and the rows counted as the view counts them (the apple view from 0).
    MazeModel &m = ctx.State.Maze;
    if (IsMazeCell(m, m.PlayerCell)) {
        const int firstRow = ctx.State.Choices.Viewpoint == AppleView ? 0 : 1;
        m.WorkCell = m.PlayerCell;
        // For a cell whose CellRow is 3 this gives 3, or 2 in the apple view. The hazard's row
        // below uses the same base, so the two can be compared.
        m.PlayerRow = std::int16_t(CellRow(m.PlayerCell, m.MazeLength, m.MazeWidth) - 1 + firstRow);
        if (ctx.State.Choices.Hazard == 1 && IsMazeCell(m, m.HazardCell))
            ctx.State.Hazard.HazardRow = std::int16_t(CellRow(m.HazardCell, m.MazeLength, m.MazeWidth) - 1 + firstRow);
    }
    ctx.Canvas.Cls();
    ctx.Marker.SetVisible(false);
    ctx.Predator.SetVisible(false);
    ctx.Host.SetArrowCursor();
    ctx.Canvas.setFocus();
    ctx.Menus.EnableMainMenus();
}
