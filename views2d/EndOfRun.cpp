// The end of a run: one tick of MazeExit in every viewpoint (a member of MazeForm).
#include "control/MazeForm.h"

#include "platform/Dialogs.h"
#include "state/OverheadState.h"
#include "engine/Scoring.h"

#include <QCheckBox>

using namespace tanglery;

void MazeForm::MazeExit_Timer()
{
    auto& m = State.Maze;
    auto& run = State.Run;
    auto& v = State.Overhead;
    // 1. The tick is one-shot: the timer is stopped before its box opens, so no second box
    // can follow from a tick inside the box's own event loop.
    MazeExit.SetInterval(500);
    MazeExit.SetEnabled(false);
    SetTimer2Enabled(run, false);
    HazardTimer.SetEnabled(false);
    FlowingWater.SetEnabled(false);
    m.Caught = 0;

    // 2.-3. The case and the treasure.
    const EndCase endCase = DecideEndCase(CheckValue(Check3) == 1, m.Exited == -1);
    if (endCase == EndCase::HazardCaught)
        m.Caught = -1;
    const TreasureState treasure = CheckValue(Check2) != 1 ? TreasureState::None
                                   : (m.TreasureTime >= 1 ? TreasureState::Taken : TreasureState::NotTaken);
    const int selected = SelectedViewpoint();
    const auto view = static_cast<ScoreViewpoint>(selected >= 1 && selected <= 4 ? selected - 1 : 0);
    const EndBox box = EndOfRunBox(endCase, view, treasure, m.TreasureTime, run.ElapsedSeconds);
    if (endCase == EndCase::ReachedExit && treasure == TreasureState::Taken)
        run.ExitingTime = box.ExitingTime;

    // 4. The sound and the box.
    if (box.Scored) {
        Fanfare();
        ScoreInput in;
        in.ElapsedSeconds = run.ElapsedSeconds;
        in.MoveCount = run.MoveCount;
        in.ExcessMoves = run.ExcessMoves;
        in.CellCount = m.CellCount;
        in.MazeLength = m.MazeLength;
        in.MazeWidth = m.MazeWidth;
        in.MazeDepth = m.MazeDepth;
        in.Selected = view;
        for (int i = 0; i < 4; ++i) {
            const auto& c = run.ViewpointScore[i + 1];
            in.Views[i] = {c.ExcessMoves, c.Moves, c.TimedMoves, c.Seconds};
        }
        in.WalkThruSecondsPerMove = State.WalkThruSecondsPerMove;
        in.IceFlowSecondsPerMove = State.IceFlowSecondsPerMove;
        const ScoreResult r = ScoreRun(in);
        // A finished run keeps its scored values for good.
        run.ElapsedSeconds = r.ElapsedSeconds;
        for (int i = 0; i < 4; ++i) {
            run.ViewpointScore[i + 1].Seconds = r.Views[i].Time;
            run.ViewpointScore[i + 1].Moves = r.Views[i].Moves;
        }
        run.MoveCount = r.MoveCount;
        v.PathFactor = r.PathFactor;
        v.OverheadDifficulty = r.Difficulty[0];
        v.AppleDifficulty = r.Difficulty[1];
        v.WalkThruDifficulty = r.Difficulty[2];
        v.IceFlowDifficulty = r.Difficulty[3];
        v.OverheadRate = r.Rate[0];
        v.AppleRate = r.Rate[1];
        v.WalkThruRate = r.Rate[2];
        v.IceFlowRate = r.Rate[3];
        v.StandardizedRating = r.StandardizedRating;
        v.RatingText = r.RatingText;
        v.EfficiencyText = r.EfficiencyText;
        v.TimeText = r.TimeText;
        v.TimeIndent = static_cast<std::int16_t>(r.TimeIndent);
        MsgBox(this, QString::fromStdString(r.Prompt), MsgBoxButtons::OkOnly, QString::fromStdString(r.Title));
    } else {
        if (box.Sound == EndSound::Laugh)
            PlayLaugh();
        else if (box.Sound == EndSound::Fanfare)
            Fanfare();
        MsgBox(this, QString::fromStdString(box.Prompt), MsgBoxButtons::OkOnly, QString::fromStdString(box.Title));
    }

    // 5. Closing. A walkthrough run lost to the mist keeps its keys inside the mist.
    if (!(endCase == EndCase::HazardCaught && view == ScoreViewpoint::WalkThru))
        m.InputEnabled = 0;
    MazeExit.SetEnabled(false);
    RestartBuzz();
    EnableAllMenus(); // the run has ended: RunEnding is cleared with the menus
}
