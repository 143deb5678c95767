// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

// The linear-structures window's queue of integers in slots -100..100. Both indexes only go down
// until a reset, so a slot is never used twice between resets and at most 100 items can be added.
// The items from newest to oldest are QueueItems[QueueIn] .. QueueItems[QueueOut - 1].
class TBoundedQueue {
  public:
    static constexpr int LowSlot = -100;
    static constexpr int HighSlot = 100;

    enum class AddOutcome { Added, Overflow };

    // An add with no slot left stores nothing; the contents then read as the overflow error
    // until the next operation on the queue.
    AddOutcome Add(int value);
    // Whether an add has a free slot, so the window asks for a value only when it can be stored.
    bool CanAdd() const { return QueueIn > LowSlot; }
    // The oldest item, or nothing when the queue is empty.
    std::optional<int> Take();
    // "true" when the queue holds at least one item, "false" when it is empty.
    std::string Test();
    // Empties the queue and frees every slot through its indexes alone: the slots keep their
    // values.
    void Reset();

    // The items newest first, each followed by one blank, or an error text.
    std::string ContentsText() const;
    // The items lie within the array and the indexes are in order.
    bool IndexesValid() const;

  private:
    enum class LastOperation { Other, RefusedAdd };

    int& Slot(int index) { return QueueItems[index - LowSlot]; }
    int Slot(int index) const { return QueueItems[index - LowSlot]; }

    std::array<int, HighSlot - LowSlot + 1> QueueItems{};
    int QueueIn = 0;
    int QueueOut = 0;
    LastOperation Last = LastOperation::Other;
};
