// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear/TBoundedDeque.h"

#include "text/NumberText.h"

// Moves two indexes over a fixed array, each end growing outwards and shrinking inwards, with
// equal indexes meaning empty. Refuse records a refused add in Last; accepted adds, takes, Test
// and Reset clear it, and ContentsText turns it into the overflow text. Room at one end is never
// lent to the other, and Reset puts both indexes back to the middle.
TBoundedDeque::AddOutcome TBoundedDeque::Refuse() {
    Last = LastOperation::RefusedAdd;
    return AddOutcome::Overflow;
}

TBoundedDeque::AddOutcome TBoundedDeque::AddLeft(int value) {
    if (DequeLeft < LowSlot)
        return Refuse();
    Last = LastOperation::Other;
    // The slot is filled before the index moves, so 101 left adds after a reset leave DequeLeft at
    // -101, and the next is refused.
    Slot(DequeLeft) = value;
    --DequeLeft;
    return AddOutcome::Added;
}

TBoundedDeque::AddOutcome TBoundedDeque::AddRight(int value) {
    if (DequeRight >= HighSlot)
        return Refuse();
    Last = LastOperation::Other;
    ++DequeRight;
    Slot(DequeRight) = value;
    return AddOutcome::Added;
}

std::optional<int> TBoundedDeque::TakeLeft() {
    Last = LastOperation::Other;
    if (DequeLeft == DequeRight)
        return std::nullopt;
    ++DequeLeft;
    return Slot(DequeLeft);
}

std::optional<int> TBoundedDeque::TakeRight() {
    Last = LastOperation::Other;
    if (DequeLeft == DequeRight)
        return std::nullopt;
    const int value = Slot(DequeRight);
    --DequeRight;
    return value;
}

std::string TBoundedDeque::Test() {
    Last = LastOperation::Other;
    return DequeLeft < DequeRight ? "true" : "false";
}

void TBoundedDeque::Reset() {
    Last = LastOperation::Other;
    DequeLeft = 0;
    DequeRight = 0;
}

std::string TBoundedDeque::ContentsText() const {
    if (DequeLeft > DequeRight)
        return "ошибка выхода за границу";
    if (DequeLeft > HighSlot || DequeRight > HighSlot || Last == LastOperation::RefusedAdd)
        return "ошибка переполнения";
    std::string text;
    for (int k = DequeLeft + 1; k <= DequeRight; ++k)
        text += IntToStr(Slot(k)) + " ";
    return text;
}

bool TBoundedDeque::IndexesValid() const {
    return DequeLeft + 1 >= LowSlot && DequeLeft <= DequeRight && DequeRight <= HighSlot;
}
