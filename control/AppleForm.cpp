#include "control/AppleForm.h"

#include "platform/Assets.h"

namespace {
PictureBox *LoadPicture(QWidget *parent, const QString &file)
{
    auto *box = new PictureBox(parent);
    box->SetAutoSize(true);
    QImage picture(AssetPath(file));
    if (!picture.isNull()) box->SetPicture(picture.convertToFormat(QImage::Format_RGB32));
    box->hide();
    return box;
}
} // namespace

AppleForm::AppleForm()
{
    setAttribute(Qt::WA_DontShowOnScreen);
    LightHole = LoadPicture(this, QStringLiteral("LightHole.png"));
    DarkHole = LoadPicture(this, QStringLiteral("DarkHole.png"));
}
