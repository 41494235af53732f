// tanglery-assetgen: draws the game's pictures and synthesises its sounds into a folder.
//   tanglery-assetgen <assets folder> [pictures|sounds]
#include "Hall.h"
#include "Ice.h"
#include "Pictures.h"
#include "Raster.h"
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Running total for the whole program: Check adds one for a failed check, the counts returned by
// MakeIcePictures and MakeSounds are added on top, and main turns a total other than 0 into exit
// status 1.
int failures = 0;

// Reports and counts a failure but lets the run go on, so one run can list several faults and a
// picture is written even after its own checks failed. It does not guard the lines after it.
void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "assetgen: FAILED: %s\n", what);
        ++failures;
    }
}

// QImage::pixel returns the alpha in the top byte, so a palette colour must be made opaque before
// the two can be compared: 0x0000FF becomes 0xFF0000FF.
QRgb Rgb(unsigned v) { return 0xFF000000u | v; }

void Write(const QDir &dir, const QString &name, const QImage &img)
{
    const QString path = dir.filePath(name);
    // The temporary string behind qPrintable lives until the end of this statement, long enough
    // for Check to print it. A pointer kept in a variable would dangle.
    Check(Raster::Save(img, path), qPrintable("write " + path));
    std::printf("%-30s %3d x %3d, %d colours\n", qPrintable(name), img.width(), img.height(),
                Raster::CountColours(img));
}

// The apple view's pictures. The tunnels cross the skin in the band of the cross-sections
// (y 148 to 290): there the apple begins at x 54 to 58 and ends at 576 to 580, so the white
// holes the view cuts (from x 54, to x 580) go cleanly through the skin; left of 54 and right
// of 580 all is white, where the fly flies in and out.
void MakeApplePictures(const QDir &dir)
{
    const QImage inside = DrawAppleInside(), outside = DrawAppleOutside();
    Check(inside.size() == QSize(630, 436), "AppleInside size");
    Check(outside.size() == QSize(630, 432), "AppleOutside size");
    const QRgb white = Rgb(Palette::White);
    for (const QImage *img : {&inside, &outside})
        for (int y = 148; y <= 290; ++y) {
            // Both scans move inwards to the first pixel that is not white. A row that is white
            // throughout ends with left at 630 and right at -1, which fails the range test instead
            // of reading outside the picture.
            int left = 0, right = 629;
            while (left < 630 && img->pixel(left, y) == white) ++left;
            while (right >= 0 && img->pixel(right, y) == white) --right;
            Check(left >= 54 && left <= 58 && right >= 576 && right <= 580, "apple edges in the tunnel band");
        }
    // The tunnels' corners are flesh: the flesh reaches out to the holes in the skin.
    for (int y = 148; y <= 290; ++y) {
        // Columns 72 and 562 each lie 18 pixels inside the cut edges at 54 and 580.
        Check(inside.pixel(72, y) == Rgb(Palette::Flesh), "flesh inside the left skin");
        Check(inside.pixel(562, y) == Rgb(Palette::Flesh), "flesh inside the right skin");
    }
    Write(dir, "AppleInside.png", inside);
    Write(dir, "AppleOutside.png", outside);

    // The name is also the end of the file name: frame 1 on the first ground gives
    // Gnat1WhiteBackground.png.
    const struct {
        const char *name;
        unsigned colour;
    } grounds[] = {{"WhiteBackground", Palette::White},
                   {"LightBrownBackground", Palette::LightBrown},
                   {"DarkBrownBackground", Palette::DarkBrown}};
    for (int frame : {1, 2})
        for (const auto &g : grounds) {
            const QImage gnat = DrawGnatPicture(frame, g.colour);
            Check(gnat.size() == QSize(8, 10), "gnat size");
            Check(gnat.pixel(0, 9) == Rgb(g.colour) && gnat.pixel(7, 0) == Rgb(g.colour), "gnat background");
            Write(dir, QString("Gnat%1%2.png").arg(frame).arg(g.name), gnat);
        }
    // Frame 0 is written under the word Full, as in WormFullLightBrownBackground.png. White is
    // skipped, so three frames on two grounds give six files.
    for (int frame : {1, 2, 0})
        for (const auto &g : grounds) {
            if (g.colour == Palette::White) continue;
            const QImage worm = DrawWormPicture(frame, g.colour);
            Check(worm.size() == QSize(8, 10), "worm size");
            Check(worm.pixel(0, 0) == Rgb(g.colour) && worm.pixel(7, 9) == Rgb(g.colour), "worm background");
            const QString kind = frame == 0 ? QString("Full") : QString::number(frame);
            Write(dir, QString("Worm%1%2.png").arg(kind, g.name), worm);
        }
}

// Needs the QGuiApplication that main creates first, because the font database cannot be used
// without it.
void MakePictures(const QDir &dir)
{
    // The lettering of the title and of the progress window: a font standing in for a missing one
    // would change those pictures, so a missing font is a failure.
    for (const char *family : {"C059", "DejaVu Sans"})
        Check(QFontDatabase::hasFamily(family), qPrintable(QString("font %1 installed").arg(family)));
    QImage title = DrawTitlePicture();
    Check(title.size() == QSize(485, 269), "title size");
    Check(Raster::CountColours(title) <= 16, "title has at most 16 colours");
    Write(dir, "title.png", title);

    QImage progress = DrawProgressPicture();
    Check(progress.size() == QSize(422, 180), "progress size");
    for (QPoint p : {QPoint(130, 23), QPoint(291, 23), QPoint(78, 62)})
        Check(progress.pixel(p) != Rgb(Palette::White), "progress probe pixels are not white");
    // Both ends are included, 355 by 21 pixels, and each pixel is a check of its own, so one
    // misplaced shape can add many failures.
    for (int x = 34; x <= 388; ++x)
        for (int y = 103; y <= 123; ++y)
            Check(progress.pixel(x, y) == Rgb(Palette::White), "progress bar place is white");
    // Two points just outside the white bar place: the first is 4 pixels left of and 3 above its
    // top left corner, the second 3 right of and 3 below its bottom right corner.
    Check(progress.pixel(30, 100) == Rgb(Palette::DarkBlue) && progress.pixel(391, 126) == Rgb(Palette::DarkBlue),
          "progress outline");
    Write(dir, "progress.png", progress);

    QImage light = DrawHolePicture(false), dark = DrawHolePicture(true);
    Check(light.pixel(5, 5) == Rgb(Palette::LightBrown), "LightHole (5,5)");
    Check(dark.pixel(5, 5) == Rgb(Palette::DarkBrown), "DarkHole (5,5)");
    Write(dir, "LightHole.png", light);
    Write(dir, "DarkHole.png", dark);

    MakeApplePictures(dir);

    for (const char *name : {"Picture2", "TreasureMarker", "Picture4", "PredatorFull", "PredatorFullWithTreasure"})
        Write(dir, QString(name) + ".png", DrawDiscSprite(name));

    const std::vector<HallPicture> hall = DrawHallPictures();
    // One text comes back per fault, so an empty list adds nothing to the total.
    for (const std::string &fault : CheckHallPictures(hall)) Check(false, fault.c_str());
    for (const HallPicture &p : hall) Write(dir, "Hall" + p.Name + ".png", p.Image);

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = DrawIcon(size);
        Check(icon.size() == QSize(size, size) && icon.hasAlphaChannel(), "icon size");
        // The corner must be fully transparent and the centre fully opaque; for size 16 the centre
        // is pixel (8, 8).
        Check(qAlpha(icon.pixel(0, 0)) == 0 && qAlpha(icon.pixel(size / 2, size / 2)) == 255,
              "icon transparent corner");
        const QString name = QStringLiteral("icon-%1.png").arg(size);
        Check(icon.save(dir.filePath(name), "PNG"), qPrintable("write " + name));
        std::printf("%-30s %3d x %3d\n", qPrintable(name), size, size);
    }
    QFile svg(dir.filePath(QStringLiteral("icon.svg")));
    // The write is tried only if the file opened, and writing 0 bytes counts as a failure too. The
    // file is closed when svg goes out of scope.
    Check(svg.open(QIODevice::WriteOnly) && svg.write(IconSvg()) > 0, "write icon.svg");

    failures += MakeIcePictures(dir);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, whose constructor picks the platform plugin; with
    // this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Status 2 means wrong usage, while 1 means that the folder could not be made or that a check
    // failed.
    if (argc < 2) {
        std::fprintf(stderr, "usage: tanglery-assetgen <assets folder> [pictures|sounds]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    // An absent or empty second argument makes both the pictures and the sounds.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (only.isEmpty() || only == "pictures") MakePictures(dir);
    if (only.isEmpty() || only == "sounds") failures += MakeSounds(dir);
    if (failures) std::fprintf(stderr, "assetgen: %d check(s) failed\n", failures);
    return failures ? 1 : 0;
}
