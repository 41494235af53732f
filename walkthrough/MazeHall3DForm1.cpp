/*
 * WA_DontShowOnScreen keeps this widget off the display even if show() is called.
 */
#include "walkthrough/MazeHall3DForm1.h"

MazeHall3DForm1::MazeHall3DForm1() { setAttribute(Qt::WA_DontShowOnScreen); }
