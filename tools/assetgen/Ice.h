#pragma once

#include <QDir>

// The ice-flow view's picture store (IceForm): the night background, the man, the wolves and
// the river frames, written as IcePicture1.png .. IcePicture25.png. Returns the number of
// failed checks.
int MakeIcePictures(const QDir &dir);
