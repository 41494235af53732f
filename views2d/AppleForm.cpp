/*
 * Loads two tunnel pictures from PNG names into a widget kept off screen.
 */
#include "views2d/AppleForm.h"

#include "platform/PictureHolder.h"

AppleForm::AppleForm()
{
    setAttribute(Qt::WA_DontShowOnScreen);
    LightHole = PictureHolder(this, QStringLiteral("LightHole.png"));
    DarkHole = PictureHolder(this, QStringLiteral("DarkHole.png"));
}
