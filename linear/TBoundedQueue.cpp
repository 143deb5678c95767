// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear/TBoundedQueue.h"

#include "text/NumberText.h"

// Hands items out in arrival order by lowering two indexes: Add lowers QueueIn and writes there,
// Take lowers QueueOut and reads there. After a reset, adding 5 and 7 fills slots -1 and -2, and
// Take returns 5 from slot -1. Last keeps a refused add for ContentsText to report until another
// operation clears it.
TBoundedQueue::AddOutcome TBoundedQueue::Add(int value) {
    if (QueueIn <= LowSlot) {
        Last = LastOperation::RefusedAdd;
        return AddOutcome::Overflow;
    }
    Last = LastOperation::Other;
    --QueueIn;
    Slot(QueueIn) = value;
    return AddOutcome::Added;
}

std::optional<int> TBoundedQueue::Take() {
    Last = LastOperation::Other;
    if (QueueIn == QueueOut)
        return std::nullopt;
    --QueueOut;
    return Slot(QueueOut);
}

std::string TBoundedQueue::Test() {
    Last = LastOperation::Other;
    return QueueIn < QueueOut ? "true" : "false";
}

void TBoundedQueue::Reset() {
    Last = LastOperation::Other;
    QueueIn = 0;
    QueueOut = 0;
}

std::string TBoundedQueue::ContentsText() const {
    if (QueueIn > QueueOut)
        return "ошибка выхода за границу";
    if (QueueOut > HighSlot || Last == LastOperation::RefusedAdd)
        return "ошибка переполнения";
    std::string text;
    for (int k = QueueIn; k < QueueOut; ++k)
        text += IntToStr(Slot(k)) + " ";
    return text;
}

bool TBoundedQueue::IndexesValid() const {
    // QueueOut is an exclusive bound, hence the 1 taken off.
    return QueueIn >= LowSlot && QueueIn <= QueueOut && QueueOut - 1 <= HighSlot;
}
