// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The text of a graph file of n vertices, every one joined to every other. The points lie on a
// jittered grid so that no two coincide and every distance has a long fraction, which gives the
// matrix grid its longest texts.
// Another variant moves every point, so that the picture differs.
std::string CompleteGraphFileText(int n, int variant = 0);
