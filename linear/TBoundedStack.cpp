// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear/TBoundedStack.h"

#include "text/NumberText.h"

// Keeps the items in slots 1 to StackTop, so StackTop is both the top item's index and the item
// count. Push raises it before writing and Pop lowers it after reading. A refused push is marked
// in Last, and ContentsText shows the overflow text in place of the items until a Pop, Test, Reset
// or accepted Push clears the mark.
TBoundedStack::AddOutcome TBoundedStack::Push(int value) {
    if (StackTop >= Capacity) {
        Last = LastOperation::RefusedAdd;
        return AddOutcome::Overflow;
    }
    Last = LastOperation::Other;
    ++StackTop;
    StackItems[StackTop] = value;
    return AddOutcome::Added;
}

std::optional<int> TBoundedStack::Pop() {
    Last = LastOperation::Other;
    if (StackTop == 0)
        return std::nullopt;
    const int value = StackItems[StackTop];
    --StackTop;
    return value;
}

std::string TBoundedStack::Test() {
    Last = LastOperation::Other;
    return StackTop > 0 ? "true" : "false";
}

void TBoundedStack::Reset() {
    Last = LastOperation::Other;
    StackTop = 0;
}

std::string TBoundedStack::ContentsText() const {
    if (StackTop < 0)
        return "ошибка выхода за границу";
    if (StackTop > Capacity || Last == LastOperation::RefusedAdd)
        return "ошибка переполнения";
    std::string text;
    for (int i = 1; i <= StackTop; ++i)
        text += IntToStr(StackItems[i]) + " ";
    return text;
}

bool TBoundedStack::IndexesValid() const {
    return StackTop >= 0 && StackTop <= Capacity;
}
