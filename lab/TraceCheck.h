// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/RunTrace.h"
#include "lab/TraceFormat.h"

#include <optional>
#include <string>

// Where a written trace first departs from the program's: the step, the label (or the final
// message), and both texts. Labels are matched by their name before "=", and their items are
// compared as words, so the number of blanks between them does not count.
struct TraceDifference {
    int step = 0;
    std::string label;
    std::string expected;
    std::string written;

    // One Russian sentence for the student.
    std::string Report() const;
};

std::optional<TraceDifference> CompareTraces(const RunTrace& program, const WrittenTrace& written);
