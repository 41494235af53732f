#pragma once

// One input of the maze-file fuzzer, through the whole way a load and a save take: the bytes
// are put in a file and read back by the file layer with its reads cut short, interrupted or
// failing as a schedule drawn from the bytes says (and now and then from a pipe, a folder or a
// device in the file's place); what comes back is read and checked as a load does; a record that
// passes is written by the file layer over the file, with its writes cut short, interrupted or
// failing at a drawn step, and read back. Shared by the libFuzzer target (mazefile_fuzz.cpp)
// and the corpus replay that CI runs (engine_mazefile_corpus_test).
//
// Returns "" when every property held, else what broke.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/MazeFile.h"
#include "platform/FileAccess.h"

namespace mazefilefuzz {

inline std::uint64_t Hash(std::string_view bytes)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

inline bool Known(int number)
{
    return number == FileErrorNotFound || number == FileErrorDiskFull || number == FileErrorPermission ||
           number == FileErrorPathFileAccess || number == FileErrorPathNotFound;
}

inline std::string Slurp(const std::string &path)
{
    std::string s;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        char b[65536];
        std::size_t n;
        while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
        std::fclose(f);
    }
    return s;
}

inline int EntriesIn(const std::string &folder)
{
    int n = 0;
    if (DIR *d = ::opendir(folder.c_str())) {
        while (dirent *e = ::readdir(d))
            if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") ++n;
        ::closedir(d);
    }
    return n;
}

inline void Put(const std::string &path, std::string_view bytes)
{
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// folder: an empty folder of the caller's, left empty again.
inline std::string RunOne(std::string_view input, const std::string &folder)
{
    const std::uint64_t h = Hash(input);
    auto draw = [h](int shift, unsigned range) { return unsigned((h >> shift) % range); };
    const std::string path = folder + "/fuzz.maz";
    std::string why;
    auto broke = [&](const std::string &what) {
        if (why.empty()) why = what;
    };

    // Special files in the file's place now and then.
    const unsigned kind = draw(58, 32);
    std::string readPath = path;
    if (kind == 0) {
        ::mkfifo(path.c_str(), 0600);
    } else if (kind == 1) {
        ::mkdir(path.c_str(), 0700);
    } else if (kind == 2) {
        readPath = "/dev/null";
    } else {
        Put(path, input);
    }

    // The read schedule: short reads, interrupted calls, a failure at some call.
    const std::size_t readChunk = draw(0, 4) == 0 ? 1 + draw(2, 7) : 1 + draw(2, 70000);
    const unsigned interruptEvery = draw(20, 5) + 1; // 1: never; 2 .. 5: every so many calls
    const unsigned readFailAt = draw(24, 8) == 0 ? 1 + draw(27, 6) : 0;
    unsigned reads = 0;
    FileSystemCalls calls = RealFileSystemCalls();
    calls.Read = [&](int fd, void *buffer, std::size_t n) -> ssize_t {
        ++reads;
        if (interruptEvery > 1 && reads % interruptEvery == 0) {
            errno = EINTR;
            return -1;
        }
        if (readFailAt && reads == readFailAt) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, n < readChunk ? n : readChunk);
    };
    // The fuzzer runs many thousands of saves: syncing each would only make it slow.
    calls.FSync = [](int) { return 0; };
    SetFileSystemCallsForTest(calls);

    std::string bytes;
    const FileAccessResult read = ReadWholeFile(readPath, MaxMazeFileBytes, bytes);
    if (kind <= 2) {
        if (read.Ok() && kind != 2) broke("a pipe or a folder was read as a maze file");
        if (kind == 2 && read.Ok()) broke("a device was read as a maze file");
    } else if (read.Ok()) {
        const std::size_t expected = input.size() < MaxMazeFileBytes + 1 ? input.size() : MaxMazeFileBytes + 1;
        if (bytes != input.substr(0, expected)) broke("the file layer did not read the file's bytes");
    } else if (!readFailAt || reads < readFailAt) {
        broke("a read failed without a failing call: error " + std::to_string(read.Number));
    }
    if (!read.Ok() && (!Known(read.Number) || !bytes.empty())) broke("a failed read gave an unknown error or bytes");

    // The reader: what the file layer gave must read exactly as the bytes do.
    MazeFileRecord record;
    MazeFileError err;
    const std::string_view text = read.Ok() ? std::string_view(bytes) : input;
    const bool loaded = ReadMazeFileText(text, record, err);
    if (!loaded && (err.Number == 0 || err.Description.empty())) broke("a refusal without a number or a reason");
    if (loaded && record.Cells.size() != static_cast<std::size_t>(record.CellCount) + 2)
        broke("cells not sized to the count");

    if (loaded && kind > 2) {
        // The save: written over the file with writes cut short, interrupted or failing.
        const std::string written = WriteMazeFileText(record);
        const std::string old = Slurp(path);
        const std::size_t writeChunk = draw(32, 3) == 0 ? 1 + draw(34, 13) : 1 + draw(34, 100000);
        const unsigned failStep = draw(40, 10); // 1..5 fail that step; more: no failure
        const int errors[] = {ENOSPC, EDQUOT, EFBIG, EACCES, EROFS, EIO};
        const int failErrno = errors[draw(44, 6)];
        unsigned writes = 0;
        calls.Write = [&](int fd, const void *b, std::size_t n) -> ssize_t {
            ++writes;
            if (failStep == 2 && writes == 2) {
                errno = failErrno;
                return -1;
            }
            if (interruptEvery > 1 && writes % interruptEvery == 0) {
                errno = EINTR;
                return -1;
            }
            return ::write(fd, b, n < writeChunk ? n : writeChunk);
        };
        const FileSystemCalls real = RealFileSystemCalls();
        calls.MakeTemporary = [&](const std::string &target, std::string &temp) {
            if (failStep == 1) {
                errno = failErrno;
                return -1;
            }
            return real.MakeTemporary(target, temp);
        };
        unsigned syncs = 0;
        calls.FSync = [&](int) {
            if (failStep == 3 && ++syncs == 1) {
                errno = failErrno;
                return -1;
            }
            return 0;
        };
        calls.Rename = [&](const char *from, const char *to) {
            if (failStep == 4) {
                errno = failErrno;
                return -1;
            }
            return real.Rename(from, to);
        };
        SetFileSystemCallsForTest(calls);
        const FileAccessResult saved = ReplaceWholeFile(path, written);
        const bool mustFail = failStep >= 1 && failStep <= 4 && !(failStep == 2 && written.size() <= writeChunk);
        if (saved.Ok()) {
            if (mustFail) broke("a save reported success over a failing call");
            if (Slurp(path) != written) broke("a saved file does not hold the text written");
        } else {
            if (!Known(saved.Number)) broke("a failed save gave an unknown error");
            if (Slurp(path) != old) broke("a failed save changed the old file");
        }
        if (EntriesIn(folder) != 1) broke("a save left a temporary file behind");
        MazeFileRecord again;
        if (!ReadMazeFileText(written, again, err))
            broke("a written record does not read back: " + err.Description);
        else if (WriteMazeFileText(again) != written)
            broke("a written record reads back to another text");
    }

    SetFileSystemCallsForTest({});
    if (kind == 1)
        ::rmdir(path.c_str());
    else
        ::unlink(path.c_str());
    return why;
}

} // namespace mazefilefuzz
