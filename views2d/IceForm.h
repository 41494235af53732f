#pragma once

// The ice-flow view's picture store: a hidden window that is never shown; the ice-flow view
// adds its pictures (the man, the wolves, the river frames) here.

#include "platform/PictureBox.h"

#include <QWidget>

class IceForm : public QWidget {
    Q_OBJECT
public:
    IceForm();

    // --- The ice-flow view's pictures ---
};
