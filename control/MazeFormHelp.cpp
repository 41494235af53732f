// The main window's Help menu: each item goes to the help, when it is installed.

#include "control/MazeForm.h"

// Owns the installed help object and forwards each Help menu click to its handler of the same
// name. help_ starts out empty, so clicks are ignored until SetHelp has stored an object, and
// passing null brings that state back. Storing a new object destroys the previous one, so no
// caller may keep a raw pointer to it across the call.
void MazeForm::SetHelp(std::unique_ptr<HelpHooks> help) { help_ = std::move(help); }

void MazeForm::Help_Click()
{
    if (help_) help_->Help_Click();
}
void MazeForm::QuickStart_Click()
{
    if (help_) help_->QuickStart_Click();
}
void MazeForm::HelpTanglery_Click()
{
    if (help_) help_->HelpTanglery_Click();
}
void MazeForm::MovingQuickReference_Click()
{
    if (help_) help_->MovingQuickReference_Click();
}
void MazeForm::MovingDetailedExplanation_Click()
{
    if (help_) help_->MovingDetailedExplanation_Click();
}
void MazeForm::ScoringOverview_Click()
{
    if (help_) help_->ScoringOverview_Click();
}
void MazeForm::ElapsedTime_Click()
{
    if (help_) help_->ElapsedTime_Click();
}
void MazeForm::EfficiencyRating_Click()
{
    if (help_) help_->EfficiencyRating_Click();
}
void MazeForm::DifficultyAdjustedRating_Click()
{
    if (help_) help_->DifficultyAdjustedRating_Click();
}
void MazeForm::Tips_Click()
{
    if (help_) help_->Tips_Click();
}
void MazeForm::ComputerRequirements_Click()
{
    if (help_) help_->ComputerRequirements_Click();
}
void MazeForm::AboutTanglery_Click()
{
    if (help_) help_->AboutTanglery_Click();
}
void MazeForm::Reporting_Click()
{
    if (help_) help_->Reporting_Click();
}
