// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <span>

// "dstutor edit [FILE]": the program starts as usual, then opens the graph editor over the main
// menu, with the file in it when one is named; a name that no file has yet starts an empty graph
// to be saved under it. The arguments are those after "edit".
int RunEditCommand(std::span<char* const> arguments, std::ostream& err);
