// The whole-file reading and replacing of FileAccess.h for the paths the dialogs give.
#include "platform/Files.h"

#include <QDir>
#include <QFile>

namespace {
std::string LocalPath(const QString &path) { return QFile::encodeName(path).toStdString(); }
} // namespace

QString PathBelowCurrentFolder(const QString &name) { return QDir::current().absoluteFilePath(name); }

FileAccessResult ReadWholeFile(const QString &path, std::size_t limit, std::string &bytes)
{
    // The std::string path picks the FileAccess.h overload; a QString would call this function
    // again.
    return ReadWholeFile(LocalPath(path), limit, bytes);
}

FileAccessResult ReplaceWholeFile(const QString &path, std::string_view bytes)
{
    return ReplaceWholeFile(LocalPath(path), bytes);
}

FileAccessResult CheckExistingFile(const QString &path) { return CheckExistingFile(LocalPath(path)); }
