#pragma once

// Whole-file reading and replacing for the maze files, with the old runtime's error numbers.
//
// Written on the system calls themselves (no Qt), for two reasons: only the system's error code
// tells "permission denied" from "disk full" from any other failure, and a buffered writer can
// report success for bytes that never reached the disk. Here every byte is written by a call
// whose result is checked, the data is synced before the file is swapped in, and a failure at
// any step removes the temporary file and leaves the old file exactly as it was.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

struct FileAccessResult {
    int Number = 0;      // the old runtime's error number; 0 when the call succeeded
    int SystemError = 0; // the errno behind it, for a test or a log
    bool Ok() const { return Number == 0; }
};

// The old error number for a system error code met while writing or reading a file that
// exists: EACCES, EPERM, EROFS "Permission denied" (70); ENOSPC, EDQUOT, EFBIG "Disk full"
// (61); anything else "Path/File access error" (75).
int FileErrorNumberForSystemError(int systemError);

// Reads the regular file at path, at most limit + 1 bytes (so that a larger file is seen as too
// large), into bytes. A missing file is 53, a missing folder 76; a folder, a device or a pipe
// is 75 and is never read (a pipe or device is opened without waiting for a writer). Short
// reads and interrupted calls are read on.
FileAccessResult ReadWholeFile(const std::string &path, std::size_t limit, std::string &bytes);

// Replaces the file at path with bytes, atomically: the text goes to a temporary file beside
// it, is synced, and is renamed over the old file only when every byte is there. The temporary
// file has no name until just before the rename, so a game killed while it writes leaves
// nothing behind (on a file system without unnamed files it is a hidden named one). A symbolic
// link, or a chain of them, is followed to the file it names, which is made when the link
// dangles; the links stay links, and a loop of links is 75. The new file keeps the old file's
// permissions (a new one gets the usual ones). A file that may not be written (read-only, or
// in a read-only folder) is 70, even when its folder would allow the rename. On any failure
// the old file is left byte for byte and no temporary file stays behind.
FileAccessResult ReplaceWholeFile(const std::string &path, std::string_view bytes);

// Whether path names an existing regular file (after following links): succeeds when it
// does; 70 when a folder on the way may not be entered, so that it cannot be told; 53
// otherwise (no such file or folder, a folder, a device).
FileAccessResult CheckExistingFile(const std::string &path);

// ---------------------------------------------------------------------------------------------
// Test and fuzz seam: the system calls the two functions make. Each member defaults to the
// real call; a test replaces some of them to inject short reads and writes, interrupted calls
// and failures at any step. SetFileSystemCallsForTest({}) restores the real ones.

// The points a replace passes between making its temporary file and giving it a name: a test
// can stop a child process there.
enum class ReplaceStep { Created, PartWritten, Written, Synced };

struct FileSystemCalls {
    std::function<int(const char *, int, mode_t)> Open;
    // The temporary file for a target: its fd, and its path, or "" for an unnamed file.
    std::function<int(const std::string &, std::string &)> MakeTemporary;
    std::function<int(int, struct stat *)> FStat;
    std::function<ssize_t(int, void *, std::size_t)> Read;
    std::function<ssize_t(int, const void *, std::size_t)> Write;
    std::function<int(int)> FSync;
    std::function<int(int)> Close;
    std::function<int(const char *, const char *)> Rename;
    // Gives the unnamed temporary file (fd) a hidden name beside the target: 0, the path filled in.
    std::function<int(int, const std::string &, std::string &)> LinkTemporary;
    // Called at each point a replace passes; does nothing by default.
    std::function<void(ReplaceStep)> Reached;
};
// The real calls, to wrap in a test.
FileSystemCalls RealFileSystemCalls();
void SetFileSystemCallsForTest(const FileSystemCalls &calls);
