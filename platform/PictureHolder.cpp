// PictureHolder: a hidden, self-sizing picture box loaded with one of the game's pictures.
#include "platform/PictureHolder.h"

#include "platform/Assets.h"

#include <QImage>

PictureBox *PictureHolder(QWidget *parent, const QString &file)
{
    auto *box = new PictureBox(parent);
    // Must precede SetPicture, which resizes the surface only when this is on.
    box->SetAutoSize(true);
    QImage picture(AssetPath(file));
    if (!picture.isNull()) box->SetPicture(picture.convertToFormat(QImage::Format_RGB32));
    box->hide();
    return box;
}
