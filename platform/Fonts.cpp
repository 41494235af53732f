#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const char *const kSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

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
    tried = true;
    if (!QFile::exists(QString::fromLatin1(kSansSerifFile))) return false;
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kSansSerifFile));
    if (id < 0) return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return false;
    SansSerifFamily() = families.constFirst();
    found = true;
    return true;
}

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
    font.setPixelSize(std::max(1, PointsToPixels(points)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

QString MapFontText(const QString &oldName, const QString &text)
{
    if (oldName.compare(QLatin1String("Wingdings 3"), Qt::CaseInsensitive) != 0) return text;
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0xE1: c = QChar(0x2190); break;
        case 0xE2: c = QChar(0x2192); break;
        case 0xE3: c = QChar(0x2191); break;
        case 0xE4: c = QChar(0x2193); break;
        default: break;
        }
    }
    return out;
}

namespace {
bool SimulatedBold(const QString &oldName, const QFont &font)
{
    return font.bold() && oldName.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}
} // namespace

int GameTextWidth(const QString &oldName, const QFont &font, const QString &text)
{
    const QString shown = MapFontText(oldName, text);
    const int width = QFontMetrics(font).horizontalAdvance(shown);
    return SimulatedBold(oldName, font) ? width + int(shown.size()) : width;
}

void DrawGameText(QPainter &painter, const QString &oldName, const QFont &font, QPointF topLeft, const QString &text)
{
    const QString shown = MapFontText(oldName, text);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    const QFontMetrics fm(font);
    const qreal baseline = topLeft.y() + fm.ascent();
    if (!SimulatedBold(oldName, font)) {
        painter.drawText(QPointF(topLeft.x(), baseline), shown);
    } else {
        qreal x = topLeft.x();
        for (const QChar c : shown) {
            painter.drawText(QPointF(x, baseline), QString(c));
            painter.drawText(QPointF(x + 1, baseline), QString(c));
            x += fm.horizontalAdvance(c) + 1;
        }
    }
    painter.restore();
}
