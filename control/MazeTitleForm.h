#pragma once

// The title window: borderless, centred, showing the title picture; its one timer tick, 4000 ms
// after the load, checks the display and loads the main window.

#include "platform/Form.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"

#include <QString>
#include <functional>

class MazeTitleForm : public Form {
    Q_OBJECT
public:
    MazeTitleForm();

    static constexpr int WidthTwips = 7275;
    static constexpr int HeightTwips = 4035;

    PictureBox *TitlePicture = nullptr; // the title picture, filling the window
    GameTimer Timer1{QStringLiteral("Timer1"), 4000};

    // Centres and shows the window; its timer starts.
    void Form_Load();
    // The one tick: the palette test, then OnDisplayAccepted (load the picture stores and the
    // main window) or the refusal box and OnDisplayRefused (end the program).
    void Timer1_Timer();

    std::function<void()> OnDisplayAccepted;
    std::function<void()> OnDisplayRefused;
};

// The title and text of the box that refuses a display without a palette (lines joined by a
// carriage return alone).
QString PaletteRefusalTitle();
QString PaletteRefusalText();
