#pragma once

// PictureHolder, a hidden picture box that holds one picture of the game's assets.

#include "platform/PictureBox.h"

#include <QString>

// A hidden picture box holding one of the game's pictures (by its file name in the assets), as the
// picture stores and the main window keep their sprites and backgrounds. A missing file leaves the
// box without a picture.
PictureBox *PictureHolder(QWidget *parent, const QString &file);
