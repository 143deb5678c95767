// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the four graph windows of the real window set the way a student does, and builds the
// canvas operations the tests expect from a window's vertex positions.

#include "algorithms/Unit12.h"
#include "algorithms/Unit14.h"
#include "algorithms/Unit16.h"
#include "algorithms/Unit4.h"
#include "graph/TGraphWindow.h"
#include "pages/Unit3.h"
#include "tests/support/WindowSetTest.h"
#include "ui/TCanvasOp.h"
#include "ui/TColor.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

namespace graphwindows {

inline std::string GraphFile(const std::string& name) {
    return std::string(DSTUTOR_TEST_GRAPHS) + "/" + name;
}

inline TGraphWindow* Window(const QString& name) {
    if (name == "Form4")
        return Form4;
    if (name == "Form12")
        return Form12;
    if (name == "Form14")
        return Form14;
    return Form16;
}

// Opens the window from the graph topic menu, which places and captions it.
inline void Open(TGraphWindow* window) {
    Form3->Show();
    if (window == Form4)
        Form3->Button3->Click();
    else if (window == Form12)
        Form3->Button1->Click();
    else if (window == Form14)
        Form3->Button2->Click();
    else
        Form3->Button5->Click();
}

inline void Load(TGraphWindow* window, const std::string& path) {
    window->Edit1->SetText(path);
    window->Button1->Click();
}

inline void Choose(TGraphWindow* window, const std::string& text) {
    window->Chooser()->UserType(text);
}

inline std::vector<TCanvasOp> OpsSince(TGraphWindow* window, std::size_t from) {
    const std::vector<TCanvasOp>& ops = window->Canvas()->Ops();
    if (from > ops.size())
        return {};
    return std::vector<TCanvasOp>(ops.begin() + static_cast<std::ptrdiff_t>(from), ops.end());
}

inline std::size_t OpCount(TGraphWindow* window) {
    return window->Canvas()->Ops().size();
}

inline TCanvasOp Line(TColor color, int width, int x1, int y1, int x2, int y2) {
    return {TCanvasOp::Kind::Line, color, width, x1, y1, x2, y2, {}};
}

// A line between two vertices in the window's plot frame.
inline TCanvasOp PlotLine(const TGraphWindow* window, TColor color, int width, int from, int to) {
    const GraphLayout& l = window->Picture().layout;
    return Line(color, width, l.PlotX[from], l.PlotY[from], l.PlotX[to], l.PlotY[to]);
}

// The square of a vertex around its marker position.
inline TCanvasOp Square(const TGraphWindow* window, TColor color, int width, int vertex) {
    const GraphLayout& l = window->Picture().layout;
    return {TCanvasOp::Kind::Rectangle,
            color,
            width,
            l.MarkX[vertex] - 2,
            l.MarkY[vertex] - 2,
            l.MarkX[vertex] + 2,
            l.MarkY[vertex] + 2,
            {}};
}

inline std::vector<TCanvasOp> OfKind(const std::vector<TCanvasOp>& ops, TCanvasOp::Kind kind) {
    std::vector<TCanvasOp> selected;
    for (const TCanvasOp& op : ops)
        if (op.kind == kind)
            selected.push_back(op);
    return selected;
}

inline QString Describe(const TCanvasOp& op) {
    static const char* const kinds[] = {"Line", "Rectangle", "Text"};
    return QString("%1 #%2 w%3 (%4,%5)-(%6,%7) %8")
        .arg(kinds[static_cast<int>(op.kind)])
        .arg(op.color, 6, 16, QChar('0'))
        .arg(op.width)
        .arg(op.x1)
        .arg(op.y1)
        .arg(op.x2)
        .arg(op.y2)
        .arg(QString::fromStdString(op.text));
}

inline QString Describe(const std::vector<TCanvasOp>& ops) {
    QStringList lines;
    for (const TCanvasOp& op : ops)
        lines << Describe(op);
    return lines.join('\n');
}

} // namespace graphwindows

// Lets QCOMPARE print canvas records when they differ.
namespace QTest {
template <> inline char* toString(const std::vector<TCanvasOp>& ops) {
    return qstrdup(qPrintable("\n" + graphwindows::Describe(ops)));
}
template <> inline char* toString(const std::string& text) {
    return qstrdup(qPrintable("\"" + QString::fromStdString(text) + "\""));
}
} // namespace QTest
