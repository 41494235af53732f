#pragma once

#include <QString>
#include <QStringList>

// The full path of a picture or wave file of the game, in the first of AssetFolders() that has
// it (in the last one when none has).
QString AssetPath(const QString &name);

// Where the game looks for its assets, given the folder its program runs from:
// - a program of the build tree (the build folder itself or one of its program folders: the
//   game, the tests, the benchmark) reads the source tree's assets/, so that a build plays what
//   was just checked out;
// - any other program (an installed game) reads only installed data: ../share/tanglery beside
//   its own folder (an install that was moved), then the data folder it was installed to. It
//   never reads a source tree, so a later change of the checkout leaves it alone.
QStringList AssetFolders(const QString &programFolder);

// The game's pictures and sounds: every file it reads from its data folder, by name.
const QStringList &AssetNames();
// The names of AssetNames() that none of the folders holds.
QStringList MissingAssets(const QStringList &folders);
