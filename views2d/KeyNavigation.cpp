// Key navigation of the 2-D views: the canvas's key handler, its dispatch by viewpoint, and
// the overhead view's moves with their counting (members of MazeForm).
#include "control/MazeForm.h"

#include "platform/Dialogs.h"
#include "platform/System.h"
#include "engine/MoveCounting.h"
#include "state/OverheadState.h"
#include "engine/Scoring.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>

using namespace tanglery;

namespace {

// The four codes are consecutive, which lets OverheadKeyUp recognise an arrow with a single range
// test.
constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;

// The old key code of a Qt key: the arrows 37 to 40, letters and digits their character
// codes, every other key 0 (no handler acts on it).
int OldKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    // Qt's values for these keys equal the character codes of the digits and capital letters, so
    // they pass through unchanged: the A key gives 65 with or without Shift.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    return 0;
}

// Each modifier is one bit, so combinations add up: Shift with Ctrl gives 3. OverheadKeyUp
// compares the whole mask with 0 or 1, so such a combination does nothing there.
int OldShiftMask(Qt::KeyboardModifiers mods)
{
    int mask = 0;
    if (mods & Qt::ShiftModifier) mask |= ShiftMask;
    if (mods & Qt::ControlModifier) mask |= CtrlMask;
    if (mods & Qt::AltModifier) mask |= AltMask;
    return mask;
}

// Keeps the keyboard focus on the canvas while a maze is shown: Tab and Backtab would move it
// to the specification controls under the canvas, so the canvas takes them itself.
class CanvasFocusGuard : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the key press here, before the canvas's own event handling can turn it
    // into a focus change. Other events, key releases included, go on through the base class.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                key->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MazeForm::InstallCanvasKeys()
{
    // Without this flag a second call would put another focus guard on the canvas.
    if (CanvasKeysInstalled)
        return;
    CanvasKeysInstalled = true;
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // The guard is a child of the canvas and is deleted with it.
    Picture1->installEventFilter(new CanvasFocusGuard(Picture1));
    // Arrow presses are the canvas's own: they never travel on to the window.
    Picture1->OnKeyDown = [](QKeyEvent* e) { e->accept(); };
    // Moves happen on release, with the modifiers as they are at that moment: if Shift is let go
    // before the arrow, the arrow counts as unshifted.
    Picture1->OnKeyUp = [this](QKeyEvent* e) {
        e->accept();
        if (e->isAutoRepeat())
            return; // a held key acts once, when it is let go
        Picture1_KeyUp(OldKeyCode(e->key()), OldShiftMask(e->modifiers()));
    };
}

// Once Exited is -1 (set by the step out of the maze) keys are dropped for every viewpoint. The
// side views are reached through handlers that may be unset, in which case the key has no effect.
void MazeForm::Picture1_KeyUp(int KeyCode, int Shift)
{
    if (State.Maze.Exited == -1)
        return;
    switch (SelectedViewpoint()) {
    case OverheadView:
        OverheadKeyUp(KeyCode, Shift);
        break;
    case AppleView:
        if (AppleSideKeyUp)
            AppleSideKeyUp(KeyCode, Shift);
        break;
    case WalkThruView:
        if (WalkThruKeyUp)
            WalkThruKeyUp(KeyCode, Shift);
        break;
    case IceFlowView:
        if (IceFlowKeyUp)
            IceFlowKeyUp(KeyCode, Shift);
        break;
    default:
        break;
    }
}

// Adds one move to the run's totals and to the current viewpoint's score. It reads the Visited and
// OnPath flags as they stand at the call, so callers change cell first and count afterwards; a
// refused move is counted with the flags of the cell the player stays in.
void MazeForm::CountTwoDMove(int outcome, bool timed)
{
    auto& m = State.Maze;
    auto& run = State.Run;
    const auto d = CountMove(static_cast<MoveOutcome>(outcome), m.CellFlags[Visited] == 1, m.CellFlags[OnPath] == 1);
    const int view = SelectedViewpoint();
    // Slots 1 to 4 belong to the viewpoints; a number outside that range falls back to slot 1,
    // which keeps the index valid.
    auto& score = run.ViewpointScore[view >= 1 && view <= 4 ? view : 1];
    run.ExcessMoves += static_cast<float>(d.Excess);
    score.ExcessMoves += static_cast<float>(d.Excess);
    run.MoveCount += static_cast<float>(d.Moves);
    score.Moves += static_cast<float>(d.Moves);
    if (timed)
        score.TimedMoves += static_cast<float>(d.Moves);
}

void MazeForm::OverheadKeyUp(int KeyCode, int Shift)
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    if (m.InputEnabled == 0)
        return;
    const bool arrow = KeyCode >= KeyLeft && KeyCode <= KeyDown;
    // Plain arrows move within a level and Shift with up or down changes level. So key 38 with
    // mask 1 is a climb, while key 37 with mask 1 is ignored without a beep or a count.
    const bool handled = arrow && (Shift == 0 || (Shift == ShiftMask && (KeyCode == KeyUp || KeyCode == KeyDown)));
    if (handled)
        OverheadMove(KeyCode, Shift == ShiftMask);
    // A running MazeExit means that the run is ending. CheckHazardEncounter has then set
    // InputEnabled to 0, and opening the keys here would undo that.
    if (!MazeExit.Enabled())
        m.InputEnabled = -1;
    (void)v;
}

// Tries one move and either refuses it or carries it out in order: cell flags and WorkCell, count,
// marker, trail, then the treasure and hazard checks, which need the new position. Cell numbers
// grow eastward, southward and upward: with MazeLength 10 and CellsPerLevel 100, cell 125 has 126
// to the east, 115 to the north, 225 above and 25 below.
void MazeForm::OverheadMove(int KeyCode, bool shifted)
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    const bool trail = CheckValue(Check1) == 1;
    // Until the entry is made only the right arrow works; the other moves are refused.
    const bool beforeEntry = m.WorkCell == m.EntranceCell && m.Entered == 0;

    BeginMove(m);
    // Taken before the step, so it describes the cell being left. That is the cell whose trail box
    // is drawn below, unfilled if it has an opening up or down.
    v.StairCell = (m.CellFlags[OpenDown] == 1 || m.CellFlags[OpenUp] == 1) ? 1 : 0;
    Picture1->SetDrawWidth(1);
    const bool boxFilled = v.StairCell != 1;
    // Read at each use because the step out through the exit changes TrailColor after this point;
    // a copy taken here would keep the old colour.
    const auto trailColor = [&m] { return static_cast<GameColor>(m.TrailColor); };

    auto refuse = [&] {
        Beep();
        CountTwoDMove(static_cast<int>(MoveOutcome::Refused), true);
    };
    // A step into a neighbour: the exited bit of the cell left, the trail rule, the entered-from bit.
    auto step = [&](CellFlag exitedBit, int delta, CellFlag enteredBit) {
        // The exited bit has to be set while WorkCell is still the old cell; the entered bit goes
        // to the new one, and is written only if it isn't set yet.
        SetCellFlag(m, m.WorkCell, exitedBit);
        m.WorkCell = static_cast<std::int16_t>(m.WorkCell + delta);
        UpdateTrail(m, false);
        if (m.CellFlags[enteredBit] == 0)
            SetCellFlag(m, m.WorkCell, enteredBit);
    };

    if (shifted) {
        const bool down = KeyCode == KeyDown;
        const CellFlag opening = down ? OpenDown : OpenUp;
        if (m.MazeDepth == 1 || beforeEntry || m.CellFlags[opening] == 0) {
            refuse();
            return;
        }
        if (down)
            step(ExitedDown, -m.CellsPerLevel, EnteredFromAbove);
        else
            step(ExitedUp, m.CellsPerLevel, EnteredFromBelow);
        CountTwoDMove(static_cast<int>(MoveOutcome::Moved), true);
        // Has to run before PlayerLevel changes: it marks the stair at the marker and saves the
        // picture under the level being left. The new level's picture is then shown, and the
        // treasure drawn over it.
        MarkLevelChange();
        m.PlayerLevel = static_cast<std::int16_t>(m.PlayerLevel + (down ? -1 : 1));
        ShowLevelImage(m.PlayerLevel);
        DrawTreasure();
        CheckTreasureFound();
        CheckHazardEncounter();
        return;
    }

    switch (KeyCode) {
    case KeyLeft: {
        // West is refused in the entrance cell whatever its flags say, so the player can't walk
        // back out that way.
        if (m.WorkCell == m.EntranceCell || m.CellFlags[OpenWest] == 0) {
            refuse();
            return;
        }
        step(ExitedWest, -1, EnteredFromEast);
        CountTwoDMove(static_cast<int>(MoveOutcome::Moved), true);
        // Cells are 12 pixels apart. With the marker going from 100 to 88, the first box covers 99
        // to 107, around the old position, and the second covers 96 to 98, the gap between the
        // cells.
        Marker->SetLeft(Marker->Left() - 12);
        const int L = Marker->Left(), T = Marker->Top();
        if (trail) {
            Picture1->Box(L + 11, T - 2, L + 19, T + 6, trailColor(), boxFilled);
            Picture1->Box(L + 8, T - 2, L + 10, T + 6, trailColor(), true);
        }
        CheckTreasureFound();
        CheckHazardEncounter();
        return;
    }
    case KeyRight: {
        // The entry brings the marker into the maze but leaves WorkCell alone, so the flags are
        // set directly instead of through step. With Entered at -1, the next right arrow is an
        // ordinary move.
        if (beforeEntry) {
            // The entry.
            SetCellFlag(m, m.WorkCell, Visited);
            SetCellFlag(m, m.WorkCell, EnteredFromWest);
            m.Entered = -1;
            m.ApproachStep = 1;
            StartClock(State.Run);
            if (CheckValue(Check3) == 1) {
                // The short interval makes the hazard's first tick come almost at once.
                HazardTimer.SetInterval(1);
                HazardTimer.SetEnabled(true);
            }
            CountTwoDMove(static_cast<int>(MoveOutcome::Entry), true);
            Marker->SetLeft(Marker->Left() + 14);
            const int L = Marker->Left(), T = Marker->Top();
            // Covers the approach: a marker going from 100 to 114 gets a box from 99 to 112, and
            // the next step east continues the trail at 113.
            if (trail)
                Picture1->Box(L - 15, T - 2, L - 2, T + 6, OverheadTrailCyan, true);
            if (CheckValue(Check4) == 1) {
                Picture1->SetCurrentX(-2);
                Picture1->SetCurrentY(0);
                // Levels are counted from 0 inside and shown from 1.
                Picture1->Print(Str(int(m.PlayerLevel) + 1));
            }
            return;
        }
        if (m.CellFlags[OpenEast] == 0) {
            refuse();
            return;
        }
        // WorkCell stays on the exit cell, since adding 1 would lead to a cell that isn't east of
        // it in the maze.
        if (m.WorkCell == m.ExitCell) {
            // The step out through the exit: the cell is held, and joins the path.
            SetCellFlag(m, m.WorkCell, ExitedEast);
            SetCellFlag(m, m.WorkCell, OnPath);
            m.PlayerCell = m.WorkCell;
            v.IceColumnBase = 99;
            m.TrailColor = static_cast<std::int32_t>(OverheadTrailCyan);
        } else {
            step(ExitedEast, 1, EnteredFromWest);
        }
        Marker->SetLeft(Marker->Left() + 12);
        const int L = Marker->Left(), T = Marker->Top();
        if (trail) {
            Picture1->Box(L - 13, T - 2, L - 5, T + 6, trailColor(), boxFilled);
            Picture1->Box(L - 4, T - 2, L - 2, T + 6, trailColor(), true);
        }
        // ExitPassed lets this happen once. The return skips the treasure and hazard checks, and
        // Exited makes Picture1_KeyUp drop later keys.
        if (Marker->Left() > m.ExitMarkX && m.ExitPassed == 0) {
            // The player has left the maze.
            m.Exited = -1;
            StopClock(State.Run, SelectedViewpoint());
            // A suspended run that was loaded already past its exit doesn't start the ending
            // again.
            if (!(m.MazeState == LoadedSuspended && m.LoadedPastExit == 1)) {
                HazardTimer.SetEnabled(false);
                State.RunEnding = -1;
                MazeExit.SetEnabled(true);
            }
            m.ExitPassed = 1;
            Marker->SetEnabled(false);
            CountTwoDMove(static_cast<int>(MoveOutcome::ExitStep), true);
            return;
        }
        // A step out through the exit that hasn't yet carried the marker past ExitMarkX gets here
        // with WorkCell unchanged, and counts as refused if that equals PreviousCell.
        CountTwoDMove(static_cast<int>(m.WorkCell == m.PreviousCell ? MoveOutcome::Refused : MoveOutcome::Moved), true);
        CheckTreasureFound();
        CheckHazardEncounter();
        return;
    }
    case KeyUp:
    case KeyDown: {
        const bool up = KeyCode == KeyUp;
        if (beforeEntry || m.CellFlags[up ? OpenNorth : OpenSouth] == 0) {
            refuse();
            return;
        }
        if (up)
            step(ExitedNorth, -m.MazeLength, EnteredFromSouth);
        else
            step(ExitedSouth, m.MazeLength, EnteredFromNorth);
        CountTwoDMove(static_cast<int>(MoveOutcome::Moved), true);
        // Screen y grows downward, so north is minus 12. Going down from 200 to 212, the box
        // covers 198 to 206 around the old place and the link 207 to 209.
        Marker->SetTop(Marker->Top() + (up ? -12 : 12));
        const int L = Marker->Left(), T = Marker->Top();
        if (trail) {
            if (up) {
                Picture1->Box(L - 1, T + 10, L + 7, T + 18, trailColor(), boxFilled);
                Picture1->Box(L - 1, T + 7, L + 7, T + 10, trailColor(), true);
            } else {
                Picture1->Box(L - 1, T - 14, L + 7, T - 6, trailColor(), boxFilled);
                Picture1->Box(L - 1, T - 5, L + 7, T - 3, trailColor(), true);
            }
        }
        CheckTreasureFound();
        CheckHazardEncounter();
        return;
    }
    default:
        return;
    }
}

// Outlines the marker's cell in the trail colour if the trail is on, then stores the level's
// picture. A maze of one level has nothing to switch to, so nothing is saved.
void MazeForm::MarkLevelChange()
{
    auto& m = State.Maze;
    if (CheckValue(Check1) == 1) {
        const int L = Marker->Left(), T = Marker->Top();
        Picture1->SetDrawWidth(1);
        Picture1->Box(L - 1, T - 2, L + 7, T + 6, static_cast<GameColor>(m.TrailColor), false);
    }
    if (m.MazeDepth > 1)
        SaveLevelImage(m.PlayerLevel);
}

// A TreasureTime other than 0 means the treasure has been found, so the find is not repeated.
// Position is matched by exact pixels: in the overhead view a treasure at 41, 60 is found with the
// marker at 40, 60 on the same level. Views other than the overhead and apple ones find nothing
// here.
void MazeForm::CheckTreasureFound()
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    if (CheckValue(Check2) != 1 || m.TreasureTime != 0)
        return;
    const int view = SelectedViewpoint();
    bool found = false;
    if (view == OverheadView)
        found = m.PlayerLevel == m.TreasureLevel && Marker->Left() == v.TreasureX - 1 && Marker->Top() == v.TreasureY;
    else if (view == AppleView)
        found = m.TreasureRow == m.PlayerRow + 1 && Marker->Left() == v.TreasureX - 1 && Marker->Top() == v.TreasureY - 1;
    if (!found)
        return;
    PlayGet();
    // The colour is taken from the pixel just above and left of the treasure, so painting over it
    // blends with its surroundings.
    const GameColor cover = Picture1->Point(v.TreasureX - 1, v.TreasureY - 1);
    Picture1->Box(v.TreasureX, v.TreasureY, v.TreasureX + 4, v.TreasureY + 4, cover, true);
    if (view == OverheadView)
        Marker->SetPicture(TreasureMarker->Picture());
    m.TreasureTime = TreasureTimeAt(State.Run.ElapsedSeconds);
}

// Refreshes the record of where hazard and player are, then decides whether they have met.
// Overhead, the predator is visible only on the player's level, and a catch needs the same cell
// and a player who has entered. The walk-through and ice-flow views return without a catch.
void MazeForm::CheckHazardEncounter()
{
    auto& m = State.Maze;
    auto& v = State.Overhead;
    if (CheckValue(Check3) != 1)
        return;
    v.HazardCellSeen = m.HazardCell;
    v.PlayerCellSeen = m.PlayerCell;
    v.HazardLevelSeen = m.HazardLevel;
    v.HazardRowSeen = v.HazardRow;
    const int view = SelectedViewpoint();
    if (view == OverheadView) {
        if (m.HazardLevel != m.PlayerLevel) {
            Predator->SetVisible(false);
            return;
        }
        Predator->SetVisible(true);
        Predator->raise();
        if (!(m.HazardCell == m.PlayerCell && m.Entered == -1))
            return;
        Predator->SetPicture(CheckValue(Check2) == 1 && m.TreasureTime != 0 ? PredatorFullWithTreasure->Picture()
                                                                           : PredatorFull->Picture());
    } else if (view == AppleView) {
        // The apple view decides its own catch (the worm's pictures, the buzz).
        if (!AppleHazardEncounter || !AppleHazardEncounter())
            return;
    } else {
        return;
    }
    // Walked into the hazard: the end of the run follows a second later. The menus stay.
    HazardTimer.SetEnabled(false);
    // Closes the keys for the wait before the end; OverheadKeyUp leaves them closed because
    // MazeExit is running by the time it checks.
    m.InputEnabled = 0;
    Marker->SetVisible(false);
    PlayGulp();
    State.RunEnding = -1;
    MazeExit.SetInterval(1000);
    MazeExit.SetEnabled(true);
}
