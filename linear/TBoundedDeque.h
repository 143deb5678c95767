// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

// The linear-structures window's deque of integers in slots -100..100. DequeLeft is the free slot
// just left of the leftmost item and DequeRight the slot of the rightmost one, so the items from
// left to right are DequeItems[DequeLeft + 1] .. DequeItems[DequeRight]. Both start at 0: the
// first left add fills slot 0 and the first right add slot 1.
class TBoundedDeque {
  public:
    static constexpr int LowSlot = -100;
    static constexpr int HighSlot = 100;

    enum class AddOutcome { Added, Overflow };

    // An add at an end with no slot left stores nothing; the contents then read as the overflow
    // error until the next operation on the deque.
    AddOutcome AddLeft(int value);
    AddOutcome AddRight(int value);
    // Whether an add at that end has a free slot, so the window asks for a value only when it can
    // be stored.
    bool CanAddLeft() const { return DequeLeft >= LowSlot; }
    bool CanAddRight() const { return DequeRight < HighSlot; }
    // The item at that end, or nothing when the deque is empty.
    std::optional<int> TakeLeft();
    std::optional<int> TakeRight();
    // "true" when the deque holds at least one item, "false" when it is empty.
    std::string Test();
    // Empties the deque through its indexes alone: the slots keep their values.
    void Reset();

    // The items from left to right, each followed by one blank, or an error text.
    std::string ContentsText() const;
    // The items lie within the array and the indexes are in order.
    bool IndexesValid() const;

  private:
    enum class LastOperation { Other, RefusedAdd };

    AddOutcome Refuse();
    int& Slot(int index) { return DequeItems[index - LowSlot]; }
    int Slot(int index) const { return DequeItems[index - LowSlot]; }

    std::array<int, HighSlot - LowSlot + 1> DequeItems{};
    int DequeLeft = 0;
    int DequeRight = 0;
    LastOperation Last = LastOperation::Other;
};
