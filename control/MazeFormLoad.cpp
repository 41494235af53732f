// The main window's load and exit, and the click on the player's marker.

#include "control/MazeForm.h"

#include "views2d/AppleForm.h"
#include "views2d/IceForm.h"
#include "walkthrough/MazeHall3DForm1.h"
#include "control/ProgressForm.h"
#include "platform/Dialogs.h"
#include "platform/System.h"

#include <QAction>
#include <QRadioButton>

void MazeForm::Form_Load()
{
    if (UnloadTitle) UnloadTitle();
    SetSizeTwips(SpecificationWidthTwips, SpecificationHeightTwips);
    CenterOnScreen();
    show();
    SaveMaze->setEnabled(false);
    Generate->setEnabled(false);
    Convert->setEnabled(false);
    ShowSpecifications();
    State.LightHoleColor = ApplePictures->LightHole->Point(5, 5);
    State.DarkHoleColor = ApplePictures->DarkHole->Point(5, 5);
    State.UpDownColor = GameState::DesignUpDownColor;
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
    PlaySilence();
    exitQuestionOpen_ = true;
    const MsgBoxResult answer =
        MsgBox(this, QStringLiteral("Do you really want to exit Tanglery?"), MsgBoxButtons::YesNoQuestion, Caption());
    exitQuestionOpen_ = false;
    if (answer != MsgBoxResult::Yes) {
        if (Buzz.Enabled()) RestartBuzz();
        return false;
    }

    LeaveCurrentView();
    Option1->setChecked(true);
    Walk.SetEnabled(false);
    State.Maze.MazeState = Generated;
    State.Maze.MazeLength = 3;
    State.Maze.MazeWidth = 3;
    State.Maze.MazeDepth = 3;
    StartNavigation();
    hide();
    StopAllTimers();
    PlaySilence();
    StopSound();
    Timer1.SetEnabled(false);
    DeleteLevelImages();
    IcePictures.reset();
    ApplePictures.reset();
    HallPictures.reset();
    Progress.reset();
    if (HelpTextBox) {
        HelpTextBox->close();
        HelpTextBox->deleteLater();
    }
    programEnded_ = true;
    if (OnProgramEnd) OnProgramEnd();
    return true;
}
