// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as dstutor runs it, started by the driver:
//   dstutor_bench_program startup   reports when the main menu is first painted, then exits;
//   dstutor_bench_program page      then clicks the overview topic and reports the time from the
//                                   click until its page has loaded.
#include "app/WindowSet.h"
#include "app/main.h"
#include "bench/ExposeProbe.h"
#include "bench/ProcessFigures.h"
#include "pages/Unit18.h"
#include "ui/TApplication.h"
#include "ui/TWebBrowser.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>
#include <string>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "startup";
    TApplication application(argc, argv, ApplicationTitleText);
    CreateWindowSet(application);
    ExposeProbe probe(Form1->ClientWidget(), [&mode] {
        ReportStartUpFigures();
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
