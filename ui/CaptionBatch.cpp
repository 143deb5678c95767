// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionBatch.h"

#include "ui/TLabel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Counts the batches now open and keeps the labels waiting to be measured, each once. The
// destructor that brings the count back to zero settles them.
int depth = 0;
std::vector<TLabel*>& Waiting() {
    static std::vector<TLabel*> labels;
    return labels;
}
} // namespace

CaptionBatch::CaptionBatch() {
    ++depth;
}

CaptionBatch::~CaptionBatch() {
    if (--depth == 0)
        Settle();
}

bool CaptionBatch::Open() {
    return depth > 0;
}

void CaptionBatch::Defer(TLabel* label) {
    std::vector<TLabel*>& labels = Waiting();
    if (std::find(labels.begin(), labels.end(), label) == labels.end())
        labels.push_back(label);
}

// The list holds bare pointers, so a label must be forgotten before it is destroyed.
void CaptionBatch::Forget(TLabel* label) {
    std::erase(Waiting(), label);
}

void CaptionBatch::Settle() {
    // Measuring moves no label into or out of the list.
    for (TLabel* label : std::exchange(Waiting(), {}))
        label->SettleBounds();
}
