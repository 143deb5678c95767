// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The text of a matrix grid cell: the general number format, "inf" for the text "32000" (the
// Dijkstra window's missing edge), cut to its first 5 characters. The test is on the text, so
// 32000.5 shows as "32000" and not as "inf".
std::string MatrixCellText(double value, char separator);
