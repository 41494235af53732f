// The hall pictures loaded from the assets, and the check that each has its size.
#include "views/walkthrough/HallPictures.h"

#include "platform/Assets.h"

namespace {

// A file that is absent or cannot be decoded gives a null image, which is handed back as it is; no
// error is raised here.
QImage LoadPicture(const char *name)
{
    QImage picture(AssetPath(QStringLiteral("Hall") + QLatin1String(name) + QStringLiteral(".png")));
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Failed loads do not stop the rest, so the caller learns of a gap only by asking Complete().
HallPictures HallPictures::Load()
{
    HallPictures p;
    p.MazeFloor = LoadPicture("MazeFloor");
    p.Mist = LoadPicture("Mist");
    p.StagingArea = LoadPicture("StagingArea");
    p.Picture2 = LoadPicture("Picture2");
    p.Picture3 = LoadPicture("Picture3");
    p.Picture4 = LoadPicture("Picture4");
    p.Picture5 = LoadPicture("Picture5");
    p.Picture6 = LoadPicture("Picture6");
    p.Picture7 = LoadPicture("Picture7");
    p.Shadow1 = LoadPicture("Shadow1");
    p.Shadow2 = LoadPicture("Shadow2");
    p.Shadow3 = LoadPicture("Shadow3");
    p.TreasurePot = LoadPicture("TreasurePot");
    p.TreasurePotShadow = LoadPicture("TreasurePotShadow");
    // Both arrows are 71 x 13, so Complete() would not notice if these two names were swapped.
    p.UpArrow = LoadPicture("UpArrow");
    p.DownArrow = LoadPicture("DownArrow");
    return p;
}

// A null image has size 0 x 0 and so fails here like one of the wrong size; pixel content is not
// examined.
bool HallPictures::Complete() const
{
    // The entries refer to the members without copying them. Mist needs its full 630 x 432 because
    // CopyCellToCanvas reads it at canvas coordinates.
    const struct {
        const QImage &image;
        int w, h;
    } sizes[] = {{MazeFloor, 630, 432},   {Mist, 630, 432},
                 {StagingArea, 634, 536}, {Picture2, 155, 439},
                 {Picture3, 96, 539},     {Picture4, 28, 442},
                 {Picture5, 626, 439},    {Picture6, 626, 463},
                 {Picture7, 705, 475},    {Shadow1, 54, 54},
                 {Shadow2, 135, 37},      {Shadow3, 40, 49},
                 {TreasurePot, 96, 73},   {TreasurePotShadow, 96, 73},
                 {UpArrow, 71, 13},       {DownArrow, 71, 13}};
    for (const auto &s : sizes)
        if (s.image.size() != QSize(s.w, s.h)) return false;
    return true;
}
