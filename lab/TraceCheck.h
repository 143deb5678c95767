// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/RunTrace.h"
#include "lab/TraceFormat.h"

#include <string>
#include <vector>

// Where a written trace departs from the program's: the step, the label (or the final message),
// and both texts; with no label, written holds the whole sentence about the step (missing,
// repeated, one the program does not make). Labels are matched by their name before "=", and
// their items are compared as words, so the number of blanks between them does not count.
struct TraceDifference {
    int step = 0;
    std::string label;
    std::string expected;
    std::string written;

    // One Russian sentence for the teacher; a written label too long for a line is quoted cut.
    std::string Report() const;
};

// Every difference, by step. Steps are matched by the number they are written with, so a skipped
// step costs that step alone and a repeated one is reported once and compared by its first
// writing; steps numbered 1, 2, 3, … are taken as counted from 1 (reported once, then compared
// in order) unless reading them as lacking step 0 differs less.
std::vector<TraceDifference> CompareTraces(const RunTrace& program, const WrittenTrace& written);
