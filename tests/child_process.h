#pragma once

// Runs a piece of a test in a child process: for limits (a file-size limit) and identities (an
// ordinary user, so that file permissions count when the tests run as root) that must not touch
// the test program itself. The body returns "" when it passed, else what went wrong.

#include <functional>
#include <string>

#include <grp.h>
#include <signal.h>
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
