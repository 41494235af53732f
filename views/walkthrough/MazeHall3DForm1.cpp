// The walkthrough's picture store loads the hall pictures and makes its staging picture.
#include "views/walkthrough/MazeHall3DForm1.h"

MazeHall3DForm1::MazeHall3DForm1() : Pictures(HallPictures::Load())
{
    setAttribute(Qt::WA_DontShowOnScreen);
    StagingArea = new PictureBox(this);
    StagingArea->SetSurfaceSize(634, 536);
    if (!Pictures.StagingArea.isNull()) StagingArea->SetPicture(Pictures.StagingArea);
    StagingArea->hide();
}
