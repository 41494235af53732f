// Whole-number display scales: Qt's rounding policy, 96 dots per inch, and the scale factors
// given in the environment rounded to whole numbers.
#include "platform/DisplayScale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <cmath>

QByteArray WholeScale(const QByteArray &scale)
{
    bool ok = false;
    const double value = scale.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0) return scale;
    // Halves away from zero, as Qt's Round policy; at least 1.
    return QByteArray::number(qMax(1.0, std::floor(value + 0.5)), 'f', 0);
}

QByteArray WholeScreenScales(const QByteArray &factors)
{
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray &entry : entries) {
        const qsizetype equals = entry.lastIndexOf('=');
        entry = equals < 0 ? WholeScale(entry) : entry.left(equals + 1) + WholeScale(entry.mid(equals + 1));
    }
    return entries.join(';');
}

void UseWholeDisplayScales()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // What is left of the dots per inch after the rounding (120 at a scale of 1, 72 at 2 for
    // 144) would still size the style's check boxes and option buttons and any text in points,
    // and clip the captions beside them: the old display's 96 holds at every scale.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    if (qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY").trimmed() == "PassThrough")
        qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (!qEnvironmentVariableIsSet(name)) continue;
        const QByteArray given = qgetenv(name);
        const QByteArray whole = qstrcmp(name, "QT_SCALE_FACTOR") == 0 ? WholeScale(given) : WholeScreenScales(given);
        if (whole != given) qputenv(name, whole);
    }
}
