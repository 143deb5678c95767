// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one source of vertex colours. Its seed is fixed, so every run of the program
// gives the same colours for the same sequence of loads, while each draw moves it on.

// A colour component 0..249.
int NextColourComponent();

// Starts the sequence again from its first value.
void ResetColourGenerator();
