#pragma once

// Runs a piece of a test in a child process: for limits (a file-size limit) and identities (an
// ordinary user, so that file permissions count when the tests run as root) that must not touch
// the test program itself. The body returns "" when it passed, else what went wrong.
// SharedTempDir gives such a child a folder it can reach.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A folder of its own under the system's temp root, open to every user (mode 777), for a child
// that runs as an ordinary user: the test's own TMPDIR lies in the build tree, and any parent of
// the checkout may be private (root's home is mode 700), which such a user cannot pass. Removed
// with everything in it when it goes. When none can be made, Reason() says why (a test skips).
class SharedTempDir {
public:
    SharedTempDir()
    {
        const char *root = "/tmp";
        for (std::filesystem::path p = root;; p = p.parent_path()) {
            struct stat st {};
            if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & S_IXOTH) == 0) {
                reason_ = "an ordinary user cannot reach " + p.string();
                return;
            }
            if (p == p.parent_path()) break;
        }
        std::string name = std::string(root) + "/tanglery-test-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) {
            reason_ = "cannot make a folder in " + std::string(root);
            return;
        }
        path_ = name;
        if (::chmod(path_.c_str(), 0777) != 0) reason_ = "cannot open " + path_ + " to every user";
    }
    ~SharedTempDir()
    {
        if (path_.empty()) return;
        // A test may leave a folder read-only inside: give every folder back to its owner first.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    SharedTempDir(const SharedTempDir &) = delete;
    SharedTempDir &operator=(const SharedTempDir &) = delete;

    bool IsValid() const { return reason_.empty(); }
    const std::string &Reason() const { return reason_; }
    const std::string &Path() const { return path_; }
    std::string FilePath(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string reason_;
};

struct ChildResult {
    bool exitedCleanly = false;
    std::string message;
    bool Passed() const { return exitedCleanly && message.empty(); }
};

// Drops root to the ordinary user nobody (uid and gid 65534, no other groups); an ordinary user
// stays who it is. Returns "" when done, else what went wrong.
inline std::string BecomeOrdinaryUser()
{
    if (::geteuid() != 0) return {};
    const gid_t nobodyGroup = 65534;
    const uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGroup) != 0 || ::setuid(nobody) != 0)
        return "could not become an ordinary user";
    return {};
}

inline ChildResult RunInChild(const std::function<std::string()> &body, bool asOrdinaryUser = false)
{
    int fds[2];
    if (::pipe(fds) != 0) return {false, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid < 0) return {false, "fork failed"};
    if (pid == 0) {
        ::close(fds[0]);
        std::string message;
        if (asOrdinaryUser) message = BecomeOrdinaryUser();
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
