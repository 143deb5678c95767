// SPDX-License-Identifier: GPL-3.0-or-later
// The program: a teaching aid for a course on data structures.
#include "app/CommandLine.h"
#include "app/WindowSet.h"

#include <iostream>

int main(int argc, char** argv) {
    if (const std::optional<int> status = RunCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    return RunWindows(argc, argv);
}
