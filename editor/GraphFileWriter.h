// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorGraph.h"

#include <string>

// The text of a graph file: n and m on the first line, one line "x y" per vertex, one line
// "i j" per edge, each line ended by a line feed. Coordinates are written in the shortest form
// that reads back to the same double (an exponent where that is shorter: "1e+20", "-2.5e-07"),
// which the reader's grammar accepts; the locale plays no part. The graph must hold only finite
// coordinates, as the editor's edits ensure.
std::string WriteGraphFile(const EditorGraph& graph);

// The text of one coordinate as the file writes it.
std::string CoordinateText(double value);

// Writes the text as the named file: into a new file beside it first, which then replaces the
// old one, so that a failed write leaves the old file whole. A file saved again keeps its
// permissions; a link keeps being a link, the file it names being replaced. False when the file
// could not be written.
bool SaveGraphFile(const std::string& path, const std::string& text);
