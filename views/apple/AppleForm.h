#pragma once

// The apple view's picture store: a hidden window that is never shown; the views copy its
// pictures (their drawing is kept while hidden, so pixels can be read).

#include "platform/PictureBox.h"

#include <QWidget>

class AppleForm : public QWidget {
    Q_OBJECT
public:
    AppleForm();

    PictureBox *LightHole = nullptr; // the light-brown tunnel; pixel (5, 5) is LightHoleColor
    PictureBox *DarkHole = nullptr;  // the dark-brown tunnel; pixel (5, 5) is DarkHoleColor

    // --- The apple view's pictures ---
    PictureBox *AppleInside = nullptr;  // 630 x 436: the cut face, ground of every cross-section
    PictureBox *AppleOutside = nullptr; // 630 x 432: the whole apple, while the fly is outside
    // The fly (8 x 10) with its wings raised (Gnat1) and lowered (Gnat2), on the three grounds
    // it meets: outside and in the holes of the skin, in the tunnels, in the back openings.
    PictureBox *Gnat1WhiteBackground = nullptr;
    PictureBox *Gnat1LightBrownBackground = nullptr;
    PictureBox *Gnat1DarkBrownBackground = nullptr;
    PictureBox *Gnat2WhiteBackground = nullptr;
    PictureBox *Gnat2LightBrownBackground = nullptr;
    PictureBox *Gnat2DarkBrownBackground = nullptr;
    // The worm (8 x 10), bent one way and the other, and full after swallowing the fly.
    PictureBox *Worm1LightBrownBackground = nullptr;
    PictureBox *Worm1DarkBrownBackground = nullptr;
    PictureBox *Worm2LightBrownBackground = nullptr;
    PictureBox *Worm2DarkBrownBackground = nullptr;
    PictureBox *WormFullLightBrownBackground = nullptr;
    PictureBox *WormFullDarkBrownBackground = nullptr;
};
