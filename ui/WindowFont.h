// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The windows' font at a pixel size: "MS Sans Serif", falling back to Liberation Sans, whose
// metrics (Arial's) every window's layout was made for, then DejaVu Sans, then whatever sans
// serif fontconfig offers (Noto Sans). A fallback that is wider than Liberation Sans is narrowed
// to its widths, so that captions wrap and labels end where the layout expects them.
QFont WindowFont(int pixelSize);

// The distance from one line of a caption to the next: the font's own height where that is no
// more than Liberation Sans's at the same size, else Liberation Sans's. A font with a taller line
// box (Noto Sans, DejaVu Sans) then puts as many lines into a button as the layout was made for;
// its letters are no taller, only the room above and below them.
int CaptionLinePitch(const QFont& font);
