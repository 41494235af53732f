#include "platform/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString AssetPath(const QString &name)
{
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList folders = {
        QStringLiteral(TANGLERY_SOURCE_ASSETS),
        here + QStringLiteral("/../share/tanglery"),
        QStringLiteral(TANGLERY_INSTALL_ASSETS),
    };
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return QDir(QStringLiteral(TANGLERY_INSTALL_ASSETS)).filePath(name);
}
