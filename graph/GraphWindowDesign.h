// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/WeightRule.h"
#include "ui/TMemo.h"

#include <optional>
#include <string>
#include <vector>

class TComboBox;
class TGraphWindow;
class TLabel;

// How the frame arranges a window's controls at every activation: the chooser windows keep two
// fixed columns; the stacked layout puts each row of buttons a fixed gap below the one above.
enum class GraphFrameLayout { Columns, Stacked };

// What one graph window looks like before its first activation, the texts that tell it apart
// from the others, and the quirks of its layout. Each window states its own; the frame knows none.
struct GraphWindowDesign {
    struct Bounds {
        int left;
        int top;
        int width;
        int height;
    };
    struct Point {
        int left;
        int top;
    };
    struct StateLabel {
        TLabel* TGraphWindow::*control;
        const char* name;
        const char* caption;
        Point place;
    };
    struct Bevel {
        int left;
        int top;
        int right;
        int bottom;
    };

    // The vertex chooser's slot and designer name; no chooser when null.
    TComboBox* TGraphWindow::*chooser = nullptr;
    const char* chooserName = nullptr;
    const char* fileName;
    WeightRule rule;
    const char* stepCaption;
    Bounds step;
    const char* runCaption;
    Bounds run;
    const char* theoryCaption;
    Bounds task;
    Bounds theory;
    Bounds grid;
    std::vector<StateLabel> labels;
    Bounds memo;
    TScrollStyle memoScrollBars;
    std::vector<std::string> legend;
    const char* notStartedMessage;
    const char* solvedMessage;
    const char* taskPage;
    const char* theoryPage;

    GraphFrameLayout layout;
    // Columns layout: the task button's own height, or else it takes the step button's.
    std::optional<int> taskButtonHeight = std::nullopt;
    // Columns layout: the width the step button takes (and the run button after it), or else both
    // keep theirs.
    std::optional<int> stepButtonWidth = std::nullopt;
    // The run button's caption set at activation, or else it keeps its designed one.
    const char* activatedRunCaption = nullptr;
    // A raised box drawn around the state labels at activation.
    std::optional<Bevel> labelBevel = std::nullopt;
};
