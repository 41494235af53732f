// tanglery-assetgen: draws the game's pictures and synthesises its sounds into a folder.
//   tanglery-assetgen <assets folder> [pictures|sounds]
#include "Ice.h"
#include "Pictures.h"
#include "Raster.h"
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

int failures = 0;

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "assetgen: FAILED: %s\n", what);
        ++failures;
    }
}

QRgb Rgb(unsigned v) { return 0xFF000000u | v; }

void Write(const QDir &dir, const QString &name, const QImage &img)
{
    const QString path = dir.filePath(name);
    Check(Raster::Save(img, path), qPrintable("write " + path));
    std::printf("%-30s %3d x %3d, %d colours\n", qPrintable(name), img.width(), img.height(),
                Raster::CountColours(img));
}

void MakePictures(const QDir &dir)
{
    QImage title = DrawTitlePicture();
    Check(title.size() == QSize(485, 269), "title size");
    Check(Raster::CountColours(title) <= 16, "title has at most 16 colours");
    Write(dir, "title.png", title);

    QImage progress = DrawProgressPicture();
    Check(progress.size() == QSize(422, 180), "progress size");
    for (QPoint p : {QPoint(130, 23), QPoint(291, 23), QPoint(78, 62)})
        Check(progress.pixel(p) != Rgb(Palette::White), "progress probe pixels are not white");
    for (int x = 34; x <= 388; ++x)
        for (int y = 103; y <= 123; ++y)
            Check(progress.pixel(x, y) == Rgb(Palette::White), "progress bar place is white");
    Check(progress.pixel(30, 100) == Rgb(Palette::DarkBlue) && progress.pixel(391, 126) == Rgb(Palette::DarkBlue),
          "progress outline");
    Write(dir, "progress.png", progress);

    QImage light = DrawHolePicture(false), dark = DrawHolePicture(true);
    Check(light.pixel(5, 5) == Rgb(Palette::LightBrown), "LightHole (5,5)");
    Check(dark.pixel(5, 5) == Rgb(Palette::DarkBrown), "DarkHole (5,5)");
    Write(dir, "LightHole.png", light);
    Write(dir, "DarkHole.png", dark);

    for (const char *name : {"Picture2", "TreasureMarker", "Picture4", "PredatorFull", "PredatorFullWithTreasure"})
        Write(dir, QString(name) + ".png", DrawDiscSprite(name));

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = DrawIcon(size);
        Check(icon.size() == QSize(size, size) && icon.hasAlphaChannel(), "icon size");
        Check(qAlpha(icon.pixel(0, 0)) == 0 && qAlpha(icon.pixel(size / 2, size / 2)) == 255, "icon transparent corner");
        const QString name = QStringLiteral("icon-%1.png").arg(size);
        Check(icon.save(dir.filePath(name), "PNG"), qPrintable("write " + name));
        std::printf("%-30s %3d x %3d\n", qPrintable(name), size, size);
    }
    QFile svg(dir.filePath(QStringLiteral("icon.svg")));
    Check(svg.open(QIODevice::WriteOnly) && svg.write(IconSvg()) > 0, "write icon.svg");

    failures += MakeIcePictures(dir);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tanglery-assetgen <assets folder> [pictures|sounds]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (only.isEmpty() || only == "pictures") MakePictures(dir);
    if (only.isEmpty() || only == "sounds") failures += MakeSounds(dir);
    if (failures) std::fprintf(stderr, "assetgen: %d check(s) failed\n", failures);
    return failures ? 1 : 0;
}
