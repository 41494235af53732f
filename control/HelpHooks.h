#pragma once

// The small interface between the main window and the help: the help implements HelpHooks
// (one handler per item of the Help menu) and reaches the main window only through HelpHost.
// The game's start-up installs the help when it is given a HelpFactory.

#include <QWidget>
#include <functional>
#include <memory>

// What the help may use of the main window.
class HelpHost {
public:
    virtual ~HelpHost() = default;
    // The main window (the frame pop-up boxes are placed against, the parent of boxes).
    virtual QWidget *Window() = 0;
    // The selected viewpoint (1..4), for the Moving items.
    virtual int SelectedViewpoint() const = 0;
    // PauseMaze, called before every help topic but the two Moving items.
    virtual void PauseMaze() = 0;
    // The help pop-up box while it is open: the window dismisses it (a click on the window, a
    // menu title opened) and closes it at the exit.
    virtual void SetHelpTextBox(QWidget *box) = 0;
    // The print position of the main window's help texts.
    virtual int &HelpLineY() = 0;
    // The main window's Width in twips (9600 for the navigation window): the moving texts are
    // placed by it.
    virtual int MainWidthTwips() const = 0;
    // The maze's depth (0 before any maze): the overhead quick reference lists the level keys
    // only for a deeper maze.
    virtual int MazeDepth() const = 0;
};

// The handlers of the Help menu's items (each does nothing until the help overrides it).
class HelpHooks {
public:
    virtual ~HelpHooks() = default;
    virtual void Help_Click() {}
    virtual void QuickStart_Click() {}
    virtual void HelpTanglery_Click() {}
    virtual void MovingQuickReference_Click() {}
    virtual void MovingDetailedExplanation_Click() {}
    virtual void ScoringOverview_Click() {}
    virtual void ElapsedTime_Click() {}
    virtual void EfficiencyRating_Click() {}
    virtual void DifficultyAdjustedRating_Click() {}
    virtual void Tips_Click() {}
    virtual void ComputerRequirements_Click() {}
    virtual void AboutTanglery_Click() {}
    virtual void Reporting_Click() {}
};

using HelpFactory = std::function<std::unique_ptr<HelpHooks>(HelpHost &)>;
