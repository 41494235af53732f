// The specification mode of the main window: its form shown again, the timer that starts
// navigation, and With Different Specifications.

#include "control/MazeForm.h"

#include "platform/Dialogs.h"
#include "platform/System.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

void MazeForm::ShowSpecifications()
{
    StopAllTimers();
    Nav.ClearMazePicture();
    Spec.Shape1->show();
    Picture1->hide();
    Marker->SetVisible(false);
    Marker->SetEnabled(false);
    Predator->SetVisible(false);
    Predator->SetEnabled(false);
    SetCaption(QStringLiteral("Tanglery Maze Specifications"));
    State.Mode = SpecificationMode;
    Spec.Option1->setChecked(true);
    Spec.Check1->setChecked(true);
    Spec.Check2->setEnabled(true);
    Spec.Check2->setChecked(false);
    Spec.Check3->setEnabled(true);
    Spec.Check3->setChecked(false);
    Spec.Check4->setEnabled(true);
    Spec.Check4->setChecked(true);
    Spec.Frame3->setEnabled(true);
    for (DimensionBox *box : {Spec.Text1, Spec.Text2, Spec.Text3}) {
        box->setEnabled(true);
        box->SetText(QString());
    }
    Spec.Text1->setFocus();
    Spec.SetDimensionRanges();
    SetSizeTwips(SpecificationWidthTwips, SpecificationHeightTwips);
    CenterOnScreen();
    SetBackgroundButtonFace();
    // The menus that act on the maze held in Cells stay closed while the form asks for a new
    // one: new dimensions typed here would no longer describe it. The start of navigation
    // opens them again.
    Menus.SaveMaze->setEnabled(false);
    Menus.Generate->setEnabled(false);
    Menus.Convert->setEnabled(false);
    Timer1.SetEnabled(true);
}

// --- The start check ---

void MazeForm::Timer1_Timer()
{
    if (Spec.Text1->isEnabled() || Spec.Text2->isEnabled() || Spec.Text3->isEnabled()) return;
    Timer1.SetEnabled(false);
    Nav.StartNavigation();
}

void MazeForm::Different_Click()
{
    HazardTimer.SetEnabled(false);
    StopIceFlowTimers();
    DeleteLevelImages();
    State.Maze.MazeState = NewMaze;
    ShowSpecifications();
}
