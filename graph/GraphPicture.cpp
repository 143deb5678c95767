// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphPicture.h"

#include "graph/ColourGenerator.h"
#include "text/NumberText.h"
#include "ui/TCanvas.h"
#include "ui/TColor.h"
#include "ui/TForm.h"

#include <algorithm>

namespace {
// Paints a graph in two frames of one layout: axes and edges use the plot positions, while numbers
// and squares use the reduced marker positions. Drawing a picture first refreshes the layout kept
// in the caller's GraphPicture, so later calls that mark single vertices land on the same pixels.
// The helpers index that layout unchecked and draw with whatever pen is current, so callers must
// pass placed vertices and set the pen first.
constexpr int AxisPenWidth = 1;
constexpr int EdgePenWidth = 2;
constexpr int SquareHalf = 2;
constexpr int NumberOffsetX = 5;
constexpr int NumberOffsetY = 17;
} // namespace

void DrawVertexSquare(TCanvas& canvas, const GraphLayout& layout, int vertex) {
    // A marker at (100, 80) gives the corners (98, 78) and (102, 82).
    canvas.Rectangle(layout.MarkX[vertex] - SquareHalf, layout.MarkY[vertex] - SquareHalf,
                     layout.MarkX[vertex] + SquareHalf, layout.MarkY[vertex] + SquareHalf);
}

void DrawPlotLine(TCanvas& canvas, const GraphLayout& layout, int from, int to) {
    canvas.MoveTo(layout.PlotX[from], layout.PlotY[from]);
    canvas.LineTo(layout.PlotX[to], layout.PlotY[to]);
}

void DrawGraphPicture(TForm& form, const TGraphData& graph, EdgeTest edges, VertexSquares squares,
                      int start, GraphPicture& picture) {
    DrawGraphPicture(*form.Canvas(), form.Width(), form.Height(), graph, edges, squares, start,
                     picture);
}

void DrawGraphPicture(TCanvas& canvas, int width, int height, const TGraphData& graph,
                      EdgeTest edges, VertexSquares squares, int start, GraphPicture& picture) {
    // The same clamp as in Place, so the loops below read only entries it has just filled.
    const int n = std::clamp(graph.n, 0, MaxVertices);
    GraphLayout& layout = picture.layout;
    layout.Place(graph, width, height);

    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(AxisPenWidth);
    canvas.MoveTo(layout.OX, layout.AxisBottom);
    canvas.LineTo(layout.OX, layout.AxisTop);
    canvas.MoveTo(layout.AxisRight, layout.OY);
    canvas.LineTo(layout.AxisLeft, layout.OY);

    canvas.SetPenWidth(EdgePenWidth);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (IsPictureEdge(graph, edges, i, j))
                DrawPlotLine(canvas, layout, i, j);

    // A marker at (100, 80) puts its number at (95, 63), above the square's top edge at 78.
    for (int i = 1; i <= n; ++i)
        canvas.TextOut(layout.MarkX[i] - NumberOffsetX, layout.MarkY[i] - NumberOffsetY,
                       IntToStr(i));

    switch (squares) {
    case VertexSquares::BlueWithRedStart:
        canvas.SetPenWidth(MarkerPenWidth);
        canvas.SetPenColor(clBlue);
        for (int i = 1; i <= n; ++i)
            DrawVertexSquare(canvas, layout, i);
        // Drawn after the blue squares so that red ends on top; a start of 0 leaves every square
        // blue.
        if (start >= 1 && start <= n) {
            canvas.SetPenColor(clRed);
            DrawVertexSquare(canvas, layout, start);
        }
        break;
    case VertexSquares::None:
        break;
    case VertexSquares::NewColours:
        for (int i = 1; i <= n; ++i) {
            SquareColour& colour = picture.colours[i];
            // Separate statements fix the order of the draws; reordering them would change the
            // colours a given seed produces.
            colour.red = NextColourComponent();
            colour.green = NextColourComponent();
            colour.blue = NextColourComponent();
        }
        // The pen keeps the edges' width here; the window redraws the squares wider.
        for (int i = 1; i <= n; ++i) {
            const SquareColour& colour = picture.colours[i];
            canvas.SetPenColor(RGB(colour.red, colour.green, colour.blue));
            DrawVertexSquare(canvas, layout, i);
        }
        break;
    }
}

// Leaves the pen red and MarkerPenWidth wide, so a caller that draws next must set its own.
void DrawReachedVertex(TCanvas& canvas, const GraphLayout& layout, int from, int to) {
    canvas.SetPenWidth(PathPenWidth);
    canvas.SetPenColor(clRed);
    DrawPlotLine(canvas, layout, from, to);
    canvas.SetPenWidth(MarkerPenWidth);
    canvas.SetPenColor(clRed);
    DrawVertexSquare(canvas, layout, to);
}
