// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lab/TraceAlgorithm.h"

#include <string>
#include <vector>

// The algorithm's pseudo-code as its theory page prints it, one entry per numbered line (line 1
// first); leading blanks give the indentation.
const std::vector<std::string>& Pseudocode(TraceAlgorithm algorithm);
