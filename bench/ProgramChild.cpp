// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as dstutor runs it, started by the driver:
//   dstutor_bench_program startup   reports when the main menu is first painted, then exits;
//   dstutor_bench_program page      then clicks the overview topic and reports the time from the
//                                   click until its page has loaded;
//   dstutor_bench_program pages     then opens all nineteen pages, each through the button that
//                                   shows it, one after another, back to the main menu between
//                                   windows, and reports each page's time
//                                   from its click until loaded, the page files, and the
//                                   resident memory of the program and the engine's processes
//                                   after the last;
//   dstutor_bench_program clicks FILE  with no web engine, then opens each graph window from
//                                   the graph topic menu and, through real X input, loads FILE,
//                                   chooses the start vertex, steps and runs, reporting each
//                                   click's time to the screen changed.
#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "app/WindowSet.h"
#include "app/main.h"
#include "bench/ClickProbe.h"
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
#include "ui/FirstEvent.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"
#include "ui/TWebBrowser.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PageClick {
    TButton* button;
    TWebBrowser* browser;
    TButton* back; // pressed once the page has loaded, when the next page is in another window
};

// Every page, through the button a student presses for it, and back from its window to where
// the next page's button is, as a student goes through the course.
std::vector<PageClick> AllPages() {
    std::vector<PageClick> pages{
        {Form1->Button1, Form18->WebBrowser1, Form18->Button1},
        {Form1->Button2, Form5->WebBrowser1, Form5->Button1},
        {Form1->Button3, Form8->WebBrowser1, Form8->Button1},
        {Form1->Button4, Form6->WebBrowser1, Form6->Button1},
        {Form1->Button5, Form9->WebBrowser1, Form9->Button1},
        {Form1->Button6, Form7->WebBrowser1, Form7->Button1},
        {Form1->Button8, Form3->WebBrowser1, Form3->Button4},
        {Form1->Button11, Form19->WebBrowser1, nullptr},
        {Form19->Button2, Form19->WebBrowser1, nullptr},
        {Form19->Button3, Form19->WebBrowser1, nullptr},
        {Form19->Button4, Form19->WebBrowser1, Form19->Button1},
    };
    for (TGraphWindow* window :
         std::initializer_list<TGraphWindow*>{Form4, Form12, Form14, Form16}) {
        pages.push_back({window->Button3, Form11->WebBrowser1, Form11->Button1});
        pages.push_back({window->Button5, Form11->WebBrowser1, Form11->Button1});
    }
    return pages;
}

// Runs next once the form has repainted and the repaint is on the screen: after a back press, the
// window returned to is repainted before a student clicks on in it, and that repaint is not part
// of the next page's load. Should no repaint come within a second, next runs all the same, and
// the report says so.
void WhenRepainted(TForm* form, std::function<void()> next) {
    auto done = std::make_shared<bool>(false);
    const auto go = [done, next = std::move(next)](bool repainted) {
        if (*done)
            return;
        *done = true;
        if (!repainted)
            ReportFigure("back_without_repaint", 1);
        next();
    };
    if (form)
        WhenPainted(form->ClientWidget(), [go] { go(true); });
    QTimer::singleShot(1000, [go] { go(false); });
}

// Opens the pages one after another, each once the one before has loaded.
void OpenPages(std::vector<PageClick> pages, std::size_t next) {
    if (next == pages.size()) {
        ReportFigure("tree_rss_kb", TreeResidentKibibytes());
        ReportFigure("own_rss_kb", ResidentKibibytes());
        ReportFigure("page_views", TWebBrowser::ViewCount());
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
        // The window the page showed in, the size of its page control, and whether the window
        // was closed before the next page: the anchor opens the same windows in the same order.
        const QWidget* control = click.browser->Widget();
        ReportFigure("page_window_" + std::to_string(next),
                     control->window()->objectName().toStdString() + ":" +
                         std::to_string(control->width()) + "x" +
                         std::to_string(control->height()) + ":" + (click.back ? "1" : "0"));
        if (!ok) {
            ReportFigure("page_ok", 0);
            QCoreApplication::exit(0);
            return;
        }
        // Later, from the event loop: the next click may replace this very handler.
        QTimer::singleShot(0, [pages, next] {
            if (!pages[next].back) {
                OpenPages(pages, next + 1);
                return;
            }
            pages[next].back->Click();
            WhenRepainted(Screen().ActiveForm(), [pages, next] { OpenPages(pages, next + 1); });
        });
    };
    click.button->Click();
}

// One measured input: what is set up first (untimed), and the input with the area it answers in.
struct ClickStep {
    std::string name;
    std::function<void()> prepare;
    std::function<ClickProbe::Input()> input;
};

QPoint Centre(TControl* control) {
    QWidget* w = control->Widget();
    return w->mapToGlobal(w->rect().center());
}

// A form's client area on the screen.
ClickProbe::Input Watch(TForm* form) {
    QWidget* w = form->ClientWidget();
    return {{}, {}, QRect(w->mapToGlobal(QPoint(0, 0)), w->size())};
}

ClickProbe::Input ClickOn(TControl* control, TForm* form) {
    ClickProbe::Input input = Watch(form);
    input.click = Centre(control);
    return input;
}

ClickProbe::Input Type(const std::string& key, TForm* form) {
    ClickProbe::Input input = Watch(form);
    input.key = key;
    return input;
}

void RunClicks(ClickProbe& probe, std::vector<ClickStep> steps, std::size_t next) {
    if (next == steps.size()) {
        ReportFigure("clicks_ok", 1);
        QCoreApplication::exit(0);
        return;
    }
    steps[next].prepare();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    probe.Measure(steps[next].input(), [&probe, steps, next](ClickProbe::Result result) {
        ReportFigure("click_" + steps[next].name + "_ms", std::to_string(result.lastMs));
        ReportFigure("click_" + steps[next].name + "_first_ms", std::to_string(result.firstMs));
        QTimer::singleShot(0, [&probe, steps, next] { RunClicks(probe, steps, next + 1); });
    });
}

std::vector<ClickStep> GraphWindowClicks(const std::string& file) {
    struct Window {
        const char* name;
        TGraphWindow* window;
        TButton* opener;
    };
    const Window windows[] = {{"dijkstra", Form4, Form3->Button3},
                              {"breadth_first", Form12, Form3->Button1},
                              {"spanning_tree", Form14, Form3->Button2},
                              {"depth_first", Form16, Form3->Button5}};
    constexpr int Repeats = 3;
    std::vector<ClickStep> steps;
    const auto nothing = [] {};
    for (const Window& w : windows) {
        TGraphWindow* window = w.window;
        const std::string name = w.name;
        steps.push_back({name + "_open",
                         [] {
                             for (TForm* form : Screen().StackingOrder())
                                 if (form != Form1)
                                     form->Hide();
                             Form1->Button9->Click();
                             Form1->Button8->Click();
                         },
                         [w] { return ClickOn(w.opener, Form3); }});
        steps.push_back({name + "_load", [window, file] { window->Edit1->SetText(file); },
                         [window] { return ClickOn(window->Button1, window); }});
        TComboBox* chooser = window->Chooser();
        for (int r = 0; r < Repeats; ++r) {
            const std::string n = std::to_string(r);
            // The first start after the load draws a new picture; later ones draw it again.
            const std::string start = r == 0 ? "_start_new_picture" : "_start_again_" + n;
            if (chooser) {
                auto* box = static_cast<QComboBox*>(chooser->Widget());
                steps.push_back({name + start,
                                 [box] {
                                     box->lineEdit()->clear();
                                     box->lineEdit()->setFocus();
                                 },
                                 [window] { return Type("1", window); }});
            } else if (r > 0) {
                steps.push_back({name + "_reload_" + n, nothing,
                                 [window] { return ClickOn(window->Button1, window); }});
            }
            steps.push_back({name + "_step_" + n, nothing,
                             [window] { return ClickOn(window->Button2, window); }});
            steps.push_back({name + "_run_" + n, nothing,
                             [window] { return ClickOn(window->Button4, window); }});
        }
    }
    return steps;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "startup";
    const std::string clickFile = argc > 2 ? argv[2] : "";
    if (mode == "clicks") {
        TWebBrowser::SetEngineMode(EngineMode::None);
        // A blinking text cursor would count as the screen changing.
        QApplication::setCursorFlashTime(0);
    }
    std::unique_ptr<ClickProbe> clickProbe;
    TApplication application(argc, argv, ApplicationTitleText);
    // As the program starts: the main menu is shown before the other windows are made, and
    // start-up has ended once they are.
    StartWindowSet(application, [&] {
        ReportStartedFigures();
        if (mode == "clicks") {
            clickProbe = std::make_unique<ClickProbe>();
            if (!clickProbe->Ready()) {
                ReportFigure("clicks_ok", 0);
                QCoreApplication::exit(0);
                return;
            }
            RunClicks(*clickProbe, GraphWindowClicks(clickFile), 0);
            return;
        }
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
    ExposeProbe probe(Form1->ClientWidget(), ReportShownFigure);
    return application.Run();
}
