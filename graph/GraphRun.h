// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

// Where a run begins, as a trace of it needs to know: the start vertex (1..n; the spanning tree
// has none), the decimal separator of the label texts, and the edge that the spanning tree's a=
// and b= labels still show from before the load (0 and 0 in a program just started).
struct TraceStart {
    int vertex = 0;
    char separator = '.';
    int lastEdgeA = 0;
    int lastEdgeB = 0;
};

// The state of one graph algorithm's run, as a value: a graph window owns one and shows it, keeps
// a copy after every step to step back to, and hands it to whatever follows the window. Each
// algorithm's run derives from GraphRunOf, which gives it its copy.
class GraphRun {
  public:
    virtual ~GraphRun() = default;

    // A copy of this run, of its own type.
    virtual std::unique_ptr<GraphRun> Clone() const = 0;
    // Takes the state of other, a run of the same algorithm.
    virtual void Assign(const GraphRun& other) = 0;

    // The texts of the state labels, top to bottom, exactly as the window shows them.
    virtual std::vector<std::string> Labels(int n, char separator) const = 0;
    // Where a trace of this run begins.
    virtual TraceStart TraceFrom(char separator) const = 0;

  protected:
    GraphRun() = default;
    GraphRun(const GraphRun&) = default;
    GraphRun& operator=(const GraphRun&) = default;
};

template <class Run> class GraphRunOf : public GraphRun {
  public:
    std::unique_ptr<GraphRun> Clone() const override {
        return std::make_unique<Run>(static_cast<const Run&>(*this));
    }
    // A run of another algorithm is a programming error: dynamic_cast throws std::bad_cast.
    void Assign(const GraphRun& other) override {
        static_cast<Run&>(*this) = dynamic_cast<const Run&>(other);
    }
};
