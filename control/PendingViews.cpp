// View starters of the views that are not built yet: they start an empty canvas, so a maze
// can be generated, converted and refreshed in every viewpoint meanwhile. When you build a
// view, DELETE its starter from this file in the same commit.

#include "control/MazeForm.h"

void MazeForm::StartEmptyView()
{
    ClearMazePicture();
    Marker->SetVisible(false);
    Predator->SetVisible(false);
    setCursor(Qt::ArrowCursor);
    Picture1->setFocus();
    EnableMainMenus();
}

void MazeForm::StartAppleSideView() { StartEmptyView(); }
void MazeForm::StartWalkThruView() { StartEmptyView(); }
void MazeForm::StartIceFlowView() { StartEmptyView(); }
