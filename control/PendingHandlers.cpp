// Handlers of MazeForm whose pieces are not built yet.
//
// Each body here is a placeholder so that the game links and runs. When you build a handler in
// your own file, DELETE its placeholder from this file in the same commit (a handler defined
// twice does not link). The bodies that do something are the least the rest of the game needs
// meanwhile; yours replace them.

#include "control/MazeForm.h"

// --- Navigation mode, refresh and conversion (control/Navigation.cpp) ---

void MazeForm::StartNavigation()
{
    // Placeholder: an empty navigation window.
    State.Mode = NavigationMode;
    SetSizeTwips(NavigationWidthTwips, NavigationHeightTwips);
    CenterOnScreen();
    SetCaption(QStringLiteral("Tanglery Maze Navigation"));
    Shape1->hide();
    PlaceInMain(Picture1, -1, 0);
    Picture1->show();
    Picture1->raise();
}
void MazeForm::LeaveCurrentView() {}
void MazeForm::ClearMazePicture() { Picture1->Cls(); }
void MazeForm::Same_Click() {}
void MazeForm::Refreshen_Click() {}
void MazeForm::RefreshedOver_Click() {}
void MazeForm::RefreshedSide_Click() {}
void MazeForm::RefreshedWalkthrough_Click() {}
void MazeForm::RefreshedIceFlow_Click() {}
void MazeForm::CurrentOver_Click() {}
void MazeForm::CurrentSide_Click() {}
void MazeForm::CurrentWalkthrough_Click() {}
void MazeForm::CurrentIceFlow_Click() {}

// --- Menus, timers, pause and resume (control/Menus.cpp) ---

void MazeForm::StopAllTimers()
{
    WormTimer.SetEnabled(false);
    GnatTimer.SetEnabled(false);
    Buzz.SetEnabled(false);
    PlaySilence();
    HazardTimer.SetEnabled(false);
    Predator->SetEnabled(false);
    for (GameTimer *t : {&ManSinking, &ManLooking, &MoveManLeft, &MoveManRight, &MoveManRear, &MoveManFront,
                         &IceMeltTimer, &FlowingWater, &Walk, &Wolf1Running, &Wolf2Running, &Wolf1InPlace,
                         &Wolf2InPlace, &MazeExit})
        t->SetEnabled(false);
    SetTimer2Enabled(State.Run, false);
    Timer5.SetEnabled(false);
    Timer7.SetEnabled(false);
}
void MazeForm::StopIceFlowTimers()
{
    for (GameTimer *t : {&IceMeltTimer, &MoveManLeft, &MoveManRight, &MoveManFront, &MoveManRear, &FlowingWater,
                         &ManLooking, &Wolf1InPlace, &Wolf2InPlace, &Wolf1Running, &Wolf2Running})
        t->SetEnabled(false);
    State.Maze.InputEnabled = 0;
}
void MazeForm::File_Click() {}
void MazeForm::Generate_Click() {}
void MazeForm::Convert_Click() {}

// --- Level images (control/LevelImages.cpp) ---

void MazeForm::DeleteLevelImages() {}

// --- Maze files (control/MazeFiles.cpp) ---

void MazeForm::LoadSuspended_Click() {}
void MazeForm::LoadRefreshed_Click() {}
void MazeForm::Save_Click() {}
void MazeForm::SaveAs_Click() {}

// --- Help (help/) ---

void MazeForm::QuickStart_Click() {}
void MazeForm::HelpTanglery_Click() {}
void MazeForm::MovingQuickReference_Click() {}
void MazeForm::MovingDetailedExplanation_Click() {}
void MazeForm::ScoringOverview_Click() {}
void MazeForm::ElapsedTime_Click() {}
void MazeForm::EfficiencyRating_Click() {}
void MazeForm::DifficultyAdjustedRating_Click() {}
void MazeForm::Tips_Click() {}
void MazeForm::ComputerRequirements_Click() {}
void MazeForm::AboutTanglery_Click() {}
void MazeForm::Reporting_Click() {}
void MazeForm::Help_Click() {}

// --- Timer ticks of the views (views2d/, walkthrough/) ---

void MazeForm::Buzz_Timer() {}
void MazeForm::GnatTimer_Timer() {}
void MazeForm::WormTimer_Timer() {}
void MazeForm::Timer5_Timer() {}
void MazeForm::Timer7_Timer() {}
void MazeForm::HazardTimer_Timer() {}
void MazeForm::MazeExit_Timer() {}
void MazeForm::Walk_Timer() {}
void MazeForm::ManLooking_Timer() {}
void MazeForm::MoveManLeft_Timer() {}
void MazeForm::MoveManRight_Timer() {}
void MazeForm::MoveManFront_Timer() {}
void MazeForm::MoveManRear_Timer() {}
void MazeForm::ManSinking_Timer() {}
void MazeForm::IceMeltTimer_Timer() {}
void MazeForm::FlowingWater_Timer() {}
void MazeForm::Wolf1InPlace_Timer() {}
void MazeForm::Wolf2InPlace_Timer() {}
void MazeForm::Wolf1Running_Timer() {}
void MazeForm::Wolf2Running_Timer() {}
