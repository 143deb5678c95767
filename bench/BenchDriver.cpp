// SPDX-License-Identifier: GPL-3.0-or-later
// Times what needs a fresh process, figure and anchor alternately, each run in a child of its
// own on a private Xvfb (offscreen where Xvfb is missing), then runs the in-process benchmarks on
// the same display:
//   dstutor_bench_driver [--pairs N] [--page-pairs N] [--click-runs N] [--offscreen]
//                        [-- in-process arguments]
// --page-pairs sets the pairs of the first page and of the nineteen pages, --click-runs the
// processes that click through the graph windows (real X input; Xvfb only); 0 leaves them out.
// Exits non-zero when a child fails, the web engine is loaded before the first page, or a goal is
// missed.
#include "bench/ChildProcess.h"
#include "bench/CompleteGraphFile.h"
#include "bench/DesktopSession.h"
#include "bench/MedianRatio.h"
#include "bench/XvfbServer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs each measured program and its anchor as child processes in turn and gathers the figures
// they print into paired series, index 0 for the program and index 1 for the anchor. The display
// is set up first, because the environment built from it goes to the children and to the
// in-process benchmarks at the end. One Runner carries that environment, and its failed flag stops
// the later loops and ends the driver before a table is printed. A missed goal is only noted in
// missedGoal, so the tables and the in-process benchmarks still appear before the exit status is
// decided.
extern char** environ;

namespace {

struct Options {
    int pairs = 15;
    int pagePairs = 5;
    int clickRuns = 3;
    bool offscreen = false;
    std::vector<std::string> inProcess;
};

// A number option given last, without its value, falls through to the unknown-argument branch and
// exits with 2. atoi turns text that is no number into 0, so "--pairs abc" gives one pair and
// "--page-pairs abc" leaves the pages out.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pairs" && i + 1 < argc)
            options.pairs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--page-pairs" && i + 1 < argc)
            options.pagePairs = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--click-runs" && i + 1 < argc)
            options.clickRuns = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--offscreen")
            options.offscreen = true;
        else if (arg == "--") {
            options.inProcess.assign(argv + i + 1, argv + argc);
            break;
        } else {
            std::fprintf(stderr, "dstutor_bench_driver: unknown argument %s\n", arg.c_str());
            std::exit(2);
        }
    }
    return options;
}

// The driver's environment with the display chosen for the children.
std::vector<std::string> ChildEnvironment(const std::string& display) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // An inherited setting has to go before the new one is appended, since with two entries of
        // one name a lookup usually finds the earlier one. The equals sign in each prefix spares
        // longer names that merely begin alike.
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        environment.push_back(entry);
    }
    if (display.empty()) {
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        environment.push_back("DISPLAY=" + display);
        environment.push_back("QT_QPA_PLATFORM=xcb");
    }
    return environment;
}

// folder, environment and errorLog must be set before the first Run. failed is never reset, so one
// failed child or check ends the measuring.
struct Runner {
    std::filesystem::path folder;
    std::vector<std::string> environment;
    std::string errorLog;
    bool failed = false;

    // Resolves arguments[0] against the driver's folder, since execve searches no PATH; the list
    // must hold at least that name. A failed child still returns its run, so callers check failed
    // before they use the figures.
    ChildRun Run(const std::vector<std::string>& arguments, std::chrono::milliseconds bound) {
        std::vector<std::string> argv = arguments;
        argv[0] = (folder / argv[0]).string();
        ChildRun run = RunChild(argv, environment, errorLog, bound);
        if (!run.finished) {
            std::fprintf(stderr, "benchmark child %s failed: %s (see %s)\n", arguments[0].c_str(),
                         run.failure.c_str(), errorLog.c_str());
            failed = true;
        }
        return run;
    }

    // Whether both children reported the key as 1; if not, the run has failed, for the reason.
    bool BothReported(const ChildRun& program, const ChildRun& bare, const std::string& key,
                      const std::string& failure) {
        // Number gives 0 for a key that was not reported, so silence counts as failure just as a
        // reported 0 does.
        if (program.Number(key) == 1 && bare.Number(key) == 1)
            return true;
        std::fprintf(stderr, "%s\n", failure.c_str());
        failed = true;
        return false;
    }
};

double Milliseconds(double nanoseconds) {
    return nanoseconds / 1e6;
}

bool missedGoal = false;

void PrintRow(const char* figure, const PairSummary& s, const char* unit, double goal) {
    // The negated comparison makes a ratio that is not a number count as missed; a plain "greater
    // than goal" would be false for it.
    missedGoal = missedGoal || !(s.ratioMedian <= goal);
    std::printf("| %-28s | %10.1f %-2s | %10.1f %-2s | %6.2fx | <=%4.2fx | %-6s | %2d |\n", figure,
                s.figureMedian, unit, s.anchorMedian, unit, s.ratioMedian, goal,
                s.ratioMedian <= goal ? "met" : "MISSED", s.pairs);
}

// Replaces a forked child with dstutor_bench on the driver's own standard output, waits without a
// time limit and returns its exit status. A failed fork or wait, or death by a signal, gives 1; a
// failed exec gives 127.
int RunInProcess(const Runner& runner, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{(runner.folder / "dstutor_bench").string()};
    if (!::isatty(STDOUT_FILENO))
        argv.push_back("--benchmark_color=false");
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers borrow the characters held by argv and the runner's environment, so argv must
    // be complete before the first one is taken.
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : runner.environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // Text still buffered here would come out after the benchmarks' output when standard output is
    // a file or pipe, because the child writes to the same descriptor while the driver waits.
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    Runner runner;
    // The link names the driver's binary whatever the working directory is; the benchmark programs
    // are looked up beside it.
    runner.folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    runner.errorLog = (runner.folder / "bench-children.log").string();
    // Children append to this log, so an earlier run's text has to go first.
    std::filesystem::remove(runner.errorLog);

    // Locals are destroyed in reverse order, so the session ends before the server whose display
    // it was given.
    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<DesktopSession> session;
    if (!options.offscreen && XvfbServer::Installed()) {
        xvfb = std::make_unique<XvfbServer>();
        if (xvfb->Ready())
            session = std::make_unique<DesktopSession>(xvfb->Display());
        if (!session || !session->Ready()) {
            std::fprintf(stderr, "Xvfb did not start, or it takes no XTEST input\n");
            return 1;
        }
        std::printf("display: private Xvfb %s, 1280x1024x24, no window manager, a key typed "
                    "before the first child\n",
                    xvfb->Display().c_str());
    } else {
        std::printf("display: offscreen platform (%s)\n",
                    options.offscreen ? "asked for" : "Xvfb is not installed");
    }
    runner.environment = ChildEnvironment(xvfb ? xvfb->Display() : std::string());

    const auto startUpBound = std::chrono::seconds(30);
    const auto pageBound = std::chrono::seconds(90);
    std::vector<double> startUp[2], memory[2], page[2];
    int engineLoadedAtStartUp = 0;
    // The first pair warms the file cache and is not counted.
    for (int i = 0; i <= options.pairs && !runner.failed; ++i) {
        const ChildRun program = runner.Run({"dstutor_bench_program", "startup"}, startUpBound);
        const ChildRun bare = runner.Run({"dstutor_bench_bare"}, startUpBound);
        if (runner.failed)
            break;
        // Added before the warm-up pair is skipped, so an engine loaded too early in that pair
        // fails the driver as well.
        engineLoadedAtStartUp += static_cast<int>(program.Number("webengine_loaded"));
        if (i == 0)
            continue;
        // The child's time stamp minus the driver's own, taken just before the fork, so process
        // creation and loading are included. Both must come from the same clock: a start at 5.00 s
        // and an exposure at 5.18 s give 180 ms.
        startUp[0].push_back(program.Number("exposed_ns") - program.startedNs);
        startUp[1].push_back(bare.Number("exposed_ns") - bare.startedNs);
        memory[0].push_back(program.Number("rss_kb"));
        memory[1].push_back(bare.Number("rss_kb"));
    }

    std::string pageFile;
    const bool pageAnchorBuilt = std::filesystem::exists(runner.folder / "dstutor_bench_bare_page");
    const bool pages = pageAnchorBuilt && options.pagePairs > 0;
    for (int i = 0; i <= options.pagePairs && !runner.failed && pages; ++i) {
        const ChildRun program = runner.Run({"dstutor_bench_program", "page"}, pageBound);
        if (runner.failed)
            break;
        engineLoadedAtStartUp += static_cast<int>(program.Number("webengine_loaded"));
        // The anchor has to load the same file, so the program runs first and names it.
        pageFile = program.Text("page_file");
        const ChildRun bare = runner.Run({"dstutor_bench_bare_page", pageFile}, pageBound);
        if (runner.failed)
            break;
        if (!runner.BothReported(program, bare, "page_ok", "a page did not load: " + pageFile))
            break;
        if (i == 0)
            continue;
        page[0].push_back(program.Number("page_ns"));
        page[1].push_back(bare.Number("page_ns"));
    }

    // All nineteen pages: the program through its buttons; the anchor, one bare view that shows
    // them in the windows the program shows them in, each page control's size and each window's
    // closing as in the program's tour; and the same view in its one window, which shows what the
    // windows' opening costs the pages.
    std::vector<double> treeMemory[2], laterPages[2], oneWindowPages;
    std::size_t pageCount = 0;
    std::vector<double> pageViews, ownMemory[2];
    int backsWithoutRepaint = 0;
    // Reduces one tour to a single time, so that each tour weighs the same in the pair ratios.
    // Figures of 40, 50 and 90 million ns give 50 ms; a run without such figures gives 0.
    const auto laterMedian = [](const ChildRun& run) {
        std::vector<double> times;
        for (const auto& [key, value] : run.figures)
            if (key.rfind("later_page_ns_", 0) == 0)
                times.push_back(std::stod(value) / 1e6);
        return times.empty() ? 0.0 : Median(times);
    };
    // Unlike the two loops above, this one sets no round aside as a warm-up.
    for (int i = 0; i < options.pagePairs && !runner.failed && pages; ++i) {
        const ChildRun program = runner.Run({"dstutor_bench_program", "pages"}, pageBound * 3);
        if (runner.failed)
            break;
        std::vector<std::string> anchor{"dstutor_bench_bare_page"};
        // Keys are probed from 0 upwards and the first gap ends the list, so the anchor gets the
        // files in the program's order.
        for (int k = 0; program.Has("page_file_" + std::to_string(k)); ++k)
            anchor.push_back(program.Text("page_file_" + std::to_string(k)));
        // Leaves out the program name at the front, and must be taken before the window options
        // are inserted below.
        pageCount = anchor.size() - 1;
        const ChildRun bare = runner.Run(anchor, pageBound * 3);
        if (runner.failed)
            break;
        if (!runner.BothReported(program, bare, "page_ok",
                                 "one of the nineteen pages did not load"))
            break;
        std::string windows;
        // A page without a window figure leaves an empty entry, as in "a,,b", so that the entries
        // after it keep their page's position.
        for (std::size_t k = 0; k < pageCount; ++k)
            windows += (k ? "," : "") + program.Text("page_window_" + std::to_string(k));
        // The options go between the program name and the files, which the next run loads again in
        // the same order.
        anchor.insert(anchor.begin() + 1, {"--windows", windows});
        const ChildRun inWindows = runner.Run(anchor, pageBound * 3);
        if (runner.failed)
            break;
        if (!runner.BothReported(
                inWindows, bare, "page_ok",
                "the bare view did not load the nineteen pages in the program's windows"))
            break;
        // The run in one window gives this series and the memory anchors; the later-page goal is
        // measured against inWindows instead.
        oneWindowPages.push_back(laterMedian(bare));
        if (program.Has("back_without_repaint"))
            ++backsWithoutRepaint;
        treeMemory[0].push_back(program.Number("tree_rss_kb") / 1024);
        treeMemory[1].push_back(bare.Number("tree_rss_kb") / 1024);
        laterPages[0].push_back(laterMedian(program));
        laterPages[1].push_back(laterMedian(inWindows));
        pageViews.push_back(program.Number("page_views"));
        ownMemory[0].push_back(program.Number("own_rss_kb") / 1024);
        ownMemory[1].push_back(bare.Number("own_rss_kb") / 1024);
    }
    // Click to screen in every graph window, against a bare button's click.
    std::map<std::string, std::vector<double>> clicks;
    std::vector<double> bareClicks;
    const std::filesystem::path graphFile = runner.folder / "bench-complete100.txt";
    // The temporary stream is closed at the end of this statement, so the file is written out
    // before the first child opens it.
    std::ofstream(graphFile, std::ios::binary) << CompleteGraphFileText(100);
    for (int i = 0; i < options.clickRuns && !runner.failed && xvfb; ++i) {
        const ChildRun program =
            runner.Run({"dstutor_bench_program", "clicks", graphFile.string()}, pageBound);
        const ChildRun bare = runner.Run({"dstutor_bench_bare", "click"}, startUpBound);
        if (runner.failed)
            break;
        if (!runner.BothReported(program, bare, "clicks_ok",
                                 "the click probe could not use the X display"))
            break;
        for (const auto& [key, value] : program.figures) {
            // click_<window>_<action>[_<repeat>]_ms; the first-change figures are left aside.
            if (key.rfind("click_", 0) != 0 || key.find("_first_ms") != std::string::npos)
                continue;
            // Cuts the 6 characters of "click_" and the 3 of "_ms", then a trailing repeat number,
            // so that repeats gather under one name: "click_graph_load_2_ms" becomes
            // "graph_load_2" and then "graph_load". A name that itself ends in a digit would lose
            // its last part too.
            std::string name = key.substr(6, key.size() - 6 - 3);
            if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
                name = name.substr(0, name.rfind('_'));
            clicks[name].push_back(std::stod(value));
        }
        for (const auto& [key, value] : bare.figures)
            if (key.rfind("click_button_", 0) == 0)
                bareClicks.push_back(std::stod(value));
    }

    if (runner.failed)
        return 1;

    // Later-page times were turned into milliseconds when collected and must not be scaled again
    // here.
    for (std::vector<double>* series : {&startUp[0], &startUp[1], &page[0], &page[1]})
        for (double& v : *series)
            v = Milliseconds(v);
    // Only the start-up memory is still in kB, the other memory series having been divided when
    // collected; 204800 kB becomes 200 MB.
    for (std::vector<double>* series : {&memory[0], &memory[1]})
        for (double& v : *series)
            v /= 1024;

    std::printf("\nFresh processes, figure and anchor alternately, median of the pair ratios\n");
    std::printf("| %-28s | %13s | %13s | %7s | %7s | %-6s | %2s |\n", "figure", "dstutor",
                "bare Qt", "ratio", "goal", "", "n");
    std::printf("|------------------------------|---------------|---------------|---------|---"
                "------|--------|----|\n");
    PrintRow("start-up to main menu shown", SummarisePairs(startUp[0], startUp[1]), "ms", 1.2);
    PrintRow("resident memory after start", SummarisePairs(memory[0], memory[1]), "MB", 1.2);
    if (pages) {
        PrintRow("first page, click to loaded", SummarisePairs(page[0], page[1]), "ms", 1.25);
        PrintRow("memory after all pages", SummarisePairs(treeMemory[0], treeMemory[1]), "MB", 1.2);
        PrintRow("later pages, median load", SummarisePairs(laterPages[0], laterPages[1]), "ms",
                 1.2);
        // The same program times against the second anchor, printed without PrintRow so that this
        // ratio cannot set missedGoal.
        const PairSummary oneWindow = SummarisePairs(laterPages[0], oneWindowPages);
        std::printf("later pages against the bare view in its one window: %.1f against %.1f ms, "
                    "%.2fx (no goal: what opening the pages' windows costs is in this figure, "
                    "not in the anchor)\n",
                    oneWindow.figureMedian, oneWindow.anchorMedian, oneWindow.ratioMedian);
        std::printf("pages opened: %zu, each window closed with its back button and the next "
                    "page's button pressed once the window returned to has repainted; web views "
                    "made: %.0f; memory: resident sets of the process and its children, summed "
                    "(the process alone: %.1f MB, bare %.1f MB)\n",
                    pageCount, pageViews.empty() ? 0.0 : Median(pageViews),
                    ownMemory[0].empty() ? 0.0 : Median(ownMemory[0]),
                    ownMemory[1].empty() ? 0.0 : Median(ownMemory[1]));
        if (backsWithoutRepaint > 0)
            std::printf("in %d of the tours, a window returned to did not repaint within a "
                        "second of its back button\n",
                        backsWithoutRepaint);
    } else
        std::printf("pages: not measured (%s)\n",
                    pageAnchorBuilt ? "--page-pairs 0" : "Qt WebEngine is not installed");
    if (!clicks.empty()) {
        // Printed for comparison only; it is not subtracted from the medians below.
        const double floor = Median(bareClicks);
        std::printf("\nClick to screen, real X input (XTEST), until the window has stopped "
                    "changing; n = 100, complete graph; median and range over %d processes, 3 "
                    "clicks each where repeated; a bare button's click: %.1f ms\n",
                    options.clickRuns, floor);
        std::printf("| %-31s | %10s | %-11s | %10s | %-6s |\n", "click", "median ms", "range",
                    "goal", "");
        std::printf("|---------------------------------|------------|-------------|------------|"
                    "--------|\n");
        for (const auto& [name, values] : clicks) {
            const double median = Median(values);
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            // One frame at 60 Hz is 16.67 ms. The test uses the unrounded median, so 16.69 ms is
            // printed as 16.7 and still counts as missed.
            const bool met = median <= 1000.0 / 60;
            missedGoal = missedGoal || !met;
            std::printf("| %-31s | %10.1f | %4.1f-%-5.1f | <= 16.7 ms | %-6s |\n", name.c_str(),
                        median, *low, *high, met ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    std::printf("web engine loaded at start-up: %s (libQt6WebEngineCore in /proc/self/maps)\n",
                engineLoadedAtStartUp == 0 ? "no" : "YES");
    if (!pageFile.empty())
        std::printf("page: %s\n", pageFile.c_str());
    std::printf(
        "anchors: start-up and memory, a bare QWidget with the eleven buttons (no OpenGL);\n"
        "the pages, one bare QWebEngineView that, like the program, creates the shared\n"
        "OpenGL context and loads the engine (from a module) at its first page, and that\n"
        "Qt Quick composes as Qt chooses (the program has it compose its views in software);\n"
        "the later pages, the same view moving into bare windows as the program's pages do\n"
        "into the program's windows, at the sizes of their page controls, composed in software\n");
    std::printf("\n");

    const int inProcess = RunInProcess(runner, options.inProcess);
    // An early engine load or a missed goal gives 1 whatever the benchmarks returned; otherwise
    // their status is passed on.
    if (engineLoadedAtStartUp != 0 || missedGoal)
        return 1;
    return inProcess;
}
