#include "editor/GraphFileWriter.h"

#include "ui/NumberText.h"

#include <charconv>

std::string CoordinateText(double value) {
    // Shortest round trip: 17 significant digits and an exponent of three digits at most.
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string WriteGraphFile(const EditorGraph& graph) {
    std::string text = IntToStr(graph.VertexCount()) + " " + IntToStr(graph.EdgeCount()) + "\n";
    for (const EditorVertex& vertex : graph.vertices)
        text += CoordinateText(vertex.x) + " " + CoordinateText(vertex.y) + "\n";
    for (const GraphEdgeRecord& edge : graph.edges)
        text += IntToStr(edge.from) + " " + IntToStr(edge.to) + "\n";
    return text;
}
