// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Whether a native event may tell of a new frame around the window: the window manager frames a
// window placed with its frame in mind without moving it, so the frame's report arrives as a
// property of the native window, its reparenting or its mapping. Qt handles the event after the
// window's filter: look at the frame once it has.
bool MayReportFrame(const QByteArray& eventType, const void* message);
