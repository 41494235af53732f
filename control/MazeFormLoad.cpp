// The main window's load and exit, and the click on the player's marker.

#include "control/MazeForm.h"

#include "control/ProgressForm.h"
#include "platform/Dialogs.h"
#include "platform/System.h"


// Brings the main window up in specification mode and later takes the program down. Exit_Click
// only asks the window to close; the constructor routes that request through OnQueryClose to
// Form_QueryUnload, which asks the player and, on Yes, tears the run down before the window may
// go.
void MazeForm::Form_Load()
{
    if (UnloadTitle) UnloadTitle();
    SetSizeTwips(SpecificationWidthTwips, SpecificationHeightTwips);
    CenterOnScreen();
    show();
    Menus.SaveMaze->setEnabled(false);
    Menus.Generate->setEnabled(false);
    Menus.Convert->setEnabled(false);
    ShowSpecifications();
    Views.ForEach([](MazeView &v) { v.FormLoad(); }); // the apple view samples its two colours
    State.UpDownColor = GameState::DesignUpDownColor;
    // Stored as -1 for true and 0 for false: a palette size of 256 gives -1, a size of 0 gives 0.
    State.PaletteDisplay = SystemPaletteSize() != 0 ? -1 : 0;
    State.WalkThruSecondsPerMove = GameState::DesignWalkThruSecondsPerMove;
    State.IceFlowSecondsPerMove = GameState::DesignIceFlowSecondsPerMove;
    GameRandomGenerator().Randomize();
}

void MazeForm::Marker_Click() { Picture1->setFocus(); }

void MazeForm::Exit_Click() { close(); }

bool MazeForm::Form_QueryUnload()
{
    if (programEnded_) return true;
    // One question at a time: a second request while the box is up is refused.
    if (exitQuestionOpen_) return false;
    if (HelpTextBox && HelpTextBox->isVisible()) HelpTextBox->raise();
    Sounds.PlaySilence();
    exitQuestionOpen_ = true;
    const MsgBoxResult answer =
        MsgBox(this, QStringLiteral("Do you really want to exit Tanglery?"), MsgBoxButtons::YesNoQuestion, Caption());
    exitQuestionOpen_ = false;
    if (answer != MsgBoxResult::Yes) {
        // The sound was silenced before the question, so a No has to start a running buzz again.
        if (Views.Current(State).BuzzRunning()) RestartBuzz();
        return false;
    }

    Nav.LeaveCurrentView();
    Spec.Select(OverheadView);
    StopViewTimers(TimerGroup::CurrentStateConversion);
    State.Maze.MazeState = Generated;
    State.Maze.MazeLength = 3;
    State.Maze.MazeWidth = 3;
    State.Maze.MazeDepth = 3;
    Nav.StartNavigation();
    hide();
    // Comes after StartNavigation so that timers started there are covered too.
    StopAllTimers();
    Sounds.PlaySilence();
    Sounds.StopSound();
    Timer1.SetEnabled(false);
    DeleteLevelImages();
    Views.ForEach([](MazeView &v) { v.UnloadPictures(); });
    Progress.reset();
    if (HelpTextBox) {
        HelpTextBox->close();
        HelpTextBox->deleteLater();
    }
    // Set before the callback, so a close request raised while quitting returns true at once
    // instead of asking again.
    programEnded_ = true;
    if (OnProgramEnd) OnProgramEnd();
    return true;
}
