// SPDX-License-Identifier: GPL-3.0-or-later
// Drags a vertex of a complete graph of 100 vertices in the graph editor, with the program on one
// core as on a lab computer, and prints the median and the worst time of a motion: the drag's
// handler, the drawing and the repaint that follows, as the event loop delivers them before the
// next frame. Exits non-zero when the median or the worst motion takes longer than a frame.
//   dstutor_bench_drag [MOTIONS] [--core K]   (400 motions on core 0 unless told)
#include "app/WindowSet.h"
#include "app/main.h"
#include "bench/BenchWindows.h"
#include "bench/CompleteGraphFile.h"
#include "editor/TGraphEditor.h"
#include "ui/TApplication.h"
#include "ui/TDialogs.h"
#include "ui/TWebBrowser.h"
#include "ui/testing/TScriptedDialogService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int VertexCount = 100;
constexpr int DefaultMotions = 400;
// A motion is answered within one frame of a 60 Hz screen.
constexpr double FrameMilliseconds = 1000.0 / 60;
// The drag goes round a circle of this radius in pixels, a motion every few degrees, as a hand
// moves a vertex about.
constexpr double CircleRadius = 60;
constexpr int MotionsPerCircle = 90;
// Motions before the timed ones: the drag has begun and the first pictures are drawn.
constexpr int WarmUpMotions = 10;

// Pins this process, and every thread it starts afterwards, to one core.
bool PinToCore(int core) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char** argv) {
    int motions = DefaultMotions;
    int core = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--core" && i + 1 < argc)
            core = std::atoi(argv[++i]);
        else
            motions = std::max(1, std::atoi(arg.c_str()));
    }
    if (!PinToCore(core)) {
        std::fprintf(stderr, "dstutor_bench_drag: cannot pin to core %d\n", core);
        return 2;
    }
    TWebBrowser::SetEngineMode(EngineMode::None);
    TApplication application(argc, argv, ApplicationTitleText);
    SetDialogService(std::make_unique<TScriptedDialogService>());
    CreateWindowSet(application);

    std::string folder = (std::filesystem::temp_directory_path() / "dstutor-drag-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 2;
    const std::string file = folder + "/complete100.txt";
    std::ofstream(file, std::ios::binary) << CompleteGraphFileText(VertexCount);
    TGraphEditor& editor = OpenGraphEditor(file);
    SettleWindows();
    std::filesystem::remove_all(folder);

    TPaintBox* area = editor.Drawing.PaintBoxEdit;
    // A vertex in the middle of the graph, whose edges cross the whole picture.
    const AreaPixel from = editor.View().ToPixel(editor.Document().Graph().Vertex(VertexCount / 2));
    area->UserPress(from.x, from.y);
    SettleWindows();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(motions));
    for (int k = 0; k < WarmUpMotions + motions; ++k) {
        const double angle = 2 * std::numbers::pi * k / MotionsPerCircle;
        const int x = from.x + static_cast<int>(std::lround(CircleRadius * std::sin(angle)));
        const int y = from.y + static_cast<int>(std::lround(CircleRadius * (1 - std::cos(angle))));
        const auto begin = std::chrono::steady_clock::now();
        area->UserDrag(x + 5, y + 5);
        SettleWindows();
        if (k >= WarmUpMotions)
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - begin));
    }
    area->UserRelease(from.x, from.y);
    SettleWindows();

    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double worst = times.back();
    std::printf("drag, n = %d, %d motions on core %d: median %.2f ms, worst %.2f ms (frame %.1f "
                "ms)\n",
                VertexCount, motions, core, median, worst, FrameMilliseconds);
    return median <= FrameMilliseconds && worst <= FrameMilliseconds ? 0 : 1;
}
