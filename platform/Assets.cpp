/*
 * Resolves a file name against a folder list worked out once from where the program runs; the path
 * returned may name no file, so callers must check.
 */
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
