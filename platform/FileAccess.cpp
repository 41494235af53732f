// Whole-file reading and replacing on the system calls: the hidden temporary file beside the
// target, links followed, the file-size signal held back, the synced swap, and the error numbers.
#include "platform/FileAccess.h"

#include "engine/MazeFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

FileSystemCalls &Calls()
{
    static FileSystemCalls calls = RealFileSystemCalls();
    return calls;
}

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A hidden name beside the target, with six random characters in place of the X's: nothing a
// maze dialog lists.
std::string HiddenTemporaryPattern(const std::string &target)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + ".XXXXXX";
}

int RealMakeTemporary(const std::string &target, std::string &tempPath)
{
    // An unnamed file in the target's folder: if the game dies before the file is linked in
    // for the rename, the system takes it away with the process.
    tempPath.clear();
    const int fd = Calls().Open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    // A file system without unnamed files (EISDIR: a system that does not know them): a
    // hidden named file, which only a save killed before its rename leaves behind.
    std::string pattern = HiddenTemporaryPattern(target);
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named >= 0) tempPath = pattern;
    return named;
}

int RealLinkTemporary(int fd, const std::string &target, std::string &tempPath)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 draw{std::random_device{}()};
    const std::string from = "/proc/self/fd/" + std::to_string(fd);
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = HiddenTemporaryPattern(target);
        for (std::size_t i = name.size() - 6; i < name.size(); ++i) name[i] = Letters[draw() % (sizeof Letters - 1)];
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            tempPath = name;
            return 0;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// The file a save to path writes: path itself or, when path is a symbolic link, the name at
// the end of its chain of links, whether a file of that name exists yet or not (a dangling
// link makes the file it names). A relative link counts from its own folder. A chain longer
// than the system follows (a loop) is ELOOP.
int FollowLinks(const std::string &path, std::string &target)
{
    constexpr int MaxLinks = 40;
    target = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (links == MaxLinks) return ELOOP;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer);
        if (n < 0) return errno;
        if (n == 0 || std::size_t(n) == sizeof buffer) return ENAMETOOLONG;
        std::string next(buffer, std::size_t(n));
        const std::size_t slash = target.rfind('/');
        if (next.front() != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
        target = std::move(next);
    }
}

bool IsFolder(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileAccessResult Failure(int number, int systemError) { return {number, systemError}; }

// An open (or a temporary file's creation) that failed: a missing folder or file keeps the
// old numbers for them.
FileAccessResult OpenFailure(const std::string &path, int e, bool writing)
{
    if (e == ENOTDIR) return Failure(FileErrorPathNotFound, e);
    if (e == ENOENT) {
        if (!IsFolder(FolderOf(path))) return Failure(FileErrorPathNotFound, e);
        if (!writing) return Failure(FileErrorNotFound, e);
    }
    return Failure(FileErrorNumberForSystemError(e), e);
}

// Keeps a file-size limit from ending the game: while a file is written, the signal that
// crossing the limit raises is held back and, if it came, taken away, so the write fails with
// EFBIG and the save reports it instead.
class FileSizeSignalHold {
public:
    FileSizeSignalHold()
    {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~FileSizeSignalHold()
    {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGXFSZ);
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGXFSZ) == 1) {
            const timespec none{0, 0};
            sigtimedwait(&set, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    FileSizeSignalHold(const FileSizeSignalHold &) = delete;
    FileSizeSignalHold &operator=(const FileSizeSignalHold &) = delete;

private:
    sigset_t previous_;
};

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Makes the rename itself last: syncs the folder that holds the file (best effort).
void SyncFolder(FileSystemCalls &sys, const std::string &folder)
{
    const int fd = sys.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    sys.FSync(fd);
    sys.Close(fd);
}

} // namespace

int FileErrorNumberForSystemError(int e)
{
    switch (e) {
    case EACCES:
    case EPERM:
    case EROFS: return FileErrorPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileErrorDiskFull;
    default: return FileErrorPathFileAccess;
    }
}

FileSystemCalls RealFileSystemCalls()
{
    FileSystemCalls c;
    c.Open = [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    c.MakeTemporary = RealMakeTemporary;
    c.FStat = [](int fd, struct stat *st) { return ::fstat(fd, st); };
    c.Read = [](int fd, void *buffer, std::size_t n) { return ::read(fd, buffer, n); };
    c.Write = [](int fd, const void *buffer, std::size_t n) { return ::write(fd, buffer, n); };
    c.FSync = [](int fd) { return ::fsync(fd); };
    c.Close = [](int fd) { return ::close(fd); };
    c.Rename = [](const char *from, const char *to) { return ::rename(from, to); };
    c.LinkTemporary = RealLinkTemporary;
    c.Reached = [](ReplaceStep) {};
    return c;
}

void SetFileSystemCallsForTest(const FileSystemCalls &calls)
{
    const FileSystemCalls real = RealFileSystemCalls();
    FileSystemCalls &c = Calls();
    c.Open = calls.Open ? calls.Open : real.Open;
    c.MakeTemporary = calls.MakeTemporary ? calls.MakeTemporary : real.MakeTemporary;
    c.FStat = calls.FStat ? calls.FStat : real.FStat;
    c.Read = calls.Read ? calls.Read : real.Read;
    c.Write = calls.Write ? calls.Write : real.Write;
    c.FSync = calls.FSync ? calls.FSync : real.FSync;
    c.Close = calls.Close ? calls.Close : real.Close;
    c.Rename = calls.Rename ? calls.Rename : real.Rename;
    c.LinkTemporary = calls.LinkTemporary ? calls.LinkTemporary : real.LinkTemporary;
    c.Reached = calls.Reached ? calls.Reached : real.Reached;
}

FileAccessResult CheckExistingFile(const std::string &path)
{
    struct stat st;
    if (path.empty()) return Failure(FileErrorNotFound, ENOENT);
    if (::stat(path.c_str(), &st) != 0) {
        const int e = errno;
        // A folder that may not be entered hides whether the file is there.
        return Failure(e == EACCES ? FileErrorPermission : FileErrorNotFound, e);
    }
    if (!S_ISREG(st.st_mode)) return Failure(FileErrorNotFound, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    return {};
}

FileAccessResult ReadWholeFile(const std::string &path, std::size_t limit, std::string &bytes)
{
    FileSystemCalls &sys = Calls();
    bytes.clear();
    // Without waiting: a pipe with no writer, or a device, must not hold the game up.
    const int fd = sys.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) return OpenFailure(path, errno, false);
    struct stat st;
    if (sys.FStat(fd, &st) != 0) {
        const int e = errno;
        sys.Close(fd);
        return Failure(FileErrorNumberForSystemError(e), e);
    }
    if (!S_ISREG(st.st_mode)) {
        sys.Close(fd);
        return Failure(FileErrorPathFileAccess, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    const std::size_t wanted = limit < SIZE_MAX ? limit + 1 : limit;
    if (st.st_size > 0) bytes.reserve(std::min<std::size_t>(std::size_t(st.st_size), wanted));
    char buffer[64 * 1024];
    while (bytes.size() < wanted) {
        const std::size_t ask = std::min(sizeof buffer, wanted - bytes.size());
        const ssize_t n = sys.Read(fd, buffer, ask);
        if (n < 0) {
            const int e = errno;
            if (e == EINTR) continue;
            sys.Close(fd);
            bytes.clear();
            return Failure(FileErrorNumberForSystemError(e), e);
        }
        if (n == 0) break;
        if (std::size_t(n) > ask) { // a read cannot give more than was asked
            sys.Close(fd);
            bytes.clear();
            return Failure(FileErrorPathFileAccess, EIO);
        }
        bytes.append(buffer, std::size_t(n));
    }
    sys.Close(fd);
    return {};
}

FileAccessResult ReplaceWholeFile(const std::string &path, std::string_view bytes)
{
    FileSystemCalls &sys = Calls();
    if (path.empty()) return Failure(FileErrorNotFound, ENOENT);

    // Through a link to the file it names, so the link stays a link.
    std::string target;
    if (const int e = FollowLinks(path, target)) return Failure(FileErrorNumberForSystemError(e), e);

    struct stat st;
    mode_t mode = 0666 & ~CurrentUmask();
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return Failure(FileErrorPathFileAccess, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        // A file that may not be written is not replaced, whatever its folder allows.
        const int probe = sys.Open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
        if (probe < 0) return OpenFailure(target, errno, true);
        sys.Close(probe);
        mode = st.st_mode & 07777;
    }

    std::string temp;
    int fd = sys.MakeTemporary(target, temp);
    if (fd < 0) return OpenFailure(target, errno, true);
    auto fail = [&](int e) {
        if (fd >= 0) sys.Close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        return Failure(FileErrorNumberForSystemError(e), e);
    };
    sys.Reached(ReplaceStep::Created);
    ::fchmod(fd, mode); // a file system without permissions keeps the temporary file's own

    {
        const FileSizeSignalHold hold;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const std::size_t ask = std::min<std::size_t>(bytes.size() - done, 1 << 20);
            const ssize_t n = sys.Write(fd, bytes.data() + done, ask);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(errno);
            }
            // Nothing written and no error: the disk takes no more.
            if (n == 0) return fail(ENOSPC);
            if (std::size_t(n) > ask) return fail(EIO);
            done += std::size_t(n);
            if (done < bytes.size()) sys.Reached(ReplaceStep::PartWritten);
        }
    }
    sys.Reached(ReplaceStep::Written);
    if (sys.FSync(fd) != 0) {
        const int e = errno;
        // A file system that cannot sync (EINVAL) holds the data as written.
        if (e != EINVAL) return fail(e);
    }
    sys.Reached(ReplaceStep::Synced);
    // The unnamed file gets its hidden name only now, just before it is renamed over the target.
    if (temp.empty() && sys.LinkTemporary(fd, target, temp) != 0) return fail(errno);
    const int closed = sys.Close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (sys.Rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    SyncFolder(sys, FolderOf(target));
    return {};
}
