// The help gallery (for review, not shipped): prints every help text in every form into a box
// of its own size and writes each to OUTDIR/<name>.png, with a line per text saying how close
// its widest line comes to the frame.
//
//   tanglery-helpgallery OUTDIR

#include "help/HelpPrinter.h"
#include "help/HelpTexts.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    LoadGameFonts();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QMap<QString, int> seen;
    for (const HelpTopic &topic : AllHelpTopics()) {
        PictureBox surface;
        surface.SetBackColor(HelpBoxColor);
        surface.SetSurfaceSize(BoxPixels(topic.width), BoxPixels(topic.height));
        HelpPrinter printer;
        const HelpPrint p = printer.Print(surface, topic);
        int widest = 0;
        QString widestText;
        for (const PrintedPiece &piece : p.pieces)
            if (piece.inkRight > widest) {
                widest = piece.inkRight;
                widestText = piece.text;
            }
        const int n = seen[topic.name]++;
        const QString file = topic.name + (n ? QStringLiteral("-%1").arg(n + 1) : QString()) + QStringLiteral(".png");
        surface.Image().save(out.filePath(file));
        std::printf("%-40s widest %3d of frame %3d, last line at %3d of %3d, %zu marks  \"%s\"\n", qPrintable(file),
                    widest, topic.corner.x(), p.lastLineTop, topic.corner.y(), p.marks.size(),
                    qPrintable(widestText.trimmed()));
    }
    return 0;
}
