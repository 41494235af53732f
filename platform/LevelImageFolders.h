#pragma once

#include <QString>

// The private folders of the level images: "tanglery-XXXXXX" in the system's temporary folder,
// one per running game, each marked with the process that made it. A game that was killed
// cannot remove its folder; the next game that starts does, once it can prove the folder was
// ours and its process is gone.

// The template of a new folder (QTemporaryDir fills in the X's).
QString LevelImageFolderTemplate();

// A process, told apart from a later one that got the same number.
struct ProcessMark {
    long long pid = 0;
    unsigned long long startTicks = 0; // start time after boot, in clock ticks
    QString bootId;                    // the boot it ran in
};
ProcessMark ThisProcess();
// The mark of a running process (a start time of 0 when it does not run).
ProcessMark MarkOfProcess(long long pid);
// Whether that very process still runs. When it cannot be told, it counts as running.
bool IsRunning(const ProcessMark &process);

// Writes the mark of the process into a new folder. Returns false when it cannot.
bool MarkLevelImageFolder(const QString &folder, const ProcessMark &process = ThisProcess());

// Removes the level-image folders of earlier games whose process is gone, and nothing else: a
// folder is removed only when its name has our form, it is a real folder (not a link) of this
// user, its mark is whole and names a process that no longer runs, and it holds nothing but
// the mark, "mzt n.bmp" files and the file dialog's state ("QtProject.conf", which the game
// keeps there too). Those files and the mark are deleted one by one, then the
// empty folder. Errors are ignored. Returns the number of folders removed.
int RemoveStaleLevelImageFolders(const QString &temporaryFolder);
int RemoveStaleLevelImageFolders();
