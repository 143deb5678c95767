// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>

// The breadth-first search's queue. Slots are never reused until MakeEmpty: Head is the slot of
// the item taken out last and Tail that of the item put in last, so the contents are
// Vertices[Head + 1] .. Vertices[Tail], front first. A search puts each vertex in at most once,
// which keeps it far below its capacity.
struct TVertexQueue {
    static constexpr int Capacity = 1000;

    int Head = 0;
    int Tail = 0;
    std::array<int, Capacity + 1> Vertices{};

    void MakeEmpty() {
        Head = 0;
        Tail = 0;
    }
    void Enqueue(int x) {
        assert(Tail < Capacity);
        ++Tail;
        Vertices[Tail] = x;
    }
    int Dequeue() {
        assert(Head != Tail);
        ++Head;
        return Vertices[Head];
    }
    bool IsEmpty() const { return Head == Tail; }
};
