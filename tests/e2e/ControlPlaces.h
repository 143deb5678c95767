// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

// Where the full-size windows lay out the controls that the end-to-end tests press, in their
// client areas, as each window places them at its activation. A test clicks at a control's centre
// and looks for its caption inside its face.
namespace ControlPlaces {

// The point a click on the control lands on.
constexpr QPoint Centre(const QRect& control) {
    return control.topLeft() + QPoint(control.width() / 2, control.height() / 2);
}

// The control's face within its border, where its caption is painted.
constexpr QRect Face(const QRect& control) {
    return control.adjusted(5, 5, -5, -5);
}

// The main menu: the topic tree's buttons, and the lines the tree is drawn with.
namespace MainMenu {
constexpr QRect Structures{305, 50, 190, 40};
constexpr QRect Simple{24, 190, 170, 40};
constexpr QRect Static{218, 190, 170, 40};
constexpr QRect SemiStatic{412, 190, 170, 40};
constexpr QRect NonLinear{606, 190, 170, 40};
// The semi-static branch's buttons and the non-linear one's, shown once their branch is open.
constexpr QRect Stacks{442, 280, 140, 40};
constexpr QRect Deques{442, 370, 140, 40};
constexpr QRect Queues{442, 460, 140, 40};
constexpr QRect Graphs{636, 280, 140, 40};
constexpr QRect Help{30, 510, 50, 40};
constexpr QRect Exit{720, 510, 50, 40};
// A point of the stem below "СТРУКТУРЫ ДАННЫХ", drawn at every activation.
constexpr QPoint Stem{400, 115};
// A point of each branch's vertical line, drawn while the branch is open.
constexpr QPoint SemiStaticSpine{427, 260};
constexpr QPoint NonLinearSpine{621, 260};
} // namespace MainMenu

// A topic page: its page view, its back button and, on the stack, deque and queue pages, the
// button that opens the linear structures window.
namespace TopicPage {
constexpr QRect View{30, 30, 740, 420};
constexpr QRect Back{720, 510, 50, 40};
constexpr QRect Example{30, 510, 150, 40};
} // namespace TopicPage

// The graph topic menu: its page view, the four algorithms' buttons and its back button.
namespace GraphMenu {
constexpr QRect View{30, 30, 740, 360};
constexpr QRect BreadthFirst{30, 420, 147, 40};
constexpr QRect DepthFirst{227, 420, 147, 40};
constexpr QRect Dijkstra{424, 420, 147, 40};
constexpr QRect Kruskal{621, 420, 147, 40};
constexpr QRect Back{720, 510, 50, 40};
} // namespace GraphMenu

// The linear structures window's first button, "добавить элемент в стек".
namespace LinearWindow {
constexpr QRect PushOntoStack{30, 100, 106, 50};
} // namespace LinearWindow

// The Dijkstra window's file box, vertex chooser and step button.
namespace DijkstraWindow {
constexpr QRect FileBox{120, 28, 57, 21};
constexpr QRect Chooser{296, 28, 33, 21};
constexpr QRect Step{30, 360, 97, 33};
} // namespace DijkstraWindow

} // namespace ControlPlaces
