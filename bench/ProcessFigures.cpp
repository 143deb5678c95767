// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ProcessFigures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <time.h>
#include <unistd.h>
#include <vector>

// Gets its figures from the monotonic clock and the text files under Linux's /proc, and prints
// them as lines on standard output. Memory comes from the VmRSS line of a process's status file.
// For the tree, one pass over /proc notes the children of each parent, and a walk down from this
// process adds up their memory. Processes may end meanwhile, so a file that cannot be opened adds
// 0 or is passed over.
std::int64_t MonotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before the multiplication, so that the product is computed in 64 bits whatever the
    // width of tv_sec.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {
long ResidentKibibytesOf(const std::string& statusFile) {
    std::ifstream status(statusFile);
    std::string line;
    // In a line such as "VmRSS:   5120 kB", stol skips the blanks and stops at the unit, giving
    // 5120.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
} // namespace

long ResidentKibibytes() {
    return ResidentKibibytesOf("/proc/self/status");
}

long TreeResidentKibibytes() {
    // Parent of each process, from the fourth field of /proc/PID/stat (after the name, which
    // may hold blanks and parentheses).
    std::multimap<long, long> children;
    // With an error code, failing to open /proc gives an empty listing instead of an exception,
    // and the total is then this process alone.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Directories of processes have names made of digits only; other entries are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The last parenthesis ends the name even if the name holds one: "42 (a) b) S 7" leaves "
        // S 7", so the state is S and the parent 7.
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(text.substr(close + 1));
        std::string state;
        long parent = 0;
        rest >> state >> parent;
        children.emplace(parent, std::stol(name));
    }
    long total = 0;
    // A list of processes still to visit replaces recursion; each has one parent in the map, so it
    // is added once.
    std::vector<long> pending{static_cast<long>(::getpid())};
    while (!pending.empty()) {
        const long pid = pending.back();
        pending.pop_back();
        total += ResidentKibibytesOf("/proc/" + std::to_string(pid) + "/status");
        const auto [first, last] = children.equal_range(pid);
        for (auto it = first; it != last; ++it)
            pending.push_back(it->second);
    }
    return total;
}

bool LibraryMapped(const std::string& fileNamePart) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    // A mapped library can appear on several lines, each with its path, and the first match
    // settles the answer.
    while (std::getline(maps, line))
        if (line.find(fileNamePart) != std::string::npos)
            return true;
    return false;
}

void ReportFigure(const std::string& key, const std::string& value) {
    std::printf("%s %s\n", key.c_str(), value.c_str());
    std::fflush(stdout);
}

void ReportFigure(const std::string& key, std::int64_t value) {
    ReportFigure(key, std::to_string(value));
}
