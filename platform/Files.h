#pragma once

// The game's file access by the paths its dialogs give (QString): the whole-file reading and
// replacing of platform/FileAccess.h, and the folders the dialogs open in.

#include "platform/FileAccess.h"

#include <QString>

// The path of the file or folder name below the process's current folder.
QString PathBelowCurrentFolder(const QString &name);

FileAccessResult ReadWholeFile(const QString &path, std::size_t limit, std::string &bytes);
FileAccessResult ReplaceWholeFile(const QString &path, std::string_view bytes);
FileAccessResult CheckExistingFile(const QString &path);
