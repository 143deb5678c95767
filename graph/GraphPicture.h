// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphLayout.h"
#include "graph/TGraphData.h"

#include <array>

class TCanvas;
class TForm;

// What the picture draws on the vertices after their numbers.
enum class VertexSquares {
    // Every square blue, then the start vertex's square red (Dijkstra, breadth-first search).
    BlueWithRedStart,
    // No squares: the depth-first window paints them from its visited marks.
    None,
    // Each vertex draws three new components from the colour generator, red, green and blue,
    // and its square takes that colour (minimum spanning tree).
    NewColours,
};

// The colour of one vertex square, each component 0..249.
struct SquareColour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// What a window's last picture leaves behind for the algorithm to draw on: where the vertices
// are, and the colours that NewColours gave their squares. Entries above n keep what an earlier,
// larger graph left there.
struct GraphPicture {
    GraphLayout layout;
    std::array<SquareColour, MaxVertices + 1> colours{};
};

// Draws the graph on the form's canvas at the form's current size, over whatever the canvas
// shows: the axes (black, 1 pixel), every matrix cell that passes the edge test as a line
// (2 pixels, each ordered pair, the diagonal included), the vertex numbers, and the squares.
// The start vertex counts only with BlueWithRedStart and only when it is one of 1..n.
void DrawGraphPicture(TForm& form, const TGraphData& graph, EdgeTest edges, VertexSquares squares,
                      int start, GraphPicture& picture);

// The same picture on any canvas, placed as in a window of the given outer size.
void DrawGraphPicture(TCanvas& canvas, int width, int height, const TGraphData& graph,
                      EdgeTest edges, VertexSquares squares, int start, GraphPicture& picture);

// The square of a vertex around its marker position, with the canvas's current pen.
void DrawVertexSquare(TCanvas& canvas, const GraphLayout& layout, int vertex);

// The pens of the algorithms' drawings: vertex squares, and the lines of the edges they take.
inline constexpr int MarkerPenWidth = 3;
inline constexpr int PathPenWidth = 2;

// A line between two vertices in the plot frame, with the canvas's current pen.
void DrawPlotLine(TCanvas& canvas, const GraphLayout& layout, int from, int to);

// How a search marks a vertex it reached: a red line in the plot frame along the edge it came by,
// then the vertex's square in red.
void DrawReachedVertex(TCanvas& canvas, const GraphLayout& layout, int from, int to);
