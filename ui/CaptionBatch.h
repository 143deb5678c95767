// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TLabel;

// While a handler runs, a shown label whose caption changes is measured once, when the outermost
// handler returns, and not at every change: a graph window's run sets its labels' captions at
// each of a hundred steps. Nothing repaints before the handler returns, except under a modal box,
// which measures the labels waiting before it shows.
class CaptionBatch {
  public:
    CaptionBatch();
    ~CaptionBatch();
    CaptionBatch(const CaptionBatch&) = delete;
    CaptionBatch& operator=(const CaptionBatch&) = delete;

    // Whether a handler is running.
    static bool Open();
    static void Defer(TLabel* label);
    static void Forget(TLabel* label);
    // Measures every label waiting.
    static void Settle();
};
