#pragma once

// Runs a piece of a test in a child process: for limits (a file-size limit) and identities (an
// ordinary user, so that file permissions count when the tests run as root) that must not touch
// the test program itself. The body returns "" when it passed, else what went wrong.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildResult {
    bool exitedCleanly = false;
    std::string message;
    bool Passed() const { return exitedCleanly && message.empty(); }
};

inline ChildResult RunInChild(const std::function<std::string()> &body, bool asOrdinaryUser = false)
{
    int fds[2];
    if (::pipe(fds) != 0) return {false, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid < 0) return {false, "fork failed"};
    if (pid == 0) {
        ::close(fds[0]);
        std::string message;
        if (asOrdinaryUser && ::geteuid() == 0) {
            const gid_t nobodyGroup = 65534;
            const uid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGroup) != 0 || ::setuid(nobody) != 0)
                message = "could not become an ordinary user";
        }
        if (message.empty()) message = body();
        if (::write(fds[1], message.data(), message.size()) < 0) message = "?";
        ::_exit(message.empty() ? 0 : 1);
    }
    ::close(fds[1]);
    ChildResult result;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) result.message.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) result.message = "the child was killed by signal " + std::to_string(WTERMSIG(status));
    result.exitedCleanly = WIFEXITED(status);
    if (result.exitedCleanly && WEXITSTATUS(status) != 0 && result.message.empty()) result.message = "failed";
    return result;
}

// A folder that the ordinary user of RunInChild can reach, for a test that hands it files: it
// lies in the system's temporary folder, never below the build tree (every parent of a
// checkout may be private, as root's home is), and has the mode asked for. It is removed with
// all it holds when the object goes. Valid() is false where it cannot be made (skip the test).
class SharedTestFolder {
public:
    explicit SharedTestFolder(mode_t mode = 0777)
    {
        struct stat root;
        if (::stat("/tmp", &root) != 0 || (root.st_mode & 0001) == 0) return;  // others cannot pass it
        std::string pattern = "/tmp/tanglery-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        if (::chmod(path_.c_str(), mode) != 0) {
            ::rmdir(path_.c_str());
            path_.clear();
        }
    }
    ~SharedTestFolder()
    {
        if (path_.empty()) return;
        // Open up what a test closed, so that a run as an ordinary user can empty it too.
        std::error_code e;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, e);
        for (auto i = std::filesystem::recursive_directory_iterator(path_, e);
             !e && i != std::filesystem::recursive_directory_iterator(); i.increment(e))
            if (i->is_directory(e) && !i->is_symlink(e))
                std::filesystem::permissions(i->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(path_, e);
    }
    SharedTestFolder(const SharedTestFolder &) = delete;
    SharedTestFolder &operator=(const SharedTestFolder &) = delete;

    bool Valid() const { return !path_.empty(); }
    const std::string &Path() const { return path_; }
    std::string FilePath(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
