// The program's own start-up, as dstutor runs it, started by the driver:
//   dstutor_bench_program startup   reports when the main menu is first painted, then exits;
//   dstutor_bench_program page      then clicks the overview topic and reports the time from the
//                                   click until its page has loaded;
//   dstutor_bench_program pages     then opens all nineteen pages, each through the button that
//                                   shows it, one after another, and reports each page's time
//                                   from its click until loaded, the page files, and the
//                                   resident memory of the program and the engine's processes
//                                   after the last.
#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "app/WindowSet.h"
#include "app/main.h"
#include "bench/ExposeProbe.h"
#include "bench/ProcessFigures.h"
#include "graph/Unit11.h"
#include "pages/Unit18.h"
#include "pages/Unit19.h"
#include "pages/Unit3.h"
#include "pages/Unit5.h"
#include "pages/Unit6.h"
#include "pages/Unit7.h"
#include "pages/Unit8.h"
#include "pages/Unit9.h"
#include "ui/TApplication.h"
#include "ui/TWebBrowser.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct PageClick {
    TButton* button;
    TWebBrowser* browser;
};

// Every page, through the button a student presses for it.
std::vector<PageClick> AllPages() {
    std::vector<PageClick> pages{
        {Form1->Button1, Form18->WebBrowser1},  {Form1->Button2, Form5->WebBrowser1},
        {Form1->Button3, Form8->WebBrowser1},   {Form1->Button4, Form6->WebBrowser1},
        {Form1->Button5, Form9->WebBrowser1},   {Form1->Button6, Form7->WebBrowser1},
        {Form1->Button8, Form3->WebBrowser1},   {Form1->Button11, Form19->WebBrowser1},
        {Form19->Button2, Form19->WebBrowser1}, {Form19->Button3, Form19->WebBrowser1},
        {Form19->Button4, Form19->WebBrowser1},
    };
    for (TGraphWindow* window :
         std::initializer_list<TGraphWindow*>{Form4, Form12, Form14, Form16}) {
        pages.push_back({window->Button3, Form11->WebBrowser1});
        pages.push_back({window->Button5, Form11->WebBrowser1});
    }
    return pages;
}

// Opens the pages one after another, each once the one before has loaded.
void OpenPages(std::vector<PageClick> pages, std::size_t next) {
    if (next == pages.size()) {
        ReportFigure("tree_rss_kb", TreeResidentKibibytes());
        ReportFigure("page_ok", 1);
        QCoreApplication::exit(0);
        return;
    }
    const PageClick click = pages[next];
    const std::int64_t start = MonotonicNanoseconds();
    click.browser->OnLoadFinished = [pages, next, start, click](bool ok) {
        ReportFigure(next == 0 ? "page_ns" : "later_page_ns_" + std::to_string(next),
                     MonotonicNanoseconds() - start);
        ReportFigure("page_file_" + std::to_string(next), click.browser->LastFile().string());
        if (!ok) {
            ReportFigure("page_ok", 0);
            QCoreApplication::exit(0);
            return;
        }
        // Later, from the event loop: the next click may replace this very handler.
        QTimer::singleShot(0, [pages, next] { OpenPages(pages, next + 1); });
    };
    click.button->Click();
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "startup";
    TApplication application(argc, argv, ApplicationTitleText);
    CreateWindowSet(application);
    ExposeProbe probe(Form1->ClientWidget(), [&mode] {
        ReportStartUpFigures();
        if (mode == "pages") {
            OpenPages(AllPages(), 0);
            return;
        }
        if (mode != "page") {
            QCoreApplication::exit(0);
            return;
        }
        TWebBrowser* browser = Form18->WebBrowser1;
        const std::int64_t start = MonotonicNanoseconds();
        browser->OnLoadFinished = [start](bool ok) {
            ReportFigure("page_ns", MonotonicNanoseconds() - start);
            ReportFigure("page_ok", ok ? 1 : 0);
            QCoreApplication::exit(0);
        };
        Form1->Button1->Click();
        ReportFigure("page_file", browser->LastFile().string());
    });
    return application.Run();
}
