#pragma once

// What the help needs of the main window, and the handlers of the main window's Help menu that
// the help provides. The main window implements HelpHost; the help implements HelpHooks.

#include <QWidget>

class HelpHost {
public:
    virtual ~HelpHost() = default;
    // The main window (hidden while the contextual-help window is open; its caption decides
    // the simulated look, its Left and Top place some boxes).
    virtual QWidget *Window() = 0;
    // The viewpoint selected on the main window's form: 1 overhead, 2 apple, 3 walkthrough,
    // 4 ice flow; 0 when none is.
    virtual int SelectedViewpoint() const = 0;
    // PauseMaze, called before every help topic but the two Moving items.
    virtual void PauseMaze() = 0;
    // The help pop-up box while it is open (nullptr once it is gone).
    virtual void SetHelpTextBox(QWidget *box) = 0;
    // The print line of the main window's help texts.
    virtual int &HelpLineY() = 0;
    // The main window's Width in twips (9600 for the navigation window).
    virtual int WidthTwips() const = 0;
    // The maze's depth (0 before any maze).
    virtual int MazeDepth() const = 0;
};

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
