// The groups of timers, and pause and resume of a run, driven by which of
// the program's own windows is the active one. Also the small handlers that dismiss the help
// pop-up box when the player turns back to the main window.

#include "control/MazeForm.h"

#include "platform/Activation.h"

#include <QEvent>
#include <QMouseEvent>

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
        if (watched == form_ && event->type() == QEvent::WindowActivate && form_->isVisible()) form_->Form_GotFocus();
        if (watched == form_->ClientArea() && event->type() == QEvent::MouseButtonPress) form_->Form_MouseDown();
        return QObject::eventFilter(watched, event);
    }

private:
    MazeForm *form_;
};

NavigationHooks *MazeForm::MakeNavigationHooks(MazeForm *form) { return new NavigationHooks(form); }
void MazeForm::DeleteNavigationHooks(NavigationHooks *hooks) { delete hooks; }

// --- Groups of timers ---

void MazeForm::StopAllTimers()
{
    Views.ForEach([](MazeView &v) { v.StopTimers(TimerGroup::AllTimers); });
    Sounds.PlaySilence();
    HazardTimer.SetEnabled(false);
    Predator->SetEnabled(false);
    MazeExit.SetEnabled(false);
    SetTimer2Enabled(State.Run, false);
    Timer2.SetEnabled(false);
}

void MazeForm::StopLastRun()
{
    Views.ForEach([](MazeView &v) { v.StopForNewRun(); });
    HazardTimer.SetEnabled(false);
    SetTimer2Enabled(State.Run, false);
    MazeExit.SetEnabled(false);
    // The interval its tick leaves: an end of a run started "as held" counts from it.
    MazeExit.SetInterval(500);
}

void MazeForm::StopIceFlowTimers()
{
    StopViewTimers(TimerGroup::IceFlowTimers);
    State.Maze.InputEnabled = 0;
}

// --- Pause and resume ---

void MazeForm::PauseMaze()
{
    StopClock(State.Run, SelectedViewpoint());
    Views.Current(State).Pause();
    Sounds.PlaySilence();
    HazardTimer.SetEnabled(false);
    Menus.DisableMainMenus();
}

void MazeForm::ResumeMaze()
{
    const MazeModel &m = State.Maze;
    Menus.EnableMainMenus();
    if (m.MazeLength == 0) {
        Menus.SaveMaze->setEnabled(false);
        Menus.Generate->setEnabled(false);
        Menus.Convert->setEnabled(false);
    }
    // A run goes on only in the navigation window: after With Different Specifications or a
    // save, the abandoned run keeps its flags but its clock and its hazard stay stopped.
    if (State.Mode != NavigationMode) return;
    RestartBuzz();
    // Inside the maze: entered, not left, not caught, and the run not already ending (a
    // catch is only recorded by the end of the run, a moment after the player met the hazard).
    if (m.Entered == -1 && m.Exited == 0 && m.Caught == 0 && State.RunEnding == 0) {
        StartClock(State.Run);
        if (State.Choices.Hazard == 1) HazardTimer.SetEnabled(true);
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
