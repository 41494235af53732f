// The menus' states, the groups of timers, and pause and resume of a run, driven by which of
// the program's own windows is the active one. Also the small handlers that dismiss the help
// pop-up box when the player turns back to the main window.

#include "control/MazeForm.h"

#include "platform/Activation.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QRadioButton>

// Connects the main window to the activation of the program's windows, and watches the window
// for the clicks and the focus that dismiss the help pop-up box. Lives as long as the window.
class NavigationHooks : public QObject {
public:
    explicit NavigationHooks(MazeForm *form) : form_(form)
    {
        Activation &activation = Activation::Instance();
        connect(&activation, &Activation::Activated, this, [this](QWidget *w) {
            if (w == form_) form_->Form_Activate();
        });
        connect(&activation, &Activation::Deactivated, this, [this](QWidget *w) {
            if (w == form_) form_->Form_Deactivate();
        });
        activation.Register(form_);
        form_->installEventFilter(this);
        if (QWidget *client = form_->ClientArea()) client->installEventFilter(this);
    }
    ~NavigationHooks() override
    {
        disconnect(&Activation::Instance(), nullptr, this, nullptr);
        Activation::Instance().Unregister(form_);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form_ && event->type() == QEvent::WindowActivate) form_->Form_GotFocus();
        if (watched == form_->ClientArea() && event->type() == QEvent::MouseButtonPress) form_->Form_MouseDown();
        return QObject::eventFilter(watched, event);
    }

private:
    MazeForm *form_;
};

NavigationHooks *MazeForm::MakeNavigationHooks(MazeForm *form) { return new NavigationHooks(form); }
void MazeForm::DeleteNavigationHooks(NavigationHooks *hooks) { delete hooks; }

// --- Groups of menus ---

void MazeForm::DisableMainMenus()
{
    File->setEnabled(false);
    Generate->setEnabled(false);
    Convert->setEnabled(false);
}

void MazeForm::EnableMainMenus()
{
    if (File->isEnabled()) return;
    File->setEnabled(true);
    // Generate Maze and Convert Viewpoint act on the maze held in Cells: the specification
    // form keeps them closed. Convert also stays closed while a run is ending, so that no
    // conversion can stop the tick that ends it.
    Generate->setEnabled(State.Mode == NavigationMode);
    Convert->setEnabled(State.Mode == NavigationMode && State.RunEnding == 0);
}

QList<QAction *> MazeForm::RunMenuItems() const
{
    return {LoadSuspended, LoadRefreshed, Save,        SaveAs,        Different,          Same,
            Refreshen,     CurrentOver,   RefreshedOver, CurrentSide, RefreshedSide,      CurrentWalkthrough,
            RefreshedWalkthrough, Help};
}

void MazeForm::DisableAllMenus()
{
    for (QAction *a : RunMenuItems()) a->setEnabled(false);
    DisableMainMenus();
}

void MazeForm::EnableAllMenus()
{
    // The end of a run: it is over, so Convert may open again.
    State.RunEnding = 0;
    for (QAction *a : RunMenuItems()) a->setEnabled(true);
    EnableMainMenus();
    // Convert was kept closed while the run was ending, even with File open.
    if (File->isEnabled() && State.Mode == NavigationMode) Convert->setEnabled(true);
}

// --- Groups of timers ---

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
    Timer2.SetEnabled(false);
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

// --- Pause and resume ---

void MazeForm::PauseMaze()
{
    StopClock(State.Run, SelectedViewpoint());
    Buzz.SetEnabled(false);
    PlaySilence();
    HazardTimer.SetEnabled(false);
    DisableMainMenus();
}

void MazeForm::ResumeMaze()
{
    const MazeModel &m = State.Maze;
    EnableMainMenus();
    if (m.MazeLength == 0) {
        SaveMaze->setEnabled(false);
        Generate->setEnabled(false);
        Convert->setEnabled(false);
    }
    RestartBuzz();
    // Inside the maze: entered, not left, not caught, and the run not already ending (a
    // catch is only recorded by the end of the run, a moment after the player met the hazard).
    if (m.Entered == -1 && m.Exited == 0 && m.Caught == 0 && State.RunEnding == 0) {
        StartClock(State.Run);
        if (CheckValue(Check3) == 1) HazardTimer.SetEnabled(true);
    }
}

void MazeForm::Form_Activate()
{
    show();
    ResumeMaze();
}

void MazeForm::Form_Deactivate() { PauseMaze(); }

// --- The help pop-up box ---

void MazeForm::DismissHelpTextBox()
{
    if (!HelpTextBox) return;
    QWidget *box = HelpTextBox.data();
    HelpTextBox = nullptr;
    box->hide();
    box->deleteLater();
}

void MazeForm::Form_GotFocus()
{
    if (HelpTextBox && HelpTextBox->isVisible()) DismissHelpTextBox();
}

void MazeForm::Form_MouseDown() { DismissHelpTextBox(); }
void MazeForm::File_Click() { DismissHelpTextBox(); }
void MazeForm::Generate_Click() { DismissHelpTextBox(); }
void MazeForm::Convert_Click() { DismissHelpTextBox(); }
