// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class PairedBenchmarks;

// The four algorithm windows at n = 100 on a complete graph: choosing the start vertex (loading,
// for the spanning tree), one step and a whole run, with drawing, labels and the repaint that
// follows, against the algorithm's state changes alone. The start is measured twice: again on
// the picture drawn before, and on a new picture (after loading the other file, whose points lie
// elsewhere), which cannot reuse what the canvas kept of the last one.
void AddStepComparisons(PairedBenchmarks& bench, const std::string& file,
                        const std::string& otherFile, const std::string& fileText);
