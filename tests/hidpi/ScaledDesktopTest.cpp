// SPDX-License-Identifier: GPL-3.0-or-later
// The built program under real window managers (openbox and xfwm4) at Qt's scale factors: every
// window's frame stands at its scaled place within a pixel, a page window closed over the main
// menu takes the branch lines with it every time, and message and input boxes centre their frame.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>

#include <X11/Xlib.h>
// Xlib's name for no window clashes with the session's kind of window manager.
constexpr Window NoWindow = None;
#undef None

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string Program = DSTUTOR_PROGRAM;
const std::string Samples = DSTUTOR_SAMPLES;
const std::string Shots = DSTUTOR_SHOTS;

enum class Manager { Openbox, Xfwm4 };

std::string ManagerName(Manager manager) {
    return manager == Manager::Openbox ? "openbox" : "xfwm4";
}

// xfwm4 on the session's display, with the session bus that its settings daemon needs. It runs
// in a process group of its own, so that the bus and the settings daemon end with it.
class Xfwm4 {
  public:
    explicit Xfwm4(XSession& x) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::setenv("DISPLAY", x.DisplayName().c_str(), 1);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp("dbus-run-session", "dbus-run-session", "--", "xfwm4", "--compositor=off",
                     "--sm-client-disable", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid_ > 0)
            ::setpgid(pid_, pid_);
    }
    ~Xfwm4() {
        if (pid_ <= 0)
            return;
        ::kill(-pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Xfwm4(const Xfwm4&) = delete;
    Xfwm4& operator=(const Xfwm4&) = delete;

  private:
    pid_t pid_ = -1;
};

bool ManagerRunning(XSession& x) {
    const Atom selection = XInternAtom(x.Display(), "WM_S0", False);
    return x.WaitUntil([&] { return XGetSelectionOwner(x.Display(), selection) != NoWindow; });
}

struct Desktop {
    Manager manager;
    double scale;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << ManagerName(desktop.manager) << " at " << desktop.scale;
}

std::string DesktopName(const testing::TestParamInfo<Desktop>& info) {
    return ManagerName(info.param.manager) + "_at_" +
           std::to_string(static_cast<int>(info.param.scale * 10));
}

// A screen with room for the program's windows (at 100, 100 and 800 by 600) at the scale.
QSize ScreenFor(double scale) {
    return QSize(static_cast<int>(std::ceil(900 * scale)) + 100,
                 static_cast<int>(std::ceil(700 * scale)) + 100);
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The program on a display with the window manager and scale factor of the test's desktop.
class ScaledDesktop : public testing::TestWithParam<Desktop> {
  protected:
    void SetUp() override {
        for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_ENABLE_HIGHDPI_SCALING"})
            ::unsetenv(name);
        ::setenv("QT_SCALE_FACTOR", std::to_string(Scale()).c_str(), 1);
        const bool openbox = GetParam().manager == Manager::Openbox;
        x_ = std::make_unique<XSession>(openbox ? XSession::WindowManager::Openbox
                                                : XSession::WindowManager::None,
                                        ScreenFor(Scale()));
        ASSERT_TRUE(x_->Ready());
        if (!openbox)
            xfwm4_ = std::make_unique<Xfwm4>(*x_);
        ASSERT_TRUE(ManagerRunning(*x_)) << ManagerName(GetParam().manager) << " did not start";
        ASSERT_TRUE(x_->Start(Program, Samples));
        main_ = x_->WaitForWindow("main");
        ASSERT_FALSE(main_.isEmpty());
        ExpectAtItsPlace("main");
        main_ = x_->FindWindow("main");
        ASSERT_TRUE(x_->WaitUntil([&] { return x_->Pixel(At(main_, {400, 115})) == Black(); }));
        background_ = x_->Pixel(At(main_, {300, 400}));
    }
    void TearDown() override {
        ::unsetenv("QT_SCALE_FACTOR");
        // The window manager goes before the display it runs on.
        xfwm4_.reset();
        x_.reset();
    }

    double Scale() const { return GetParam().scale; }
    static QColor Black() { return QColor(0, 0, 0); }

    // A point of a window's client area, in the program's pixels, on the screen.
    QPoint At(const QRect& client, QPoint logical) const {
        return client.topLeft() + QPoint(static_cast<int>(std::lround(logical.x() * Scale())),
                                         static_cast<int>(std::lround(logical.y() * Scale())));
    }

    void SaveShot(const std::string& name) {
        QDir().mkpath(QString::fromStdString(Shots));
        x_->Grab().save(QString::fromStdString(Shots + "/" + name + "-" +
                                               ManagerName(GetParam().manager) + "-" +
                                               std::to_string(Scale()).substr(0, 3) + ".png"));
    }

    // The window's frame lies at 100, 100 and 800 by 600 scaled, every edge within one of the
    // program's pixels: the frame is whole device pixels, a fraction of a logical one.
    void ExpectAtItsPlace(const std::string& title) {
        const QRect place(At(QRect(), {100, 100}), At(QRect(), {900, 700}) - QPoint(1, 1));
        const auto near = [&](const QRect& frame) {
            return std::abs(frame.left() - place.left()) <= Scale() &&
                   std::abs(frame.top() - place.top()) <= Scale() &&
                   std::abs(frame.right() - place.right()) <= Scale() &&
                   std::abs(frame.bottom() - place.bottom()) <= Scale();
        };
        EXPECT_TRUE(
            x_->WaitUntil([&] { return near(x_->FindFrame(title)); }, std::chrono::seconds(10)))
            << title << " lies at " << Text(x_->FindFrame(title)) << ", not at " << Text(place);
    }

    // Whether anything but the background is painted in the rectangle of a window's client area.
    bool Painted(const QRect& client, const QRect& logical) {
        const QRect area(At(client, logical.topLeft()), At(client, logical.bottomRight()));
        const QImage shot = x_->Grab(area);
        for (int yy = 0; yy < shot.height(); ++yy)
            for (int xx = 0; xx < shot.width(); ++xx)
                if (shot.pixelColor(xx, yy) != background_)
                    return true;
        return false;
    }

    // Opens a page window with a button of the window in front, once its back button is drawn.
    QRect OpenPage(const QRect& from, QPoint button, const std::string& title) {
        x_->Click(At(from, button));
        if (x_->WaitForWindow(title, std::chrono::seconds(60)).isEmpty()) {
            ADD_FAILURE() << title << " did not open";
            return {};
        }
        ExpectAtItsPlace(title);
        const QRect page = x_->FindWindow(title);
        EXPECT_TRUE(x_->WaitUntil([&] { return Painted(page, QRect(725, 515, 40, 30)); },
                                  std::chrono::seconds(60)))
            << title << " has no back button";
        return page;
    }

    // The frame of the box with this title stands in the middle of the screen, within two of
    // the program's pixels: one for an odd size's half, one for the frame's rounding.
    void ExpectCentredBox(const std::string& title) {
        ASSERT_FALSE(x_->WaitForWindow(title).isEmpty()) << title;
        const QPoint middle = QRect(QPoint(0, 0), ScreenFor(Scale())).center();
        const auto centred = [&] {
            const QPoint off = x_->FindFrame(title).center() - middle;
            return std::abs(off.x()) <= 2 * Scale() && std::abs(off.y()) <= 2 * Scale();
        };
        EXPECT_TRUE(x_->WaitUntil(centred, std::chrono::seconds(5)))
            << title << "'s frame " << Text(x_->FindFrame(title)) << " is not centred on "
            << middle.x() << "," << middle.y();
    }

    std::unique_ptr<XSession> x_;
    std::unique_ptr<Xfwm4> xfwm4_;
    QRect main_;
    QColor background_;
};

constexpr QPoint SemiStaticButton{412 + 85, 190 + 20};
constexpr QPoint NonLinearButton{606 + 85, 190 + 20};
constexpr QPoint SemiStaticSpine{427, 260};
constexpr QPoint NonLinearSpine{621, 260};
constexpr QPoint BackButton{720 + 25, 510 + 20};

TEST_P(ScaledDesktop, PagesClosedOverTheMainMenuTakeItsBranchLinesEveryTime) {
    struct Page {
        QPoint button;
        const char* title;
    };
    // The pages opened straight from the main menu: their back buttons press no branch button.
    const Page pages[] = {{{305 + 95, 50 + 20}, "structure"},
                          {{24 + 85, 190 + 20}, "simple"},
                          {{218 + 85, 190 + 20}, "static"},
                          {{30 + 25, 510 + 20}, "help"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.title);
        x_->Click(At(main_, SemiStaticButton));
        x_->Click(At(main_, NonLinearButton));
        ASSERT_TRUE(x_->WaitUntil([&] {
            return x_->Pixel(At(main_, SemiStaticSpine)) == Black() &&
                   x_->Pixel(At(main_, NonLinearSpine)) == Black();
        }));
        const QRect shown = OpenPage(main_, page.button, page.title);
        ASSERT_FALSE(shown.isEmpty());
        x_->Click(At(shown, BackButton));
        ASSERT_TRUE(x_->WaitForNoWindow(page.title));
        ExpectAtItsPlace("main");
        for (const QPoint spine : {SemiStaticSpine, NonLinearSpine})
            EXPECT_TRUE(x_->WaitUntil([&] { return x_->Pixel(At(main_, spine)) != Black(); },
                                      std::chrono::seconds(5)))
                << "the main menu kept a branch's lines at " << spine.x() << "," << spine.y();
        if (testing::Test::HasFailure()) {
            SaveShot(std::string("kept-branch-after-") + page.title);
            return;
        }
    }
    SaveShot("main-menu-after-pages");
}

TEST_P(ScaledDesktop, MessageAndInputBoxesCentreTheirFrame) {
    // The exit question, answered No.
    x_->Click(At(main_, BackButton));
    ExpectCentredBox("Структуры данных");
    SaveShot("exit-question");
    x_->PressKey("Escape");
    ASSERT_TRUE(x_->WaitForNoWindow("Структуры данных"));

    // The linear structures window's input box, over the stack page.
    x_->Click(At(main_, SemiStaticButton));
    ASSERT_TRUE(x_->WaitUntil([&] { return x_->Pixel(At(main_, SemiStaticSpine)) == Black(); }));
    const QRect stack = OpenPage(main_, {442 + 70, 280 + 20}, "stack");
    ASSERT_FALSE(stack.isEmpty());
    x_->Click(At(stack, {30 + 75, 510 + 20}));
    const QRect linear = x_->WaitForWindow("стеки, деки, очереди");
    ASSERT_FALSE(linear.isEmpty());
    ExpectAtItsPlace("стеки, деки, очереди");
    ASSERT_TRUE(x_->WaitUntil([&] { return Painted(linear, QRect(30, 100, 106, 50)); }));
    x_->Click(At(x_->FindWindow("стеки, деки, очереди"), {30 + 53, 100 + 25}));
    ExpectCentredBox("Введите целое число");
    SaveShot("input-box");
    x_->PressKey("Escape");
    ASSERT_TRUE(x_->WaitForNoWindow("Введите целое число"));
    EXPECT_TRUE(x_->ProgramRunning());
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ScaledDesktop,
                         testing::Values(Desktop{Manager::Openbox, 1.5},
                                         Desktop{Manager::Openbox, 2}, Desktop{Manager::Xfwm4, 1.5},
                                         Desktop{Manager::Xfwm4, 2}, Desktop{Manager::Openbox, 1},
                                         Desktop{Manager::Xfwm4, 1}),
                         DesktopName);

} // namespace
