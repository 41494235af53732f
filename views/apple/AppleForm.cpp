// The apple view's picture store loads the holes, the apple's inside and outside, and the fly's
// and the worm's frames on each ground.
#include "views/apple/AppleForm.h"

#include "platform/PictureHolder.h"

// Fills every picture pointer of the store once, at construction, so the pointers are null only
// until this has run. Each file carries the name of its member, and that pairing matters: a frame
// loaded under another ground's name would show the wrong background around the sprite.
AppleForm::AppleForm()
{
    // Qt keeps a widget with this attribute off the screen even if it is shown.
    setAttribute(Qt::WA_DontShowOnScreen);
    LightHole = PictureHolder(this, QStringLiteral("LightHole.png"));
    DarkHole = PictureHolder(this, QStringLiteral("DarkHole.png"));
    AppleInside = PictureHolder(this, QStringLiteral("AppleInside.png"));
    AppleOutside = PictureHolder(this, QStringLiteral("AppleOutside.png"));
    Gnat1WhiteBackground = PictureHolder(this, QStringLiteral("Gnat1WhiteBackground.png"));
    Gnat1LightBrownBackground = PictureHolder(this, QStringLiteral("Gnat1LightBrownBackground.png"));
    Gnat1DarkBrownBackground = PictureHolder(this, QStringLiteral("Gnat1DarkBrownBackground.png"));
    Gnat2WhiteBackground = PictureHolder(this, QStringLiteral("Gnat2WhiteBackground.png"));
    Gnat2LightBrownBackground = PictureHolder(this, QStringLiteral("Gnat2LightBrownBackground.png"));
    Gnat2DarkBrownBackground = PictureHolder(this, QStringLiteral("Gnat2DarkBrownBackground.png"));
    // The worm has no frames on white, in line with WormGroundFor, which can only answer with the
    // two browns or Unmatched.
    Worm1LightBrownBackground = PictureHolder(this, QStringLiteral("Worm1LightBrownBackground.png"));
    Worm1DarkBrownBackground = PictureHolder(this, QStringLiteral("Worm1DarkBrownBackground.png"));
    Worm2LightBrownBackground = PictureHolder(this, QStringLiteral("Worm2LightBrownBackground.png"));
    Worm2DarkBrownBackground = PictureHolder(this, QStringLiteral("Worm2DarkBrownBackground.png"));
    WormFullLightBrownBackground = PictureHolder(this, QStringLiteral("WormFullLightBrownBackground.png"));
    WormFullDarkBrownBackground = PictureHolder(this, QStringLiteral("WormFullDarkBrownBackground.png"));
}
