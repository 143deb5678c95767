// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The line drawings of the linear-structures window, black lines about 3 pixels thick on white at
// their natural sizes; the image controls scale them down and make the white transparent. The
// lines sit where the scaled-down copy still samples them, so they stay solid at the window's
// sizes.
namespace PipePictures {

inline constexpr int PipeWidth = 408;
inline constexpr int PipeHeight = 105;
inline constexpr int ArrowWidth = 211;
inline constexpr int ArrowHeight = 95;

// A pipe closed at its left end: the stack, whose items go in and out at one end only.
QImage ClosedPipe();
// A pipe open at both ends: the queue and the deque.
QImage OpenPipe();
QImage ArrowLeft();
QImage ArrowRight();

} // namespace PipePictures
