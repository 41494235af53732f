// The menu bar of the main window and the groups of menus that the game switches.

#include "control/MainMenus.h"

#include "control/MazeForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the menu bar once and then opens and closes its entries as the game moves between
// specifying, running and ending a maze. Build fills the action and menu pointers that the other
// methods dereference, so it has to run before them. Choosing an item runs a handler on the form
// or on its Nav object. What a player can reach depends on two layers, the titles on the bar and
// the items below them, and the group methods switch these separately. The window mode and the
// RunEnding flag in the shared game state decide whether Generate Maze and Convert Viewpoint may
// open.
void MainMenus::Build(QMenuBar *bar, MazeForm &form)
{
    // The connection outlives Build: the inner lambda refers to the form itself and holds its own
    // copy of the handler pointer. Passing the form as context object drops the connection when
    // the form is destroyed.
    auto item = [&form](QMenu *menu, const QString &caption, void (MazeForm::*handler)()) {
        QAction *a = menu->addAction(caption);
        QObject::connect(a, &QAction::triggered, &form, [&form, handler] { (form.*handler)(); });
        return a;
    };
    // As item, but for handlers that are members of form.Nav, which is looked up when the item is
    // chosen, not while the menu is built.
    auto navItem = [&form](QMenu *menu, const QString &caption, void (Navigation::*handler)()) {
        QAction *a = menu->addAction(caption);
        QObject::connect(a, &QAction::triggered, &form, [&form, handler] { (form.Nav.*handler)(); });
        return a;
    };
    // The new menu is written through the reference into the caller's member, so later calls can
    // use that member as their parent.
    auto submenu = [](QMenu *parent, const QString &caption, QMenu *&menu) {
        menu = parent->addMenu(caption);
        return menu->menuAction();
    };
    // A title reacts to its menu opening, not to a choice: aboutToShow comes just before the menu
    // appears, so the handler can still change what the player will see.
    auto title = [&form, bar](const QString &caption, QMenu *&menu, void (MazeForm::*handler)()) {
        menu = bar->addMenu(caption);
        QObject::connect(menu, &QMenu::aboutToShow, &form, [&form, handler] { (form.*handler)(); });
        return menu->menuAction();
    };

    // The order of these calls is the order on screen, and a menu must be created before anything
    // is added to it.
    File = title(QStringLiteral("File"), FileMenu, &MazeForm::File_Click);
    LoadMaze = submenu(FileMenu, QStringLiteral("Load Maze"), LoadMazeMenu);
    LoadSuspended = item(LoadMazeMenu, QStringLiteral("In Suspended State"), &MazeForm::LoadSuspended_Click);
    LoadRefreshed = item(LoadMazeMenu, QStringLiteral("In Refreshed State"), &MazeForm::LoadRefreshed_Click);
    SaveMaze = submenu(FileMenu, QStringLiteral("Save Maze"), SaveMazeMenu);
    Save = item(SaveMazeMenu, QStringLiteral("Save"), &MazeForm::Save_Click);
    SaveAs = item(SaveMazeMenu, QStringLiteral("Save As "), &MazeForm::SaveAs_Click);
    FileMenu->addSeparator();
    Exit = item(FileMenu, QStringLiteral("Exit"), &MazeForm::Exit_Click);

    Generate = title(QStringLiteral("Generate Maze"), GenerateMenu, &MazeForm::Generate_Click);
    Same = navItem(GenerateMenu, QStringLiteral("With Same Specifications"), &Navigation::Same_Click);
    Different = item(GenerateMenu, QStringLiteral("With Different Specifications"), &MazeForm::Different_Click);
    GenerateMenu->addSeparator();
    Refreshen = navItem(GenerateMenu, QStringLiteral("Refresh Current Maze"), &Navigation::Refreshen_Click);

    const QString current = QStringLiteral("In Current State");
    const QString refreshed = QStringLiteral("In Refreshed State");
    Convert = title(QStringLiteral("Convert Viewpoint"), ConvertMenu, &MazeForm::Convert_Click);
    Overhead = submenu(ConvertMenu, QStringLiteral("To 2-D Overhead "), OverheadMenu);
    CurrentOver = navItem(OverheadMenu, current, &Navigation::CurrentOver_Click);
    RefreshedOver = navItem(OverheadMenu, refreshed, &Navigation::RefreshedOver_Click);
    Side = submenu(ConvertMenu, QStringLiteral("To 2-D Side (Type 1) - Apple"), SideMenu);
    CurrentSide = navItem(SideMenu, current, &Navigation::CurrentSide_Click);
    RefreshedSide = navItem(SideMenu, refreshed, &Navigation::RefreshedSide_Click);
    IceFlow = submenu(ConvertMenu, QStringLiteral("To 2-D Side (Type2) - Ice Flow"), IceFlowMenu);
    CurrentIceFlow = navItem(IceFlowMenu, current, &Navigation::CurrentIceFlow_Click);
    RefreshedIceFlow = navItem(IceFlowMenu, refreshed, &Navigation::RefreshedIceFlow_Click);
    Walkthrough = submenu(ConvertMenu, QStringLiteral("To 3-D Walkthrough"), WalkthroughMenu);
    CurrentWalkthrough = navItem(WalkthroughMenu, current, &Navigation::CurrentWalkthrough_Click);
    RefreshedWalkthrough = navItem(WalkthroughMenu, refreshed, &Navigation::RefreshedWalkthrough_Click);

    Help = title(QStringLiteral("Help"), HelpMenu, &MazeForm::Help_Click);
    QuickStart = item(HelpMenu, QStringLiteral("Quick Start Instructions"), &MazeForm::QuickStart_Click);
    HelpMenu->addSeparator();
    HelpTanglery = item(HelpMenu, QStringLiteral("Tanglery Contextual Help"), &MazeForm::HelpTanglery_Click);
    HelpMenu->addSeparator();
    Moving = submenu(HelpMenu, QStringLiteral("Moving"), MovingMenu);
    MovingQuickReference = item(MovingMenu, QStringLiteral("Quick Reference"), &MazeForm::MovingQuickReference_Click);
    MovingDetailedExplanation =
        item(MovingMenu, QStringLiteral("Detailed Explanation"), &MazeForm::MovingDetailedExplanation_Click);
    HelpMenu->addSeparator();
    Scoring = submenu(HelpMenu, QStringLiteral("Scoring"), ScoringMenu);
    ScoringOverview = item(ScoringMenu, QStringLiteral("Scoring Overview"), &MazeForm::ScoringOverview_Click);
    ElapsedTime = item(ScoringMenu, QStringLiteral("Elapsed Time"), &MazeForm::ElapsedTime_Click);
    EfficiencyRating = item(ScoringMenu, QStringLiteral("Efficiency Rating"), &MazeForm::EfficiencyRating_Click);
    DifficultyAdjustedRating =
        item(ScoringMenu, QStringLiteral("Standardized Rating"), &MazeForm::DifficultyAdjustedRating_Click);
    HelpMenu->addSeparator();
    Tips = item(HelpMenu, QStringLiteral("Tips"), &MazeForm::Tips_Click);
    HelpMenu->addSeparator();
    ComputerRequirements =
        item(HelpMenu, QStringLiteral("Computer Requirements"), &MazeForm::ComputerRequirements_Click);
    HelpMenu->addSeparator();
    AboutTanglery = item(HelpMenu, QStringLiteral("About Tanglery"), &MazeForm::AboutTanglery_Click);
    HelpMenu->addSeparator();
    Reporting = item(HelpMenu, QStringLiteral("Reporting Problems/Suggestions"), &MazeForm::Reporting_Click);
}

// --- Groups of menus ---

void MainMenus::DisableMainMenus()
{
    // Help stays open here; only DisableAllMenus closes it. Closing File also matters to
    // EnableMainMenus, which reads it as the sign that the group is closed.
    File->setEnabled(false);
    Generate->setEnabled(false);
    Convert->setEnabled(false);
}

void MainMenus::EnableMainMenus()
{
    // With File open nothing is touched, so a Convert closed on its own through SetConvertEnabled
    // stays closed.
    if (File->isEnabled()) return;
    File->setEnabled(true);
    // Generate Maze and Convert Viewpoint act on the maze held in Cells: the specification
    // form keeps them closed. Convert also stays closed while a run is ending, so that no
    // conversion can stop the tick that ends it.
    Generate->setEnabled(state_.Mode == NavigationMode);
    Convert->setEnabled(state_.Mode == NavigationMode && state_.RunEnding == 0);
}

// The items that are switched one by one around a run. Submenu titles are left out, which keeps
// the choice made by SetConvertTargets.
QList<QAction *> MainMenus::RunMenuItems() const
{
    return {LoadSuspended,
            LoadRefreshed,
            Save,
            SaveAs,
            Different,
            Same,
            Refreshen,
            CurrentOver,
            RefreshedOver,
            CurrentSide,
            RefreshedSide,
            CurrentWalkthrough,
            RefreshedWalkthrough,
            Help};
}

// Closes both layers. A later EnableMainMenus alone reopens the titles but leaves these items
// grey; EnableAllMenus brings them back.
void MainMenus::DisableAllMenus()
{
    for (QAction *a : RunMenuItems()) a->setEnabled(false);
    DisableMainMenus();
}

// RunEnding must be cleared before EnableMainMenus reads it. In navigation mode with RunEnding at
// -1 and File closed, that call then opens all three titles; with File already open it returns
// early, and the last line opens Convert instead.
void MainMenus::EnableAllMenus()
{
    // The end of a run: it is over, so Convert may open again.
    state_.RunEnding = 0;
    for (QAction *a : RunMenuItems()) a->setEnabled(true);
    EnableMainMenus();
    // Convert was kept closed while the run was ending, even with File open.
    if (File->isEnabled() && state_.Mode == NavigationMode) Convert->setEnabled(true);
}

// Tests neither the mode nor RunEnding, so callers must do so before opening Convert.
void MainMenus::SetConvertEnabled(bool enabled) { Convert->setEnabled(enabled); }

// Switches only the submenu titles: a conversion can be chosen when Convert, its submenu and the
// item itself are all enabled.
void MainMenus::SetConvertTargets(const ConvertTargets &targets)
{
    Overhead->setEnabled(targets.Overhead);
    Side->setEnabled(targets.Side);
    Walkthrough->setEnabled(targets.Walkthrough);
    IceFlow->setEnabled(targets.IceFlow);
}
