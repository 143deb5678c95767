// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ChildProcess.h"

#include "bench/ProcessFigures.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a child and turns its printed lines into figures. RunChild reads the child's output through
// a pipe until end of file or the deadline, reaps the child, ends what remains of its group and
// then parses the text, so even a failed run keeps the figures it printed. The pointer arrays
// built here borrow the strings' characters, so the vectors must stay unchanged until the exec.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Splits at the first space only, so a value may hold spaces: "page_file /tmp/a b.html" gives the
// value "/tmp/a b.html". Lines without a space are skipped, and a repeated key keeps its last
// value.
void ParseFigures(const std::string& output, std::map<std::string, std::string>& figures) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos)
            figures[line.substr(0, space)] = line.substr(space + 1);
    }
}

} // namespace

double ChildRun::Number(const std::string& key) const {
    const auto it = figures.find(key);
    return it == figures.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

ChildRun RunChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment, const std::string& errorLog,
                  std::chrono::milliseconds bound) {
    ChildRun run;
    int out[2];
    // Both ends close at the exec, but the copy dup2 makes on standard output does not carry the
    // flag and stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        run.failure = "pipe failed";
        return run;
    }
    // Built before the fork, so that the child allocates no memory before its exec.
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    run.startedNs = MonotonicNanoseconds();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(out[1], STDOUT_FILENO);
        const int err = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0)
            ::dup2(err, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        run.failure = "fork failed";
        return run;
    }
    ::setpgid(pid, pid);

    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::string output;
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // A timeout and an interrupted wait both return to the deadline test above.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        // Zero is end of file: the last holder of the write end has closed it.
        if (n <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (timedOut)
        ::kill(-pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Helpers the child left behind (the web engine's renderers) go with its group.
    ::kill(-pid, SIGKILL);
    ParseFigures(output, run.figures);
    if (timedOut)
        run.failure = "no answer within " + std::to_string(bound.count()) + " ms";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.failure = "exit status " + std::to_string(status);
    run.finished = run.failure.empty();
    return run;
}
