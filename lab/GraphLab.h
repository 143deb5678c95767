// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphRunEvent.h"
#include "lab/RunTrace.h"
#include "ui/TCanvas.h"

#include <QObject>
#include <QString>

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AlgorithmTraceWindow;
class TLabel;
class TGraphWindow;

// What a save or open dialog asks: its caption, the folder and file it starts with, and its
// filters ("Рисунок PNG (*.png);;…"). The answer is the chosen path and the chosen filter, or an
// empty path when the user cancels.
struct FileQuestion {
    enum class Kind { Open, Save };
    Kind kind = Kind::Save;
    QString caption;
    QString start;
    QString filters;
};
struct FileAnswer {
    QString path;
    QString filter;
};
using FileChooser = std::function<FileAnswer(const FileQuestion&)>;

// The lab around one graph window, added from outside without changing what the window itself
// shows: step back (the run is put back to its start and the steps replayed, so the picture,
// the labels and the counters are exactly those after the previous step), keyboard shortcuts
// for the window's step and run buttons, the companion window "Ход алгоритма", the picture and
// the trace exported, a file dialog for the file box, and tooltips on the controls. It belongs to
// the graph window's Qt window and goes with it.
class GraphLab : public QObject {
  public:
    GraphLab(TGraphWindow* window, TraceAlgorithm algorithm);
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

    // Presses since the start of the current run, and that run's trace; none without a run.
    int Steps() const { return steps_; }
    const std::optional<RunTrace>& Trace() const;
    AlgorithmTraceWindow* TraceWindow() const { return traceWindow_.get(); }

    // Tests answer the file dialogs; the real ones are Qt's.
    static void SetFileChooser(FileChooser chooser);
    // The folder the open dialog starts in: the installed sample graphs.
    static QString SamplesFolder();

  private:
    struct Checkpoint {
        TCanvas::State canvas;
        std::array<std::string, 4> labels;
        std::any run;
    };

    void RunChanged(GraphRunEvent event);
    void Started();
    void UpdateTraceWindow();
    void PlaceTraceWindow();
    void SetHints();
    std::array<TLabel*, 4> StateLabels() const;

    TGraphWindow* window_;
    TraceAlgorithm algorithm_;
    std::optional<Checkpoint> checkpoint_;
    // The trace is worked out when it is first shown or saved, not in the click that starts the
    // run: a whole run at 100 vertices takes a few milliseconds. Until then, what it starts from.
    struct PendingTrace {
        std::unique_ptr<TGraphData> graph;
        TraceStart start;
    };
    mutable std::optional<PendingTrace> pendingTrace_;
    mutable std::optional<RunTrace> trace_;
    std::string traceFile_;
    int steps_ = 0;
    bool solved_ = false;
    bool replaying_ = false;
    std::unique_ptr<AlgorithmTraceWindow> traceWindow_;
};

// Puts a lab around each of the four graph windows; called once at start-up.
void AttachGraphLabs();
// The lab of a window that AttachGraphLabs has equipped, or null.
GraphLab* LabOf(const TGraphWindow* window);
