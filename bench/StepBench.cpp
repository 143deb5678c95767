// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/StepBench.h"

#include "algorithms/BreadthFirstRun.h"
#include "algorithms/DepthFirstRun.h"
#include "algorithms/DijkstraRun.h"
#include "algorithms/SpanningTreeRun.h"
#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "bench/BenchWindows.h"
#include "bench/PaintMeter.h"
#include "bench/PairedBenchmarks.h"
#include "graph/GraphFile.h"
#include "lab/AlgorithmTraceWindow.h"
#include "lab/GraphLab.h"

#include <memory>
#include <variant>

namespace {

// What is timed: a start, a start with the companion window open beside the graph window, a
// start drawing another picture, one step, the whole run, and one step
// back: after the second step, the first after a whole run (which draws what the run drew since
// the start's picture once more), and the next one (which starts from a picture kept on the way).
enum class Extent {
    Start,
    // The companion changes only what the window side draws; the anchor treats this case exactly
    // as Start.
    CompanionStart,
    NewPictureStart,
    OneStep,
    WholeRun,
    // For this and the two cases below, the anchor times one forward step of the algorithm alone,
    // since the state structs have no step back.
    StepBackEarly,
    StepBackAfterRun,
    NextStepBackAfterRun
};

// Steps whose untimed set-up redraws the whole picture run this many times.
constexpr int WindowIterations = 40;
// A click is answered within one frame of a 60 Hz screen.
constexpr double FrameSeconds = 1.0 / 60;
// ChooseFirstVertex types the same number, so the window and the bare algorithm run from the same
// vertex. A change here needs one there.
constexpr int StartVertex = 1;

// The state structs share Start, Step and Done, the interface StateAlone is written against.
// Passing the step's result to DoNotOptimize keeps the compiler from dropping work whose result
// nobody reads.
struct DijkstraState {
    DijkstraRun run;
    void Start(const TGraphData& graph) { run.Start(graph, StartVertex); }
    void Step(const TGraphData& graph) { benchmark::DoNotOptimize(run.Step(graph)); }
    bool Done(const TGraphData& graph) const { return run.k >= graph.n; }
};

// The run ends when its queue is empty, so unlike Dijkstra's it needs no vertex count; the graph
// parameters stay unnamed to keep the common signatures.
struct BreadthFirstState {
    BreadthFirstRun run;
    void Start(const TGraphData&) { run.Start(StartVertex); }
    void Step(const TGraphData& graph) { benchmark::DoNotOptimize(run.Step(graph)); }
    bool Done(const TGraphData&) const { return run.q.IsEmpty(); }
};

struct DepthFirstState {
    DepthFirstRun run;
    void Start(const TGraphData&) { run.Start(StartVertex); }
    void Step(const TGraphData& graph) { benchmark::DoNotOptimize(run.Step(graph)); }
    bool Done(const TGraphData&) const { return run.s.IsEmpty(); }
};

// No start vertex is passed here: a run begins with a load, which is given only the vertex count.
struct SpanningTreeState {
    SpanningTreeRun run;
    // Remembers that a step did something other than join, which ends the run even if fewer than n
    // vertices are joined. Start must clear it, or a reused state would count as done at once.
    bool ended = false;
    void Start(const TGraphData& graph) {
        run.BeginLoad();
        run.AcceptGraph(graph.n);
        ended = false;
    }
    void Step(const TGraphData& graph) {
        ended = run.Step(graph).outcome != SpanningTreeOutcome::Joined;
    }
    bool Done(const TGraphData& graph) const { return ended || run.JoinedCount >= graph.n; }
};

// The anchor: the same extent on the algorithm's state only, with no window. One State object
// serves all iterations, and Start brings it back to the beginning before each timed step or run.
template <class State>
void StateAlone(benchmark::State& state, const TGraphData& graph, Extent extent) {
    State s;
    for (auto _ : state) {
        if (extent != Extent::Start && extent != Extent::CompanionStart) {
            state.PauseTiming();
            s.Start(graph);
            state.ResumeTiming();
        }
        switch (extent) {
        case Extent::Start:
        case Extent::CompanionStart:
        case Extent::NewPictureStart:
            s.Start(graph);
            break;
        case Extent::OneStep:
        case Extent::StepBackEarly:
        case Extent::StepBackAfterRun:
        case Extent::NextStepBackAfterRun:
            s.Step(graph);
            break;
        case Extent::WholeRun:
            // Done is asked before each step, so a state that is already finished takes no step.
            while (!s.Done(graph))
                s.Step(graph);
            break;
        }
    }
}

// What differs between the four windows, so that InWindow and the comparison loop need no branch
// per algorithm beyond startLoads.
struct AlgorithmCase {
    const char* name;
    WeightRule rule;
    // A function rather than a pointer, so that the form's global is read when the benchmark runs
    // and not when the table is built.
    TGraphWindow* (*window)();
    // What starts a run in the window: choosing the start vertex, or loading the file.
    void (*start)(TGraphWindow*);
    // True where start itself reads the file named in Edit1. A new picture then needs only a new
    // name there, and the reading falls inside the timed start.
    bool startLoads;
    void (*alone)(benchmark::State&, const TGraphData&, Extent);
};

// The figure: each iteration prepares the window with the clock paused, then times one action
// together with the repaint it causes. The window outlives the benchmark, so the function loads
// its own file first and puts the companion away at the end.
void InWindow(benchmark::State& state, const AlgorithmCase& c, Extent extent,
              const std::string& file, const std::string& otherFile) {
    TGraphWindow* window = c.window();
    ShowOnly(window);
    LoadGraph(window, file);
    if (extent == Extent::CompanionStart)
        LabOf(window)->ShowTraceWindow();
    PaintMeter meter(window->ClientWidget());
    bool other = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Disarmed throughout the set-up, so that the meter is armed only for the timed part.
        meter.Disarm();
        if (extent == Extent::NewPictureStart) {
            // Flipped before use: the first iteration takes otherFile, the second file, the third
            // otherFile again. As file was loaded before the loop, each start meets a picture
            // other than the last.
            other = !other;
            if (c.startLoads)
                window->Edit1->SetText(other ? otherFile : file);
            else
                LoadGraph(window, other ? otherFile : file);
        }
        window->Canvas()->Wipe();
        // The three start cases leave the run unstarted, because starting it is what they time.
        // The others need a started run before they can step, run or go back.
        if (extent != Extent::Start && extent != Extent::CompanionStart &&
            extent != Extent::NewPictureStart)
            c.start(window);
        if (extent == Extent::StepBackEarly) {
            window->Step();
            // Settled between the two steps, so that the first is dealt with by itself before the
            // second comes.
            SettleWindows();
            window->Step();
        } else if (extent == Extent::StepBackAfterRun) {
            window->RunToEnd();
        } else if (extent == Extent::NextStepBackAfterRun) {
            window->RunToEnd();
            SettleWindows();
            // This first step back is untimed; the one after the clock resumes is therefore the
            // second after the run.
            window->StepBack();
        }
        // Whatever the set-up left pending is finished here, before the clock resumes; otherwise
        // its repaint would be charged to the measured action.
        SettleWindows();
        meter.Arm();
        state.ResumeTiming();
        switch (extent) {
        case Extent::Start:
        case Extent::CompanionStart:
        case Extent::NewPictureStart:
            c.start(window);
            break;
        case Extent::OneStep:
            window->Button2->Click();
            break;
        case Extent::WholeRun:
            window->Button4->Click();
            break;
        case Extent::StepBackEarly:
        case Extent::StepBackAfterRun:
        case Extent::NextStepBackAfterRun:
            window->StepBack();
            break;
        }
        // Still on the clock: the action counts as answered only once its repaint is done.
        SettleWindows();
    }
    meter.Disarm();
    meter.Report(state);
    // The companion was opened for this case alone, and hiding it keeps it off the screen for the
    // benchmarks that follow.
    if (extent == Extent::CompanionStart && LabOf(window)->TraceWindow())
        LabOf(window)->TraceWindow()->Hide();
}

void ChooseFirstVertex(TGraphWindow* window) {
    window->Chooser()->UserType("1");
}

void Reload(TGraphWindow* window) {
    window->Button1->Click();
}

} // namespace

// Registers four algorithms times eight extents, 32 comparisons; nothing is timed until the bench
// runs them. The fileText must parse under each weight rule, as std::get throws if the reader
// returned an error.
void AddStepComparisons(PairedBenchmarks& bench, const std::string& file,
                        const std::string& otherFile, const std::string& fileText) {
    const AlgorithmCase cases[] = {
        {"Dijkstra", WeightRule::EuclideanEdges, []() -> TGraphWindow* { return Form4; },
         ChooseFirstVertex, false, StateAlone<DijkstraState>},
        {"breadth-first", WeightRule::UnitEdges, []() -> TGraphWindow* { return Form12; },
         ChooseFirstVertex, false, StateAlone<BreadthFirstState>},
        {"spanning tree", WeightRule::CompleteEuclidean, []() -> TGraphWindow* { return Form14; },
         Reload, true, StateAlone<SpanningTreeState>},
        {"depth-first", WeightRule::UnitEdges, []() -> TGraphWindow* { return Form16; },
         ChooseFirstVertex, false, StateAlone<DepthFirstState>},
    };
    const struct {
        Extent extent;
        const char* name;
    } extents[] = {{Extent::Start, "start"},
                   {Extent::CompanionStart, "start, companion open"},
                   {Extent::NewPictureStart, "start, new picture"},
                   {Extent::OneStep, "one step"},
                   {Extent::WholeRun, "whole run"},
                   // Beside one step of the algorithm alone, as the step's figure is.
                   {Extent::StepBackEarly, "step back after step 2"},
                   {Extent::StepBackAfterRun, "step back after the whole run"},
                   {Extent::NextStepBackAfterRun, "next step back after the whole run"}};
    for (const AlgorithmCase& c : cases) {
        // Read once per algorithm and shared by its eight anchors. The lambdas outlive this
        // function, so they hold the graph by shared pointer and copy the case, the extent and the
        // file names.
        auto graph = std::make_shared<const TGraphData>(
            std::get<TGraphData>(ReadGraphFile(fileText, c.rule)));
        for (const auto& e : extents) {
            const Extent extent = e.extent;
            // No ratio is demanded of any comparison; the goal is a median of at most 1/60 s,
            // about 16.7 ms, and it holds for the whole run as well as for one step.
            bench.Add(
                {std::string(c.name) + ", " + e.name,
                 [c, extent, file, otherFile](benchmark::State& state) {
                     InWindow(state, c, extent, file, otherFile);
                 },
                 [c, extent, graph](benchmark::State& state) { c.alone(state, *graph, extent); },
                 std::nullopt, FrameSeconds, WindowIterations});
        }
    }
}
