// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the four theory pages print of their algorithm, read from a page's HTML source: the
// numbered pseudo-code and the worked example's grid, one group of rows per step.
struct TheoryCell {
    std::string array;
    int vertex = 0;     // 0 for a cell that stands for the whole array (a queue, a stack, a, b, l)
    std::string text;   // the cell's text, tags dropped and blanks collapsed
    std::string colour; // the cell's sq-... class without the prefix, empty when it has none
    bool bold = false;  // the page marks the cell as changed by this step
};

struct TheoryStep {
    int number = -1;
    std::vector<int> lines;  // the pseudo-code lines the step ran
    std::string message;     // the message box the step ends with, if any
    std::string explanation; // the step's sentence
    std::vector<TheoryCell> cells;
};

struct TheoryPage {
    // Every numbered pseudo-code list and grid on the page; a page should hold one of each.
    int pseudocodeLists = 0;
    int grids = 0;
    // From the first of each.
    std::string algorithm;
    std::vector<std::string> pseudocode; // the lines as printed, tags dropped, blanks kept
    std::string window, file, start;
    std::vector<TheoryStep> steps;
};

// The page's HTML source from the pages folder (DSTUTOR_PAGES_OVERRIDE, when set, names another
// folder, for a run against pages not yet committed); empty when it cannot be read.
std::string ReadTheoryPageSource(const std::string& name);

TheoryPage ParseTheoryPage(const std::string& html);
