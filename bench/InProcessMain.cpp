// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process benchmarks, on the program's real window set with scripted dialogs and no web
// engine. Google Benchmark's own flags work; --pairs=N sets how many figure and anchor pairs each
// comparison runs (5 unless told).
#include "app/WindowSet.h"
#include "app/main.h"
#include "bench/BenchWindows.h"
#include "bench/CompleteGraphFile.h"
#include "bench/GraphLoadBench.h"
#include "bench/PairedBenchmarks.h"
#include "bench/StepBench.h"
#include "ui/TApplication.h"
#include "ui/TDialogs.h"
#include "ui/TWebBrowser.h"
#include "ui/testing/TScriptedDialogService.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int VertexCount = 100;
constexpr double MinSeconds = 0.05;

// Reads --pairs=N and closes the gap it leaves by moving later arguments forward in place: with
// prog --pairs=9 -x it returns 9 and leaves prog -x with argc 2. A repeated flag overrides the
// earlier one, and zero, a negative number or text without a leading number gives 1.
int TakePairs(int& argc, char** argv) {
    int pairs = 5;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--pairs=", 0) == 0)
            pairs = std::max(1, std::atoi(arg.c_str() + 8));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return pairs;
}

} // namespace

int main(int argc, char** argv) {
    // Google Benchmark takes its own flags out of argv first, so TakePairs and then TApplication
    // see only what remains.
    benchmark::Initialize(&argc, argv);
    const int pairs = TakePairs(argc, argv);

    TWebBrowser::SetEngineMode(EngineMode::None);
    TApplication application(argc, argv, ApplicationTitleText);
    SetDialogService(std::make_unique<TScriptedDialogService>());
    CreateWindowSet(application);
    Form1->Show();
    SettleWindows();

    // mkdtemp writes the unique name over the X's in this string, so the file paths can only be
    // built after it succeeds.
    std::string folder = (std::filesystem::temp_directory_path() / "dstutor-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    const std::string file = folder + "/complete100.txt";
    const std::string text = CompleteGraphFileText(VertexCount);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a benchmark can open it.
    std::ofstream(file, std::ios::binary) << text;
    const std::string otherFile = folder + "/complete100-moved.txt";
    std::ofstream(otherFile, std::ios::binary) << CompleteGraphFileText(VertexCount, 1);

    PairedBenchmarks bench;
    AddGraphLoadComparisons(bench, text);
    AddStepComparisons(bench, file, otherFile, text);
    // The status is held back so that the folder is deleted only after the comparisons, which were
    // given paths into it, have run.
    const int status = bench.Run(pairs, MinSeconds);
    std::filesystem::remove_all(folder);
    return status;
}
