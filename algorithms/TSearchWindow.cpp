// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/TSearchWindow.h"

// Builds the part of a window design that is the same for both search windows, taking the weight
// rule and the two messages from the algorithm's row and the page paths from the caller. Labels,
// memo and legend stay empty here, so the calling window has to fill them in before using the
// design.
GraphWindowDesign SearchWindowDesign(const GraphAlgorithm& algorithm, const char* taskPage,
                                     const char* theoryPage) {
    return {
        .chooser = &TGraphWindow::ComboBox2,
        .chooserName = "ComboBox2",
        .fileName = "shirina.txt",
        .rule = algorithm.rule,
        .stepCaption = "пошаговое выполнение",
        .step = {30, 360, 89, 33},
        .runCaption = "выполнение программы",
        .run = {150, 360, 89, 33},
        .theoryCaption = "теория",
        .task = {30, 85, 89, 33},
        .theory = {150, 85, 89, 33},
        .grid = {30, 130, 220, 220},
        .labels = {},
        .memo = {},
        .memoScrollBars = TScrollStyle::None,
        .legend = {},
        .notStartedMessage = algorithm.notStartedMessage.c_str(),
        .solvedMessage = algorithm.solvedMessage.c_str(),
        .taskPage = taskPage,
        .theoryPage = theoryPage,
        .layout = GraphFrameLayout::Columns,
        .stepButtonWidth = 89,
    };
}
