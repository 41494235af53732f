#pragma once

// The walkthrough's picture store: a hidden window that is never shown; the walkthrough adds
// its pictures (walls, floors, approach views) here.

#include "platform/PictureBox.h"

#include <QWidget>

class MazeHall3DForm1 : public QWidget {
    Q_OBJECT
public:
    MazeHall3DForm1();

    // --- The walkthrough's pictures ---
};
