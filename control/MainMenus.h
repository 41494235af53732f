#pragma once

// The main window's menu bar: every title, submenu and item under its own name (captions as
// designed, blanks included), and the groups of menus that the game switches on and off.
// Titles and submenus are the QMenu's menuAction(), so enabling or disabling one greys the
// whole menu.

#include "engine/ConvertRules.h"
#include "state/GameState.h"
#include "views/MazeView.h"

#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class MazeForm;

class MainMenus : public MenuGroups {
public:
    explicit MainMenus(GameState &state) : state_(state) {}

    // Builds the menu bar and connects each item to its handler on the form.
    void Build(QMenuBar *bar, MazeForm &form);

    // The groups (MenuGroups).
    void DisableMainMenus();
    void EnableMainMenus() override;
    void DisableAllMenus() override;
    void EnableAllMenus() override;
    void SetConvertEnabled(bool enabled) override;
    // The Convert Viewpoint targets that the conversion rules allow.
    void SetConvertTargets(const ConvertTargets &targets);

    QMenu *FileMenu = nullptr;
    QAction *File = nullptr; // "File"
    QMenu *LoadMazeMenu = nullptr;
    QAction *LoadMaze = nullptr;      // "Load Maze"
    QAction *LoadSuspended = nullptr; // "In Suspended State"
    QAction *LoadRefreshed = nullptr; // "In Refreshed State"
    QMenu *SaveMazeMenu = nullptr;
    QAction *SaveMaze = nullptr; // "Save Maze"
    QAction *Save = nullptr;     // "Save"
    QAction *SaveAs = nullptr;   // "Save As "
    QAction *Exit = nullptr;     // "Exit"
    QMenu *GenerateMenu = nullptr;
    QAction *Generate = nullptr;  // "Generate Maze"
    QAction *Same = nullptr;      // "With Same Specifications"
    QAction *Different = nullptr; // "With Different Specifications"
    QAction *Refreshen = nullptr; // "Refresh Current Maze"
    QMenu *ConvertMenu = nullptr;
    QAction *Convert = nullptr; // "Convert Viewpoint"
    QMenu *OverheadMenu = nullptr;
    QAction *Overhead = nullptr;      // "To 2-D Overhead "
    QAction *CurrentOver = nullptr;   // "In Current State"
    QAction *RefreshedOver = nullptr; // "In Refreshed State"
    QMenu *SideMenu = nullptr;
    QAction *Side = nullptr; // "To 2-D Side (Type 1) - Apple"
    QAction *CurrentSide = nullptr;
    QAction *RefreshedSide = nullptr;
    QMenu *IceFlowMenu = nullptr;
    QAction *IceFlow = nullptr; // "To 2-D Side (Type2) - Ice Flow"
    QAction *CurrentIceFlow = nullptr;
    QAction *RefreshedIceFlow = nullptr;
    QMenu *WalkthroughMenu = nullptr;
    QAction *Walkthrough = nullptr; // "To 3-D Walkthrough"
    QAction *CurrentWalkthrough = nullptr;
    QAction *RefreshedWalkthrough = nullptr;
    QMenu *HelpMenu = nullptr;
    QAction *Help = nullptr;         // "Help"
    QAction *QuickStart = nullptr;   // "Quick Start Instructions"
    QAction *HelpTanglery = nullptr; // "Tanglery Contextual Help"
    QMenu *MovingMenu = nullptr;
    QAction *Moving = nullptr;                    // "Moving"
    QAction *MovingQuickReference = nullptr;      // "Quick Reference"
    QAction *MovingDetailedExplanation = nullptr; // "Detailed Explanation"
    QMenu *ScoringMenu = nullptr;
    QAction *Scoring = nullptr;                  // "Scoring"
    QAction *ScoringOverview = nullptr;          // "Scoring Overview"
    QAction *ElapsedTime = nullptr;              // "Elapsed Time"
    QAction *EfficiencyRating = nullptr;         // "Efficiency Rating"
    QAction *DifficultyAdjustedRating = nullptr; // "Standardized Rating"
    QAction *Tips = nullptr;                     // "Tips"
    QAction *ComputerRequirements = nullptr;     // "Computer Requirements"
    QAction *AboutTanglery = nullptr;            // "About Tanglery"
    QAction *Reporting = nullptr;                // "Reporting Problems/Suggestions"

private:
    QList<QAction *> RunMenuItems() const;
    GameState &state_;
};
