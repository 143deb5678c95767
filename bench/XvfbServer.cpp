// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/XvfbServer.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Looks for an executable Xvfb along PATH, and runs a private one as a child process for the life
// of the object. The constructor forks, gives the child the write end of a pipe as its -displayfd,
// and waits for a line with the display number. On a failure or timeout display_ stays empty, so
// Ready has to be asked before Display is used, while pid_ still lets the destructor stop and reap
// a child that was started.
bool XvfbServer::Installed() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin";
    std::size_t begin = 0;
    while (begin <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', begin), folders.size());
        const std::string file = folders.substr(begin, end - begin) + "/Xvfb";
        if (::access(file.c_str(), X_OK) == 0)
            return true;
        begin = end + 1;
    }
    return false;
}

XvfbServer::XvfbServer(std::chrono::milliseconds bound) {
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
        ::close(fds[0]);
        return;
    }
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The number may arrive in pieces, so reading goes on to the line end. Each poll gets only the
    // time left to the deadline, which makes bound a limit on the whole wait.
    while (number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[32];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        // Zero means that the write end is closed, as when the exec fails and the child exits. The
        // parent sees this only because it closed its own copy of fds[1].
        if (n <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    const std::size_t end = number.find('\n');
    // "7\n" becomes ":7"; a line that is empty or was cut off leaves the server not ready.
    if (end != std::string::npos && end > 0)
        display_ = ":" + number.substr(0, end);
}

XvfbServer::~XvfbServer() {
    // After a failed pipe or fork pid_ is -1, and kill with -1 would signal every process the user
    // may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}
