#pragma once
// Seams in a hall view: places where the sky shows through a gap between two pieces of the
// picture. Two kinds are found:
//   - sky at row 220 or below, where only floor, walls and shadows belong;
//   - a slit one pixel wide of sky (with floor below it, if any) between two pixels that are
//     neither sky nor floor: a wall, a slit, a wall; also a notch of one sky pixel where the tops
//     of two walls meet.
// The pixels inside `skip` are not looked at (the last cell in sight, whose far opening shows the
// sky when the hall runs on beyond it).
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <vector>

namespace hallseams {

struct Seam {
    int X, Top, Bottom;
    QString Text() const { return QStringLiteral("x %1, y %2 to %3").arg(X).arg(Top).arg(Bottom); }
};

inline QList<Seam> FindSeams(const QImage &canvas, const QRect &skip = {})
{
    enum : char { Other, Floor, Sky };
    const QImage image = canvas.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    std::vector<char> kind(static_cast<std::size_t>(w));
    std::vector<int> top(static_cast<std::size_t>(w), -1); // where the slit going down column x began
    std::vector<char> sky(static_cast<std::size_t>(w), 0); // and whether it holds sky
    QList<Seam> seams;
    auto close = [&](int x, int y) {
        if (top[x] >= 0 && sky[x]) seams.append({x, top[x], y - 1});
        top[x] = -1;
    };
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const bool skipRow = y >= skip.top() && y <= skip.bottom();
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x] & 0xFFFFFFu;
            kind[x] = skipRow && x >= skip.left() && x <= skip.right() ? Other
                      : c == 0x00FFFF                                  ? Sky
                      : c == 0x804000                                  ? Floor
                                                                       : Other;
            if (y >= 220 && kind[x] == Sky) seams.append({x, y, y});
        }
        for (int x = 1; x + 1 < w; ++x) {
            if (kind[x] != Other && kind[x - 1] == Other && kind[x + 1] == Other) {
                if (top[x] < 0) top[x] = y, sky[x] = 0;
                if (kind[x] == Sky) sky[x] = 1;
            } else {
                close(x, y);
            }
        }
    }
    for (int x = 1; x + 1 < w; ++x) close(x, h);
    return seams;
}

} // namespace hallseams
