// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double Largest = std::numeric_limits<double>::max();
// The part of the fitted view's width and height left free on each side of the graph.
constexpr double FitMargin = 0.08;
// A fitted view shows at least this many units on each side of its centre.
constexpr double MinFitHalfSpan = 5;

double Finite(double value) {
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -Largest, Largest);
}

int ClampedPixel(double value) {
    const double far = EditorView::FarPixels;
    return static_cast<int>(std::lround(std::clamp(value, -far, far)));
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length = dx * dx + dy * dy;
    double t = length == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / length;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The value rounded to the given number of decimal digits (negative: to tens, hundreds, ...),
// or the value itself where the rounding would leave the range of a double.
double RoundedToDigits(double value, int digits) {
    const double scale = std::pow(10.0, std::abs(digits));
    const double rounded =
        digits >= 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
    return std::isfinite(rounded) ? rounded : value;
}
} // namespace

EditorView::EditorView(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {}

void EditorView::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void EditorView::Set(EditorVertex centre, double pixelsPerUnit) {
    centre_ = {Finite(centre.x), Finite(centre.y)};
    if (std::isnan(pixelsPerUnit))
        pixelsPerUnit = DefaultPixelsPerUnit;
    pixelsPerUnit_ = std::clamp(pixelsPerUnit, MinPixelsPerUnit, MaxPixelsPerUnit);
}

void EditorView::Fit(const EditorGraph& graph) {
    // The origin stays in view, where the graph windows draw their axes.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const EditorVertex& v : graph.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // Halved first, so that ranges near the limits of a double do not overflow, and the margin
    // taken from the pixels rather than added to the range.
    const auto halfRange = [](double low, double high) {
        return std::max(high / 2 - low / 2, MinFitHalfSpan);
    };
    const double scale = std::min((width_ / 2.0) / (1 + 2 * FitMargin) / halfRange(minX, maxX),
                                  (height_ / 2.0) / (1 + 2 * FitMargin) / halfRange(minY, maxY));
    Set({minX / 2 + maxX / 2, minY / 2 + maxY / 2}, scale);
}

bool EditorView::FitIfOutside(const EditorGraph& graph) {
    for (const EditorVertex& v : graph.vertices)
        if (!Shows(ToPixel(v))) {
            Fit(graph);
            return true;
        }
    return false;
}

AreaPixel EditorView::ToPixel(EditorVertex point) const {
    // In halves: the difference of two coordinates can exceed the largest double.
    const double dx = (point.x / 2 - centre_.x / 2) * (2 * pixelsPerUnit_);
    const double dy = (point.y / 2 - centre_.y / 2) * (2 * pixelsPerUnit_);
    return {ClampedPixel(width_ / 2.0 + dx), ClampedPixel(height_ / 2.0 - dy)};
}

EditorVertex EditorView::ToFile(AreaPixel pixel) const {
    const double halfX = centre_.x / 2 + ((pixel.x - width_ / 2.0) / 2) / pixelsPerUnit_;
    const double halfY = centre_.y / 2 + ((height_ / 2.0 - pixel.y) / 2) / pixelsPerUnit_;
    return {Finite(2 * halfX), Finite(2 * halfY)};
}

EditorVertex EditorView::ClickedPoint(AreaPixel pixel, ClickSnap snap) const {
    const EditorVertex point = ToFile(pixel);
    if (snap == ClickSnap::WholeNumbers)
        return {std::round(point.x), std::round(point.y)};
    // The coarsest power of ten finer than a pixel.
    const int digits = static_cast<int>(std::ceil(std::log10(pixelsPerUnit_)));
    return {RoundedToDigits(point.x, digits), RoundedToDigits(point.y, digits)};
}

bool EditorView::Shows(AreaPixel pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < width_ && pixel.y < height_;
}

int EditorView::VertexAt(const EditorGraph& graph, AreaPixel pixel) const {
    for (int i = graph.VertexCount(); i >= 1; --i) {
        const AreaPixel at = ToPixel(graph.Vertex(i));
        if (std::abs(at.x - pixel.x) <= VertexHitPixels &&
            std::abs(at.y - pixel.y) <= VertexHitPixels)
            return i;
    }
    return 0;
}

int EditorView::EdgeAt(const EditorGraph& graph, AreaPixel pixel) const {
    for (int k = graph.EdgeCount(); k >= 1; --k) {
        const GraphEdgeRecord& e = graph.edges[std::size_t(k - 1)];
        const AreaPixel a = ToPixel(graph.Vertex(e.from));
        const AreaPixel b = ToPixel(graph.Vertex(e.to));
        if (SegmentDistance(pixel.x, pixel.y, a.x, a.y, b.x, b.y) <= EdgeHitPixels)
            return k;
    }
    return 0;
}

std::vector<int> EditorView::GridColumns() const {
    std::vector<int> columns;
    if (pixelsPerUnit_ < GridPixels)
        return columns;
    // Bounded by the count that fits, since far from the origin x + 1 may equal x.
    const int most = static_cast<int>(width_ / GridPixels) + 2;
    double x = std::ceil(ToFile({0, 0}).x);
    for (int k = 0; k < most; ++k, x += 1) {
        const int column = ToPixel({x, centre_.y}).x;
        if (column >= width_)
            break;
        if (column >= 0 && (columns.empty() || columns.back() != column))
            columns.push_back(column);
    }
    return columns;
}

std::vector<int> EditorView::GridRows() const {
    std::vector<int> rows;
    if (pixelsPerUnit_ < GridPixels)
        return rows;
    const int most = static_cast<int>(height_ / GridPixels) + 2;
    double y = std::ceil(ToFile({0, height_}).y);
    for (int k = 0; k < most; ++k, y += 1) {
        const int row = ToPixel({centre_.x, y}).y;
        if (row < 0)
            break;
        if (row < height_ && (rows.empty() || rows.back() != row))
            rows.push_back(row);
    }
    return rows;
}
