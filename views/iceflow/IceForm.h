#pragma once

// The ice-flow view's picture store: a hidden window that is never shown, holding the night
// background, the man, the dogs and the river frames (assets IcePicture1.png ...).

#include "platform/PictureBox.h"
#include "views/iceflow/IceFlowPictures.h"

#include <QWidget>

class IceForm : public QWidget {
    Q_OBJECT
public:
    IceForm();

    // --- The ice-flow view's pictures ---
    PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr, *Picture5 = nullptr,
               *Picture6 = nullptr, *Picture7 = nullptr, *Picture8 = nullptr, *Picture9 = nullptr, *Picture10 = nullptr,
               *Picture11 = nullptr, *Picture13 = nullptr, *Picture16 = nullptr, *Picture17 = nullptr,
               *Picture18 = nullptr, *Picture19 = nullptr, *Picture20 = nullptr, *Picture21 = nullptr,
               *Picture22 = nullptr, *Picture23 = nullptr, *Picture24 = nullptr, *Picture25 = nullptr;

    // The pictures as the view draws them.
    IceFlowPictures Pictures() const;
};
