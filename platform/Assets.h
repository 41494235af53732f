#pragma once

#include <QString>

// The full path of a picture or wave file of the game: from the source tree when run from a build,
// else beside the installed binary (../share/tanglery), else the installed data folder.
QString AssetPath(const QString &name);
