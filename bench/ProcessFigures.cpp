// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ProcessFigures.h"

#include <cstdio>
#include <fstream>
#include <time.h>

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

long ResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

bool LibraryMapped(const std::string& fileNamePart) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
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
