// The game's identity on the desktop: its X11 instance name, its application and organisation
// names, its desktop entry's name, and its built-in icon at every size.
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
