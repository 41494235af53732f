/*
 * Builds a form that Qt never puts on the screen, as a holder for the two hole pictures.
 */
#include "control/AppleForm.h"

#include "control/PictureHolder.h"

AppleForm::AppleForm()
{
    setAttribute(Qt::WA_DontShowOnScreen);
    LightHole = PictureHolder(this, QStringLiteral("LightHole.png"));
    DarkHole = PictureHolder(this, QStringLiteral("DarkHole.png"));
}
