// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorGraph.h"

#include <vector>

// A pixel of the drawing area, from its top-left corner.
struct AreaPixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const AreaPixel&, const AreaPixel&) = default;
};

// What a click means for the point it puts down.
enum class ClickSnap {
    // The nearest whole numbers, as the grid shows them.
    WholeNumbers,
    // Rounded to what a pixel can tell apart: 3.5, not 3.4615384615.
    PixelPrecision,
};

// Where the drawing area shows the graph: file units to the area's pixels, y growing upwards,
// the view's centre in the middle of the area. Any graph a file can hold, up to coordinates
// near the limits of a double, gets a view of finite, positive scale whose pixels and points
// stay finite, so that it can be shown and edited like any other.
class EditorView {
  public:
    // The scale a new view starts at, and the bounds that every view keeps to: pixels a unit of
    // the file. The smallest lets the whole range of a double fit across a few pixels; beyond
    // the largest, neighbouring pixels would stand for coordinates that a file writes alike.
    static constexpr double DefaultPixelsPerUnit = 40;
    static constexpr double MinPixelsPerUnit = 1e-307;
    static constexpr double MaxPixelsPerUnit = 1e9;
    // A pixel further off than this is drawn at this distance: the canvas takes ints.
    static constexpr int FarPixels = 100000;
    // How near a click must come to a vertex's centre, or to an edge's line, to hit it.
    static constexpr int VertexHitPixels = 7;
    static constexpr int EdgeHitPixels = 4;
    // The grid of whole numbers is drawn only where its lines stand at least this far apart.
    static constexpr double GridPixels = 6;

    EditorView(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    double PixelsPerUnit() const { return pixelsPerUnit_; }
    EditorVertex Centre() const { return centre_; }

    // The area has a new size; the centre and the scale stay.
    void Resize(int width, int height);
    // Centre and scale as asked, clamped to a view that keeps to the bounds above.
    void Set(EditorVertex centre, double pixelsPerUnit);
    // Shows every vertex with a margin around them, at least ten units across.
    void Fit(const EditorGraph& graph);
    // Fits when a vertex stands outside the area; true when it did.
    bool FitIfOutside(const EditorGraph& graph);

    AreaPixel ToPixel(EditorVertex point) const;
    // The point of the file at a pixel, never infinite.
    EditorVertex ToFile(AreaPixel pixel) const;
    // The point that a click at the pixel puts down.
    EditorVertex ClickedPoint(AreaPixel pixel, ClickSnap snap) const;
    bool Shows(AreaPixel pixel) const;

    // The vertex whose square a click at the pixel hits, the last drawn on top; 0 for none.
    int VertexAt(const EditorGraph& graph, AreaPixel pixel) const;
    // The edge record whose line a click at the pixel hits, the last drawn on top; 0 for none.
    int EdgeAt(const EditorGraph& graph, AreaPixel pixel) const;

    // The pixel columns and rows of the whole numbers inside the area, none where they would
    // stand closer than GridPixels.
    std::vector<int> GridColumns() const;
    std::vector<int> GridRows() const;

  private:
    int width_;
    int height_;
    EditorVertex centre_;
    double pixelsPerUnit_ = DefaultPixelsPerUnit;
};
