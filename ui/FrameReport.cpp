// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrameReport.h"

#include <xcb/xcb.h>

// Screens native events by X11 type alone, so unrelated property changes pass too.
bool MayReportFrame(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t")
        return false;
    // The top bit marks events sent by SendEvent; the type is in the rest.
    const auto type = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
    return type == XCB_PROPERTY_NOTIFY || type == XCB_REPARENT_NOTIFY || type == XCB_MAP_NOTIFY;
}
