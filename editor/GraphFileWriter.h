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

// Why a save failed, as the user can mend it.
enum class SaveFailure {
    None,
    // The folder, or the file, may not be written by this user.
    NoPermission,
    NoSpace,
    // The name is that of a folder.
    IsFolder,
    // The folder that would hold the file is not there.
    NoFolder,
    ReadOnlyDisk,
    // The name is a link that leads, through others, back to itself.
    LinkLoop,
    Other,
};

// The failure that an errno value means.
SaveFailure SaveFailureOf(int error);
// The Russian words that say why, to follow "Не удалось записать файл NAME: ".
std::string SaveFailureText(SaveFailure failure);

// Writes the text as the named file: into a new file beside it first, which then replaces the
// old one, so that a failed write leaves the old file whole. The new file has no name until it
// is whole (where the file system allows), so a save cut off midway leaves nothing behind; the
// named temporary files of saves of this file cut off before ("NAME.PID.tmp" of a process that
// has ended) go at the next save. A file saved again keeps its permissions; a link, even one
// whose file is not there yet, keeps being a link, the file it names being written.
SaveFailure SaveGraphFile(const std::string& path, const std::string& text);
