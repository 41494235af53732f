// Handlers of MazeForm whose pieces are not built yet.
//
// Each body here is a placeholder so that the game links and runs. When you build a handler in
// your own file, DELETE its placeholder from this file in the same commit (a handler defined
// twice does not link). The bodies that do something are the least the rest of the game needs
// meanwhile; yours replace them.

#include "control/MazeForm.h"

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
