// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The name a screen reader announces a window by. Most captions say what their window is; the
// menus' and course pages' short Latin captions («main», «graph») do not, so those windows are
// announced by what they show while their captions stay as they are.
std::string SpokenWindowName(const std::string& caption);
