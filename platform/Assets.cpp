// Where the game's pictures and sounds are read from (the source tree's assets for a program of
// the build tree, installed data otherwise), the list of their names, and the missing ones.
#include "platform/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString Canonical(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, and two empty results would
    // compare equal.
    return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

} // namespace

QStringList AssetFolders(const QString &programFolder)
{
    const QString folder = Canonical(programFolder);
    const QString build = Canonical(QStringLiteral(TANGLERY_BUILD_DIR));
    if (folder == build || Canonical(folder + QStringLiteral("/..")) == build)
        return {QStringLiteral(TANGLERY_SOURCE_ASSETS)};
    return {QDir::cleanPath(folder + QStringLiteral("/../share/tanglery")), QStringLiteral(TANGLERY_INSTALL_ASSETS)};
}

const QStringList &AssetNames()
{
    // The list is made by the build from the files of assets/ (the icons aside: they are built
    // into the program and installed for the desktop).
    static const QStringList names = [] {
        QStringList list;
        for (const char *name : {
#include "AssetNames.inc"
             })
            list << QString::fromLatin1(name);
        return list;
    }();
    return names;
}

QStringList MissingAssets(const QStringList &folders)
{
    QStringList missing;
    for (const QString &name : AssetNames()) {
        bool found = false;
        for (const QString &folder : folders) found = found || QFileInfo(QDir(folder).filePath(name)).isFile();
        if (!found) missing << name;
    }
    return missing;
}

QString AssetPath(const QString &name)
{
    // Computed on the first call, so the application object must exist by then.
    static const QStringList folders = AssetFolders(QCoreApplication::applicationDirPath());
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) return QDir::cleanPath(path);
    }
    return QDir(folders.constLast()).filePath(name);
}
