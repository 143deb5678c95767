// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/GraphWindowEntry.h"
#include "algorithms/RunTrace.h"
#include "graph/GraphRunEvent.h"
#include "lab/TraceFormat.h"
#include "ui/Signal.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AlgorithmTraceWindow;
struct GraphAlgorithm;
class TGraphWindow;

// The lab around one graph window, added from outside without changing what the window itself
// shows: step back, keyboard shortcuts for the window's step and run buttons, the companion window
// "Ход алгоритма", the picture and the trace exported, a file dialog for the file box, and
// tooltips on the controls. It follows the window's run through its run events and works it
// through the window's run interface; it belongs to the graph window's Qt window and goes with it.
class GraphLab : public QObject {
  public:
    GraphLab(TGraphWindow& window, const GraphAlgorithm& algorithm);
    ~GraphLab() override;
    GraphLab(const GraphLab&) = delete;
    GraphLab& operator=(const GraphLab&) = delete;

    // The context menu's items, in order.
    static constexpr const char* StepBackItem = "шаг назад";
    static constexpr const char* StepItem = "шаг вперёд";
    static constexpr const char* RunItem = "выполнить до конца";
    static constexpr const char* TraceWindowItem = "ход алгоритма";
    static constexpr const char* OpenItem = "открыть файл…";
    static constexpr const char* CopyItem = "копировать рисунок";
    static constexpr const char* SavePictureItem = "сохранить рисунок…";
    static constexpr const char* SaveTraceItem = "сохранить ход алгоритма…";

    void StepBack();
    void ShowTraceWindow();
    void OpenFile();
    void CopyPicture();
    void SavePicture();
    void SaveTrace();

    const GraphAlgorithm& Algorithm() const { return algorithm_; }
    // Presses since the start of the current run, and that run's trace; none without a run.
    int Steps() const;
    const std::optional<RunTrace>& Trace() const;
    AlgorithmTraceWindow* TraceWindow() const { return traceWindow_.get(); }

    // The folder the open dialog starts in: the installed sample graphs.
    static QString SamplesFolder();

  private:
    void RunChanged(GraphRunEvent event);
    void Started();
    void UpdateTraceWindow();
    void PlaceTraceWindow();
    void SetHints();
    // Where a save dialog starts: the graph file's folder, and a name that says the file and what.
    QString SaveStart(const QString& what) const;

    TGraphWindow& window_;
    const GraphAlgorithm& algorithm_;
    // The trace is worked out when it is first shown or saved, not in the click that starts the
    // run: a whole run at 100 vertices takes a few milliseconds. Until then, what it starts from.
    struct PendingTrace {
        std::unique_ptr<TGraphData> graph;
        TraceStart start;
    };
    mutable std::optional<PendingTrace> pendingTrace_;
    mutable std::optional<RunTrace> trace_;
    // What the current run is of, for the title of its saved trace.
    TraceHeader traceHeader_;
    std::unique_ptr<AlgorithmTraceWindow> traceWindow_;
    // Whether the companion was open when its graph window hid.
    bool reopenTraceWindow_ = false;
    Connection runEvents_;
    Connection windowShown_;
};

// Puts a lab around each of the graph windows; called once at start-up.
void AttachGraphLabs(const std::vector<GraphWindowEntry>& windows);
// The lab of a window that AttachGraphLabs has equipped, or null.
GraphLab* LabOf(const TGraphWindow* window);
