#pragma once

// The walkthrough's picture store: a hidden window that is never shown. It holds the hall
// pictures and the staging picture, the work surface on which each cell of a view is composed
// before it is copied onto the canvas.

#include "platform/PictureBox.h"
#include "views/walkthrough/HallPictures.h"

#include <QWidget>

class MazeHall3DForm1 : public QWidget {
    Q_OBJECT
public:
    MazeHall3DForm1();

    HallPictures Pictures;
    PictureBox *StagingArea = nullptr; // 634 x 536
};
