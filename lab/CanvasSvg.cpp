// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/CanvasSvg.h"

#include "lab/XmlText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns a recorded list of canvas operations into one SVG text: header, background rectangle, then
// one element per recognised operation in record order, so later drawings cover earlier ones.
// Coordinates stay in canvas pixels; the viewBox does the shifting. Each operation's colour goes
// through the resolve lambda and then Colour, while texts and rectangle fills use fixed colours.
std::string Colour(TColor color) {
    // Eight bytes hold '#', six hex digits and the terminator; the mask keeps the number within
    // six digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
    return text;
}

std::string Num(long long value) {
    return IntToStr(value);
}

} // namespace

std::string CanvasSvg(const std::vector<TCanvasOp>& ops, const SvgCanvasStyle& style) {
    const auto resolve = [&](TColor color) {
        // A bit set in the top byte marks a system colour; without a resolve callback it passes
        // unchanged and Colour drops that byte.
        const bool system = (color & 0xFF000000) != 0;
        return system && style.resolve ? style.resolve(color) : color;
    };
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      Num(style.width) + "\" height=\"" + Num(style.height) + "\" viewBox=\"" +
                      Num(style.left) + " " + Num(style.top) + " " + Num(style.width) + " " +
                      Num(style.height) + "\">\n";
    svg += "<rect x=\"" + Num(style.left) + "\" y=\"" + Num(style.top) + "\" width=\"" +
           Num(style.width) + "\" height=\"" + Num(style.height) + "\" fill=\"" +
           Colour(style.background) + "\" stroke=\"none\"/>\n";
    for (const TCanvasOp& op : ops) {
        const std::string colour = Colour(resolve(op.color));
        switch (op.kind) {
        case TCanvasOp::Kind::Line:
            svg += "<line x1=\"" + Num(op.x1) + "\" y1=\"" + Num(op.y1) + "\" x2=\"" + Num(op.x2) +
                   "\" y2=\"" + Num(op.y2) + "\" stroke=\"" + colour + "\" stroke-width=\"" +
                   Num(op.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
            break;
        case TCanvasOp::Kind::Rectangle: {
            // The corners may come in either order: x1 = 30 and x2 = 10 give left 10 and width 21.
            const int left = std::min(op.x1, op.x2);
            const int top = std::min(op.y1, op.y2);
            // The canvas strokes the rectangle from its first pixel to one past its last.
            const int width = std::max(op.x1, op.x2) - left + 1;
            const int height = std::max(op.y1, op.y2) - top + 1;
            svg += "<rect x=\"" + Num(left) + "\" y=\"" + Num(top) + "\" width=\"" + Num(width) +
                   "\" height=\"" + Num(height) + "\" fill=\"#ffffff\" stroke=\"" + colour +
                   "\" stroke-width=\"" + Num(op.width) +
                   "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\"/>\n";
            break;
        }
        case TCanvasOp::Kind::Text:
            // SVG places text by its baseline, the record by its top: y1 = 20 with ascent 9 gives
            // y = 29.
            svg += "<text x=\"" + Num(op.x1) + "\" y=\"" + Num(op.y1 + style.ascent) +
                   "\" font-family=\"" + XmlEscaped(style.fontFamily) + "\" font-size=\"" +
                   Num(style.fontPixelSize) + "px\" fill=\"#000000\">" + XmlEscaped(op.text) +
                   "</text>\n";
            break;
        }
    }
    return svg + "</svg>\n";
}
