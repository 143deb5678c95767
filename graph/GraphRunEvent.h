// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a graph window's algorithm has just done, for helpers that follow the window (the lab, its
// companion window, a screen reader's announcer).
enum class GraphRunEvent {
    // No run to step on any more: a file was loaded or refused, or the chooser names no vertex.
    Reset,
    // A run has begun: a start vertex was chosen, or the spanning tree's graph was loaded.
    Started,
    // One press of the step button changed the run.
    Stepped,
    // The step button said that the run has ended; nothing changed.
    Solved,
    // The run was put back as it was one press ago.
    SteppedBack,
};
