/*
 * Gives the application its desktop file name and an icon built from the size pictures that exist.
 */
#include "platform/Desktop.h"

#include "platform/Assets.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

void UseDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("tanglery"));
    QIcon icon;
    for (const int size : IconSizes) {
        const QString path = AssetPath(QStringLiteral("icon-%1.png").arg(size));
        // AssetPath() returns a path even when the picture is missing.
        if (QFileInfo::exists(path)) icon.addFile(path, QSize(size, size));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}
