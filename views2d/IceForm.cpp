/*
 * Sets WA_DontShowOnScreen, so even a show() call displays no window.
 */
#include "views2d/IceForm.h"

IceForm::IceForm() { setAttribute(Qt::WA_DontShowOnScreen); }
