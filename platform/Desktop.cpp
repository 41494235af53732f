#include "platform/Desktop.h"

#include <QApplication>
#include <QIcon>

void PrepareDesktopIdentity()
{
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", "tanglery");
}

void UseDesktopIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tanglery"));
    QCoreApplication::setOrganizationName(QStringLiteral("tanglery"));
    // A placeholder, as the contact addresses of the help texts, to be replaced at release.
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
    // No display name: Qt would add it to every caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("tanglery"));
    QIcon icon;
    for (const int size : IconSizes)
        icon.addFile(QStringLiteral(":/tanglery/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}
