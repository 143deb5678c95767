// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>

// The depth-first search's stack. BottomIndex stays 0; the contents are
// Vertices[BottomIndex + 1] .. Vertices[TopIndex], bottom first, and the top item leaves next.
// A search pushes each vertex at most once, which keeps it far below its capacity.
struct TVertexStack {
    static constexpr int Capacity = 1000;

    int BottomIndex = 0;
    int TopIndex = 0;
    std::array<int, Capacity + 1> Vertices{};

    void MakeEmpty() { TopIndex = 0; }
    void Push(int x) {
        assert(TopIndex < Capacity);
        ++TopIndex;
        Vertices[TopIndex] = x;
    }
    int Pop() {
        assert(TopIndex != BottomIndex);
        const int x = Vertices[TopIndex];
        --TopIndex;
        return x;
    }
    bool IsEmpty() const { return TopIndex == BottomIndex; }
};
