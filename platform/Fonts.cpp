// The game's fonts: the 11-pixel "MS Sans Serif" strike registered as pixel outlines, the old
// names mapped to their stand-ins, the "Wingdings 3" arrows, and text measured and drawn.
#include "platform/Fonts.h"

#include "platform/PixelOutlineFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace {

const char *const kSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
// The family of our outline copy of the 11-pixel "MS Sans Serif" strike.
const char *const kSansSerifFamily = "Tanglery MS Sans Serif";
constexpr int kSansSerifPixels = 11;

// Stays empty until both weights are registered, which is how GameFont() knows to fall back.
QString &SansSerifFamily()
{
    static QString family;
    return family;
}

} // namespace

bool LoadGameFonts()
{
    static bool tried = false;
    static bool found = false;
    if (tried) return found;
    // Set before the work starts, so a failed attempt is not repeated: later calls return false at
    // once.
    tried = true;
    QFile file(QString::fromLatin1(kSansSerifFile));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QRawFont strike(file.readAll(), kSansSerifPixels, QFont::PreferFullHinting);
    if (!strike.isValid()) return false;
    // The strike has no bigger sizes that match it, so every size (and every screen scale) is
    // drawn from an outline made of its 11-pixel glyphs; bold is the old display's emboldening.
    const PixelStrike regular = CapturePixelStrike(strike);
    for (const bool bold : {false, true}) {
        const QByteArray font = BuildPixelOutlineFont(bold ? Emboldened(regular) : regular, kSansSerifPixels,
                                                      QString::fromLatin1(kSansSerifFamily), bold);
        const int id = QFontDatabase::addApplicationFontFromData(font);
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) return false;
    }
    SansSerifFamily() = QString::fromLatin1(kSansSerifFamily);
    found = true;
    return true;
}

// 96 pixels and 72 points to the inch, rounded to the nearest pixel: 8 points give 10.67, so 11;
// 10 points give 13.33, so 13.
int PointsToPixels(double points) { return int(std::floor(points * 96.0 / 72.0 + 0.5)); }

QFont GameFont(const QString &oldName, double points, bool bold)
{
    QString family = oldName;
    if (oldName.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        LoadGameFonts();
        family = SansSerifFamily().isEmpty() ? QStringLiteral("DejaVu Sans") : SansSerifFamily();
    } else if (oldName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        family = QStringLiteral("Liberation Sans");
    } else if (oldName.compare(QLatin1String("Wingdings 3"), Qt::CaseInsensitive) == 0) {
        family = QStringLiteral("DejaVu Sans");
    }
    QFont font(family);
    // Qt refuses a pixel size of 0, which anything below 0.375 points would round to.
    font.setPixelSize(std::max(1, PointsToPixels(points)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    // The pixel outline lies on the pixel grid already: hinting could only move it.
    font.setHintingPreference(family == SansSerifFamily() ? QFont::PreferNoHinting : QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

QString MapFontText(const QString &oldName, const QString &text)
{
    if (oldName.compare(QLatin1String("Wingdings 3"), Qt::CaseInsensitive) != 0) return text;
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        // The results are the Unicode arrows left, right, up and down, in this order. Each
        // replaces one character, so the text keeps its length.
        case 0xE1: c = QChar(0x2190); break;
        case 0xE2: c = QChar(0x2192); break;
        case 0xE3: c = QChar(0x2191); break;
        case 0xE4: c = QChar(0x2193); break;
        default: break;
        }
    }
    return out;
}

int GameTextWidth(const QString &oldName, const QFont &font, const QString &text)
{
    // Measures the remapped text, the same that DrawGameText() paints, so that widths agree.
    return QFontMetrics(font).horizontalAdvance(MapFontText(oldName, text));
}

void DrawGameText(QPainter &painter, const QString &oldName, const QFont &font, QPointF topLeft, const QString &text)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    // drawText() takes the baseline, so the ascent is added to the top: a top of 20 with an ascent
    // of 9 draws at 29.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetrics(font).ascent()), MapFontText(oldName, text));
    painter.restore();
}
