// LevelImageKeeper: a level staged through Picture3 and saved (kept in memory when its file
// cannot be written), shown again on the canvas, and deleted; and which views keep level images.
#include "platform/LevelImages.h"

bool LevelImageKeeper::Save(int n, PictureBox &picture1, PictureBox &picture3, const QRect &rect)
{
    picture3.SetSurfaceSize(rect.width(), rect.height());
    // The saved bitmap carries the view's background (the display's palette). Setting the
    // picture replaces the one before and discards the drawing: no clearing needed first.
    picture3.SetPicture(picture1.Picture());
    picture3.PaintPicture(picture1.Image(), 0, 0, rect.width(), rect.height(), rect.left(), rect.top(), rect.width(),
                          rect.height());
    const QImage image = picture3.Image();
    picture3.hide();
    if (store_->Save(n, image)) {
        unwritten_.remove(n);
        return true;
    }
    unwritten_.insert(n, image);
    return false;
}

bool LevelImageKeeper::Show(int n, PictureBox &picture1, PictureBox &picture3, const QImage &background,
                            const QRect &rect)
{
    QImage image;
    auto kept = unwritten_.constFind(n);
    if (kept != unwritten_.constEnd())
        image = *kept;
    else
        image = store_->Load(n);
    picture3.SetSurfaceSize(rect.width(), rect.height());
    picture3.SetPicture(image);
    picture1.Cls();
    picture1.SetPicture(background);
    if (image.isNull()) return false;
    picture1.PaintPicture(picture3.Image(), rect.left(), rect.top(), rect.width(), rect.height(), 0, 0, rect.width(),
                          rect.height());
    return true;
}

void LevelImageKeeper::DeleteAll()
{
    unwritten_.clear();
    store_->DeleteAll();
}

bool ViewKeepsLevelImages(bool overheadSelected, bool appleSelected, int mazeDepth, int mazeWidth)
{
    // Each view tests its own dimension: overhead alone with depth 1 and width 9 gives false.
    return (overheadSelected && mazeDepth > 1) || (appleSelected && mazeWidth > 1);
}
