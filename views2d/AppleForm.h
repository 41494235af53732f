#pragma once

// The apple view's picture store: a hidden window that is never shown; the views copy its
// pictures (their drawing is kept while hidden, so pixels can be read).

#include "platform/PictureBox.h"

#include <QWidget>

class AppleForm : public QWidget {
    Q_OBJECT
public:
    AppleForm();

    PictureBox *LightHole = nullptr;  // the light-brown tunnel; pixel (5, 5) is LightHoleColor
    PictureBox *DarkHole = nullptr;   // the dark-brown tunnel; pixel (5, 5) is DarkHoleColor

    // --- The apple view's pictures ---
};
