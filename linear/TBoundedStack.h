// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

// The linear-structures window's stack of integers in a fixed array. StackItems[1] is the bottom
// item and StackItems[StackTop] the top one; slot 0 is unused.
class TBoundedStack {
  public:
    static constexpr int Capacity = 100;

    enum class AddOutcome { Added, Overflow };

    // A push onto a full stack stores nothing; the contents then read as the overflow error
    // until the next operation on the stack.
    AddOutcome Push(int value);
    // Whether a push has a free slot, so the window asks for a value only when it can be stored.
    bool CanPush() const { return StackTop < Capacity; }
    // The top item, or nothing when the stack is empty.
    std::optional<int> Pop();
    // "true" when the stack holds at least one item, "false" when it is empty.
    std::string Test();
    // Empties the stack through its index alone: the slots keep their values.
    void Reset();

    // The items bottom first, each followed by one blank, or an error text.
    std::string ContentsText() const;
    // The index lies within the array.
    bool IndexesValid() const;

  private:
    enum class LastOperation { Other, RefusedAdd };

    std::array<int, Capacity + 1> StackItems{};
    int StackTop = 0;
    LastOperation Last = LastOperation::Other;
};
