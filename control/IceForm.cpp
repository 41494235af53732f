/*
 * Builds a form that Qt can show without putting it on screen.
 */
#include "control/IceForm.h"

IceForm::IceForm() { setAttribute(Qt::WA_DontShowOnScreen); }
